/*
 * Holds a role page's state: how it was opened, the role given for the result screen and a count
 * of run starts. SubscribeEvents signs up for three events, and HandleEvent turns each into a
 * change of the public fields. The other methods answer from those fields or pass the question on
 * to BallManager, HomeShell and the module manager.
 */
#include "ui/store/main3d_data_module.h"

#include <algorithm>
#include <cmath>

#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/data_names.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "ui/shared/home_shell.h"
#include "ui/shared/role_frag_collect_data_module.h"

namespace {

using BallType = BallManager::BallType;

// The page's fixed role list: title text, subtitle text (-1 none), atlas name and sort order.
const std::map<BallType, Main3DDataModule::BallMessage>& RoleList() {
  // Built on the first call and shared from then on. The constructor copies it into mDicMessage,
  // so changing a module's map leaves this list alone. Iteration follows the BallType value, not
  // the sort number.
  static const std::map<BallType, Main3DDataModule::BallMessage> roles = {
      {BallType::DefaultBall, {257, -1, "ball_1", 0}},   {BallType::ShieldBall, {225, 226, "che_1", 1}},
      {BallType::Basketball, {239, -1, "basketball", 2}}, {BallType::MummyBall, {251, 252, "mu01", 3}},
      {BallType::EyeBall, {250, -1, "yan01", 4}},         {BallType::MechanicsBall, {253, -1, "feichuan", 5}},
      {BallType::SnowBall, {268, -1, "xueqiu", 6}},       {BallType::SoundBall, {295, 226, "soundball", 7}},
      {BallType::FloatBall, {308, 309, "float", 8}},
  };
  return roles;
}

}  // namespace

Main3DDataModule::Main3DDataModule() : mDicMessage(RoleList()) {}

std::string Main3DDataModule::GetName() const { return DataNames::Main3DDataModule; }

void Main3DDataModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_ON_RESULT_RESTART, this);
  eventSystem.SubscribeEvent(LocalMessageType::CC_ON_GAMEPLAY_START, this);
  eventSystem.SubscribeEvent(LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE, this);
}

void Main3DDataModule::HandleEvent(const EventObject& eventObject) {
  switch (eventObject.Type()) {
    case LocalMessageType::CC_ON_GAMEPLAY_START:
      ++mEnterLevelNum;
      break;
    case LocalMessageType::CC_ON_RESULT_RESTART:
      // Without an int payload the former role stays.
      if (const int* type = eventObject.PayloadAs<int>()) mResultCenterType = static_cast<BallType>(*type);
      break;
    case LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE:
      if (const auto* data = eventObject.PayloadAs<OpenMain3DEventData>()) {
        mOpenType = data->mOpenType;
        mResultCenterType = data->mBallType;
      }
      break;
    default:
      break;
  }
}

BallManager::BallType Main3DDataModule::UseType() { return BallManager::StoredBallType(); }

// The count begins at 1 and each CC_ON_GAMEPLAY_START adds one, so a new player passes at the
// fifteenth start: 1 + 15 = 16 > 15.
bool Main3DDataModule::IsCanShowWhenBallTestOver() const { return !HomeShell::Current().IsNewUser() || mEnterLevelNum > 15; }

void Main3DDataModule::Adapt3DCameraRect(engine::Camera& camera, const engine::Camera& uiCamera,
                                         const engine::Transform& uiRoot) const {
  const engine::Vector3 low = uiCamera.WorldToViewportPoint(uiRoot.TransformPoint(m3DCameraBottomLeft));
  const engine::Vector3 high = uiCamera.WorldToViewportPoint(uiRoot.TransformPoint(m3DCameraTopRight));
  // The smaller corner and the absolute difference keep the size from going negative if the
  // corners come out swapped: x of 0.8 and 0.2 gives 0.2 with width 0.6.
  camera.viewport = {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                     std::abs(high.y - low.y)};
}

RoleFragCollectDataModule* Main3DDataModule::GetRoleFragData() {
  return Singleton<DataModuleManager>::GetSingleton().GetDataModule<RoleFragCollectDataModule>(
      DataNames::RoleFragCollectDataModule);
}

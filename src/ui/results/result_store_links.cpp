/*
 * Passes the result screens' questions about roles on to RoleFragCollectDataModule. The fragment
 * counts go through its static functions and work without a registered module, while the role
 * records and the ball-test check need the registered instance and fall back to neutral answers
 * without it. Opening the gallery goes out as an event, so the caller needs no link to that
 * screen.
 */
#include "ui/results/result_store_links.h"

#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/data_names.h"
#include "ui/shared/role_frag_collect_data_module.h"
#include "ui/store/store_modules.h"

namespace ResultStoreLinks {

namespace {
// Looked up afresh on each call and possibly null, so callers test the result before use.
RoleFragCollectDataModule* Roles() {
  return Singleton<DataModuleManager>::GetSingleton().GetDataModule<RoleFragCollectDataModule>(
      DataNames::RoleFragCollectDataModule);
}
}  // namespace

void AddLevelFragNum(int level, int progress) { RoleFragCollectDataModule::AddLevelFragNum(level, progress); }

bool IsCanShowWhenBallTestOver() {
  const RoleFragCollectDataModule* roles = Roles();
  return roles && roles->IsCanShowWhenBallTestOver();
}

int CanReceivedRoleFragNum() { return RoleFragCollectDataModule::CanReceivedRoleFragNum(); }

// The overload that takes a number is the writing side of the count read above; passing 0 clears
// it.
void ClearReceivedRoleFragNum() { RoleFragCollectDataModule::CanReceivedRoleFragNum(0); }

void AnnounceRolePage(Opener opener, BallManager::BallType ball) {
  using EOpenType = RoleFragCollectDataModule::EOpenType;
  EOpenType type = EOpenType::ResultUI;
  // A new Opener value needs its own case here, or the page is announced with the ResultUI type
  // set above.
  switch (opener) {
    case Opener::ResultUI: type = EOpenType::ResultUI; break;
    case Opener::OutOfTest: type = EOpenType::OutOfTest; break;
    case Opener::ResultReceiveRoleFrag: type = EOpenType::ResultReceiveRoleFrag; break;
  }
  const RoleFragCollectDataModule::OpenRolePageData data(type, ball);
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE, data);
}

std::string RoleIcon(BallManager::BallType ball) {
  RoleFragCollectDataModule* roles = Roles();
  if (!roles) return {};
  const auto& messages = roles->Messages();
  const auto it = messages.find(ball);
  // An unknown ball and a missing module both read as an empty name, so callers have one case to
  // handle.
  return it == messages.end() ? std::string() : it->second.mAltasRoleName;
}

int RoleTitle(BallManager::BallType ball) {
  RoleFragCollectDataModule* roles = Roles();
  if (!roles) return -1;
  const auto& messages = roles->Messages();
  const auto it = messages.find(ball);
  // The -1 stands for no title and must not be used as a text id.
  return it == messages.end() ? -1 : it->second.mTitleID;
}

bool OwnThreeSongLevels() { return false; }

}  // namespace ResultStoreLinks

#include "ui/results/result_store_links.h"

#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/data_names.h"
#include "ui/store/store_modules.h"

namespace ResultStoreLinks {

namespace {
RoleFragCollectDataModule* Roles() {
  return Singleton<DataModuleManager>::GetSingleton().GetDataModule<RoleFragCollectDataModule>(
      DataNames::RoleFragCollectDataModule);
}
}  // namespace

void AddLevelFragNum(int level, int progress) {
  if (RoleFragCollectDataModule* roles = Roles()) roles->AddLevelFragNum(level, progress);
}

bool IsCanShowWhenBallTestOver() { return false; }

int CanReceivedRoleFragNum() { return 0; }

void ClearReceivedRoleFragNum() {}

void AnnounceRolePage(Opener, BallManager::BallType) {
  RoleFragCollectDataModule::OpenRolePageData data;
  data.mOpenType = RoleFragCollectDataModule::OpenRolePageData::EOpenType::Result;
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE, data);
}

std::string RoleIcon(BallManager::BallType ball) {
  RoleFragCollectDataModule* roles = Roles();
  if (!roles) return {};
  const auto& messages = roles->Messages();
  const auto it = messages.find(ball);
  return it == messages.end() ? std::string() : it->second.mAltasRoleName;
}

int RoleTitle(BallManager::BallType ball) {
  RoleFragCollectDataModule* roles = Roles();
  if (!roles) return -1;
  const auto& messages = roles->Messages();
  const auto it = messages.find(ball);
  return it == messages.end() ? -1 : it->second.mTitleID;
}

bool OwnThreeSongLevels() { return false; }

}  // namespace ResultStoreLinks

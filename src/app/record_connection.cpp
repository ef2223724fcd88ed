#include "app/record_connection.h"

#include "app/core/singleton.h"
#include "app/device/device_quality_checker.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/data_names.h"
#include "bridges/resources_manager.h"
#include "net/record_bridge.h"
#include "render/look/material_manager.h"
#include "run/game_hud.h"
#include "run/game_manager.h"
#include "save/records/record_services.h"
#include "track/level_designer.h"
#include "track/segment_tracker.h"
#include "track/segment_type.h"
#include "ui/store/store_modules.h"

void ConnectRecordServices() {
  RecordServices& records = RecordServices::Current();
  records.worldNum = [] { return GameManager::WorldNum(); };
  records.ballRowNum = [] { return GameManager::BallRowNum; };
  records.startingLives = [] { return GameManager::StartingLives; };
  records.disableSounds = [] { return GameManager::DisableSounds; };
  records.setNotDeath = [](bool on) { GameManager::Not_Death = on; };
  records.setSaves = [](float saves, int savesAsInt) { GameHud::SetSaves(saves, savesAsInt); };

  records.setBallIndex = [](int i) { MaterialManager::SetBallIndex(i); };
  records.setBallColor = [](const engine::Color& c) { MaterialManager::setBallColor(c); };
  records.currentBallIndex = [] { return MaterialManager::currentBallIndex; };
  records.currentBallColor = [] { return MaterialManager::currentBallColor; };
  records.qualityIsPour = [] { return DeviceQualityChecker::QualityIsPour(); };

  records.currentSegmentType = [] { return SegmentTracker::CurrentSegmentTypeAsInt(); };
  records.currentSegmentCount = [] { return SegmentTracker::CurrentSegmentCount; };
  records.lastSegmentType = [] { return static_cast<int>(SegmentType::Level); };
  records.segmentTypeName = [](int type) { return segment_types::Name(static_cast<SegmentType>(type)); };
  records.crownBackColor = [](int level) { return LevelDesigner::CrownBackColor(level); };
  records.crownFrontColor = [](int level) { return LevelDesigner::CrownFrontColor(level); };

  records.setBuyDiamondLevelNum = [](int price) {
    auto* topUp = Singleton<DataModuleManager>::GetSingleton().GetDataModule<BuyDiamondDataModule>(
        DataNames::BuyDiamondDataModule);
    if (topUp) topUp->m_CurrLevelNum = price;
  };
  records.unloadResource = [](const std::string& path) { ResourcesManager::Unload({path}); };

  RecordBridge::Connect();
}

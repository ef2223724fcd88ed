#include "app/record_connection.h"

#include "app/core/singleton.h"
#include "app/device/device_quality_checker.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/data_names.h"
#include "app/framework/view_module_manager.h"
#include "render/look/material_manager.h"
#include "run/game_hud.h"
#include "run/game_manager.h"
#include "save/records/record_services.h"
#include "track/level_designer.h"
#include "track/segment_tracker.h"
#include "track/segment_type.h"
#include "ui/home/player_data_module.h"
#include "ui/store/store_modules.h"

namespace {

// The run state, its HUD, the world look's ball material, the device tier, the segment tracker and the
// world catalogue's crown colours, as the records ask for them.
class RunForRecords final : public RecordRunServices {
 public:
  int WorldNum() const override { return GameManager::WorldNum(); }
  int BallRowNum() const override { return RunView::BallRowNum(); }
  int StartingLives() const override { return GameManager::StartingLives; }
  bool DisableSounds() const override { return RunView::DisableSounds(); }
  void SetNotDeath(bool on) const override { GameManager::Not_Death = on; }
  void SetSaves(float saves, int savesAsInt) const override { GameHud::SetSaves(saves, savesAsInt); }

  void SetBallIndex(int index) const override { MaterialManager::SetBallIndex(index); }
  void SetBallColor(const engine::Color& color) const override { MaterialManager::setBallColor(color); }
  int CurrentBallIndex() const override { return MaterialManager::currentBallIndex; }
  engine::Color CurrentBallColor() const override { return MaterialManager::currentBallColor; }
  bool QualityIsPour() const override { return DeviceQualityChecker::QualityIsPour(); }

  int CurrentSegmentType() const override { return SegmentTracker::CurrentSegmentTypeAsInt(); }
  int CurrentSegmentCount() const override { return SegmentTracker::CurrentSegmentCount; }
  int LastSegmentType() const override { return static_cast<int>(SegmentType::Level); }
  std::string SegmentTypeName(int type) const override {
    return segment_types::Name(static_cast<SegmentType>(type));
  }
  engine::Color CrownBackColor(int level) const override { return LevelDesigner::CrownBackColor(level); }
  engine::Color CrownFrontColor(int level) const override { return LevelDesigner::CrownFrontColor(level); }
};

// The home screen's login day, the gem top-up page and the screen registry.
class ScreensForRecords final : public RecordScreenServices {
 public:
  bool IsSameDay() const override {
    auto* player = Singleton<DataModuleManager>::GetSingleton().GetDataModule<PlayerDataModule>(DataNames::PlayerDataModule);
    return player ? player->m_isSameDay : true;
  }
  void SetBuyDiamondLevelNum(int price) const override {
    auto* topUp = Singleton<DataModuleManager>::GetSingleton().GetDataModule<BuyDiamondDataModule>(
        DataNames::BuyDiamondDataModule);
    if (topUp) topUp->m_CurrLevelNum = price;
  }
  void OpenView(const std::string& name) const override { Singleton<ViewModuleManager>::GetSingleton().OpenView(name); }
};

}  // namespace

const RecordScreenServices& ScreensSideForRecords() {
  static const ScreensForRecords screens;
  return screens;
}

const RecordRunServices& RunSideForRecords() {
  static const RunForRecords run;
  return run;
}

/*
 * Joins the player records to the running game in both directions. Two stateless adapters answer
 * the records' questions by reading the run, the track and the player module at the moment of each
 * call, so nothing is cached here. In the other direction one listener takes each announced event,
 * picks a single branch by its kind and passes the payload on to the ball, its material, the HUD
 * or a screen. The three functions at the end hand out the adapters and subscribe the listener.
 */
#include "app/record_connection.h"

#include "app/core/singleton.h"
#include "app/device/device_quality_checker.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/data_names.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "ball/ball.h"
#include "render/look/material_manager.h"
#include "run/game_hud.h"
#include "run/game_manager.h"
#include "save/records/props_shield.h"
#include "save/records/record_events.h"
#include "save/records/record_services.h"
#include "track/level_designer.h"
#include "track/segment_tracker.h"
#include "track/segment_type.h"
#include "ui/home/player_data_module.h"
#include "ui/store/store_modules.h"

namespace {

// The run state, the segment tracker and the world catalogue's crown colours, as the records ask for them.
class RunForRecords final : public RecordRunServices {
 public:
  int WorldNum() const override { return GameManager::WorldNum(); }
  int BallRowNum() const override { return RunView::BallRowNum(); }
  int StartingLives() const override { return GameManager::StartingLives; }
  bool DisableSounds() const override { return RunView::DisableSounds(); }

  int CurrentSegmentType() const override { return SegmentTracker::CurrentSegmentTypeAsInt(); }
  int CurrentSegmentCount() const override { return SegmentTracker::CurrentSegmentCount; }
  // The number comes from the enumerator itself, so it follows the enum if kinds are inserted
  // before Level.
  int LastSegmentType() const override { return static_cast<int>(SegmentType::Level); }
  std::string SegmentTypeName(int type) const override {
    return segment_types::Name(static_cast<SegmentType>(type));
  }
  engine::Color CrownBackColor(int level) const override { return LevelDesigner::CrownBackColor(level); }
  engine::Color CrownFrontColor(int level) const override { return LevelDesigner::CrownFrontColor(level); }
};

// The home screen's login day.
class ScreensForRecords final : public RecordScreenServices {
 public:
  bool IsSameDay() const override {
    auto* player = Singleton<DataModuleManager>::GetSingleton().GetDataModule<PlayerDataModule>(DataNames::PlayerDataModule);
    // Without a player module the answer is "same day", so a missing module is never taken for a
    // new day.
    return player ? player->m_isSameDay : true;
  }
};

// What the records announce, as the connected ball, the world look's ball material, the run's debug switch,
// its HUD and the screens show it.
class RecordsOnScreen final : public EventObserver {
 public:
  void HandleEvent(const EventObject& e) override {
    using record_events::Is;
    // Looked up anew for each event, since the connected ball can change or be absent; with none,
    // the three shield events do nothing.
    Ball* ball = Ball::ShieldBall();
    if (Is(e, RecordEvent::ShieldShown)) {
      if (ball) ball->ShowShield();
    } else if (Is(e, RecordEvent::ShieldHidden)) {
      if (ball) ball->HideShield();
    } else if (Is(e, RecordEvent::ShieldSounded)) {
      if (ball && ball->ShieldSound) ball->ShieldSound->Play();
    } else if (Is(e, RecordEvent::ShieldBlink)) {
      // The lowest device quality blinks by texture index, the others by the blink's colour.
      const int* index = e.PayloadAs<int>();
      // One check guards both the texture index and the colour lookup: a missing payload, -1 or an
      // index equal to the size of colorSet leaves the material as it is.
      if (!index || *index < 0 || *index >= static_cast<int>(PropsShield::colorSet.size())) return;
      if (DeviceQualityChecker::QualityIsPour()) {
        MaterialManager::SetBallIndex(*index);
      } else {
        // The cast is sound only after the check above; a negative index would wrap to a huge one.
        MaterialManager::setBallColor(PropsShield::colorSet[static_cast<size_t>(*index)]);
      }
    } else if (Is(e, RecordEvent::ShieldBlinkOver)) {
      if (DeviceQualityChecker::QualityIsPour()) {
        // The end of a blink carries no colour, so the values MaterialManager holds as current are
        // applied again. The quality split must match the blink's, or the wrong property would be
        // reset.
        MaterialManager::SetBallIndex(MaterialManager::currentBallIndex);
      } else {
        MaterialManager::setBallColor(MaterialManager::currentBallColor);
      }
    } else if (Is(e, RecordEvent::NotDeathChanged)) {
      // The payload sets the switch on or off; an event without one leaves it unchanged.
      if (const bool* on = e.PayloadAs<bool>()) GameManager::Not_Death = *on;
    } else if (Is(e, RecordEvent::SavesChanged)) {
      if (const SavesShown* saves = e.PayloadAs<SavesShown>()) GameHud::SetSaves(saves->saves, saves->savesAsInt);
    } else if (Is(e, RecordEvent::RechargeStarted)) {
      GameHud::EnsureNotificationsAreSet();
    } else if (Is(e, RecordEvent::DiamondPriceAsked)) {
      // The gem top-up page hears the price of each purchase.
      auto* topUp = Singleton<DataModuleManager>::GetSingleton().GetDataModule<BuyDiamondDataModule>(
          DataNames::BuyDiamondDataModule);
      const int* price = e.PayloadAs<int>();
      // Despite its name, m_CurrLevelNum receives the price here, and each new price replaces the
      // last.
      if (topUp && price) topUp->m_CurrLevelNum = *price;
    } else if (e.Is(LocalMessageType::CC_SET_SHOWBUYREVIVEONCE)) {
      // This kind belongs to the general event bus, not to RecordEvent, hence the different test
      // above and the separate subscription in ListenToTheRecords.
      Singleton<ViewModuleManager>::GetSingleton().OpenView(ViewsName::ShoppingViewModule);
    }
  }
};

}  // namespace

const RecordScreenServices& ScreensSideForRecords() {
  // Built on the first call and kept until the program ends, so the address given to Install stays
  // valid.
  static const ScreensForRecords screens;
  return screens;
}

const RecordRunServices& RunSideForRecords() {
  static const RunForRecords run;
  return run;
}

void ListenToTheRecords() {
  // Static because the bus is handed its address and events arrive long after this function
  // returns.
  static RecordsOnScreen listener;
  record_events::ListenToAll(&listener);
  EventSystem& bus = Singleton<EventSystem>::GetSingleton();
  // Removing before adding leaves one subscription after repeated calls. ConnectRecordServices
  // also runs ConnectRecordScreens, so calling both gets here twice.
  bus.UnSubscribeEvent(LocalMessageType::CC_SET_SHOWBUYREVIVEONCE, &listener);
  bus.SubscribeEvent(LocalMessageType::CC_SET_SHOWBUYREVIVEONCE, &listener);
}

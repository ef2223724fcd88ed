/*
 * Runs the unlocking screens against scripted surroundings and records the events they send, so
 * that a test can drive a screen and then check what came out. SetUp prepares the base fixture,
 * builds the unlock panel, loads the trial data, registers the modules and views, and subscribes
 * the recorder last. Screens then answer on the event bus, the recorder keeps those answers in
 * order, and the helpers read them together with analytics lines, lock states and widgets. Several
 * trial values are static and outlive a test, so they are put back both before and after it.
 */
#pragma once
// The unlocking screens on simulated time, over the run screens' fixture (a fresh memory store, the
// package's tables and templates, the common dialogs, the ad network scripted): the trial and receipt modules
// and every unlocking screen registered once per program, the unlock panel in the view pool, and a recorder
// of the events that start levels, move the carousel and leave runs.

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "app/core/event_object.h"
#include "app/core/event_observer.h"
#include "app/core/event_system.h"
#include "app/framework/game_type.h"
#include "app/framework/text_format.h"
#include "bridges/statly_table.h"
#include "data/local_model_manager.h"
#include "engine/scene/transform.h"
#include "engine/ui/ui_button.h"
#include "ui/home/accumulate_unlock_view_module.h"
#include "ui/home/experience_rule_view_module.h"
#include "support/fake_home_shell.h"
#include "ui/home/level_information_data_module.h"
#include "ui/home/level_information_flow_view_module.h"
#include "ui/home/login_view_module.h"
#include "ui/home/receive_unlock_frag_data_module.h"
#include "ui/home/receive_unlock_level_view_module.h"
#include "ui/home/reward_level_guide_view_module.h"
#include "ui/home/tickets_use_up_view_module.h"
#include "ui/home/unlock_view_module.h"
#include "ui/results/results_fixture.h"
#include "ui/store/redeem_present_view_module.h"

namespace unlock_test {

// The events the screens answer with, in order: (event, int payload or -1).
class Recorder : public EventObserver {
 public:
  // SetUp and TearDown both walk this one list, so a type added here is subscribed and
  // unsubscribed together. An event whose type is missing from it is not recorded, and Count would
  // then report 0 for it.
  static constexpr LocalMessageType kHeard[] = {
      LocalMessageType::CC_REFRESH_COMEONWORLD, LocalMessageType::CC_REFRESH_LOGINKEY,
      LocalMessageType::CC_LOGO_ONCLICK,        LocalMessageType::CC_GAME_ESC,
      LocalMessageType::CC_ENTER_SPECITAL_LEVEL, LocalMessageType::CC_REFRESH_PROP_BY_DIAMOND,
      LocalMessageType::CC_SET_LEVEL_INFORMATION_UI_OPEN_STATE};
  // An event without an int payload keeps value at -1, so it can't be told apart from one that
  // really carried -1. An event with a MoveInfo payload likewise has value -1, and its data is in
  // move.
  struct Heard {
    LocalMessageType type;
    int value;
    MoveInfo move{0};
  };
  void HandleEvent(const EventObject& e) override {
    Heard heard{e.Type(), -1};
    if (const int* v = e.PayloadIf<int>()) heard.value = *v;
    if (const MoveInfo* m = e.PayloadIf<MoveInfo>()) heard.move = *m;
    events.push_back(heard);
  }
  // The levels started at once (CC_REFRESH_COMEONWORLD), in order.
  std::vector<int> Started() const { return Values(LocalMessageType::CC_REFRESH_COMEONWORLD); }
  // Events without an int stay in the result as -1 and are not skipped. Count depends on this,
  // since it takes the size of this list as the number of events.
  std::vector<int> Values(LocalMessageType type) const {
    std::vector<int> values;
    for (const Heard& h : events) {
      if (h.type == type) values.push_back(h.value);
    }
    return values;
  }
  int Count(LocalMessageType type) const { return static_cast<int>(Values(type).size()); }
  // The last event of that type, or null.
  const Heard* Last(LocalMessageType type) const {
    // The search runs from the newest event backwards. The pointer it returns leads into the
    // events vector, so it must not be kept across a further event, which may reallocate the
    // storage.
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
      if (it->type == type) return &*it;
    }
    return nullptr;
  }
  std::vector<Heard> events;
};

class UnlockTest : public results_test::ResultsTest {
 protected:
  using State = UnlockDataModule::eLockState;
  using Trials = LevelInformationDataModule;

  // The base fixture has to be set up first, because the pool and the registering helpers used
  // below come with it. The panel is put in the pool ahead of the view that shows it.
  void SetUp() override {
    ResultsTest::SetUp();
    pool->m_UnlockView = engine::InstantiatePath("UI/Screens/Unlock");
    trials = results_test::Data<LevelInformationDataModule>(DataNames::LevelInformationDataModule);
    Trials::LoadTable();
    frags = results_test::Data<ReceiveUnlockFragDataModule>(DataNames::ReceiveUnlockLevelFragDataModule);
    frags->Reset();
    unlock = results_test::View<UnlockViewModule>(ViewsName::UnlockViewModule);
    flow = results_test::View<LevelInformationFlowViewModule>(ViewsName::LevelInformationFlowViewModule);
    tickets = results_test::View<TicketsUseUpViewModule>(ViewsName::TicketsUseUpViewModule);
    receipt = results_test::View<ReceiveUnlockLevelViewModule>(ViewsName::ReceiveUnlockLevelFragViewModule);
    accumulate = results_test::View<AccumulateUnlockViewModule>(ViewsName::AccumulateUnlockViewModule);
    rules = results_test::View<ExperienceRuleViewModule>(ViewsName::ExperienceRuleViewModule);
    guide = results_test::View<RewardLevelGuideViewModule>(ViewsName::RewardLevelGuideViewModule);
    present = results_test::View<RedeemPresentViewModule>(ViewsName::RedeemPresentViewModule);
    results_test::View<BuyDiamondSuccessViewModule>(ViewsName::BuyDiamondSuccessViewModule);
    for (const char* name : {ViewsName::TopViewModule, ViewsName::DialogAllScreenTipsViewModule}) {
      results_test::RegisterPlain(name);
    }
    // These are statics of the trial module, so a value set by one test would otherwise still be
    // there when the next one starts.
    Trials::ticketsNum = 0;
    Trials::openByReceivedUI = false;
    Trials::addNum = 0;
    Trials::open = false;
    testing_support::FakeHomeShell::Restore();
    auto& bus = Singleton<EventSystem>::GetSingleton();
    // Subscribing comes after all the registering above, so events sent while the modules and
    // views are set up don't appear in a test's expectations.
    for (LocalMessageType type : Recorder::kHeard) bus.SubscribeEvent(type, &recorder);
  }
  void TearDown() override {
    auto& bus = Singleton<EventSystem>::GetSingleton();
    // The bus was handed the address of a member of this fixture, so the subscriptions must end
    // before the fixture is destroyed.
    for (LocalMessageType type : Recorder::kHeard) bus.UnSubscribeEvent(type, &recorder);
    testing_support::FakeHomeShell::Restore();
    RedeemPresentViewModule::unlockLevel = false;
    Trials::ticketsNum = 0;
    Trials::openByReceivedUI = false;
    UnlockDataModule::accumulateLevel = 49;
    ResultsTest::TearDown();
  }

  // The query texts the unlock or ads table received, in order.
  std::vector<std::string> Reports(const std::string& table) const {
    // A line counts only if it begins with the whole head, table name included. The head is then
    // cut off, which leaves just the query, such as "level=46&action=1".
    std::vector<std::string> queries;
    const std::string head = "try song|LogEventTwice 1=" + table + "|LogEventTwice 2=";
    for (const std::string& line : analytics) {
      if (line.rfind(head, 0) == 0) queries.push_back(line.substr(head.size()));
    }
    return queries;
  }
  static void InRun() {
    // This replaces a hook of the shared fake shell, so it stays in force for the rest of the
    // test. Restore in SetUp and TearDown takes it away again.
    testing_support::FakeHomeShell::Get().inMenuState = [] { return false; };
  }
  static int Fragments() { return PropUtil::Level_Fragment(); }
  static State LockOf(int level) {
    return Singleton<DataModuleManager>::GetSingleton()
        .GetDataModule<UnlockDataModule>(DataNames::UnlockDataModule)
        ->GetLockState(level);
  }
  // A missing button gives false just like a disabled one, so an expectation of false doesn't
  // prove that the widget exists.
  static bool Enabled(const ScreenWidgets& w, const char* name) {
    auto* button = w.Component<engine::UIButton>(name);
    return button && button->IsEnabled();
  }
  static engine::Vector3 At(const ScreenWidgets& w, const char* name) {
    // A missing widget gives (-1, -1, -1) instead of a null access, so a wrong name shows up as a
    // failed comparison.
    engine::GameObject* object = w.Get(name);
    return object ? object->GetTransform()->LocalPosition() : engine::Vector3{-1, -1, -1};
  }
  // Opens the trial screen of a level, as level entry does.
  void OpenTrial(int level) {
    // The event carries the level and goes out before the view opens. Its type is also in kHeard,
    // so the recorder holds one entry for this call with the level as its value.
    Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_SET_LEVEL_INFORMATION_UI_OPEN_STATE, level);
    Views().OpenView(ViewsName::LevelInformationFlowViewModule);
    Frame();
  }

  LevelInformationDataModule* trials = nullptr;
  ReceiveUnlockFragDataModule* frags = nullptr;
  std::shared_ptr<UnlockViewModule> unlock;
  std::shared_ptr<LevelInformationFlowViewModule> flow;
  std::shared_ptr<TicketsUseUpViewModule> tickets;
  std::shared_ptr<ReceiveUnlockLevelViewModule> receipt;
  std::shared_ptr<AccumulateUnlockViewModule> accumulate;
  std::shared_ptr<ExperienceRuleViewModule> rules;
  std::shared_ptr<RewardLevelGuideViewModule> guide;
  std::shared_ptr<RedeemPresentViewModule> present;
  Recorder recorder;
};

}  // namespace unlock_test

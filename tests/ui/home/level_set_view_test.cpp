// The level set's tab window and its role dialog: the items in their three looks, the countdown on top, the
// two purchases and their targets, play now for each state of the level's content, the centring of each
// opening type, the lights, and the role claimed once the whole set is unlocked.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/framework/text_format.h"
#include "app/framework/view_tools.h"
#include "app/level/level_entry_screens.h"
#include "app/widgets/tween_time.h"
#include "ball/ball_manager.h"
#include "bridges/analytics_helper.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_template.h"
#include "render/look/material_manager.h"
#include "save/encode_config.h"
#include "save/player_prefences.h"
#include "save/records/progress_manager.h"
#include "save/records/prop_util.h"
#include "ui/home/download_view_module.h"
#include "ui/home/home_data_modules.h"
#include "ui/home/home_shell.h"
#include "ui/home/home_tabs_fixture.h"
#include "ui/home/level_set_view_module.h"
#include "ui/home/local_zindle_play_shake_mono.h"
#include "ui/store/store_modules.h"

namespace {

using home_tabs_test::Data;
using home_tabs_test::EventLog;
using St = LevelSetDataModule::ELevelInSetState;
using Open = LevelSetDataModule::ELevelSetOpenType;
using Lock = UnlockDataModule::eLockState;

// The content check of a downloaded level answers what the case says.
class ScriptedContent final : public LevelContentCheck {
 public:
  // Read at the moment of the check, so a test can change the answer between cases without
  // installing the object again.
  bool complete = true;
  // The answer comes before CheckLevel returns, so what follows from it can be asserted right
  // after a click, with no waiting.
  void CheckLevel(int, const std::function<void(bool)>& done) const override { done(complete); }
};

// Runs the real set screen and role dialog on a UI root of their own and drives them by clicks,
// frames and the manual clock. Whatever a test puts into static or global places has to be taken
// out again in TearDown.
class LevelSetViewTest : public home_tabs_test::HomeTabsTest {
 protected:
  void SetUp() override {
    HomeTabsTest::SetUp();
    Views().SetUIRoot(engine::CreateUIRoot()->GetGameObject());
    // The home screen lists the set levels first, in set order, and one world outside the set;
    // this is why world 52 is found at place 2, counted from 1.
    stub.Show({53, 52, 31, 12, 11, 30, 1});
    model = Data<LevelSetDataModule>(DataNames::LevelSetDataModule);
    login = Data<LoginDataModule>(DataNames::LoginDataModule);
    Data<BuyDiamondDataModule>(DataNames::BuyDiamondDataModule);
    Data<RoleFragCollectDataModule>(DataNames::RoleFragCollectDataModule);
    screen = home_tabs_test::View<LevelSetViewModule>(ViewsName::LevelSetViewModule).get();
    role = home_tabs_test::View<GetRoleDialogViewModule>(ViewsName::GetRoleDialogViewModule).get();
    home_tabs_test::View<DownLoadViewModule>(ViewsName::DownLoadViewModule);
    home_tabs_test::View<BuyDiamondSuccessViewModule>(ViewsName::BuyDiamondSuccessViewModule);
    for (const char* name : {ViewsName::BuyDiamondViewModule, ViewsName::RedeemPresentViewModule}) home_tabs_test::RegisterPlain(name);
    // Type and AutoOpen are static and outlive a test, so each test starts from known values.
    LevelSetDataModule::Type = Open::First;
    LevelSetDataModule::AutoOpen = false;
    // Each event becomes one line, its name followed by "|key=value" for every parameter, so a
    // test can compare whole events as text.
    AnalyticsHelper::Instance().SetSink([this](const std::string& name, const AnalyticsHelper::Parameters& p) {
      std::string line = name;
      for (const auto& [key, value] : p) line += "|" + key + "=" + value;
      analytics.push_back(line);
    });
  }
  void TearDown() override {
    // The sink holds this fixture's pointer and has to go before the fixture is destroyed.
    AnalyticsHelper::Instance().SetSink(nullptr);
    // The scripted check is a member of this fixture, so leaving it installed would leave a
    // pointer to a destroyed object. Null means no test replaced the check.
    if (m_content) LevelContentCheck::Install(m_content);
    // Tests install a lambda here that refers to a local counter of theirs, which no longer exists
    // at this point.
    HomeShell::downLoad = nullptr;
    if (engine::GameObject* materials = m_materials.Get()) {
      // The static pointer is cleared before its object is destroyed, so at no time does it point
      // to a dead component.
      MaterialManager::m_materialManager = nullptr;
      engine::Object::DestroyImmediate(materials);
    }
    HomeTabsTest::TearDown();
  }
  void OpenScreen() {
    Views().OpenView(ViewsName::LevelSetViewModule);
    Frame();
  }
  void CloseScreen() {
    Views().CloseView(ViewsName::LevelSetViewModule);
    Frame();
  }
  // Searches the objects of one item, where widget names repeat from item to item. Inactive
  // widgets are found as well, which Look needs to read ActiveSelf of the looks that are off.
  engine::GameObject* W(int index, const char* name) const {
    return ViewTools::FindObject(ViewTools::CollectAllGameObjects(screen->Item(index)), name);
  }
  // A widget of the top area by its path below the root ("lock/btn_unlock").
  engine::GameObject* Top(const char* path) const { return engine::UITools::FindChild(screen->Root(), path); }
  static std::string LabelOf(engine::GameObject* object) { return object->GetComponent<engine::UILabel>()->Text(); }
  // The look an item shows: "lock", "can_unlock" or "unlock".
  std::string Look(int index) const {
    // Returns the first active look in this order, so it does not tell whether a second one is on
    // too.
    for (const char* look : {"lock", "can_unlock", "unlock"}) {
      if (W(index, look)->ActiveSelf()) return look;
    }
    return "none";
  }
  static void Reach(int level, int percent) { ProgressManager::RestoreResult(level - 1, percent, 0, 0); }
  // Downloaded-content mode: the package carries no world pictures.
  void ReadDownloads() {
    auto* object = engine::GameObject::Create("MaterialManager");
    object->SetActive(false);
    auto* materials = object->AddComponent<MaterialManager>();
    // One entry for each world up to 53, so that level 53, at index 52 when counted from 0, still
    // lies inside the list.
    materials->WorldShowTextures.assign(53, "");
    materials->WorldThumbnailTextures.assign(53, "");
    MaterialManager::m_materialManager = materials;
    // Kept in a handle so that TearDown can destroy the object if a test made one.
    m_materials = object;
  }
  // Expected texts are built from the same text ids the screen uses, so the checks depend on the
  // numbers filled in and not on the wording.
  std::string Fmt(int id, const std::vector<std::string>& args) const { return FormatText(Text(id), args); }

  // Puts the scripted content check in; TearDown puts the one before it back.
  void ScriptContent(bool complete) {
    content.complete = complete;
    // Only the first call remembers the check that was there. The tests call this once per case,
    // and a second save would store our own object as the one to put back.
    if (!m_content) m_content = &LevelContentCheck::Current();
    LevelContentCheck::Install(&content);
  }

  home_tabs_test::HomeStub stub;
  ScriptedContent content;
  const LevelContentCheck* m_content = nullptr;
  LevelSetDataModule* model = nullptr;
  LoginDataModule* login = nullptr;
  LevelSetViewModule* screen = nullptr;
  GetRoleDialogViewModule* role = nullptr;
  std::vector<std::string> analytics;

 private:
  engine::Handle<engine::GameObject> m_materials;
};

TEST_F(LevelSetViewTest, ItemsShowTheirThreeLooksAndTheTopCountsDownTheWait) {
  Reach(53, 30);  // 52 can be opened; 31's minute starts
  OpenScreen();
  // No test code refreshes the model between Reach and this line: opening the screen has already
  // worked out the states.
  EXPECT_EQ(model->GetSetState(52), St::Can_Enable);
  EXPECT_EQ(Look(0), "unlock");
  EXPECT_EQ(Look(1), "can_unlock");
  EXPECT_EQ(Look(2), "lock");
  EXPECT_EQ(Look(3), "lock");
  EXPECT_EQ(LabelOf(W(0, "progress")), "30%");
  // The label counts places from 1, so item 0 reads 1 of 6, and item 1 is called 2 in the next
  // check.
  EXPECT_EQ(LabelOf(W(0, "angle_label")), "1/6");
  EXPECT_EQ(LabelOf(W(1, "label_level_can_unlock")), Fmt(419, {"2"}));
  EXPECT_NE(W(1, "btn_play_now")->GetComponent<LocalZindlePlayShakeMono>(), nullptr);
  // 31 waits its minute; 12 waits behind it and offers the whole set.
  EXPECT_EQ(LabelOf(W(2, "level_name")), Text(417));
  EXPECT_EQ(LabelOf(W(3, "label_level_unlock_condition")), Fmt(418, {"3"}));
  EXPECT_EQ(LabelOf(W(3, "label_unlock_level")), Text(415));
  // The waiting item after the first one offers the price of everything still locked, while item
  // 2, next in line, offers only its own price.
  EXPECT_EQ(LabelOf(W(3, "label_diamond_level_num")), "x" + std::to_string(model->UnlockAllNeedNum()));
  EXPECT_EQ(LabelOf(W(2, "label_diamond_level_num")), "x" + std::to_string(LevelSetDataModule::PriceOf(3)));

  AddSeconds(12);  // with the few frames gone by, 47 whole seconds are left
  Frame();
  EXPECT_EQ(LabelOf(Top("lock/label_lock_explain1")), Fmt(411, {"00", "47", "3"}));
  EXPECT_EQ(LabelOf(Top("lock/btn_unlock/label_unlock_one")), Fmt(414, {"3"}));
  // The wait runs out: the item's countdown redraws the screen and 31 can be opened.
  AddSeconds(50);
  // 12 + 50 = 62 seconds are more than the minute. The test calls no refresh itself, so the change
  // has to come from the running screen.
  Frames(2);
  EXPECT_EQ(model->GetSetState(31), St::Can_Enable);
  EXPECT_EQ(Look(2), "can_unlock");
  // A percentage condition reads the two set numbers and the per cent.
  UnlockDataModule::SetLockState(31, Lock::UNLOCK);
  // The states are written by hand to make 12 the first waiting level; the two redraw calls then
  // show them without another wait.
  model->SetState(12, St::Pre_Level_Percent20);
  model->SetState(11, St::Time_1min);
  screen->RefreshTop();
  screen->RefreshLevelSetItem();
  // Level 12 is the fourth of the set and waits for 20 per cent of the third, 31, which gives 3, 4
  // and 20.
  EXPECT_EQ(LabelOf(Top("lock/label_lock_explain1")), Fmt(412, {"3", "4", "20"}));
}

TEST_F(LevelSetViewTest, EachOpeningTypeCentresItsItem) {
  struct Case {
    const char* what;
    Open type;
    const char* lastComeIn;  // stored, "" for none
    bool oneCanEnable;       // 52 may be opened
    int special;
    int centred;
  };
  // Places count from 0. Next adds one to the stored place, 4 to 5, and wraps after the last, 5 to
  // 0. CanEnable falls back to the stored place when no level can be opened, and First ignores the
  // stored place altogether.
  const Case cases[] = {
      {"first", Open::First, "HalloWeen_4", false, 0, 0},
      {"last come in", Open::LastComeIn, "HalloWeen_4", false, 0, 4},
      {"can enable", Open::CanEnable, "HalloWeen_4", true, 0, 1},
      {"can enable without one", Open::CanEnable, "HalloWeen_4", false, 0, 4},
      {"next", Open::Next, "HalloWeen_4", false, 0, 5},
      {"next wraps", Open::Next, "HalloWeen_5", false, 0, 0},
      {"special", Open::Special, "", false, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_LEVEL_SET_LAST_COME_IN_INFO, c.lastComeIn);
    model->SetState(52, c.oneCanEnable ? St::Can_Enable : St::Pre_Level_Percent30);
    LevelSetDataModule::Type = c.type;
    LevelSetDataModule::SpecialLevelIndex = c.special;
    // Set by hand so that the check after opening can see the screen clear it.
    LevelSetDataModule::AutoOpen = true;
    OpenScreen();
    EXPECT_EQ(screen->CentredIndex(), c.centred);
    // An opening type serves one opening: the screen falls back to LastComeIn, so a caller has to
    // set Type again before each special opening.
    EXPECT_EQ(LevelSetDataModule::Type, Open::LastComeIn);
    EXPECT_FALSE(LevelSetDataModule::AutoOpen);
    // The centred item glows fully; one 580 units away is dark.
    auto light = [&](int index) { return W(index, "bglight")->GetComponent<engine::UISprite>()->Alpha(); };
    EXPECT_FLOAT_EQ(light(c.centred), 1.0f);
    // The item to the left is taken as the neighbour, except for item 0, which has none and uses
    // item 1.
    EXPECT_FLOAT_EQ(light(c.centred == 0 ? 1 : c.centred - 1), 0.0f);
    // Closed after each case, as centring happens on opening and the next case needs a real one.
    CloseScreen();
  }
}

// Unlock one buys the first waiting level (not a can-enable one); with all bought it has nothing to buy.
TEST_F(LevelSetViewTest, ThePurchasesChooseTheirTargetsAndTheConfirmationPlaysThem) {
  EventLog events({LocalMessageType::CC_REFRESH_COMEONWORLD});
  Reach(53, 30);
  OpenScreen();
  ASSERT_EQ(model->GetSetState(52), St::Can_Enable);
  // One diamond short of the price, the closest amount that must still be refused.
  PropUtil::Set_Diamond(LevelSetDataModule::PriceOf(3) - 1);
  Click(Top("lock/btn_unlock"));
  EXPECT_TRUE(Opened(ViewsName::BuyDiamondViewModule)) << "too few diamonds: the top-up";
  // Lock states live in the shared store, so a temporary module reads the same value as the
  // registered one.
  EXPECT_EQ(UnlockDataModule().GetLockState(31), Lock::VIDEO_TOKENS);
  Views().CloseView(ViewsName::BuyDiamondViewModule);

  PropUtil::Set_Diamond(1000);
  Click(Top("lock/btn_unlock"));
  EXPECT_EQ(UnlockDataModule().GetLockState(31), Lock::UNLOCK);
  // 52 comes earlier in the set but costs nothing to open, so the button passes it over.
  EXPECT_EQ(UnlockDataModule().GetLockState(52), Lock::VIDEO_TOKENS);
  EXPECT_EQ(PropUtil::Get_Diamond(), 1000 - LevelSetDataModule::PriceOf(3));
  EXPECT_EQ(Look(2), "unlock") << "the open screen redraws on the purchase";
  EXPECT_TRUE(Opened(ViewsName::BuyDiamondSuccessViewModule));
  // Two clicks but a single line: the refused purchase reported nothing, and the completed one
  // carries the amount 0.
  EXPECT_EQ(analytics, (std::vector<std::string>{"transaction|amount=0|currency=USD|productId=quillmarch_games_gemuse"}));
  auto* buy = Data<BuyDiamondDataModule>(DataNames::BuyDiamondDataModule);
  // Calling an empty std::function throws, so the test makes sure first that the purchase has set
  // one.
  ASSERT_TRUE(buy->PlayNowCall);
  buy->PlayNowCall();
  EXPECT_EQ(events.Ints(LocalMessageType::CC_REFRESH_COMEONWORLD), (std::vector<int>{31}));
  EXPECT_TRUE(LevelSetDataModule::AutoOpen);
  Views().CloseView(ViewsName::BuyDiamondSuccessViewModule);

  // Unlock all pays the rest of the set; its confirmation plays the first set level below 100 %.
  Reach(53, 100);
  // Read before the click, since it drops to 0 once everything is bought. Giving exactly this
  // amount proves the price: the balance must end at 0.
  const int rest = model->UnlockAllNeedNum();
  PropUtil::Set_Diamond(rest);
  Click(Top("lock/btn_unlock_all"));
  EXPECT_TRUE(model->UnlockAll());
  EXPECT_EQ(PropUtil::Get_Diamond(), 0);
  EXPECT_TRUE(Top("unlock")->ActiveSelf());
  EXPECT_FALSE(Top("lock")->ActiveSelf());
  Data<BuyDiamondDataModule>(DataNames::BuyDiamondDataModule)->PlayNowCall();
  // The log keeps adding up over the whole test, so 31 from the first purchase is still in front.
  EXPECT_EQ(events.Ints(LocalMessageType::CC_REFRESH_COMEONWORLD), (std::vector<int>{31, 52}));
  // Called directly because the lock area that holds the button is hidden by now.
  screen->OnClickUnlockOne();  // everything is bought: nothing happens
  EXPECT_EQ(PropUtil::Get_Diamond(), 0);
  for (int level : {52, 31, 12, 11, 30}) Reach(level, 100);
  screen->OnPlayNowCall();
  EXPECT_EQ(events.Ints(LocalMessageType::CC_REFRESH_COMEONWORLD).size(), 2u) << "every level at 100 %: nothing to play";
}

// Play now opens the level in the set at once; what follows depends on where its content is.
TEST_F(LevelSetViewTest, PlayNowFollowsTheLevelsContent) {
  using Win = DownLoadViewModule::WindowState;
  struct Case {
    const char* what;
    // The inputs of a case: whether the package's level list holds 52, whether downloaded-content
    // mode is on, whether 52 is marked as completely downloaded, and what the content check
    // answers.
    bool built, downloads, complete, checkOk;
    bool enters;
    Win window;  // the download dialog's window, PERFECT when it stays closed
    bool freeMark;
  };
  const Case cases[] = {
      {"ships in the package", true, false, true, true, true, Win::PERFECT, false},
      {"downloaded and sound", false, true, true, true, true, Win::PERFECT, false},
      {"downloaded and damaged", false, true, true, false, false, Win::FILEDAMAGE, true},
      {"not downloaded", false, true, false, true, false, Win::PAUSESLOAD, true},
  };
  // A copy, because the cases replace the list in the login module; it is put back after the loop.
  const std::vector<int> built = login->m_buildLevels;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    login->m_buildLevels = c.built ? built : std::vector<int>{};
    // This mode is switched on once and stays on until TearDown, so a case that needs it off has
    // to stand before those that need it on.
    if (c.downloads && !MaterialManager::m_materialManager) ReadDownloads();
    login->SetIsPerfectForLevelNumber(52, c.complete);
    ScriptContent(c.checkOk);
    int downloads = 0;
    // The counter is local to the case and captured by reference, so the function is replaced in
    // every round.
    HomeShell::downLoad = [&downloads](int, auto, auto, auto) { ++downloads; };
    // The mark from an earlier case would still be stored and would make this one look as if it
    // had set it.
    EncodeConfig::SetConfigUnecode(EncodeConfig::KeyName(EncodeConfig::Key::KEY_LEVEL_SET_FREE_ENTER_, 52), "0");
    model->SetState(52, St::Can_Enable);
    stub.At(2);  // where the carousel shows world 52 (this home screen does not move by itself)
    EventLog events({LocalMessageType::CC_REFRESH_COMEONWORLD, LocalMessageType::CC_REFRESH_LOGINKEY});
    OpenScreen();
    Click(W(1, "btn_play_now"));
    // Holds in every case: the set state opens at once even when the content is damaged or not
    // there yet.
    EXPECT_EQ(model->GetSetState(52), St::Enable);
    EXPECT_EQ(events.Ints(LocalMessageType::CC_REFRESH_COMEONWORLD), c.enters ? std::vector<int>{52} : std::vector<int>{});
    EXPECT_EQ(events.Count(LocalMessageType::CC_REFRESH_LOGINKEY), 1);
    EXPECT_EQ(Opened(ViewsName::DownLoadViewModule), c.window != Win::PERFECT);
    if (c.window != Win::PERFECT) {
      EXPECT_EQ(home_tabs_test::View<DownLoadViewModule>(ViewsName::DownLoadViewModule)->GetWindowState(), c.window);
    }
    // Only the level that is not downloaded starts a download by itself; for a damaged one the
    // dialog opens and no download begins.
    EXPECT_EQ(downloads, c.window == Win::PAUSESLOAD ? 1 : 0);
    // The mark is left exactly where the level could not be entered now, and the lock then allows
    // one free play.
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(EncodeConfig::KeyName(EncodeConfig::Key::KEY_LEVEL_SET_FREE_ENTER_, 52), "0"),
              c.freeMark ? "1" : "0");
    if (c.freeMark) {
      EXPECT_EQ(UnlockDataModule().GetLockState(52), Lock::FREE_PLAY_ONCE);
    }
    // Takes down the download dialog along with the set screen, or the next case would find it
    // still open.
    Views().CloseAllView();
    Frame();
  }
  login->m_buildLevels = built;
}

// An enabled level clicked is shown on the home screen, and entered when the purchase's play-now asks;
// what opens beside depends on where its content is.
TEST_F(LevelSetViewTest, AnEnabledLevelIsShownOrEnteredByWhereItsContentIs) {
  using Win = DownLoadViewModule::WindowState;
  struct Case {
    const char* what;
    bool built, downloads, complete, checkOk;
    Win window;  // the download dialog's window, PERFECT when it stays closed
    bool enters;
  };
  // The first row enters although the download is not complete, and the second although the
  // content check would fail too: those two answers count only for a level that has to be
  // downloaded.
  const Case cases[] = {
      {"outside downloaded-content mode, never completed", false, false, false, true, Win::PERFECT, true},
      {"ships in the package", true, true, false, false, Win::PERFECT, true},
      {"downloaded and sound", false, true, true, true, Win::PERFECT, true},
      {"downloaded and damaged", false, true, true, false, Win::FILEDAMAGE, false},
      {"not downloaded", false, true, false, true, Win::PAUSESLOAD, false},
  };
  const std::vector<int> built = login->m_buildLevels;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    login->m_buildLevels = c.built ? built : std::vector<int>{};
    if (c.downloads && !MaterialManager::m_materialManager) ReadDownloads();
    login->SetIsPerfectForLevelNumber(52, c.complete);
    ScriptContent(c.checkOk);
    int downloads = 0;
    HomeShell::downLoad = [&downloads](int, auto, auto, auto) { ++downloads; };
    model->SetState(52, St::Enable);
    stub.At(2);
    OpenScreen();
    // OnClickLevel finds its level by the name of the clicked item, so the item's real name is
    // passed in.
    const std::string item = screen->Item(1)->Name();
    for (const bool enter : {false, true}) {
      SCOPED_TRACE(enter ? "EnterLevel" : "OnClickLevel");
      EventLog events({LocalMessageType::CC_REFRESH_COMEONWORLD, LocalMessageType::CC_REFRESH_LOGINKEY});
      // Both passes share one download function, so the count of the click must not run into the
      // count of the entry.
      downloads = 0;
      if (enter) {
        screen->EnterLevel(52);
      } else {
        screen->OnClickLevel(item);
      }
      EXPECT_EQ(events.Count(LocalMessageType::CC_REFRESH_LOGINKEY), 1) << "the home screen shows the level";
      // A click alone never sends the enter event, whatever the content; only EnterLevel does, and
      // only where the content can be used.
      EXPECT_EQ(events.Ints(LocalMessageType::CC_REFRESH_COMEONWORLD),
                enter && c.enters ? std::vector<int>{52} : std::vector<int>{});
      EXPECT_EQ(Opened(ViewsName::DownLoadViewModule), c.window != Win::PERFECT);
      if (c.window != Win::PERFECT) {
        EXPECT_EQ(home_tabs_test::View<DownLoadViewModule>(ViewsName::DownLoadViewModule)->GetWindowState(), c.window);
      }
      EXPECT_EQ(downloads, c.window == Win::PAUSESLOAD ? 1 : 0);
      // Closed between the passes, so that the second pass cannot pass its check on a dialog the
      // first one opened.
      Views().CloseView(ViewsName::DownLoadViewModule);
      Frame();
    }
    Views().CloseAllView();
    Frame();
  }
  login->m_buildLevels = built;
}

TEST_F(LevelSetViewTest, TheRoleDialogOffersTheRoleOnlyForTheWholeSet) {
  // Four of the six, so the dialog has to show its refusing side first.
  for (int level : {53, 52, 31, 12}) UnlockDataModule::SetLockState(level, Lock::UNLOCK);
  OpenScreen();
  ASSERT_TRUE(Top("anchor_btn")->ActiveSelf());
  Click(Top("anchor_btn/btn_GetRole"));
  ASSERT_TRUE(Opened(ViewsName::GetRoleDialogViewModule));
  // Looks the widget up anew at each call, so it also serves the second opening of the dialog.
  auto dialog = [&](const char* name) { return ViewTools::FindObject(ViewTools::CollectAllGameObjects(role->Root()), name); };
  EXPECT_EQ(LabelOf(dialog("surplus")), Fmt(430, {"4", "6"}));
  EXPECT_FALSE(dialog("btn_confirm")->ActiveSelf());
  EXPECT_TRUE(dialog("btn_confirm2")->ActiveSelf());
  EXPECT_EQ(LabelOf(dialog("dia2lab")), Text(30));
  EXPECT_FALSE(LabelOf(dialog("skill")).empty());
  EXPECT_NE(LabelOf(dialog("skill")).find("40%"), std::string::npos) << "the role's own per cent";
  // With levels missing, this button only closes the dialog: no role is given.
  Click(dialog("btn_confirm2"));
  EXPECT_FALSE(Opened(ViewsName::GetRoleDialogViewModule));
  EXPECT_FALSE(PropUtil::HasBall(LevelSetViewModule::kRoleProp));
  Frame();

  for (int level : {11, 30}) UnlockDataModule::SetLockState(level, Lock::UNLOCK);
  Click(Top("anchor_btn/btn_GetRole"));
  EXPECT_EQ(LabelOf(dialog("surplus")), Fmt(430, {"6", "6"}));
  ASSERT_TRUE(dialog("btn_confirm")->ActiveSelf());
  EXPECT_EQ(LabelOf(dialog("dia1lab")), Text(262));
  EventLog balls({LocalMessageType::CC_CHANGE_BALL});
  Click(dialog("btn_confirm"));
  EXPECT_TRUE(PropUtil::HasBall(LevelSetViewModule::kRoleProp));
  // Asserted because the next line reads the first payload.
  ASSERT_EQ(balls.payloads.size(), 1u) << "the new ball becomes the one in use";
  // The cast needs the exact type: a payload sent as a plain int would throw std::bad_any_cast
  // here.
  EXPECT_EQ(std::any_cast<BallManager::BallType>(balls.payloads[0]), BallManager::BallType::NanguaBall);
  EXPECT_TRUE(Opened(ViewsName::RedeemPresentViewModule));
  EXPECT_FALSE(Opened(ViewsName::GetRoleDialogViewModule));
  EXPECT_EQ(Data<RoleFragCollectDataModule>(DataNames::RoleFragCollectDataModule)->mCenterType, BallManager::BallType::NanguaBall);
  EXPECT_FALSE(Top("anchor_btn")->ActiveSelf()) << "the role is owned: its button is gone for good";
}

}  // namespace

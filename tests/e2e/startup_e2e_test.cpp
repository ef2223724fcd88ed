// The game's start on simulated time: a fresh preference store, the start-up sequence, the menu state and
// its loading run up to the ready menu; and a second start of the program on the same store.

#include <gtest/gtest.h>

#include <cstdio>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/app_components.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/game_type.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "app/launcher/game_launger.h"
#include "app/states/game_app.h"
#include "app/states/menu_state.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/device/device.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/render_components.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/templates/instantiate.h"
#include "engine/time/time.h"
#include "engine/ui/ui_template.h"
#include "support/temp_folder.h"

namespace {

// What the bus carried, with the game time and whether a state was current at that moment.
class Recorder : public EventObserver {
 public:
  // gameType is filled only when the message carries a GameType payload; for other messages it
  // stays empty, and an empty value never equals Ready.
  struct Entry {
    LocalMessageType type;
    double time;
    bool stateCurrent;
    std::optional<GameType> gameType;
  };
  // The recorder hears only what is dispatched after this point, so it has to exist before the
  // boot scene loads; otherwise the entries the test reads by position would be different ones.
  Recorder() {
    for (auto id : kIds) Singleton<EventSystem>::GetSingleton().SubscribeEvent(id, this);
  }
  ~Recorder() override {
    for (auto id : kIds) Singleton<EventSystem>::GetSingleton().UnSubscribeEvent(id, this);
  }
  // Both loops run over this one list, so whatever is subscribed is also unsubscribed. An id added
  // here also adds entries, which can shift the fixed positions e[0] and e[1] the test reads.
  static constexpr LocalMessageType kIds[] = {LocalMessageType::CC_REFRESH_PROPSDATAMODULE, LocalMessageType::CC_GAME_START_INIT,
                                              LocalMessageType::CC_REFRESH_GAMETYPE, LocalMessageType::CC_LOADING_AMMOUNT};
  void HandleEvent(const EventObject& e) override {
    // Time and current state are sampled while the message is being handled; read after the run,
    // the state would be the menu for every entry.
    Entry entry{e.Type(), engine::Time::TimeSinceStart(), Singleton<GameApp>::GetSingleton().CurrentState() != nullptr, {}};
    if (const GameType* t = e.PayloadIf<GameType>()) entry.gameType = *t;
    entries.push_back(entry);
  }
  std::vector<Entry> entries;
};

// Compared as a whole vector with GetAllKeys(), so order and number count as well as spelling: a
// module added to the program needs its name at the matching position here.
const std::vector<std::string> kDataModules = {
    "HomePageDataModule", "ZindleDataModule", "GameDateModule", "PlayerDataModule", "LanguageDataModule",
    "LoginDataModule", "PropsDataModule", "LevelListDataModule", "LotteryDataModule", "BallDataModule",
    "ResultWelfareDataModule", "StartWelfareDataModule", "LocalZindleDataModule", "PresentGiftDataModule",
    "ResultDataModule", "RoleFragCollectDataModule", "RecommendLevelDataModule", "LevelRewardDataModule",
    "ArchivePointResurrectionDataModule", "InSituResurrectionDataModule", "LevelInformationDataModule",
    "ReceiveUnlockLevelFragDataModule", "ClimbingTowerDataModule", "VeylandSaleDataModule", "UnlockDataModule",
    "ShopDataModule", "BuyDiamondDataModule", "LevelSetDataModule"};

const std::vector<std::string> kScreens = {
    "LoadingViewModule", "MainViewModule", "LoginViewModule", "SettingsViewModule", "SelectLanguageViewModule",
    "TopViewModule", "PromptViewModule", "TutorialViewModule", "ProcessingViewModule", "DialogViewModule",
    "DialogYesViewModule", "ShoppingViewModule", "UnlockViewModule", "RedeemViewModule", "RewardLevelGuideViewModule",
    "ResumeProgressViewModule", "ShareViewModule", "LevelListViewModule", "DownLoadViewModule",
    "DialogAllScreenTipsViewModule", "ResultWelfareViewModule", "StartWelfareViewModule", "LocalZindleViewModule",
    "PresentGiftViewModule", "ReceiveCollectionRewardViewModule", "FirstCollectFragUI", "ResultNormalViewModule",
    "ResultDoubleRewardViewModule", "ResultCountDownViewModule", "ResultLevelViewModule", "FragPopUpViewModule",
    "RoleFragCollectViewModule", "RedeemPresentViewModule", "ToastViewModule", "RecommendLevelViewModule",
    "LevelRewardViewModule", "ArchivePointResurrectionViewModule", "InSituResurrectionViewModule",
    "PurchaseSuperHeartViewModule", "LevelInformationFlowViewModule", "TicketsUseUpViewModule",
    "ReceiveUnlockLevelFragViewModule", "ClimbingTowerViewModule", "ClimbTowerViewModule", "VeylandSaleViewModule",
    "ExperienceRuleViewModule", "AccumulateUnlockViewModule", "BuyDiamondViewModule", "BuyDiamondSuccessViewModule",
    "LevelSetViewModule", "GetRoleDialogViewModule"};

// Boots the game inside this process on an empty store, steps it for a fixed time, then checks the
// registries, the store and the recorded messages. The singletons and GameLaunger::m_Is_New_User
// belong to the process, so an earlier boot in it could change the results.
TEST(StartupEndToEnd, AFreshStartRegistersEverythingEntersTheMenuAndLoadsUntilReady) {
  auto previous = engine::SetPrefs(engine::MakeMemoryPrefStore());
  engine::Device::Set(engine::DeviceFacts::Headless(TR_PACKAGE_DIR));
  engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
  engine::Time::Reset();
  Recorder recorder;

  engine::RegisterRenderComponents();
  engine::RegisterUIComponents();
  RegisterAppComponents();
  engine::Scene& scene = *engine::Scene::Active();
  engine::UseTemplateScenes();
  ASSERT_TRUE(scene.Load(engine::kBootSceneName));
  engine::HeadlessSettings settings;
  settings.frameTime = 1.0f / 60.0f;
  engine::HeadlessBackend backend(scene, settings);
  // 300 steps of 1/60 s make 5 s of game time. Ready is expected no earlier than 3.0 s, which
  // leaves about 2 s for it to arrive.
  for (int i = 0; i < 60 * 5; ++i) backend.Step();

  EXPECT_EQ(Singleton<DataModuleManager>::GetSingleton().GetAllKeys(), kDataModules);
  EXPECT_EQ(Singleton<ViewModuleManager>::GetSingleton().GetAllKeys(), kScreens);
  GameApp& app = Singleton<GameApp>::GetSingleton();
  EXPECT_EQ(app.GetAllKeys(), (std::vector<std::string>{"MenuState", "GameState"}));
  EXPECT_TRUE(app.Equals(std::string("MenuState")));

  // The new user's record.
  auto& prefs = engine::Prefs();
  EXPECT_TRUE(GameLaunger::m_Is_New_User);
  EXPECT_EQ(prefs.GetString("AppVersion"), "1.0.1");
  // The default of -1 tells a missing key from a stored number, which matters most on the next
  // line, where 0 is the expected value.
  EXPECT_EQ(prefs.GetInt("LoginTimes", -1), 1);
  EXPECT_EQ(prefs.GetInt("result_play_times", -1), 0);
  EXPECT_FALSE(prefs.GetString("KEY_NEW_VERSION_INSTALL_TIME").empty());

  // 27 then 54, both before any state is current; then the loading run, then Ready.
  const auto& e = recorder.entries;
  ASSERT_GE(e.size(), 3u);
  EXPECT_EQ(e[0].type, LocalMessageType::CC_REFRESH_PROPSDATAMODULE);
  EXPECT_FALSE(e[0].stateCurrent);
  EXPECT_EQ(e[1].type, LocalMessageType::CC_GAME_START_INIT);
  EXPECT_FALSE(e[1].stateCurrent);
  double firstLoading = -1, lastLoading = -1, ready = -1;
  int readyCount = 0;
  for (const auto& entry : e) {
    if (entry.type == LocalMessageType::CC_LOADING_AMMOUNT) {
      if (firstLoading < 0) firstLoading = entry.time;
      lastLoading = entry.time;
    }
    if (entry.type == LocalMessageType::CC_REFRESH_GAMETYPE && entry.gameType == GameType::Ready) {
      ++readyCount;
      ready = entry.time;
    }
  }
  // Without this stop, a run with no loading message could pass the span check below: with Ready
  // at 3.0, 3.0 - (-1) is 4.0, above 2.9.
  ASSERT_GE(firstLoading, 0);
  EXPECT_EQ(readyCount, 1);
  EXPECT_GT(ready, lastLoading);
  // For example, a first loading message at 0.05 s and Ready at 3.0 s give 2.95 and pass; Ready at
  // 2.9 s would miss both this limit and the next.
  EXPECT_GE(ready - firstLoading, 2.9);
  EXPECT_GE(ready, 3.0);
  auto& views = Singleton<ViewModuleManager>::GetSingleton();
  EXPECT_TRUE(views.IsOpened(ViewsName::LoginViewModule));
  EXPECT_FALSE(views.IsOpened(ViewsName::LoadingViewModule));
  // The home screen shows the boot scene's own home tree, open in front of the closed screens.
  engine::GameObject* home = views.GetViewGameObject(ViewsName::LoginViewModule);
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->Name(), "LoginView");
  EXPECT_NE(home->GetTransform()->Find("Move/LogoPage/Title"), nullptr);
  EXPECT_LT(home->GetTransform()->LocalPosition().x, 1000.0f);

  // The scene is cleared while the memory store is still installed, so nothing written during the
  // clearing reaches the previous store.
  scene.Clear();
  engine::SetPrefs(std::move(previous));
}

// Runs the program headless on the given store; its standard output goes to `output` when given.
int RunGame(const std::filesystem::path& prefs, std::string* output = nullptr) {
  // Standard error is dropped, so the report holds standard output only. The 240 frames are what
  // the expected 4.0 s of game time rest on, at 60 frames a second.
  const std::string command = std::string(TR_BINARY_DIR) + "/src/tilerunner --headless --prefs " + prefs.string() +
                              " --frames 240 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return -1;
  char buffer[4096];
  size_t n;
  // The pipe is read to its end even when the caller wants no text; otherwise the program could
  // block on a full pipe while pclose waits for it.
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
    if (output) output->append(buffer, n);
  }
  // This is the wait status, not the bare exit code: 0 means a normal exit with code 0, while exit
  // code 3 would come back as 768 on Linux.
  return pclose(pipe);
}

// Two separate processes share one store file, so what the second launch knows of the first comes
// through that file. In between, the test edits the store to tell kept values from rewritten ones.
TEST(StartupEndToEnd, TheProgramStampsANewUserOnceAndCountsEveryLaunch) {
  testing_support::TempFolder folder("tr-e2e");
  const auto store = folder.Path() / "prefs.sqlite";
  std::string report;
  ASSERT_EQ(RunGame(store, &report), 0);
  // The run says what it reached: the menu state, ready after loading, on four seconds of game time.
  for (const char* line : {"tilerunner: ran 240 frames", "tilerunner: state: MenuState\n", "tilerunner: menu: ready\n",
                           "tilerunner: game time: 4.0 s\n"}) {
    EXPECT_NE(report.find(line), std::string::npos) << line << " missing from:\n" << report;
  }
  {
    // The inner block destroys this store object before the second launch opens the same file.
    auto prefs = engine::OpenPrefStoreFile(store);
    EXPECT_EQ(prefs->GetString("AppVersion"), "1.0.1");
    EXPECT_EQ(prefs->GetInt("LoginTimes", -1), 1);
    EXPECT_EQ(prefs->GetInt("result_play_times", -1), 0);
    EXPECT_FALSE(prefs->GetString("KEY_NEW_VERSION_INSTALL_TIME").empty());
    EXPECT_EQ(prefs->GetInt("MMIFSESSPLAY", -1), 1);
    // Something the player did since: a new user would be reset.
    prefs->SetInt("result_play_times", 7);
    // A date long past cannot be mistaken for a stamp made by the second launch, so finding it
    // unchanged shows that none was written.
    prefs->SetString("KEY_NEW_VERSION_INSTALL_TIME", "2020-01-01 00:00:00");
  }
  ASSERT_EQ(RunGame(store), 0);
  auto prefs = engine::OpenPrefStoreFile(store);
  // The launch counters go from 1 to 2 while the 7 and the old date stay: the second launch
  // counted itself without setting the user up again.
  EXPECT_EQ(prefs->GetInt("LoginTimes", -1), 2);
  EXPECT_EQ(prefs->GetInt("result_play_times", -1), 7);
  EXPECT_EQ(prefs->GetString("KEY_NEW_VERSION_INSTALL_TIME"), "2020-01-01 00:00:00");
  EXPECT_EQ(prefs->GetInt("MMIFSESSPLAY", -1), 2);
}

}  // namespace

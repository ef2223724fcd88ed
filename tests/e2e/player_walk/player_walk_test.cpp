// A walk through the whole game in a real 720 x 1280 window (Xvfb), driven by taps, slides and the back
// key where the controls are drawn, as a player from a fresh install meets it: the consent question
// answered, the home screen on a world card, every tab from a world card and from the logo page, world 1
// entered from its card, steered from the first press, a death and the checkpoint revive, the finish and
// its result, Quit, Play again and the pause, the store and the roles gallery, settings in German and back,
// the level list and the tower. On each screen it checks that the screen asked for is open and stands in
// the window, that every control on it can be touched where it is drawn, that every text stays inside its
// control and reads against what is behind it, and that the counts of the run agree between the result,
// the world card and the level list. A picture of every step is written to <build>/screens/walk_*.png.
// A process of its own (the run's state is class-wide).

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "anim/tile_animator.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "ball/archiving_controller.h"
#include "ball/ball.h"
#include "ball/finish_manager.h"
#include "data/language_manager.h"
#include "engine/input/input.h"
#include "engine/platform/ad_network.h"
#include "engine/resources/resources.h"
#include "engine/ui/ui_box_collider.h"
#include "engine/ui/ui_root.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "engine/ui/localization.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_sprite.h"
#include "net/eea_checker.h"
#include "player_walk_checks.h"
#include "run/game_input.h"
#include "run/game_manager.h"
#include "save/records/player_profiler.h"
#include "save/records/progress_manager.h"
#include "save/records/prop_util.h"
#include "support/run_driver.h"
#include "support/window_game.h"
#include "ui/home/gdpr_controller.h"
#include "ui/home/language_ui_script.h"
#include "ui/home/level_list_item.h"
#include "ui/home/login_view_module.h"
#include "ui/home/logo_view.h"
#include "ui/home/select_language_view_module.h"
#include "ui/home/select_view.h"
#include "ui/home/world_node_script.h"
#include "support/real_track_sides.h"

namespace {

using window_game::WindowGame;

ViewModuleManager& Views() { return WindowGame::Views(); }
std::string Text(int id) { return Singleton<LanguageManager>::GetSingleton().GetInfoByID(id); }

using player_walk::Lines;

// The screens open now, for a failure message.
std::string OpenScreens() {
  static const char* const screens[] = {
      ViewsName::LoginViewModule,
      ViewsName::SelectLanguageViewModule,
      ViewsName::LoadingViewModule,
      ViewsName::MainViewModule,
      ViewsName::SettingsViewModule,
      ViewsName::TopViewModule,
      ViewsName::PromptViewModule,
      ViewsName::TutorialViewModule,
      ViewsName::ProcessViewModule,
      ViewsName::ShoppingViewModule,
      ViewsName::DialogViewModule,
      ViewsName::DialogYesViewModule,
      ViewsName::UnlockViewModule,
      ViewsName::LevelListViewModule,
      ViewsName::StartWelfareViewModule,
      ViewsName::PresentGiftViewModule,
      ViewsName::ReceiveCollectionRewardViewModule,
      ViewsName::FirstCollectFragUI,
      ViewsName::ResultNormalViewModule,
      ViewsName::ResultDoubleRewardViewModule,
      ViewsName::ResultCountDownViewModule,
      ViewsName::ResultLevelViewModule,
      ViewsName::FragPopUpViewModule,
      ViewsName::RoleFragCollectViewModule,
      ViewsName::RedeemPresentViewModule,
      ViewsName::RecommendLevelViewModule,
      ViewsName::LevelRewardViewModule,
      ViewsName::ArchivePointResurrectionViewModule,
      ViewsName::InSituResurrectionViewModule,
      ViewsName::PurchaseSuperHeartViewModule,
      ViewsName::LevelInformationFlowViewModule,
      ViewsName::TicketsUseUpViewModule,
      ViewsName::ReceiveUnlockLevelFragViewModule,
      ViewsName::ClimbingTowerViewModule,
      ViewsName::LevelSetViewModule,
      ViewsName::GetRoleDialogViewModule};
  std::string open;
  for (const char* screen : screens) {
    if (Views().IsOpened(screen)) open += std::string(open.empty() ? "" : ", ") + screen;
  }
  return open.empty() ? "none" : open;
}

// How much faster than real time the run goes while the automatic player steers it between the steps
// the walk looks at.
constexpr float kDrivenPace = 3.0f;
// How long, in real seconds, a wait of the walk lasts at most before it fails.
constexpr double kPatience = 60.0;

// Every shown text under the root by where it stands (its path in the tree).
std::map<std::string, std::string> ShownTexts(engine::GameObject* root) {
  std::map<std::string, std::string> texts;
  for (engine::GameObject* object : player_walk::Shown(root)) {
    auto* label = object->GetComponent<engine::UILabel>();
    if (label && player_walk::Drawn(label) && !label->Text().empty()) texts[player_walk::PathOf(object, root)] = label->Text();
  }
  return texts;
}

// A text with a word in it (three letters in a row), not a count or a sign.
bool Worded(const std::string& text) {
  int run = 0;
  for (unsigned char c : text) {
    run = std::isalpha(c) ? run + 1 : 0;
    if (run >= 3) return true;
  }
  return false;
}

bool RunWaiting() { return GameManager::isInitialized && GameInput::m_isListen && !GameManager::GameOver && !RunView::GameStarted(); }

class PlayerWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
    engine::Input::Reset();
    testing_support::InstallAnimationSides();
    const player_walk::WindowSize size = player_walk::WalkWindowSize();
    m_game = std::make_unique<WindowGame>(engine::DeviceFacts::Headless(TR_PACKAGE_DIR), size.width, size.height);
  }
  void TearDown() override {
    m_driver.reset();
    engine::Input::SetFrameHook(nullptr);
    GameManager::Not_Death = false;
    m_game.reset();
    engine::AdNetwork::Reset();
  }
  WindowGame& Game() { return *m_game; }
  // Steps the game until `done` holds, for at most `seconds` of real time. The walk's waits count time, not
  // frames, and are generous: a loaded machine draws only a few frames a second, and its frames' game time
  // is capped, so a wait of game seconds takes longer in frames there.
  bool WaitFor(const std::function<bool()>& done, double seconds = kPatience) { return player_walk::WaitFor(Game(), done, seconds); }
  // Waits for `done`; when it does not come, a failure naming what was awaited and the screens open.
  bool Await(const std::function<bool()>& done, const std::string& what, double seconds = kPatience) {
    if (WaitFor(done, seconds)) return true;
    ADD_FAILURE() << what << " did not happen in " << seconds << " s; open: " << OpenScreens();
    return false;
  }
  // Whether a one-shot tween under the root is still playing (a screen's opening or a count's fly-in);
  // looping tweens (rays, a pulsing button) never end and do not count, nor do one-shot tweens seen to
  // start over (a guide hand's endless tap, chained from one tween's end to the next's start).
  bool Animating(engine::GameObject* root) {
    if (!root) return false;
    bool playing = false;
    for (engine::UITweener* tween : engine::UITweener::OfObject(root, -1, true)) {
      const float factor = tween->TweenFactor();
      auto [seen, fresh] = m_tweenFactors.try_emplace(tween, factor);
      if (!fresh && factor < seen->second) m_restarted.insert(tween);
      seen->second = factor;
      if (tween->Enabled() && tween->GetStyle() == engine::UITweener::Style::Once && tween->GetGameObject()->ActiveInHierarchy() &&
          !m_restarted.count(tween)) {
        playing = true;
      }
    }
    return playing;
  }
  // Waits until the tree has come to rest: no opening tween plays and it stands still over two frames.
  bool Settle(engine::GameObject* root, const std::string& what) {
    Game().Steps(2);
    if (!root) return true;
    m_tweenFactors.clear();
    m_restarted.clear();
    engine::Vector3 last = root->GetTransform()->Position();
    if (WaitFor([&] {
          const engine::Vector3 now = root->GetTransform()->Position();
          const bool still = std::abs(now.x - last.x) + std::abs(now.y - last.y) < 1e-4f;
          last = now;
          return still && !Animating(root);
        })) {
      return true;
    }
    std::string playing;
    for (engine::UITweener* tween : engine::UITweener::OfObject(root, -1, true)) {
      if (tween->Enabled() && tween->GetStyle() == engine::UITweener::Style::Once && tween->GetGameObject()->ActiveInHierarchy() &&
          !m_restarted.count(tween)) {
        playing += " " + player_walk::PathOf(tween->GetGameObject(), root);
      }
    }
    ADD_FAILURE() << what << " never came to rest in " << kPatience << " s; tweens playing:" << (playing.empty() ? " none" : playing)
                  << "; open: " << OpenScreens();
    return false;
  }
  // Waits until the screen is open and at rest.
  bool OpenAndSettle(const std::string& screen) {
    return Await([&] { return Views().IsOpened(screen) && Views().GetViewGameObject(screen); }, screen + " open") &&
           Settle(Views().GetViewGameObject(screen), screen);
  }
  bool Closed(const std::string& screen) { return Await([&] { return !Views().IsOpened(screen); }, screen + " closed"); }
  // The home screen at rest on its page: no cover over it (the fade of a return from a run, a spinner), the
  // carousel still, its page and the tab bar at rest and the tab bar taking touches again (the home screen
  // takes none for 0.6 s after it opens).
  bool SettleHome() {
    if (!Await([this] {
          return Views().IsOpened(ViewsName::LoginViewModule) && !Views().IsOpened(ViewsName::TopViewModule) &&
                 !Views().IsOpened(ViewsName::ProcessViewModule) && !Home()->Moving();
        }, "the home screen uncovered and its carousel still")) {
      return false;
    }
    engine::GameObject* page = Home()->m_currentKey == 0 ? Home()->m_logoView->Root()
                                                         : (Home()->CardAtKey(Home()->m_currentKey) ? Home()->CardAtKey(Home()->m_currentKey)->GetGameObject() : nullptr);
    return Settle(page, "the home page") && Settle(TabBar(), "the tab bar") &&
           Await([this] { return Touchable(WindowGame::FindUnder(TabBar(), "HomeButton")); }, "the tab bar taking touches");
  }
  // The level set's role pop-up opened from its button, checked and closed again; its texts by place.
  std::map<std::string, std::string> OpenRoleDialog(const std::string& step) {
    std::map<std::string, std::string> texts;
    engine::GameObject* button = WindowGame::Find(ViewsName::LevelSetViewModule, "btn_GetRole");
    if (!button) return texts;  // the role is owned already: no button
    if (!TapWidget(button, "the level set's role button") || !OpenAndSettle(ViewsName::GetRoleDialogViewModule)) return texts;
    Check(step, ViewsName::GetRoleDialogViewModule);
    texts = ShownTexts(Views().GetViewGameObject(ViewsName::GetRoleDialogViewModule));
    if (!Tap(ViewsName::GetRoleDialogViewModule, "btn_confirm2")) return texts;
    Closed(ViewsName::GetRoleDialogViewModule);
    return texts;
  }
  // One line per step in the log: where the walk spends its time.
  void Mark(const std::string& step) {
    const double now = engine::Clock::Current().RealTime();
    std::printf("[walk] %-40s %6.1f s, %6llu frames\n", step.c_str(), now - m_start,
                static_cast<unsigned long long>(engine::Time::FrameCount() - m_startFrame));
    std::fflush(stdout);
  }
  LoginViewModule* Home() { return Views().GetViewModule<LoginViewModule>(ViewsName::LoginViewModule); }
  engine::GameObject* TabBar() { return engine::GameObject::Find("TabBar"); }

  static bool Touchable(engine::GameObject* widget) { return player_walk::Touchable(widget); }
  // Taps the widget once a tap reaches it; a failure saying where the finger lands when none does.
  bool TapWidget(engine::GameObject* widget, const std::string& what) {
    if (!widget) {
      ADD_FAILURE() << what << " is not shown; open: " << OpenScreens();
      return false;
    }
    if (!WaitFor([widget] { return Touchable(widget); })) {
      ADD_FAILURE() << what << " takes no tap in " << kPatience << " s; open: " << OpenScreens() << "; the finger lands on "
                    << UnderTheFinger(widget);
      return false;
    }
    Game().Tap(*widget);
    return true;
  }
  // Taps the shown widget of that name under the root.
  bool TapUnder(engine::GameObject* root, const std::string& name) {
    engine::GameObject* widget = nullptr;
    WaitFor([&] { return (widget = WindowGame::FindUnder(root, name)) != nullptr; });
    return TapWidget(widget, name);
  }
  bool Tap(const std::string& screen, const std::string& name) {
    if (!Await([&] { return Views().IsOpened(screen); }, screen + " open")) return false;
    return TapUnder(Views().GetViewGameObject(screen), name);
  }
  bool TapTab(const std::string& button) { return TapUnder(TabBar(), button); }
  // What the interface camera finds under the middle of the widget, for a failure.
  static std::string UnderTheFinger(engine::GameObject* widget) {
    engine::UICamera* camera = engine::UICamera::Main();
    if (!widget || !camera) return "(no widget or no camera)";
    std::string why = std::string("(interface input ") + (engine::UICamera::InputEnabled() ? "on" : "off") + "; ";
    if (auto* box = widget->GetComponent<engine::UIBoxCollider>()) {
      why += std::string("its collider ") + (box->IsActiveAndEnabled() ? "on" : "off") + ") ";
    } else {
      why += "no collider of its own) ";
    }
    engine::UIHit hit;
    const engine::Vector2 at = camera->WorldToScreenPoint(widget->GetTransform()->Position());
    if (!camera->Raycast(at, hit) || !hit.object) return why + "nothing at " + fmt::format("{0:.0f},{1:.0f}", at.x, at.y);
    std::string chain;
    for (engine::Transform* t = hit.object->GetTransform(); t; t = t->Parent()) chain += t->GetGameObject()->Name() + " < ";
    return why + chain;
  }
  // A slide of the finger over the widget, from its middle by (dx, dy) window pixels in `frames` frames.
  void Slide(const engine::GameObject& widget, engine::Vector2 by, int frames) {
    const engine::Vector2 from = engine::UICamera::Main()->WorldToScreenPoint(widget.GetTransform()->Position());
    engine::Input::Inject(engine::InputEvent::TouchDown(1, from));
    Game().Steps(1);
    for (int i = 1; i <= frames; ++i) {
      engine::Input::Inject(engine::InputEvent::TouchMove(1, from + by * (static_cast<float>(i) / frames)));
      Game().Steps(1);
    }
    engine::Input::Inject(engine::InputEvent::TouchUp(1, from + by));
    Game().Steps(1);
  }
  // From the logo page to the first world: the leftward swipe on the logo, once the logo takes touches.
  bool SwipeToTheFirstWorld() {
    if (!SettleHome()) return false;
    engine::GameObject* logo = WindowGame::FindUnder(Home()->m_logoView->Root(), "LogeSprite");
    if (!Await([logo] { return Touchable(logo); }, "the logo taking touches")) return false;
    Slide(*logo, {-300.0f, 0.0f}, 8);
    if (!Await([this] { return Home()->m_currentKey == 1; }, "the first world after the slide on the logo")) return false;
    return SettleHome();
  }

  // The checks of one step, over the screen asked for (and the other trees drawn with it), then its picture.
  // The home screen's own panel holds every card of the carousel, most of them beside the window, so only
  // the trees in view (HomeTrees) are checked there.
  void Check(const std::string& step, const std::string& screen, std::vector<engine::GameObject*> roots = {}) {
    SCOPED_TRACE(step);
    Mark(step);
    if (!screen.empty()) {
      EXPECT_EQ(Lines(player_walk::PlacementFaults(screen)), "") << step;
      if (screen != ViewsName::LoginViewModule) roots.insert(roots.begin(), Views().GetViewGameObject(screen));
    }
    EXPECT_EQ(Lines(player_walk::ScreenFaults(Game(), roots, step)), "") << step;
    Game().Shot("walk_" + step + ".png");
  }
  // The home screen's own trees: the home panel, the level-select controls, the tab bar.
  std::vector<engine::GameObject*> HomeTrees() {
    std::vector<engine::GameObject*> trees{TabBar()};
    if (Home()->m_currentKey == 0) {
      trees.push_back(Home()->m_logoView->Root());
    } else {
      trees.push_back(Home()->m_selectView->FixedRoot());
      if (WorldNodeScript* card = Home()->CardAtKey(Home()->m_currentKey)) trees.push_back(card->GetGameObject());
    }
    return trees;
  }

  std::unique_ptr<WindowGame> m_game;
  std::unique_ptr<run_driver::Driver> m_driver;
  // The last factor of every tween the present Settle has looked at, and the one-shot tweens it saw start
  // over.
  std::map<const engine::UITweener*, float> m_tweenFactors;
  std::set<const engine::UITweener*> m_restarted;
  double m_start = engine::Clock::Current().RealTime();
  uint64_t m_startFrame = engine::Time::FrameCount();
};

TEST_F(PlayerWalk, FromAFreshInstallThroughEveryScreen) {
  if (!Game().Ok()) GTEST_SKIP() << "no OpenGL window";
  // A fresh install where the ad network needs the player's consent.
  engine::Prefs().DeleteKey(Advertisements::kConsentKey);
  EEAChecker::isApplicable = true;
  // Videos are ready at once (the desktop's answer), so the first-pass reward offers its doubling and Quit.
  engine::AdNetwork::Reset();
  engine::AdNetwork::SetAnswer(engine::AdNetwork::Answer::Desktop);
  ASSERT_TRUE(Game().Boot());
  Mark("booted");

  // --- The consent question, answered.
  ASSERT_TRUE(Await([] { return GDPRController::Current() != nullptr; }, "the consent question"));
  ASSERT_TRUE(Settle(GDPRController::Current()->GetGameObject(), "the consent question"));
  Check("01_consent", {}, {GDPRController::Current()->GetGameObject()});
  ASSERT_TRUE(TapUnder(GDPRController::Current()->GetGameObject(), "YesButton"));
  ASSERT_TRUE(Await([] { return GDPRController::Current() == nullptr; }, "the consent question answered"));
  EXPECT_EQ(engine::Prefs().GetInt(Advertisements::kConsentKey, 0), 1);

  // --- Home, on a world card (a new player's first opening).
  ASSERT_TRUE(SettleHome());
  ASSERT_NE(Home()->m_currentKey, 0) << "a new player lands on a world";
  Check("02_home_world_card", ViewsName::LoginViewModule, HomeTrees());

  // --- Each tab, from a world card and from the logo page.
  struct Tab {
    const char* button;
    const char* screen;
    const char* name;
  };
  const Tab tabs[] = {{"ShoppingButton", ViewsName::ShoppingViewModule, "store"},
                      {"LevelListButton", ViewsName::LevelListViewModule, "level_list"},
                      {"LevelSetButton", ViewsName::LevelSetViewModule, "level_set"},
                      {"SettingButton", ViewsName::SettingsViewModule, "settings"}};
  // The level set's texts in English, by where they stand, to compare with its German ones later.
  std::map<std::string, std::string> levelSetEnglish, roleDialogEnglish;
  for (const Tab& tab : tabs) {
    ASSERT_NE(Home()->m_currentKey, 0);
    ASSERT_TRUE(TapTab(tab.button));
    ASSERT_TRUE(OpenAndSettle(tab.screen)) << tab.screen << " from a world card";
    Check(fmt::format("03_tab_{0}_from_card", tab.name), tab.screen, {TabBar()});
    if (std::string(tab.screen) == ViewsName::LevelSetViewModule) {
      levelSetEnglish = ShownTexts(Views().GetViewGameObject(tab.screen));
      // The set's pop-up of the role it grants.
      roleDialogEnglish = OpenRoleDialog("03b_level_set_role_dialog");
    }
    ASSERT_TRUE(TapTab("HomeButton"));
    ASSERT_TRUE(SettleHome());
    EXPECT_EQ(Home()->m_currentKey, 0);
    EXPECT_FALSE(Views().IsOpened(tab.screen));
    ASSERT_TRUE(TapTab(tab.button));
    ASSERT_TRUE(OpenAndSettle(tab.screen)) << tab.screen << " from the logo page";
    Check(fmt::format("04_tab_{0}_from_logo", tab.name), tab.screen, {TabBar()});
    ASSERT_TRUE(TapTab("HomeButton"));
    ASSERT_TRUE(SwipeToTheFirstWorld());
  }
  // The Home tab beside a world brings the logo page; the list icon in a world card's corner opens the list.
  ASSERT_TRUE(TapTab("HomeButton"));
  ASSERT_TRUE(SettleHome());
  EXPECT_EQ(Home()->m_currentKey, 0) << "the Home tab beside a world";
  Check("05_home_logo_page", ViewsName::LoginViewModule, HomeTrees());
  ASSERT_TRUE(SwipeToTheFirstWorld());
  ASSERT_TRUE(Tap(ViewsName::LoginViewModule, "LevelListIcon"));
  ASSERT_TRUE(OpenAndSettle(ViewsName::LevelListViewModule)) << "the list icon on a world card";
  Check("06_level_list_from_the_card_icon", ViewsName::LevelListViewModule, {TabBar()});
  ASSERT_TRUE(TapTab("HomeButton"));
  ASSERT_TRUE(SwipeToTheFirstWorld());

  // --- World 1 entered from its card, steered by a slide that begins with the first press.
  PlayerProfiler::OnTutorial();  // no tutorial screens over this walk's runs
  ASSERT_TRUE(Tap(ViewsName::LoginViewModule, "LevelButton"));
  ASSERT_TRUE(Await(RunWaiting, "world 1 waiting for its first press"));
  EXPECT_TRUE(player_walk::BallBodyShown()) << "world 1's ball shows while the run waits";
  // The run's overlay at rest before the picture (its buttons fade in).
  ASSERT_TRUE(OpenAndSettle(ViewsName::MainViewModule));
  Mark("07_run_waiting");
  Game().Shot("walk_07_run_waiting.png");
  {
    const float width = static_cast<float>(engine::Device::ScreenWidth());
    const engine::Vector2 at{width / 2.0f, static_cast<float>(engine::Device::ScreenHeight()) / 3.0f};
    // Down and already moving in the frame the run starts, then on to the right and lifted.
    engine::Input::Inject(engine::InputEvent::TouchDown(1, at));
    engine::Input::Inject(engine::InputEvent::TouchMove(1, at + engine::Vector2{width * 0.04f, 0.0f}));
    Game().Steps(1);
    for (int i = 2; i <= 8; ++i) {
      engine::Input::Inject(engine::InputEvent::TouchMove(1, at + engine::Vector2{width * 0.04f * i, 0.0f}));
      Game().Steps(1);
    }
    engine::Input::Inject(engine::InputEvent::TouchUp(1, at + engine::Vector2{width * 0.32f, 0.0f}));
    EXPECT_TRUE(RunView::GameStarted());
    // The ball rolls over to the column the slide asked for.
    EXPECT_TRUE(WaitFor([] { return Ball::Position.x > 3.0f; }, 10.0))
        << "the slide that began with the first press steered the ball right: it stands at " << Ball::Position.x;
    Mark("08_run_steered");
    Game().Shot("walk_08_run_steered.png");
  }

  // --- On past the first checkpoint, a death, the checkpoint revive paid with a heart. The automatic
  // player steers; the run goes at a faster pace meanwhile (nothing is checked on the way), and no danger
  // ends it before the death the walk chooses.
  m_driver = std::make_unique<run_driver::Driver>();
  engine::Time::SetTimeScale(kDrivenPace);
  GameManager::Not_Death = true;
  ASSERT_TRUE(Await([] { return GameManager::m_archivingController->m_currentArchivingData != nullptr || GameManager::GameOver; },
                    "the first checkpoint", 4 * kPatience));
  ASSERT_FALSE(GameManager::GameOver) << "died before the first checkpoint at " << FinishManager::ProgressPercentage << "%";
  const int gemsAtCheckpoint = GameManager::GemsThisGame;
  // A little further on, so that gems taken after the checkpoint are counted again after the revive.
  Game().Steps(45);
  engine::Time::SetTimeScale(1.0f);
  GameManager::Not_Death = false;
  PropUtil::Set_Fuhuo(1);
  m_driver->Lift();
  Game().Steps(2);
  m_driver.reset();
  GameManager::KillBall(GameManager::DangerType::TallTree, false);
  ASSERT_TRUE(OpenAndSettle(ViewsName::ArchivePointResurrectionViewModule));
  Check("09_checkpoint_revive", ViewsName::ArchivePointResurrectionViewModule);
  ASSERT_TRUE(Tap(ViewsName::ArchivePointResurrectionViewModule, "play"));
  ASSERT_TRUE(Await(RunWaiting, "the revived run waiting for its press"));
  EXPECT_TRUE(player_walk::BallBodyShown()) << "the revived ball shows while the run waits";
  EXPECT_EQ(GameManager::GemsThisGame, gemsAtCheckpoint) << "the revived run goes on with the gems it had at the checkpoint";
  ASSERT_TRUE(OpenAndSettle(ViewsName::MainViewModule));
  Mark("10_revived");
  Game().Shot("walk_10_revived.png");

  // --- On to the finish (no second death in this walk), and the result.
  GameManager::Not_Death = true;
  m_driver = std::make_unique<run_driver::Driver>();
  ASSERT_TRUE(Await([] { return RunView::GameStarted(); }, "the revived run started by the press"));
  engine::Time::SetTimeScale(kDrivenPace);
  ASSERT_TRUE(Await([] { return GameManager::GameOver; }, "the finish", 10 * kPatience));
  engine::Time::SetTimeScale(1.0f);
  ASSERT_EQ(FinishManager::ProgressPercentage, 100);
  m_driver->Lift();
  Game().Steps(2);
  m_driver.reset();
  GameManager::Not_Death = false;
  Mark("finished");
  const int gems = GameManager::GemsThisGame;
  const int crowns = GameManager::CrownsThisGame;
  // The level-fragments pop-up comes first after a first finish of world 1: taken, then the result.
  auto resultOpen = [] {
    return Views().IsOpened(ViewsName::ResultDoubleRewardViewModule) || Views().IsOpened(ViewsName::ResultNormalViewModule);
  };
  ASSERT_TRUE(Await(resultOpen, "the result after the finish"));
  if (WaitFor([] { return Views().IsOpened(ViewsName::ReceiveUnlockLevelFragViewModule); }, 3.0)) {
    ASSERT_TRUE(OpenAndSettle(ViewsName::ReceiveUnlockLevelFragViewModule));
    Check("11_level_fragments", ViewsName::ReceiveUnlockLevelFragViewModule);
    Game().Back();
    ASSERT_TRUE(Closed(ViewsName::ReceiveUnlockLevelFragViewModule));
  }
  auto text = [](engine::GameObject* root, const char* name) {
    engine::GameObject* object = WindowGame::FindUnder(root, name);
    auto* label = object ? object->GetComponent<engine::UILabel>() : nullptr;
    return label ? label->Text() : std::string("(none)");
  };
  // The first finish's result: the first-pass reward, with this run's counts (once they have counted up).
  ASSERT_TRUE(Views().IsOpened(ViewsName::ResultDoubleRewardViewModule));
  engine::GameObject* reward = Views().GetViewGameObject(ViewsName::ResultDoubleRewardViewModule);
  EXPECT_TRUE(WaitFor([&] { return text(reward, "label_percent_num") == "100%" && text(reward, "label_diamond") == std::to_string(gems); }));
  ASSERT_TRUE(Settle(reward, "the first-pass reward"));
  Check("12_first_pass_reward", ViewsName::ResultDoubleRewardViewModule);
  EXPECT_EQ(text(reward, "label_percent_num"), "100%");
  EXPECT_EQ(text(reward, "label_diamond"), std::to_string(gems));
  EXPECT_EQ(ProgressManager::GetGems(GameManager::WorldIndex()), gems) << "the stored best after a first finish is this run's";
  // Quit: the question says the reward is kept, and it is; the rating question may follow (answered
  // "not now"); then on to the next world.
  ASSERT_TRUE(Tap(ViewsName::ResultDoubleRewardViewModule, "btn_quit"));
  ASSERT_TRUE(OpenAndSettle(ViewsName::DialogViewModule));
  Check("13_quit_question", ViewsName::DialogViewModule);
  const std::string quitQuestion = text(Views().GetViewGameObject(ViewsName::DialogViewModule), "getfreeleabel");
  ASSERT_TRUE(Tap(ViewsName::DialogViewModule, "noButton"));
  auto dialogAgain = [&] {
    return Views().IsOpened(ViewsName::DialogViewModule) &&
           text(Views().GetViewGameObject(ViewsName::DialogViewModule), "getfreeleabel") != quitQuestion;
  };
  ASSERT_TRUE(Await([&] { return dialogAgain() || (RunWaiting() && GameManager::WorldNum() == 2); }, "world 2 or the rating question"));
  if (dialogAgain()) {
    ASSERT_TRUE(OpenAndSettle(ViewsName::DialogViewModule));
    Check("13b_rating_question", ViewsName::DialogViewModule);
    ASSERT_TRUE(Tap(ViewsName::DialogViewModule, "noButton"));
  }
  ASSERT_TRUE(Await([] { return RunWaiting() && GameManager::WorldNum() == 2; }, "world 2 waiting for its press"));
  // World 2 starts from a portal: the ball waits in it, shown from the run's first frame.
  EXPECT_TRUE(player_walk::BallBodyShown()) << "world 2's ball shows while the run waits after world 1's result";
  ASSERT_TRUE(OpenAndSettle(ViewsName::MainViewModule));
  Mark("14_world_two_waiting");
  Game().Shot("walk_14_world_two_waiting.png");

  // --- A death in world 2 before any checkpoint: its result, with the guide hand over the cards.
  m_driver = std::make_unique<run_driver::Driver>();
  ASSERT_TRUE(Await([] { return RunView::GameStarted(); }, "world 2 started by the press"));
  Game().Steps(20);
  m_driver->Lift();
  Game().Steps(2);
  m_driver.reset();
  GameManager::KillBall(GameManager::DangerType::TallTree, false);
  ASSERT_TRUE(OpenAndSettle(ViewsName::ResultNormalViewModule));
  Check("15_result", ViewsName::ResultNormalViewModule);
  engine::GameObject* result = Views().GetViewGameObject(ViewsName::ResultNormalViewModule);
  if (engine::GameObject* hand = WindowGame::FindUnder(result, "Arrow")) {
    engine::GameObject* card = WindowGame::FindUnder(result, "CardBg");
    ASSERT_NE(card, nullptr);
    EXPECT_GT(hand->GetComponent<engine::UIWidget>()->RenderQueue(), card->GetComponent<engine::UIWidget>()->RenderQueue());
  }

  // --- Play again, paused with Escape (one press pauses), and home with the second.
  ASSERT_TRUE(Tap(ViewsName::ResultNormalViewModule, "btn_play"));
  ASSERT_TRUE(Await(RunWaiting, "the play-again waiting for its press"));
  EXPECT_TRUE(player_walk::BallBodyShown()) << "the ball shows while the play-again waits";
  m_driver = std::make_unique<run_driver::Driver>();
  ASSERT_TRUE(Await([] { return RunView::GameStarted(); }, "the play-again started by the press"));
  Game().Steps(20);
  Game().Back();
  ASSERT_TRUE(GameManager::GamePaused) << "one Escape pauses the run";
  ASSERT_TRUE(OpenAndSettle(ViewsName::MainViewModule));
  // The panel's home button takes taps a tenth of a second of game time after the pause.
  ASSERT_TRUE(Await([] { return Touchable(WindowGame::Find(ViewsName::MainViewModule, "HomeSprite")); },
                    "the pause panel's home button taking touches"));
  Check("16_paused", ViewsName::MainViewModule);
  // The player's finger comes off the screen before the second press of the back key.
  m_driver->Lift();
  Game().Steps(2);
  m_driver.reset();
  Game().Back();
  ASSERT_TRUE(SettleHome());
  EXPECT_EQ(Home()->m_currentKey, Home()->getIndexByLevelNumber(2)) << "home on the card of the run's world";
  Check("17_home_after_the_pause", ViewsName::LoginViewModule, HomeTrees());

  // --- The level list and the world card agree with the result: the list first, then its world 1 card
  // tapped, which brings that world's card on the home screen.
  ASSERT_TRUE(TapTab("LevelListButton"));
  ASSERT_TRUE(OpenAndSettle(ViewsName::LevelListViewModule)) << "the Levels tab after the run";
  Check("18_level_list", ViewsName::LevelListViewModule, {TabBar()});
  engine::GameObject* list = Views().GetViewGameObject(ViewsName::LevelListViewModule);
  engine::GameObject* first = nullptr;
  for (engine::GameObject* object : player_walk::Shown(list)) {
    auto* item = object->GetComponent<LevelListItem>();
    const engine::Vector3 at = object->GetTransform()->Position();
    if (item && item->mData && item->mData->m_levelNumber == 1 && player_walk::ViewRect().Contains({at.x, at.y})) first = object;
  }
  ASSERT_NE(first, nullptr) << "world 1's card in the list";
  EXPECT_EQ(text(first, "progress"), "100%");
  EXPECT_EQ(text(first, "gemLabel").substr(0, text(first, "gemLabel").find('/')), std::to_string(gems));
  ASSERT_TRUE(TapWidget(first, "world 1 in the level list"));
  // The list stays open on the logo page, which the carousel leaves for world 1's card.
  ASSERT_TRUE(Await([this] { return Home()->m_currentKey == 1; }, "world 1's card after its tap in the list"));
  ASSERT_TRUE(SettleHome());
  WorldNodeScript* card = Home()->CardAtKey(1);
  ASSERT_NE(card, nullptr);
  Check("19_home_world_one", ViewsName::LoginViewModule, HomeTrees());
  EXPECT_EQ(text(card->GetGameObject(), "Score"), "100%");
  EXPECT_EQ(text(card->GetGameObject(), "Diamond"), std::to_string(gems));
  int cardCrowns = 0;
  for (const char* name : {"Clown0", "Clown1", "Clown2"}) cardCrowns += WindowGame::FindUnder(card->GetGameObject(), name) ? 1 : 0;
  EXPECT_EQ(cardCrowns, crowns);
  // The list stays open on the logo page, and neither reaches into the card.
  EXPECT_TRUE(Views().IsOpened(ViewsName::LevelListViewModule)) << "the list stays open behind world 1's card";
  std::vector<engine::GameObject*> beside{Home()->m_logoView->Root()};
  for (const Tab& tab : tabs) {
    if (Views().IsOpened(tab.screen)) beside.push_back(Views().GetViewGameObject(tab.screen));
  }
  EXPECT_EQ(Lines(player_walk::ReachingIn(beside)), "") << "another page shows over world 1's card";
  // The card's close button goes back to the list, where it was.
  ASSERT_TRUE(Tap(ViewsName::LoginViewModule, "CloseButton"));
  ASSERT_TRUE(Await([this] { return Home()->m_currentKey == 0; }, "the logo page after the card's close button"));
  ASSERT_TRUE(SettleHome());
  ASSERT_TRUE(OpenAndSettle(ViewsName::LevelListViewModule)) << "the list after the card's close button";
  EXPECT_FALSE(player_walk::ReachingIn({Views().GetViewGameObject(ViewsName::LevelListViewModule)}).empty())
      << "the list shows again on the logo page";
  Check("19b_level_list_again", ViewsName::LevelListViewModule, {TabBar()});

  // --- The store and the roles gallery: a tap on a role's icon selects it.
  ASSERT_TRUE(TapTab("ShoppingButton"));
  ASSERT_TRUE(OpenAndSettle(ViewsName::ShoppingViewModule));
  Check("20_store", ViewsName::ShoppingViewModule, {TabBar()});
  ASSERT_TRUE(Tap(ViewsName::ShoppingViewModule, "btn_role_frag"));
  ASSERT_TRUE(OpenAndSettle(ViewsName::RoleFragCollectViewModule));
  Check("21_roles_gallery", ViewsName::RoleFragCollectViewModule);
  {
    engine::GameObject* gallery = Views().GetViewGameObject(ViewsName::RoleFragCollectViewModule);
    const std::string before = text(gallery, "label_title");
    engine::GameObject* mark = WindowGame::FindUnder(gallery, "CarouselMark");
    ASSERT_NE(mark, nullptr);
    // The icon right of the middle one.
    engine::GameObject* next = nullptr;
    const float markX = mark->GetTransform()->Position().x;
    for (engine::GameObject* object : player_walk::Shown(WindowGame::FindUnder(gallery, "grid"))) {
      if (object->GetTransform()->Parent() != WindowGame::FindUnder(gallery, "grid")->GetTransform()) continue;
      const float x = object->GetTransform()->Position().x;
      if (x > markX + 1.0f && (!next || x < next->GetTransform()->Position().x)) next = object;
    }
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(TapWidget(next, "the role right of the mark"));
    EXPECT_TRUE(WaitFor([&] { return std::abs(next->GetTransform()->Position().x - markX) < 0.01f; }))
        << "the tapped role stands on the mark";
    ASSERT_TRUE(Settle(gallery, "the roles gallery"));
    EXPECT_NE(text(gallery, "label_title"), before) << "the header follows the tapped role";
    Check("22_roles_tapped", ViewsName::RoleFragCollectViewModule);
  }
  ASSERT_TRUE(Tap(ViewsName::RoleFragCollectViewModule, "close"));
  ASSERT_TRUE(Closed(ViewsName::RoleFragCollectViewModule));

  // --- Settings, in German and back; the level set in German on the way.
  ASSERT_TRUE(TapTab("SettingButton"));
  ASSERT_TRUE(OpenAndSettle(ViewsName::SettingsViewModule));
  Check("23_settings", ViewsName::SettingsViewModule, {TabBar()});
  auto pickLanguage = [this](const std::string& name) {
    ASSERT_TRUE(Tap(ViewsName::SettingsViewModule, "LanguageBgSprite"));
    ASSERT_TRUE(OpenAndSettle(ViewsName::SelectLanguageViewModule));
    engine::GameObject* picker = Views().GetViewGameObject(ViewsName::SelectLanguageViewModule);
    engine::GameObject* entry = nullptr;
    for (engine::GameObject* object : player_walk::Shown(picker)) {
      auto* label = object->GetComponent<engine::UILabel>();
      if (label && label->Text() == name) entry = object->GetTransform()->Parent()->GetGameObject();
    }
    ASSERT_TRUE(TapWidget(entry, name + " in the language picker"));
    ASSERT_TRUE(Await([&] { return engine::Localization::Language() == (name == "Deutsch" ? "German" : "English"); }, "the switch to " + name));
    if (WaitFor([] { return !Views().IsOpened(ViewsName::SelectLanguageViewModule); }, 2.0) == false) {
      ASSERT_TRUE(Tap(ViewsName::SelectLanguageViewModule, "CloseButton"));
    }
    ASSERT_TRUE(Closed(ViewsName::SelectLanguageViewModule));
    ASSERT_TRUE(OpenAndSettle(ViewsName::SettingsViewModule));
  };
  ASSERT_NO_FATAL_FAILURE(pickLanguage("Deutsch"));
  Check("24_settings_german", ViewsName::SettingsViewModule, {TabBar()});
  ASSERT_TRUE(TapTab("LevelSetButton"));
  ASSERT_TRUE(OpenAndSettle(ViewsName::LevelSetViewModule));
  Check("25_level_set_german", ViewsName::LevelSetViewModule, {TabBar()});
  {
    // Every worded text of the level set reads in German now: none is left as it was in English.
    std::vector<std::string> english;
    for (const auto& [where, now] : ShownTexts(Views().GetViewGameObject(ViewsName::LevelSetViewModule))) {
      auto it = levelSetEnglish.find(where);
      if (it != levelSetEnglish.end() && it->second == now && Worded(now)) english.push_back(where + ": \"" + now + "\"");
    }
    const std::map<std::string, std::string> roleDialog = OpenRoleDialog("25b_level_set_role_dialog_german");
    for (const auto& [where, now] : roleDialog) {
      auto it = roleDialogEnglish.find(where);
      if (it != roleDialogEnglish.end() && it->second == now && Worded(now)) english.push_back("role dialog " + where + ": \"" + now + "\"");
    }
    EXPECT_EQ(Lines(english), "") << "the level set keeps English after the switch to German";
  }
  ASSERT_TRUE(TapTab("SettingButton"));
  ASSERT_TRUE(OpenAndSettle(ViewsName::SettingsViewModule));
  ASSERT_NO_FATAL_FAILURE(pickLanguage("English"));
  Check("26_settings_english_again", ViewsName::SettingsViewModule, {TabBar()});

  // --- The tower, from the logo page.
  ASSERT_TRUE(TapTab("HomeButton"));
  ASSERT_TRUE(SettleHome());
  ASSERT_TRUE(TapUnder(Home()->m_logoView->Root(), "activitybutton"));
  ASSERT_TRUE(OpenAndSettle(ViewsName::ClimbingTowerViewModule));
  Check("27_tower", ViewsName::ClimbingTowerViewModule);
  Mark("done");
}

}  // namespace

namespace {

// Every text of the home page, its tab windows, the quit question and the consent pop-up stays inside its
// control and clear of the icons beside it in each of the twelve languages.
TEST_F(PlayerWalk, EveryTextFitsItsControlInEveryLanguage) {
  if (!Game().Ok()) GTEST_SKIP() << "no OpenGL window";
  engine::Prefs().SetString("AppVersion", "1.0.1");  // a returning player: the home screen opens on its logo page
  ASSERT_TRUE(Game().Boot());
  Game().Steps(60);
  Views().OpenView(ViewsName::SelectLanguageViewModule);
  Game().Steps(5);
  auto* picker = Views().GetViewModule<SelectLanguageViewModule>(ViewsName::SelectLanguageViewModule);
  ASSERT_NE(picker, nullptr);
  const std::vector<int> languages = [picker] {
    std::vector<int> ids;
    for (const auto& [id, entry] : picker->languageDic) ids.push_back(id);
    return ids;
  }();
  ASSERT_EQ(languages.size(), 12u);
  for (int id : languages) {
    Views().OpenView(ViewsName::SelectLanguageViewModule);
    Game().Steps(2);
    ASSERT_TRUE(picker->languageDic.at(id).Get());
    picker->languageDic.at(id)->languageButtonHandler();
    Game().Steps(2);
    Views().CloseView(ViewsName::SelectLanguageViewModule);
    Game().Steps(5);
    const std::string language = engine::Localization::Language();
    std::vector<std::string> faults;
    auto check = [&](const std::string& where, engine::GameObject* root) {
      for (const std::string& f : player_walk::TextFaults(root)) faults.push_back(language + ", " + where + ": " + f);
    };
    auto tapNow = [this](const char* button) {
      if (engine::GameObject* widget = WindowGame::FindUnder(TabBar(), button)) Game().Tap(*widget);
    };
    check("tab bar", TabBar());
    check("logo page", Home()->m_logoView->Root());
    for (const char* tab : {"ShoppingButton", "LevelListButton", "LevelSetButton", "SettingButton"}) {
      // Tapped at once, whatever lies over the tab bar: this walk reads the texts of whatever is open.
      tapNow(tab);
      for (const char* screen : {ViewsName::ShoppingViewModule, ViewsName::LevelListViewModule, ViewsName::LevelSetViewModule,
                                 ViewsName::SettingsViewModule}) {
        if (Views().IsOpened(screen)) Settle(Views().GetViewGameObject(screen), screen);
      }
      for (const char* screen : {ViewsName::ShoppingViewModule, ViewsName::LevelListViewModule, ViewsName::LevelSetViewModule,
                                 ViewsName::SettingsViewModule}) {
        if (Views().IsOpened(screen)) check(screen, Views().GetViewGameObject(screen));
      }
      tapNow("HomeButton");
      Game().Steps(3);
    }
    ViewTools::ShowYesOrNoDialog(Text(112), Text(92), Text(110), nullptr, nullptr, false, false);
    Settle(Views().GetViewGameObject(ViewsName::DialogViewModule), "the quit question");
    check("quit question", Views().GetViewGameObject(ViewsName::DialogViewModule));
    Views().CloseView(ViewsName::DialogViewModule);
    GDPRController* consent = GDPRController::Open();
    ASSERT_NE(consent, nullptr);
    Settle(consent->GetGameObject(), "the consent question");
    check("consent", consent->GetGameObject());
    // The consent question reads in the player's language, as every other screen does.
    if (language != "English") {
      engine::GameObject* title = WindowGame::FindUnder(consent->GetGameObject(), "Title");
      ASSERT_NE(title, nullptr);
      EXPECT_NE(title->GetComponent<engine::UILabel>()->Text(), "Your privacy matters") << language;
    }
    engine::Object::Destroy(consent->GetGameObject());
    Game().Steps(2);
    EXPECT_EQ(Lines(faults), "") << language;
    if (language == "German") Game().Shot("walk_texts_german_home.png");
  }
}

}  // namespace

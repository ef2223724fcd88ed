// The player walk's returning player, in the window: six starts of the game on one data folder, each a new
// process on the progress the earlier ones left. What a start opens before its run (the consent question,
// the newest-world pop-up, the Halloween tab, the tower, the tutorial with its tap prompt, a recommended
// world...) is answered as a player answers it, by clicks and keys through the window system; then world 1
// is entered from its card and played, steered, to its end (a death or the finish). On every screen met the
// walk's screen check holds, and nothing is left over the run while it waits for its first press.
// Pictures go to <build>/screens/walk_start<N>_*.png.
//
// The case runs each start as a child process of this program (the hidden one-start case below), with the
// data folder and the start's number in its environment.

#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/framework/views_name.h"
#include "ball/finish_manager.h"
#include "engine/input/input.h"
#include "engine/platform/ad_network.h"
#include "engine/prefs/pref_store.h"
#include "engine/resources/resources.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "net/advertisements.h"
#include "net/eea_checker.h"
#include "player_walk_checks.h"
#include "run/game_input.h"
#include "run/game_manager.h"
#include "support/real_track_sides.h"
#include "support/run_driver.h"
#include "support/window_game.h"
#include "ui/home/gdpr_controller.h"
#include "ui/home/login_view_module.h"
#include "ui/home/logo_view.h"
#include "ui/home/select_view.h"
#include "ui/home/world_node_script.h"
#include "window_input.h"

namespace {

namespace fs = std::filesystem;
using window_game::WindowGame;

ViewModuleManager& Views() { return WindowGame::Views(); }

constexpr const char* kDataFolderVariable = "TR_WALK_DATA_FOLDER";
constexpr const char* kStartVariable = "TR_WALK_START";
constexpr int kStarts = 6;
// How long, in real seconds, one wait of a start lasts at most.
constexpr double kPatience = 60.0;
// The run's pace while the automatic player steers it to its end (nothing is looked at on the way).
constexpr float kDrivenPace = 3.0f;
// The starts whose run is steered to the finish (the others end in a death, which is quicker): the first,
// so that the later starts come back to a world finished once, and meet what follows a death.
bool Finishes(int start) { return start == 1; }
// The game seconds the automatic player steers before it lets go and the ball rolls on alone to its end.
constexpr float kSteeredSeconds = 6.0f;

// What a start may show before its run, and how a player answers each: the widget clicked, or the back key
// (an empty name).
struct Answer {
  const char* screen;
  const char* what;    // for the log and the picture's name
  const char* click;   // the widget under the screen clicked, "" for the back key
};
// The screens over the home screen a returning player's starts bring, in the order they are answered (the
// topmost first). The newest-world pop-up on the second start is put away with the back key, which opens
// the tower (the pop-up's own back rule); later its close button.
const Answer kOverTheHome[] = {
    {ViewsName::LocalZindleViewModule, "newest_world", "close"},
    {ViewsName::RecommendLevelViewModule, "recommended_world", "close_pic"},
    {ViewsName::ClimbingTowerViewModule, "tower", "close"},
    {ViewsName::LevelSetViewModule, "halloween_tab", ""},
};
// The screens that may stand over a run waiting for its first press (its own overlay and the tutorial's
// prompts); any other is a pop-up left over the run.
const std::set<std::string> kOverTheRun = {ViewsName::MainViewModule, ViewsName::PromptViewModule,
                                           ViewsName::TutorialViewModule, ViewsName::ToastViewModule};
// The screens a run's end opens.
const char* const kRunEnds[] = {ViewsName::ResultNormalViewModule, ViewsName::ArchivePointResurrectionViewModule,
                                ViewsName::InSituResurrectionViewModule, ViewsName::ResultLevelViewModule,
                                ViewsName::PurchaseSuperHeartViewModule, ViewsName::ResultDoubleRewardViewModule};
// Screens that come and go on their own (a fade, a spinner, a note).
bool Passing(const std::string& name) {
  return name == ViewsName::TopViewModule || name == ViewsName::ProcessViewModule || name == ViewsName::ToastViewModule ||
         name == ViewsName::LoadingViewModule;
}

std::string OpenScreens() {
  std::string open;
  for (const std::string& name : Views().GetAllKeys()) {
    if (Views().IsOpened(name)) open += (open.empty() ? "" : ", ") + name;
  }
  return open.empty() ? "none" : open;
}

// Whether the screen is open and shows its tree (a screen kept open but hidden under a page is not).
bool Showing(const std::string& screen) {
  engine::GameObject* root = Views().IsOpened(screen) ? Views().GetViewGameObject(screen) : nullptr;
  return root && root->ActiveInHierarchy();
}

bool RunWaiting() { return GameManager::isInitialized && GameInput::m_isListen && !GameManager::GameOver && !RunView::GameStarted(); }

class PlayerWalkStarts : public ::testing::Test {
 protected:
  void TearDown() override {
    m_driver.reset();
    GameManager::Not_Death = false;
    engine::Input::SetFrameHook(nullptr);
    engine::Time::SetTimeScale(1.0f);
    if (m_game) {
      engine::Prefs().Finish();  // the closing save, as the game makes at its end
      m_game.reset();
    }
    engine::AdNetwork::Reset();
  }
  WindowGame& Game() { return *m_game; }
  bool WaitFor(const std::function<bool()>& done, double seconds = kPatience) { return player_walk::WaitFor(Game(), done, seconds); }
  bool Await(const std::function<bool()>& done, const std::string& what, double seconds = kPatience) {
    if (WaitFor(done, seconds)) return true;
    ADD_FAILURE() << "start " << m_start << ": " << what << " did not happen in " << seconds << " s; open: " << OpenScreens();
    return false;
  }
  LoginViewModule* Home() { return Views().GetViewModule<LoginViewModule>(ViewsName::LoginViewModule); }
  engine::GameObject* TabBar() { return engine::GameObject::Find("TabBar"); }
  // The screen's tree at rest: the frames of its opening played.
  void Rest(int frames = 40) { Game().Steps(frames); }
  // A click on the widget once a tap on its middle reaches it.
  bool ClickOn(engine::GameObject* widget, const std::string& what) {
    if (!widget) {
      ADD_FAILURE() << "start " << m_start << ": " << what << " is not shown; open: " << OpenScreens();
      return false;
    }
    if (!Await([widget] { return player_walk::Touchable(widget); }, what + " taking a click")) return false;
    player_walk::Click(Game(), *widget);
    return true;
  }
  // A click on the widget of that name under the open screen, once it shows and a tap reaches it.
  bool ClickOn(const std::string& screen, const std::string& name) {
    engine::GameObject* widget = nullptr;
    Await([&] { return (widget = WindowGame::Find(screen, name)) != nullptr; }, screen + " showing " + name);
    return ClickOn(widget, screen + "'s " + name);
  }
  // One line of the start's log: what it met, for the case that runs the starts.
  void Met(const std::string& what) {
    std::printf("[start %d] met %s\n", m_start, what.c_str());
    std::fflush(stdout);
    m_met.push_back(what);
  }
  // The walk's screen check over the trees, and the picture.
  void Check(const std::string& step, const std::vector<engine::GameObject*>& roots, const std::string& screen = {}) {
    SCOPED_TRACE(fmt::format("start {0}: {1}", m_start, step));
    if (!screen.empty()) {
      EXPECT_EQ(player_walk::Lines(player_walk::PlacementFaults(screen)), "") << step;
    }
    EXPECT_EQ(player_walk::Lines(player_walk::ScreenFaults(Game(), roots, step)), "") << "start " << m_start << ", " << step;
    Game().Shot(fmt::format("walk_start{0}_{1}.png", m_start, step));
  }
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
  // The home screen uncovered, its carousel still and its tab bar taking clicks.
  bool HomeAtRest() {
    return Views().IsOpened(ViewsName::LoginViewModule) && !Views().IsOpened(ViewsName::TopViewModule) &&
           !Views().IsOpened(ViewsName::ProcessViewModule) && !Home()->Moving() &&
           player_walk::Touchable(WindowGame::FindUnder(TabBar(), "HomeButton"));
  }
  // The first screen of kOverTheHome that shows, or null.
  const Answer* Covering() {
    for (const Answer& answer : kOverTheHome) {
      if (Showing(answer.screen)) return &answer;
    }
    return nullptr;
  }
  // Screens shown over the home screen that the walk does not know how to answer.
  std::string Unknown() {
    std::string open;
    for (const std::string& name : Views().GetAllKeys()) {
      if (name == ViewsName::LoginViewModule || Passing(name) || !Showing(name)) continue;
      bool known = false;
      for (const Answer& answer : kOverTheHome) known = known || name == answer.screen;
      if (!known) open += (open.empty() ? "" : ", ") + name;
    }
    return open;
  }

  // What the start opens before the home screen is free, each answered as a player answers it.
  void AnswerWhatTheStartOpens() {
    int answered = 0;
    while (true) {
      // The consent question (the first start), over everything.
      if (GDPRController* consent = GDPRController::Current()) {
        Rest();
        Met("the consent question");
        Check("consent", {consent->GetGameObject()});
        ASSERT_TRUE(ClickOn(WindowGame::FindUnder(consent->GetGameObject(), "YesButton"), "the consent question's Yes"));
        ASSERT_TRUE(Await([] { return GDPRController::Current() == nullptr; }, "the consent question answered"));
        continue;
      }
      // Whatever comes next shows within a little while of the home screen coming to rest.
      WaitFor([this] { return GDPRController::Current() != nullptr || Covering() != nullptr || !Unknown().empty(); }, 3.0);
      if (GDPRController::Current()) continue;
      ASSERT_EQ(Unknown(), "") << "start " << m_start << ": a screen over the home the walk does not know how to answer";
      const Answer* answer = Covering();
      if (!answer) break;
      ASSERT_LT(++answered, 8) << "start " << m_start << ": the screens over the home keep coming; open: " << OpenScreens();
      const std::string screen = answer->screen;
      Rest();
      Met(answer->what);
      std::vector<engine::GameObject*> roots{Views().GetViewGameObject(screen)};
      if (screen == ViewsName::LevelSetViewModule) roots.push_back(TabBar());
      Check(answer->what, roots, screen);
      // The newest-world pop-up's back key opens the tower: a player who pressed it meets that.
      const bool back = screen == ViewsName::LocalZindleViewModule && m_start == 2;
      if (back) {
        player_walk::PressKey(Game(), SDLK_ESCAPE);
        EXPECT_TRUE(Await([] { return Showing(ViewsName::ClimbingTowerViewModule); }, "the tower after the back key on the newest-world pop-up"));
      } else if (*answer->click) {
        ASSERT_TRUE(ClickOn(screen, answer->click));
      } else {
        // A tab window of the home screen: the tab bar's Home button.
        ASSERT_TRUE(ClickOn(WindowGame::FindUnder(TabBar(), "HomeButton"), "the tab bar's Home button"));
      }
      ASSERT_TRUE(Await([&] { return !Showing(screen); }, std::string(answer->what) + " put away"));
      Await([this] { return HomeAtRest() || Covering() != nullptr || GDPRController::Current() != nullptr; }, "the home screen back");
    }
  }

  // From wherever the home screen stands to world 1's card: the Home tab brings the logo page, a drag to the
  // left on the logo the first world.
  void ToWorldOne() {
    ASSERT_TRUE(Await([this] { return HomeAtRest(); }, "the home screen at rest"));
    const int worldOne = Home()->getIndexByLevelNumber(1);
    if (Home()->m_currentKey == worldOne) return;
    if (Home()->m_currentKey != 0) {
      ASSERT_TRUE(ClickOn(WindowGame::FindUnder(TabBar(), "HomeButton"), "the tab bar's Home button"));
      ASSERT_TRUE(Await([this] { return Home()->m_currentKey == 0 && HomeAtRest(); }, "the logo page"));
    }
    Rest();
    Met("the logo page");
    Check("logo_page", HomeTrees());
    engine::GameObject* logo = WindowGame::FindUnder(Home()->m_logoView->Root(), "LogeSprite");
    ASSERT_TRUE(Await([logo] { return player_walk::Touchable(logo); }, "the logo taking a drag"));
    player_walk::MouseDrag(Game(), *logo, {-300.0f, 0.0f}, 12);
    ASSERT_TRUE(Await([this, worldOne] { return Home()->m_currentKey == worldOne && HomeAtRest(); }, "world 1's card after the drag"));
  }

  // World 1 entered from its card, what holds its start answered, then steered to its end.
  void PlayWorldOne() {
    Rest();
    Check("world_one_card", HomeTrees());
    ASSERT_TRUE(ClickOn(ViewsName::LoginViewModule, "LevelButton"));
    ASSERT_TRUE(Await([] { return GameManager::isInitialized && GameInput::m_isListen; }, "world 1 set up"));
    // The tutorial's message holds the ball until its button is clicked.
    if (WaitFor([] { return Showing(ViewsName::TutorialViewModule); }, 3.0)) {
      Met("the tutorial");
      // Its message in full, once its button shows.
      ASSERT_TRUE(Await([] { return WindowGame::Find(ViewsName::TutorialViewModule, "btn_yes") != nullptr; }, "the tutorial's button"));
      Rest();
      std::vector<engine::GameObject*> roots{Views().GetViewGameObject(ViewsName::TutorialViewModule)};
      if (Showing(ViewsName::PromptViewModule)) roots.push_back(Views().GetViewGameObject(ViewsName::PromptViewModule));
      Check("tutorial", roots, ViewsName::TutorialViewModule);
      // Its panel hides the run under it.
      const std::shared_ptr<engine::Texture> frame = Game().Shot(fmt::format("walk_start{0}_tutorial_panel.png", m_start));
      ASSERT_NE(frame, nullptr);
      EXPECT_EQ(player_walk::SeeThrough(*frame, ViewsName::TutorialViewModule, "TutorBg"), "") << "start " << m_start;
      ASSERT_TRUE(ClickOn(ViewsName::TutorialViewModule, "btn_yes"));
      ASSERT_TRUE(Await([] { return !Showing(ViewsName::TutorialViewModule); }, "the tutorial put away"));
    }
    ASSERT_TRUE(Await(RunWaiting, "world 1 waiting for its first press"));
    Rest();
    if (Showing(ViewsName::PromptViewModule)) Met("the tap prompt");
    // Nothing but the run's own overlay and its prompts stands over the waiting run, and the ball shows.
    std::string over;
    for (const std::string& name : Views().GetAllKeys()) {
      if (Showing(name) && !kOverTheRun.count(name)) over += (over.empty() ? "" : ", ") + name;
    }
    EXPECT_EQ(over, "") << "start " << m_start << ": a pop-up left over the run";
    EXPECT_TRUE(player_walk::BallBodyShown()) << "start " << m_start << ": the ball shows while the run waits";
    std::vector<engine::GameObject*> roots;
    for (const char* screen : {ViewsName::MainViewModule, ViewsName::PromptViewModule}) {
      if (Showing(screen)) roots.push_back(Views().GetViewGameObject(screen));
    }
    Check("run_waiting", roots);
    // The automatic player's finger starts the run and steers it: to the finish on the starts that finish
    // (no danger ends it on the way), else for a few seconds, when it lets go and the ball rolls on alone
    // to its death.
    const bool finish = Finishes(m_start);
    GameManager::Not_Death = finish;
    m_driver = std::make_unique<run_driver::Driver>();
    ASSERT_TRUE(Await([] { return RunView::GameStarted(); }, "world 1 started by the press"));
    Met(finish ? "a run to the finish" : "a run to a death");
    engine::Time::SetTimeScale(kDrivenPace);
    if (!finish) {
      const double until = engine::Time::TimeSinceStart() + kSteeredSeconds;
      WaitFor([until] { return GameManager::GameOver || engine::Time::TimeSinceStart() > until; });
      m_driver->Lift();
      Game().Steps(2);
      m_driver.reset();
    }
    ASSERT_TRUE(Await([] { return GameManager::GameOver; }, "the run's end", 5 * kPatience));
    GameManager::Not_Death = false;
    if (m_driver) {
      m_driver->Lift();
      Game().Steps(2);
      m_driver.reset();
    }
    if (finish) {
      EXPECT_GE(FinishManager::ProgressPercentage, 100) << "start " << m_start << ": the run reached no finish";
    }
    engine::Time::SetTimeScale(1.0f);
    const char* end = nullptr;
    ASSERT_TRUE(Await([&] {
      for (const char* screen : kRunEnds) {
        if (Showing(screen)) end = screen;
      }
      return end != nullptr;
    }, "a screen of the run's end"));
    // A first finish brings the level-fragments pop-up over the result: looked at and put away with the
    // back key.
    if (WaitFor([] { return Showing(ViewsName::ReceiveUnlockLevelFragViewModule); }, 3.0)) {
      Rest();
      Met("the level fragments");
      Check("level_fragments", {Views().GetViewGameObject(ViewsName::ReceiveUnlockLevelFragViewModule)},
            ViewsName::ReceiveUnlockLevelFragViewModule);
      player_walk::PressKey(Game(), SDLK_ESCAPE);
      ASSERT_TRUE(Await([] { return !Showing(ViewsName::ReceiveUnlockLevelFragViewModule); }, "the level fragments put away"));
    }
    Rest(90);  // its counts counted up
    Met(std::string("the run's end on ") + end);
    Check("run_end", {Views().GetViewGameObject(end)}, end);
  }

  int m_start = 0;
  std::unique_ptr<WindowGame> m_game;
  std::unique_ptr<run_driver::Driver> m_driver;
  std::vector<std::string> m_met;
};

// One start of the game on the data folder the environment names (run by the case below, in a process of
// its own each).
TEST_F(PlayerWalkStarts, DISABLED_OneStartOfTheDataFolder) {
  const char* data = std::getenv(kDataFolderVariable);
  const char* start = std::getenv(kStartVariable);
  ASSERT_TRUE(data && start) << "run by PlayerWalkStarts.TheSecondToSixthStartsAreAnsweredInTheWindowAndPlayed";
  m_start = std::atoi(start);
  engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
  engine::Input::Reset();
  testing_support::InstallAnimationSides();
  engine::DeviceFacts facts = engine::DeviceFacts::Headless(TR_PACKAGE_DIR);
  facts.persistentDataFolder = data;
  const player_walk::WindowSize size = player_walk::WalkWindowSize();
  m_game = std::make_unique<WindowGame>(facts, size.width, size.height, true);
  if (!Game().Ok()) GTEST_SKIP() << "no OpenGL window";
  // The player's own progress file in the data folder, as the game opens it; the region asks for consent
  // (an answer stored at an earlier start is kept); videos play as the window's countdown.
  engine::SetPrefs(engine::OpenPrefStore("", data));
  EEAChecker::isApplicable = true;
  engine::AdNetwork::Reset();
  engine::AdNetwork::SetAnswer(engine::AdNetwork::Answer::Desktop);
  ASSERT_TRUE(Game().Boot());
  ASSERT_NO_FATAL_FAILURE(AnswerWhatTheStartOpens());
  ASSERT_NO_FATAL_FAILURE(ToWorldOne());
  ASSERT_NO_FATAL_FAILURE(PlayWorldOne());
}

struct Output {
  int exitCode = -1;
  std::string text;
};

Output RunStart(const fs::path& data, int start) {
  Output out;
  const fs::path self = fs::read_symlink("/proc/self/exe");
  const std::string command =
      fmt::format("{0}='{1}' {2}={3} '{4}' --gtest_also_run_disabled_tests --gtest_filter=PlayerWalkStarts.DISABLED_OneStartOfTheDataFolder 2>&1",
                  kDataFolderVariable, data.string(), kStartVariable, start, self.string());
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.text.append(buffer, n);
  const int status = pclose(pipe);
  out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

// The lines "[start N] met X" of a start's output, as X.
std::vector<std::string> MetLines(const std::string& text, int start) {
  std::vector<std::string> met;
  const std::string mark = fmt::format("[start {0}] met ", start);
  for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) {
    const size_t end = text.find('\n', at);
    met.push_back(text.substr(at + mark.size(), end == std::string::npos ? std::string::npos : end - at - mark.size()));
  }
  return met;
}

// A returning player's 2nd to 6th starts on one data folder (after a first start from a fresh install), each
// a new process: what each opens is answered in the window and each reaches a run played to its end.
TEST_F(PlayerWalkStarts, TheSecondToSixthStartsAreAnsweredInTheWindowAndPlayed) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  const fs::path dir = fs::temp_directory_path() / ("tr-walk-starts-" + std::to_string(::getpid()));
  fs::create_directories(dir / "data");
  std::vector<std::vector<std::string>> met(kStarts + 1);
  for (int start = 1; start <= kStarts; ++start) {
    const Output out = RunStart(dir / "data", start);
    met[start] = MetLines(out.text, start);
    std::printf("[walk] start %d: %s\n", start, fmt::format("{}", fmt::join(met[start], "; ")).c_str());
    std::fflush(stdout);
    ASSERT_EQ(out.exitCode, 0) << "start " << start << "\n" << out.text;
    ASSERT_EQ(out.text.find("[  SKIPPED ]"), std::string::npos) << out.text;
    const std::string run = Finishes(start) ? "a run to the finish" : "a run to a death";
    EXPECT_NE(std::find(met[start].begin(), met[start].end(), run), met[start].end()) << "start " << start << " played no run";
  }
  // What the game's rules open on these starts: the consent question on the first (a fresh install in the
  // consent region), the newest-world pop-up and the tower on the second, the tutorial once three games are
  // played. (The walk fails on whatever it meets and cannot answer.)
  const std::pair<int, const char*> expected[] = {
      {1, "the consent question"}, {2, "newest_world"}, {2, "tower"}, {2, "halloween_tab"}, {4, "the tutorial"}};
  for (const auto& [start, what] : expected) {
    EXPECT_NE(std::find(met[start].begin(), met[start].end(), what), met[start].end()) << "start " << start << " did not show " << what;
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace

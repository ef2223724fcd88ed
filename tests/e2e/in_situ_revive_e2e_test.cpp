// The in-place revive on a real run of world 1 (the whole game booted headless on a fresh store, steered
// by the automatic player), with the checkpoint revive out of the way: a death holding super hearts offers
// the two privilege revives first and then the super hearts, each revive rebuilding the run on the spot;
// the next death shows the doubled cost and is declined into the normal result with the run's gems kept.
// In the climbing tower the revive gives a tower health, and declining raises the tower's leave dialog.
// With neither a privilege revive nor super hearts left the super-heart offer opens instead, and declining
// it (its button or the back key) goes on to the result, or in the tower to the leave dialog.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>

#include "app/app_components.h"
#include "app/core/singleton.h"
#include "app/framework/text_format.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "app/level/game_tools.h"
#include "ball/archiving_controller.h"
#include "ball/archiving_cushion.h"
#include "ball/archiving_data.h"
#include "ball/ball.h"
#include "ball/finish_manager.h"
#include "data/language_manager.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/render_components.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/templates/instantiate.h"
#include "engine/time/time.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_template.h"
#include "run/game_input.h"
#include "run/game_manager.h"
#include "run/game_manager_services.h"
#include "save/encode_config.h"
#include "save/records/player_profiler.h"
#include "save/records/progress_manager.h"
#include "save/records/prop_util.h"
#include "support/run_driver.h"
#include "ui/results/archive_point_resurrection_data_module.h"
#include "ui/results/in_situ_resurrection_data_module.h"
#include "ui/results/in_situ_resurrection_view_module.h"
#include "ui/results/result_normal_view_module.h"
#include "ui/home/unlock_data_module.h"
#include "ui/store/purchase_super_heart_view_module.h"
#include "support/run_override.h"

namespace {

using Rules = InSituResurrectionDataModule;
ViewModuleManager& Views() { return Singleton<ViewModuleManager>::GetSingleton(); }

class InSituRevives : public ::testing::Test {
 protected:
  void SetUp() override {
    // The registry outlives the scene: an earlier program's test may have left screens marked open, and
    // the home screen must be seen to open from this boot.
    Views().CloseAllView();
    m_previous = engine::SetPrefs(engine::MakeMemoryPrefStore());
    engine::Device::Set(engine::DeviceFacts::Headless(TR_PACKAGE_DIR));
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
    engine::Time::Reset();
    engine::RegisterRenderComponents();
    engine::RegisterUIComponents();
    RegisterAppComponents();
    engine::UseTemplateScenes();
    ASSERT_TRUE(engine::Scene::Active()->Load(engine::kBootSceneName));
    engine::HeadlessSettings settings;
    settings.frameTime = 1.0f / 60.0f;
    m_backend = std::make_unique<engine::HeadlessBackend>(*engine::Scene::Active(), settings);
    ASSERT_TRUE(StepUntil([] { return Views().IsOpened(ViewsName::LoginViewModule); }, 60 * 10));
    // A player who has had the tutorial: the deaths of these runs do not bring it up.
    PlayerProfiler::OnTutorial();
  }
  void TearDown() override {
    m_driver.reset();
    testing_support::RunOverride::Get().isClimbing = nullptr;
    Views().CloseAllView();
    m_backend.reset();
    engine::Scene::Active()->Clear();
    engine::SetPrefs(std::move(m_previous));
  }
  void Enter() {
    GameTools::EnterLevelInMenuByState(1);
    ASSERT_TRUE(StepUntil([] { return GameManager::isInitialized && GameInput::m_isListen; }, 60 * 3));
  }
  bool StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      m_backend->Step();
    }
    return done();
  }
  void Steps(int frames) {
    for (int i = 0; i < frames; ++i) m_backend->Step();
  }
  // Plays until the run holds an in-place snapshot, and a little on.
  void PlayToASnapshot() {
    m_driver = std::make_unique<run_driver::Driver>();
    ASSERT_TRUE(StepUntil([] { return RunView::GameStarted(); }, 60 * 2));
    ASSERT_TRUE(StepUntil(
        [] { return GameManager::m_archivingController->m_archivingInSituData != nullptr || GameManager::GameOver; },
        60 * 60));
    ASSERT_FALSE(GameManager::GameOver);
    Steps(20);
  }
  // A kill, the game-over delay, and the router's screen.
  void Die() {
    if (m_driver) {
      m_driver->Lift();
      Steps(2);
      m_driver.reset();
    }
    GameManager::KillBall(GameManager::DangerType::TallTree, false);
    ASSERT_TRUE(GameManager::GameOver);
    ASSERT_TRUE(StepUntil([] { return GameManager::gameOverTimeElapsed; }, 60 * 3));
    Steps(2);
  }
  // The run rebuilt on the spot waits for a press; the player presses and rolls on until the revive's
  // few seconds of protection are over.
  void RollOnAfterTheRevive() {
    ASSERT_TRUE(StepUntil([] { return GameManager::isInitialized && !GameManager::GameOver; }, 60 * 2));
    m_driver = std::make_unique<run_driver::Driver>();
    ASSERT_TRUE(StepUntil([] { return RunView::GameStarted(); }, 60 * 2));
    ASSERT_TRUE(StepUntil([] { return !GameManager::m_archivingCushion->IsOpen || GameManager::GameOver; }, 60 * 6));
    ASSERT_FALSE(GameManager::GameOver);
  }
  static std::shared_ptr<InSituResurrectionViewModule> Screen() {
    return std::dynamic_pointer_cast<InSituResurrectionViewModule>(
        Views().GetViewModule(ViewsName::InSituResurrectionViewModule));
  }
  static void Tap(const std::string& widget) {
    auto screen = Screen();
    ASSERT_TRUE(screen);
    engine::GameObject* object = screen->Widgets().Get(widget);
    ASSERT_NE(object, nullptr) << widget;
    object->GetComponent<engine::UIButton>()->Click();
  }
  static bool Open(const char* screen) { return Views().IsOpened(screen); }
  void PressBack() {
    engine::Input::Inject(engine::InputEvent::KeyDown(engine::KeyCode::Back));
    m_backend->Step();
    engine::Input::Inject(engine::InputEvent::KeyUp(engine::KeyCode::Back));
    m_backend->Step();
  }
  // The super-heart offer's close button, tapped.
  static void TapOfferClose() {
    auto offer = std::dynamic_pointer_cast<PurchaseSuperHeartViewModule>(
        Views().GetViewModule(ViewsName::PurchaseSuperHeartViewModule));
    ASSERT_TRUE(offer);
    engine::GameObject* close = offer->Widgets().Get("close");
    ASSERT_NE(close, nullptr);
    close->GetComponent<engine::UIButton>()->Click();
  }
  static std::string Text(int id) { return Singleton<LanguageManager>::GetSingleton().GetInfoByID(id); }
  // The checkpoint revive cannot be offered today: no hearts, no video, the day's offers used up.
  static void NoCheckpointRevive() {
    PropUtil::Set_Fuhuo(0);
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_ARCHIVING_SHOW_BUY_TIME,
                                   fmt::format("{0},{1}", ArchivePointResurrectionDataModule::NowTicks(),
                                               ArchivePointResurrectionDataModule::kOfferLimit));
    ASSERT_FALSE(ArchivePointResurrectionDataModule::CanShow());
  }

  std::unique_ptr<engine::HeadlessBackend> m_backend;
  std::unique_ptr<engine::PrefStore> m_previous;
  std::unique_ptr<run_driver::Driver> m_driver;
};

TEST_F(InSituRevives, PrivilegesThenSuperHeartsRebuildOnTheSpotAndTheNextDeathIsDeclined) {
  Enter();
  NoCheckpointRevive();
  PropUtil::Super_Heart(5);
  EXPECT_EQ(Rules::privilegeNum, Rules::kPrivilegesPerRun) << "a level's start gives both privileges";
  PlayToASnapshot();

  for (int left : {2, 1}) {
    SCOPED_TRACE(left);
    Die();
    ASSERT_TRUE(Open(ViewsName::InSituResurrectionViewModule));
    EXPECT_TRUE(Screen()->Widgets().Shown("privalege"));
    const int balls = PropUtil::getPropCount(PropUtil::ID_BALL);
    Tap("btn_privilege");
    EXPECT_FALSE(Open(ViewsName::InSituResurrectionViewModule));
    EXPECT_EQ(Rules::privilegeNum, left - 1);
    EXPECT_EQ(PropUtil::getPropCount(PropUtil::ID_BALL), balls + 1);
    RollOnAfterTheRevive();
  }

  // Both privileges spent: the super hearts, at the first paid revive's price.
  const ArchivingInSituData snapshot = *GameManager::m_archivingController->m_archivingInSituData;
  Die();
  ASSERT_TRUE(Open(ViewsName::InSituResurrectionViewModule));
  EXPECT_TRUE(Screen()->Widgets().Shown("none_privilege"));
  EXPECT_EQ(Screen()->Widgets().Text("super_heart_num"), "5");
  EXPECT_EQ(Screen()->Widgets().Text("btn_label"), fmt::format("{0}(-1)", Text(211)));
  Tap("btn");
  EXPECT_EQ(PropUtil::Super_Heart(), 4);
  EXPECT_TRUE(Open(ViewsName::InSituResurrectionViewModule)) << "the fly-out plays first";
  ASSERT_TRUE(StepUntil([] { return !Open(ViewsName::InSituResurrectionViewModule); }, 60 * 2));
  EXPECT_EQ(RunView::ArchivingType(), EArchivingType::InSitu);
  EXPECT_EQ(Rules::reviveNum, 1);
  ASSERT_TRUE(StepUntil([] { return GameManager::isInitialized && !GameManager::GameOver; }, 60 * 2));
  EXPECT_FLOAT_EQ(Ball::Position.y, snapshot.m_position.y) << "rebuilt where the ball fell";
  RollOnAfterTheRevive();

  // The next death costs twice as much; the player declines it.
  const int gems = GameManager::GemsThisGame;
  Die();
  ASSERT_TRUE(Open(ViewsName::InSituResurrectionViewModule));
  EXPECT_EQ(Screen()->Widgets().Text("btn_label"), fmt::format("{0}(-2)", Text(211)));
  Tap("close");
  EXPECT_FALSE(Open(ViewsName::InSituResurrectionViewModule));
  EXPECT_FALSE(Open(ViewsName::ArchivePointResurrectionViewModule));
  EXPECT_TRUE(Open(ViewsName::ResultNormalViewModule));
  EXPECT_EQ(PropUtil::Super_Heart(), 4);
  EXPECT_GE(ProgressManager::GetGems(GameManager::WorldIndex()), std::min(gems, 1));

  // Playing again is a new run of the level: both privileges and the first price again.
  GameManager::endGame = true;
  Steps(2);
  EXPECT_EQ(Rules::privilegeNum, Rules::kPrivilegesPerRun);
  EXPECT_EQ(Rules::CalculateRequiredNum(), 1);
}

TEST_F(InSituRevives, InTheTowerAReviveGivesAHealthAndDecliningRaisesTheLeaveDialog) {
  testing_support::RunOverride::Get().isClimbing = [] { return true; };
  PropUtil::health(3);
  Enter();
  PlayToASnapshot();
  Die();
  ASSERT_TRUE(Open(ViewsName::InSituResurrectionViewModule)) << "no checkpoint revive in the tower";
  const int balls = PropUtil::getPropCount(PropUtil::ID_BALL);
  const int health = PropUtil::health();  // the death cost one
  EXPECT_EQ(health, 2);
  Tap("btn_privilege");
  EXPECT_EQ(PropUtil::health(), health + 1);
  EXPECT_EQ(PropUtil::getPropCount(PropUtil::ID_BALL), balls);
  RollOnAfterTheRevive();

  Die();
  ASSERT_TRUE(Open(ViewsName::InSituResurrectionViewModule));
  Tap("close");
  EXPECT_TRUE(Open(ViewsName::ClimbTowerRetainViewModule));
  EXPECT_TRUE(Open(ViewsName::InSituResurrectionViewModule)) << "the leave dialog opens over the revive";
  EXPECT_FALSE(Open(ViewsName::ResultNormalViewModule));
}

TEST_F(InSituRevives, ADeclinedReviveShowsTheNormalResultAndNextLeadsThroughTheNextLevelScreen) {
  Enter();
  NoCheckpointRevive();
  PlayToASnapshot();
  Die();
  ASSERT_TRUE(Open(ViewsName::InSituResurrectionViewModule));
  Tap("close");
  ASSERT_TRUE(Open(ViewsName::ResultNormalViewModule));
  auto result = std::dynamic_pointer_cast<ResultNormalViewModule>(Views().GetViewModule(ViewsName::ResultNormalViewModule));
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->Widgets().Shown("btn_play")) << "a failed run offers the replay";
  EXPECT_EQ(result->Widgets().Text("label_percent_num"), std::to_string(ProgressManager::GetLastProgress()));
  EXPECT_FALSE(result->CardOrder().empty());
  // On to the next level the way the screen's next button goes.
  UnlockDataModule::SetLockState(2, UnlockDataModule::eLockState::UNLOCK);
  result->MoveToNextLevel();
  EXPECT_TRUE(Open(ViewsName::ResultLevelViewModule));
  ASSERT_TRUE(StepUntil([] { return !Open(ViewsName::ResultNormalViewModule); }, 60)) << "it slides out";
  ASSERT_TRUE(StepUntil([] { return Open(ViewsName::TopViewModule); }, 60 * 5)) << "slide, wipe and wait, then loading";
  ASSERT_TRUE(StepUntil([] { return GameManager::WorldNum() == 2 && GameManager::isInitialized && GameInput::m_isListen; },
                        60 * 10));
  ASSERT_TRUE(StepUntil([] { return !Open(ViewsName::ResultLevelViewModule) && !Open(ViewsName::TopViewModule); }, 60));
}

// Outside the tower a death far past the checkpoint with no super hearts and no privilege offers no revive
// in place, which could not be paid (super hearts are not sold): the checkpoint's revive when it can be
// taken, else the result.
class UnpaidReviveInPlace : public InSituRevives, public ::testing::WithParamInterface<bool> {};

TEST_P(UnpaidReviveInPlace, GivesWayToTheCheckpointReviveOrTheResult) {
  const bool checkpointRevive = GetParam();
  Enter();
  if (checkpointRevive) {
    PropUtil::Set_Fuhuo(1);
  } else {
    NoCheckpointRevive();
  }
  PropUtil::Super_Heart(0);
  Rules::privilegeNum = 0;
  PlayToASnapshot();
  ASSERT_TRUE(StepUntil([] { return GameManager::m_archivingController->m_currentArchivingData != nullptr || GameManager::GameOver; },
                        60 * 60));
  ASSERT_FALSE(GameManager::GameOver);
  m_driver->Lift();
  Steps(2);
  m_driver.reset();
  GameManager::KillBall(GameManager::DangerType::TallTree, false);
  ASSERT_TRUE(GameManager::GameOver);
  // Far past the checkpoint, as a death at 81 per cent after a checkpoint at 40.
  FinishManager::ProgressPercentage =
      static_cast<int>(GameManager::m_archivingController->m_currentArchivingData->m_progress * 100.0f) + 30;
  ASSERT_TRUE(StepUntil([] { return GameManager::gameOverTimeElapsed; }, 60 * 3));
  Steps(2);
  EXPECT_FALSE(Open(ViewsName::PurchaseSuperHeartViewModule)) << "an offer to buy super hearts that are not sold";
  EXPECT_FALSE(Open(ViewsName::InSituResurrectionViewModule));
  EXPECT_EQ(Open(ViewsName::ArchivePointResurrectionViewModule), checkpointRevive);
  EXPECT_EQ(Open(ViewsName::ResultNormalViewModule), !checkpointRevive);
}

INSTANTIATE_TEST_SUITE_P(Checkpoint, UnpaidReviveInPlace, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& param) {
                           return std::string(param.param ? "ItsReviveCanBeTaken" : "NoReviveLeft");
                         });

// How the super-heart offer of the tower is declined, and where the player goes then.
struct OfferCase {
  const char* name;
  bool climbing;
  bool byBackKey;
};

class SuperHeartOffer : public InSituRevives, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(SuperHeartOffer, WithNoPrivilegeAndNoSuperHeartsTheOfferOpensAndDecliningItGoesOn) {
  const OfferCase c = GetParam();
  testing_support::RunOverride::Get().isClimbing = [climbing = c.climbing] { return climbing; };
  PropUtil::health(3);
  Enter();
  NoCheckpointRevive();
  PropUtil::Super_Heart(0);
  Rules::privilegeNum = 0;
  PlayToASnapshot();
  Die();
  ASSERT_TRUE(Open(ViewsName::PurchaseSuperHeartViewModule));
  EXPECT_FALSE(Open(ViewsName::InSituResurrectionViewModule));
  auto offer = std::dynamic_pointer_cast<PurchaseSuperHeartViewModule>(
      Views().GetViewModule(ViewsName::PurchaseSuperHeartViewModule));
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->Widgets().Text("super_heart_num"), "0");
  EXPECT_EQ(offer->Widgets().Text("progress"), FormatText(Text(PurchaseSuperHeartViewModule::kTextProgress),
                                                          {std::to_string(FinishManager::ProgressPercentage)}));
  const int gems = GameManager::GemsThisGame;
  if (c.byBackKey) {
    PressBack();
  } else {
    TapOfferClose();
  }
  if (c.climbing) {
    EXPECT_TRUE(Open(ViewsName::ClimbTowerRetainViewModule));
    EXPECT_TRUE(Open(ViewsName::PurchaseSuperHeartViewModule)) << "the leave dialog opens over the offer";
    EXPECT_FALSE(Open(ViewsName::ResultNormalViewModule));
  } else {
    EXPECT_FALSE(Open(ViewsName::PurchaseSuperHeartViewModule));
    EXPECT_TRUE(Open(ViewsName::ResultNormalViewModule));
    EXPECT_GE(ProgressManager::GetGems(GameManager::WorldIndex()), std::min(gems, 1)) << "the run's gems are kept";
  }
}

INSTANTIATE_TEST_SUITE_P(Declining, SuperHeartOffer,
                         ::testing::Values(OfferCase{"ItsButtonInTheTower", true, false},
                                           OfferCase{"TheBackKeyInTheTower", true, true}),
                         [](const ::testing::TestParamInfo<OfferCase>& param) { return std::string(param.param.name); });

}  // namespace

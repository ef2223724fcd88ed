// The kill sweep's second start: the whole game booted headless on the progress file given (its saves already
// made by a first start), playing world 1 with the automatic player past its first checkpoint, where the ball
// dies. On the checkpoint revive screen the player earns diamonds with videos (each a grant of the balance and
// its totals) until they pay for "unlimited revives in this world", buys it (the balance, the spend total, the
// level's bought-out mark and what the purchase's listeners store), revives for free and plays on to the
// finish and its result. The kill sweep test kills this process at its writes (TILERUNNER_PREFS_KILL_AT_WRITE).
//
//   kill_sweep_player PREFS_FILE DATA_FOLDER
//
// Exit status 0 once the result is shown; 2 with a line on what went wrong otherwise.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/app_components.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/data_names.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "app/level/game_tools.h"
#include "app/run_report.h"
#include "ball/finish_manager.h"
#include "data/local_model_manager.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/platform/ad_network.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/render_components.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/templates/instantiate.h"
#include "engine/time/time.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_template.h"
#include "run/game_manager.h"
#include "save/encode_config.h"
#include "save/records/prop_util.h"
#include "support/auto_player_game.h"
#include "support/auto_player_run.h"
#include "support/real_track_sides.h"
#include "ui/home/player_data_module.h"
#include "ui/results/archive_point_resurrection_view_module.h"
#include "ui/store/buy_diamond_view_module.h"

namespace {

ViewModuleManager& Views() { return Singleton<ViewModuleManager>::GetSingleton(); }

// Marks in the store's write log (TILERUNNER_PREFS_WRITE_LOG) where the grant and purchase begin and end: a
// line "# NAME" before the next write.
void Mark(const char* name) {
  const char* log = std::getenv("TILERUNNER_PREFS_WRITE_LOG");
  if (!log || !*log) return;
  if (std::FILE* f = std::fopen(log, "a")) {
    std::fprintf(f, "# %s\n", name);
    std::fclose(f);
  }
}

int Fail(const std::string& why) {
  std::printf("kill_sweep_player: %s\n", why.c_str());
  for (const std::string& line : DescribeRun()) std::printf("kill_sweep_player: %s\n", line.c_str());
  return 2;
}

// Clicks the named shown button of an open screen; empty, or what is missing.
std::string Click(const std::string& screen, const std::string& name) {
  engine::GameObject* root = Views().GetViewGameObject(screen);
  if (!root || !Views().IsOpened(screen)) return screen + " is not open";
  for (engine::Transform* t : root->GetTransform()->GetComponentsInChildren<engine::Transform>(false)) {
    if (t->GetGameObject()->Name() != name) continue;
    auto* button = t->GetGameObject()->GetComponent<engine::UIButton>();
    if (!button) return name + " on " + screen + " is no button";
    button->Click();
    return {};
  }
  return "no shown " + name + " on " + screen;
}

class Game {
 public:
  explicit Game(const std::string& prefs, const std::string& data) {
    engine::DeviceFacts facts = engine::DeviceFacts::Headless(TR_PACKAGE_DIR);
    std::string error;
    engine::Device::ApplyOption(facts, "--data", data, error);
    engine::Device::Set(facts);
    engine::SetPrefs(engine::OpenPrefStoreFile(prefs));
    // The consent question was answered at the first start.
    if (!engine::Prefs().HasKey("UserConsent")) engine::Prefs().SetInt("UserConsent", 1);
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, facts.packageFolder);
    engine::AdNetwork::SetAnswer(engine::AdNetwork::Answer::NeverReady);
    testing_support::InstallAnimationSides();
    engine::Time::Reset();
    engine::RegisterRenderComponents();
    engine::RegisterUIComponents();
    RegisterAppComponents();
    engine::UseTemplateScenes();
    m_loaded = m_scene.Load(engine::kBootSceneName);
    engine::HeadlessSettings settings;
    settings.frameTime = 1.0f / 60.0f;
    m_backend = std::make_unique<engine::HeadlessBackend>(m_scene, settings);
  }
  ~Game() {
    engine::Input::SetFrameHook(nullptr);
    m_backend.reset();
    m_scene.Clear();
    engine::SetPrefs(nullptr);  // closes the progress file
  }
  bool Loaded() const { return m_loaded; }
  template <class Done>
  bool StepUntil(Done done, int frames) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      m_backend->Step();
    }
    return done();
  }
  void Steps(int frames) {
    for (int i = 0; i < frames; ++i) m_backend->Step();
  }

 private:
  engine::Scene& m_scene = *engine::Scene::Active();
  bool m_loaded = false;
  std::unique_ptr<engine::HeadlessBackend> m_backend;
};

int Play(Game& game) {
  if (!game.Loaded()) return Fail("the boot scene did not load");
  if (!game.StepUntil(autoplay::GameSession::HomeOpen, 60 * 10)) return Fail("the home page never opened");
  const Prop_prop* diamonds = PropUtil::getItem(PropUtil::ID_DIAMOND);
  if (!diamonds) return Fail("no prop table row for diamonds");
  std::printf("kill_sweep_player: keys %s %s %s %s1\n", diamonds->key.c_str(),
              std::string(EncodeConfig::KeyName(EncodeConfig::Key::KEY_DIAMOND_CONSUME)).c_str(),
              std::string(EncodeConfig::KeyName(EncodeConfig::Key::KEY_DIAMOND_BUY)).c_str(),
              PlayerDataModule::kBuyOffGamesKey);
  autoplay::GameSession::UsePlainSkin();
  game.Steps(60);
  // World 1 is entered the way its card enters it (the home page of a second start may be covered by its
  // pop-ups).
  GameTools::EnterLevelInMenuByState(1);
  if (!game.StepUntil(autoplay::GameSession::RunWaiting, 60 * 3)) return Fail("world 1's run never waited");
  // The run's pending pop-up of a returning player comes after a short wait; it is closed as its button does.
  game.Steps(90);
  Views().CloseView(ViewsName::LocalZindleViewModule);

  auto player = std::make_unique<autoplay::RunPlayer>();
  if (!game.StepUntil([] { return RunView::GameStarted(); }, 60 * 2)) return Fail("the run never started");
  if (!game.StepUntil([] { return autoplay::GameSession::CheckpointReached() >= 0 || GameManager::GameOver; }, 60 * 60)) {
    return Fail("the run never reached its first checkpoint");
  }
  if (GameManager::GameOver) return Fail("the automatic player lost world 1 before its first checkpoint");
  game.Steps(30);
  GameManager::KillBall(GameManager::DangerType::TallTree, false);
  if (!GameManager::GameOver) return Fail("the kill was held off");
  player->Lift();
  game.Steps(2);
  player.reset();
  if (!game.StepUntil([] { return GameManager::gameOverTimeElapsed; }, 60 * 3)) return Fail("the run's end never came");
  game.Steps(2);
  if (!Views().IsOpened(ViewsName::ArchivePointResurrectionViewModule)) return Fail("no checkpoint revive was offered");

  // A video's diamonds, then the purchase with them.
  auto* shop = Views().GetViewModule<BuyDiamondViewModule>(ViewsName::BuyDiamondViewModule);
  if (!shop) return Fail("no diamond top-up screen");
  int price = -1;
  for (const auto& row :
       Singleton<LocalModelManager>::GetSingleton().GetLevels_LevelUnlimitedModelInstance().GetAllElements()) {
    if (row && row->levelNumber == 1) price = row->diamond_price;
  }
  if (price < 0) return Fail("no price for unlimited revives in world 1");
  while (PropUtil::Get_Diamond() < price) {
    const int before = PropUtil::Get_Diamond();
    Mark("grant");
    shop->Ads_Call_Success(0);
    if (PropUtil::Get_Diamond() <= before) return Fail("the video granted no diamonds");
  }
  if (std::string why = Click(ViewsName::ArchivePointResurrectionViewModule, "btn_dia"); !why.empty()) return Fail(why);
  auto* players = Singleton<DataModuleManager>::GetSingleton().GetDataModule<PlayerDataModule>(DataNames::PlayerDataModule);
  if (!players || !players->GetIsBuyOffGamesByWorld(1)) return Fail("the purchase of unlimited revives was not made");
  Views().CloseView(ViewsName::BuyDiamondSuccessViewModule);
  auto* offer = Views().GetViewModule<ArchivePointResurrectionViewModule>(ViewsName::ArchivePointResurrectionViewModule);
  if (!offer) return Fail("no checkpoint revive screen");
  offer->RefreshUI();
  if (std::string why = Click(ViewsName::ArchivePointResurrectionViewModule, "play"); !why.empty()) return Fail(why);
  if (!game.StepUntil(autoplay::GameSession::RunWaiting, 60 * 3)) return Fail("the revived run never waited");
  Mark("revived");

  player = std::make_unique<autoplay::RunPlayer>();
  if (!game.StepUntil([] { return RunView::GameStarted(); }, 60 * 2)) return Fail("the revived run never started");
  if (!game.StepUntil([] { return GameManager::GameOver; }, 60 * 400)) return Fail("the revived run never ended");
  player->Lift();
  game.Steps(2);
  player.reset();
  if (!game.StepUntil(autoplay::GameSession::ResultOpen, 60 * 5)) return Fail("no result after the revived run");
  game.Steps(60);
  std::printf("kill_sweep_player: world 1 ended at %d%% after a bought revive\n", FinishManager::ProgressPercentage);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  if (argc != 3) {
    std::fprintf(stderr, "usage: kill_sweep_player PREFS_FILE DATA_FOLDER\n");
    return 2;
  }
  Game game(argv[1], argv[2]);
  return Play(game);
}

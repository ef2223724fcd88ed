// Every world played from its start by the automatic player on simulated time, with the fixed frame time and
// the run seed: it finishes each, and its recorded touches, replayed as a script in a second run of the same
// world, finish it again. A failure names the world, the row and the danger.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/app_components.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "app/level/scene_switcher.h"
#include "app/states/game_app.h"
#include "ball/ball.h"
#include "ball/finish_manager.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/render_components.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/templates/instantiate.h"
#include "engine/time/time.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_template.h"
#include "run/game_hud.h"
#include "run/game_manager.h"
#include "ui/home/login_view_module.h"
#include "save/records/progress_manager.h"
#include "support/log_capture.h"

#include <fmt/format.h>

#include "engine/input/scripted_input.h"
#include "run/game_manager_shell.h"
#include "support/auto_player_run.h"
#include "track/tile_danger_type.h"

namespace {

ViewModuleManager& Views() { return Singleton<ViewModuleManager>::GetSingleton(); }

class WorldsEndToEnd : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    m_previous = engine::SetPrefs(engine::MakeMemoryPrefStore());
    engine::Device::Set(engine::DeviceFacts::Headless(TR_PACKAGE_DIR));
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
    engine::Time::Reset();
    engine::RegisterRenderComponents();
    engine::RegisterUIComponents();
    RegisterAppComponents();
    engine::UseTemplateScenes();
    ASSERT_TRUE(m_scene.Load(engine::kBootSceneName));
    engine::HeadlessSettings settings;
    settings.frameTime = 1.0f / 60.0f;
    m_backend = std::make_unique<engine::HeadlessBackend>(m_scene, settings);
    // The loading run ends on the home page.
    ASSERT_TRUE(StepUntil([] { return Views().IsOpened(ViewsName::LoginViewModule); }, 60 * 10));
  }
  void TearDown() override {
    engine::Input::SetFrameHook(nullptr);
    m_backend.reset();
    m_scene.Clear();
    engine::SetPrefs(std::move(m_previous));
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

  // A tap on a widget of an open screen, where the UI camera shows it.
  void Tap(const std::string& screen, const std::string& name) {
    ASSERT_TRUE(Views().IsOpened(screen)) << screen;
    engine::GameObject* widget = FindUnder(Views().GetViewGameObject(screen), name);
    ASSERT_NE(widget, nullptr) << name;
    engine::UICamera* camera = engine::UICamera::Main();
    ASSERT_NE(camera, nullptr);
    const engine::Vector2 at = camera->WorldToScreenPoint(widget->GetTransform()->Position());
    engine::Input::Inject(engine::InputEvent::TouchDown(0, at));
    m_backend->Step();
    engine::Input::Inject(engine::InputEvent::TouchUp(0, at));
    m_backend->Step();
  }
  static engine::GameObject* FindUnder(engine::GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    for (engine::Transform* t : root->GetTransform()->GetComponentsInChildren<engine::Transform>(false)) {
      if (t->GetGameObject()->Name() == name && t->GetGameObject()->ActiveInHierarchy()) return t->GetGameObject();
    }
    return nullptr;
  }
  static bool ResultOpen() {
    return Views().IsOpened(ViewsName::ResultNormalViewModule) || Views().IsOpened(ViewsName::ResultDoubleRewardViewModule);
  }
  static bool RunLive() { return GameManager::isInitialized && GameManager::GameStarted && !GameManager::GameOver; }
  // Into world 1 from the home screen, up to the run waiting for its first press: world 1 brought into
  // view on the carousel once the home screen takes taps again, then its card tapped.
  void PlayFromHome() {
    for (int i = 0; i < 60; ++i) m_backend->Step();
    Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_REFRESH_LOGINKEY,
                                                         MoveInfo(1, false, 0.3f, false));
    Tap(ViewsName::LoginViewModule, "LevelButton");
    ASSERT_TRUE(StepUntil([] { return GameManager::isInitialized && GameInput::m_isListen; }, 60 * 3));
  }
  // From a run waiting for its first press to the same world's run waiting for its own.
  void SwitchTo(int world) {
    GameManagerShell::EndGame(world);
    ASSERT_TRUE(StepUntil([] { return GameManager::isInitialized && GameInput::m_isListen && !GameManager::GameOver; },
                          60 * 5));
    ASSERT_EQ(GameManager::WorldNum(), world);
  }
  // Plays until the run is over; answers how it ended, for a message.
  std::string PlayToTheEnd() {
    if (!StepUntil([] { return GameManager::GameStarted; }, 60)) return "the run never started";
    if (!StepUntil([] { return GameManager::GameOver; }, 60 * 400)) return "the run never ended";
    return fmt::format("progress {0}% at row {1}, killed by {2}", FinishManager::ProgressPercentage,
                       GameManager::LastRun.row,
                       danger_types::Name(static_cast<Tile::DangerType>(GameManager::LastRun.danger)));
  }

  engine::Scene& m_scene = *engine::Scene::Active();
  std::unique_ptr<engine::HeadlessBackend> m_backend;
  std::unique_ptr<engine::PrefStore> m_previous;
};

// A script whose frames count from the frame it is installed before.
class ScriptFromNow : public engine::InputSource {
 public:
  ScriptFromNow(engine::ScriptedInput script, uint64_t origin) : m_script(std::move(script)), m_origin(origin) {}
  void Collect(uint64_t frame, std::vector<engine::InputEvent>& out) override {
    if (frame > m_origin) m_script.Collect(frame - m_origin, out);
  }

 private:
  engine::ScriptedInput m_script;
  uint64_t m_origin;
};

TEST_P(WorldsEndToEnd, TheAutomaticPlayerFinishesTheWorldAndItsTraceReplays) {
  const int world = GetParam();
  PlayFromHome();
  if (world != 1) SwitchTo(world);
  std::string trace;
  {
    autoplay::RunPlayer player;
    const std::string ended = PlayToTheEnd();
    EXPECT_TRUE(GameHud::worldJustCompleted) << "world " << world << ": " << ended;
    player.Lift();
    Steps(2);
    trace = player.trace.Text();
  }
  // The same world again, played again from the result the finish opened, steered by the recorded touches alone.
  ASSERT_TRUE(StepUntil(ResultOpen, 60 * 3)) << "world " << world;
  Tap(ViewsName::ResultDoubleRewardViewModule, "PlayAgainButton");
  ASSERT_TRUE(StepUntil([] { return GameManager::isInitialized && !GameManager::GameOver && GameInput::m_isListen; }, 60));
  ASSERT_EQ(GameManager::WorldNum(), world);
  std::vector<std::string> errors;
  ScriptFromNow replay(engine::ScriptedInput::Parse(trace, &errors), m_backend->Loop().FramesRun());
  EXPECT_TRUE(errors.empty());
  m_backend->SetInputSource(&replay);
  const std::string ended = PlayToTheEnd();
  m_backend->SetInputSource(nullptr);
  EXPECT_TRUE(GameHud::worldJustCompleted) << "world " << world << ", replayed: " << ended;
}

INSTANTIATE_TEST_SUITE_P(Shipped, WorldsEndToEnd, ::testing::Range(1, 54),
                         [](const ::testing::TestParamInfo<int>& param) { return "World" + std::to_string(param.param); });

}  // namespace

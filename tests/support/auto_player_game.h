#pragma once
// The whole game booted headless on simulated time (fixed 1/60 s frames, the run seed) for the automatic
// player's end-to-end runs: the boot scene up to the home page, taps on a screen's widgets where the UI
// camera shows them, world 1 entered from its card, a switch to another world, a run played to its end and
// a script replayed with frames counted from now. A test makes one per boot; the run state is class-wide,
// so one boot per process is the safe use.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "app/app_components.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "anim/tile_animator.h"
#include "ball/archiving_controller.h"
#include "ball/ball.h"
#include "ball/ball_manager.h"
#include "ball/finish_manager.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/platform/ad_network.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/render_components.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/templates/instantiate.h"
#include "engine/time/time.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_template.h"
#include "run/game_hud.h"
#include "run/game_input.h"
#include "run/game_manager.h"
#include "run/game_manager_shell.h"
#include "save/encode_config.h"
#include "track/tile.h"
#include "track/tile_danger_type.h"
#include "ui/home/login_view_module.h"
#include "support/real_track_sides.h"

namespace autoplay {

inline ViewModuleManager& Views() { return Singleton<ViewModuleManager>::GetSingleton(); }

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

class GameSession {
 public:
  // The device's facts (package folder, network, data folder) as the test wants them; the package root of
  // the resources follows the facts' package folder.
  explicit GameSession(const engine::DeviceFacts& facts) {
    m_previous = engine::SetPrefs(engine::MakeMemoryPrefStore());
    // The player answered the consent question at an earlier start, so no consent pop-up covers the home screen.
    engine::Prefs().SetInt("UserConsent", 1);
    engine::Device::Set(facts);
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, facts.packageFolder);
    // As the program's headless start: no video is ever ready.
    engine::AdNetwork::SetAnswer(engine::AdNetwork::Answer::NeverReady);
    // As the program: the track binds its animated tiles' rigs, so their moving parts mark the cells they
    // reach and the run is judged with them.
    testing_support::InstallAnimationSides();
    engine::Time::Reset();
    // A boot starts with no finger down and nothing queued, as a fresh process does, whatever an earlier
    // boot in this process left held.
    engine::Input::Reset();
    engine::RegisterRenderComponents();
    engine::RegisterUIComponents();
    RegisterAppComponents();
    engine::UseTemplateScenes();
    m_loaded = m_scene.Load(engine::kBootSceneName);
    engine::HeadlessSettings settings;
    settings.frameTime = 1.0f / 60.0f;
    m_backend = std::make_unique<engine::HeadlessBackend>(m_scene, settings);
  }
  ~GameSession() {
    engine::Input::SetFrameHook(nullptr);
    m_backend->SetInputSource(nullptr);
    m_backend.reset();
    m_scene.Clear();
    engine::SetPrefs(std::move(m_previous));
    engine::Device::Reset();
  }
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  bool Loaded() const { return m_loaded; }
  engine::HeadlessBackend& Backend() { return *m_backend; }
  uint64_t Frames() const { return m_backend->Loop().FramesRun(); }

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

  static bool HomeOpen() { return Views().IsOpened(ViewsName::LoginViewModule); }
  static bool ResultOpen() {
    return Views().IsOpened(ViewsName::ResultNormalViewModule) || Views().IsOpened(ViewsName::ResultDoubleRewardViewModule);
  }
  static bool RunWaiting() { return GameManager::isInitialized && GameInput::m_isListen && !GameManager::GameOver; }

  // A tap on a widget of an open screen, where the UI camera shows it; an empty answer, or what is missing.
  std::string Tap(const std::string& screen, const std::string& name) {
    if (!Views().IsOpened(screen)) return screen + " is not open";
    engine::GameObject* widget = FindUnder(Views().GetViewGameObject(screen), name);
    if (!widget) return name + " is not on " + screen;
    engine::UICamera* camera = engine::UICamera::Main();
    if (!camera) return "no UI camera";
    const engine::Vector2 at = camera->WorldToScreenPoint(widget->GetTransform()->Position());
    engine::Input::Inject(engine::InputEvent::TouchDown(0, at));
    m_backend->Step();
    engine::Input::Inject(engine::InputEvent::TouchUp(0, at));
    m_backend->Step();
    return {};
  }

  // From the home page into world 1, up to the run waiting for its first press: world 1 brought into view
  // on the carousel once the home screen takes taps again, then its card tapped. Empty, or what went wrong.
  std::string PlayFromHome() {
    Steps(60);
    Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_REFRESH_LOGINKEY,
                                                         MoveInfo(1, false, 0.3f, false));
    if (std::string why = Tap(ViewsName::LoginViewModule, "LevelButton"); !why.empty()) return why;
    if (!StepUntil(RunWaiting, 60 * 3)) return "world 1's run never waited for its first press";
    return {};
  }
  // The runs built from now on roll the plain ball, which holds no kill off: every world's trial skin is
  // counted as given already (a world that hands one out would otherwise give its run, and the checkpoint
  // revives after it, a shield) and the default ball is stored as the player's own.
  static void UsePlainSkin() {
    BallWithLevel& given = BallManager::GetBallInItsLevel();
    for (const auto& [level, ballId] : BallManager::GetLevel2BallDic()) given.ballDic[ballId] = "1";
    EncodeConfig::setConfig(EncodeConfig::Key::KEY_BALL_TAG, given.ToJson());
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_CURRENT_USER_BALL,
                                   std::to_string(static_cast<int>(BallManager::BallType::DefaultBall)));
  }
  // From a run waiting for its first press to another world's run waiting for its own.
  std::string SwitchTo(int world) {
    GameManagerShell::EndGame(world);
    if (!StepUntil(RunWaiting, 60 * 5)) return fmt::format("world {0}'s run never waited for its first press", world);
    if (GameManager::WorldNum() != world) return fmt::format("world {0} was asked, world {1} came", world, GameManager::WorldNum());
    return {};
  }
  // Plays until the run is over; answers how it ended, for a message.
  std::string PlayToTheEnd() {
    if (!StepUntil([] { return RunView::GameStarted(); }, 60)) return "the run never started";
    if (!StepUntil([] { return GameManager::GameOver; }, 60 * 400)) return "the run never ended";
    return fmt::format("progress {0}% at row {1}, killed by {2}", FinishManager::ProgressPercentage,
                       GameManager::LastRun.row,
                       danger_types::Name(static_cast<Tile::DangerType>(GameManager::LastRun.danger)));
  }
  // The index of the last checkpoint the run has reached (-1 before the first).
  static int CheckpointReached() {
    return GameManagerShell::m_archivingController ? GameManagerShell::m_archivingController->m_currentArchivingIndex : -1;
  }
  // The ball killed where it is, then revived at the last checkpoint it reached the way the checkpoint
  // revive screen does it, up to the revived run waiting for its press. Empty, or what went wrong. The
  // finger must be up.
  std::string DieAndReviveAtCheckpoint() {
    GameManager::KillBall(GameManager::DangerType::TallTree, false);
    // A skin may hold it off (a world that hands out its trial skin gives the run a shield ball; see
    // UsePlainSkin).
    if (!GameManager::GameOver) return "the kill was held off (by the ball's skin, a prop or the cushion)";
    if (!StepUntil([] { return GameManager::gameOverTimeElapsed; }, 60 * 3)) return "the run's end never came";
    Steps(2);
    if (!Views().IsOpened(ViewsName::ArchivePointResurrectionViewModule)) return "no checkpoint revive was offered";
    Views().CloseView(ViewsName::ArchivePointResurrectionViewModule);
    Views().CloseView(ViewsName::InSituResurrectionViewModule);
    GameManager::Record().archivingType = EArchivingType::ArchivingPoint;
    GameManager::ArchivingEndGame(true);
    if (!StepUntil(RunWaiting, 60 * 3)) return "the revived run never waited for its press";
    return {};
  }
  // Plays the run waiting for its first press with a script of touches; answers how it ended.
  std::string Replay(const std::string& script, std::vector<std::string>& errors) {
    ScriptFromNow replay(engine::ScriptedInput::Parse(script, &errors), Frames());
    m_backend->SetInputSource(&replay);
    std::string ended = PlayToTheEnd();
    m_backend->SetInputSource(nullptr);
    return ended;
  }

 private:
  static engine::GameObject* FindUnder(engine::GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    for (engine::Transform* t : root->GetTransform()->GetComponentsInChildren<engine::Transform>(false)) {
      if (t->GetGameObject()->Name() == name && t->GetGameObject()->ActiveInHierarchy()) return t->GetGameObject();
    }
    return nullptr;
  }

  engine::Scene& m_scene = *engine::Scene::Active();
  bool m_loaded = false;
  std::unique_ptr<engine::HeadlessBackend> m_backend;
  std::unique_ptr<engine::PrefStore> m_previous;
};

}  // namespace autoplay

/*
 * Drives the overlay that lies over a run: its buttons before the start, the pause panel, the
 * shield and ball controls and short notices. OnCreate takes the widget tree from the view pool
 * where there is one, so OnOpen and OnClose must put back whatever an earlier run changed. During
 * a run, control arrives as events: start and unpause switch the interface root off, a pause
 * switches it on, and the countdown only writes its text. Delayed steps run as routines in named
 * slots, which they release themselves at the end.
 */
#include "ui/results/main_view_module.h"

#include <any>
#include <fmt/format.h>

#include "app/core/coroutine_manager.h"
#include "app/core/date_time_tool.h"
#include "app/core/debuger.h"
#include "app/core/event_object.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/device/video_sharing_manager.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/data_names.h"
#include "app/framework/screen_access.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_pool.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "ball/ball.h"
#include "bridges/ad_utils.h"
#include "data/language_manager.h"
#include "data/local_model_manager.h"
#include "data/text_ids.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_play_tween.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/ui_widget.h"
#include "render/look/material_manager.h"
#include "run/game_hud.h"
#include "run/game_input.h"
#include "run/game_manager.h"
#include "run/game_manager_services.h"
#include "run/music_player.h"
#include "save/encode_config.h"
#include "save/persistant_date_time.h"
#include "save/records/player_profiler.h"
#include "save/records/props_shield.h"
#include "save/records/user_settings.h"
#include "track/get_ball_current_tile_by_audio.h"
#include "ui/home/home_data_modules.h"
#include "ui/home/home_view_modules.h"
#include "ui/home/unlock_data_module.h"
#include "ui/results/archive_point_resurrection_data_module.h"
#include "ui/store/shopping_view_module.h"
#include "ui/store/store_modules.h"
#include "util/math/parse_utils.h"

namespace {

// Asks whether a video can be shown now; the answer can change between two calls, so it is asked
// again at each decision.
bool SceneFourVideoReady() {
  return ADUtils::adCanShow(ADUtils::AD_SENCE::SENCE_GAME, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
}

bool IsClimbing() { return RunLevelServices::Current().IsClimbing(); }

// The trial marks of the ball types that have them: label and lock mark.
struct TrialMarks {
  BallManager::BallType type;
  const char* label;
  const char* lock;
};
// RefreshTrialMarks looks balls up here by type; a ball without a row, such as the default one,
// gets no trial marks.
constexpr TrialMarks kTrialMarks[] = {
    {BallManager::BallType::ShieldBall, "Label_shieldball_free", "shieldball_lock"},
    {BallManager::BallType::Basketball, "Label_Basketball_free", "Basketball_lock"},
    {BallManager::BallType::MummyBall, "Label_Newestball_free", "Newestball_lock"},
    {BallManager::BallType::EyeBall, "Label_Eyeball_free", "Eyeball_lock"},
};

// The panel's ball icons and the ball each stands for.
struct BallIcon {
  const char* name;
  BallManager::BallType type;
};
// Three loops share this table: OnCreate binds the taps, OnClose hides the icons and
// ToggleBallPanel shows them. A new row therefore needs a widget of that name in the template.
constexpr BallIcon kBallIcons[] = {
    {"Icon_Defaultball", BallManager::BallType::DefaultBall},
    {"Icon_shieldball", BallManager::BallType::ShieldBall},
    {"Icon_basketball", BallManager::BallType::Basketball},
    {"Icon_Eyeball", BallManager::BallType::EyeBall},
};

}  // namespace

std::string MainViewModule::GetName() const { return ViewsName::MainViewModule; }

// The list must match the cases in HandleEvent: a type with a case but no subscription here would
// not be delivered to this view.
void MainViewModule::SubscribeEvents(EventSystem& eventSystem) {
  for (LocalMessageType id :
       {LocalMessageType::CC_REFRESH_LANGUAGE, LocalMessageType::CC_ON_GAMEPLAY_START,
        LocalMessageType::CC_MAINVIEW_DISPLAY_UNPAUSECOUNTDOWN, LocalMessageType::CC_VIEWMODULE_GAMEPAUSE,
        LocalMessageType::UNPAUSE_GAME, LocalMessageType::CC_SHIELD_ADD, LocalMessageType::CC_PROP_REFRESH,
        LocalMessageType::CC_CHANGE_BALL, LocalMessageType::CC_ON_OPEN_START_WELFARE}) {
    eventSystem.SubscribeEvent(id, this);
  }
}

engine::GameObject* MainViewModule::OnCreate() {
  engine::GameObject* root = nullptr;
  // The pool holds the tree beyond one use of the view, so the state of its widgets carries over
  // to the next opening.
  if (ViewPool* pool = Views().GetViewPool()) {
    root = pool->m_mainView.Get();
    if (!root) {
      // A scene without the pooled overlay gets one, kept in the pool from then on.
      root = engine::InstantiatePath(kTemplate);
      pool->m_mainView = root;
    }
  } else {
    root = engine::InstantiatePath(kTemplate);
  }
  if (!root) {
    Debuger::LogErrorFormat("RSLT: ERROR: no overlay tree at {0}", kTemplate);
    return nullptr;
  }
  m_w.Bind(root);
  m_w.OnClick("ReturnSprite", [this] { OnClickReturn(); });
  // The button does not pause by itself: it sends the same event as any other source of a pause,
  // so HandleEvent is the single place where the overlay changes to its paused state.
  m_w.OnClick("PauseSprite", [] { Bus().DispatchEvent(LocalMessageType::CC_VIEWMODULE_GAMEPAUSE, true); });
  m_w.OnClick("HomeSprite", [this] { OnClickHome(); });
  m_w.OnClick("RecordSprite", [this] { OnClickRecord(); });
  m_w.OnClick("ShieldButton", [this] { OnClickShield(); });
  m_w.OnClick("SwitchBall_bg", [this] { OnClickRole(); });
  // The icon of the ball in use folds and unfolds the panel as well, so that a folded panel can be opened.
  m_w.OnClick("Icon_ball", [this] { ToggleBallPanel(); });
  for (const BallIcon& icon : kBallIcons) {
    // The type is copied into a local so that the handler captures the value and not the loop's
    // reference.
    const BallManager::BallType type = icon.type;
    m_w.OnClick(icon.name, [this, type] { OnClickBall(type); });
  }
  m_w.OnClick("ContinueButton", [this] { ContinueButtonClick(); });
  return root;
}

void MainViewModule::OnOpen() {
  // A run that restarts without passing through a result screen (a switch of world, a revive) would
  // otherwise keep the interface off from its last live play: the waiting overlay and the tutorial's note
  // must show and take touches.
  Views().SetUIRootActive(true);
  // The mark is kept in the save: ShowToast raises it once, OnClickRole clears it, and each
  // opening shows the stored state.
  const bool red = EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_MAIN_VIEW_SHOW_RED, "0") == "1";
  m_w.Show("redpoint", red);
  m_w.Show("MainBackGround", false);
  if (engine::UISprite* background = m_w.Sprite("MainBackGround")) {
    engine::Color colour = MaterialManager::GetCurrentGuiOverlayColor();
    // Colour and opacity come from two separate sources, so the alpha is set after the colour has
    // been copied.
    colour.a = MaterialManager::GetCurrentGuiOverlayAlpha();
    background->SetColor(colour);
  }
  for (const char* name : {"HomeSprite", "CountDownLabel", "ContinueButton", "ShieldFree"}) m_w.Show(name, false);
  m_countdown.clear();
  // Recording needs both the device feature and a connection; without either the button is hidden
  // and its picture is left alone.
  const bool canRecord = VideoSharingManager::videoSharing_isCurrentlyEnabled && ADUtils::HasInternet();
  m_w.Show("RecordSprite", canRecord);
  if (canRecord) m_w.SetSprite("RecordSprite", GameManager::IsRecording ? "录像02" : "录像01");
  m_w.Show("PauseSprite", false);
  m_w.SetText("ShieldNum", ShieldCountText(PropsShield::ShieldLeft()));
  const bool climbing = IsClimbing();
  m_w.Show("ShieldButton", !climbing);
  m_w.Show("SwitchBall", !climbing);
  m_w.Show("ReturnSprite", true);
  // Comes after the loop above that hides ShieldFree, and shows it again only if the shields are
  // used up, the shop allows the offer and a video is ready. OnClickShield tests the same three
  // conditions before it offers the video.
  m_w.Show("ShieldFree",
           PropsShield::OutOfShield() && ShoppingViewModule::getCanShowShieldAd() && SceneFourVideoReady());
  m_w.SetText("ScoreLabel", "");
  m_w.Show("ScoreLabel", true);
  if (engine::GameObject* icon = m_w.Get("ShieldIcon")) {
    // PlaceShieldIconOverBall may have moved and shrunk the icon in an earlier run, so its place
    // and size are set back here.
    icon->GetTransform()->SetLocalPosition(engine::Vector3(0, 240, 0));
    icon->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
  }
  auto* unlockView = Views().GetViewModule<UnlockViewModule>(ViewsName::UnlockViewModule);
  // The two sources of the added-balls animation share one routine slot, so only one plays per
  // opening. If both are due, the unlock reward goes first and showVideo stays raised for a later
  // opening.
  if (unlockView && unlockView->mRewardBallLevel == GameManager::WorldNum()) {
    CoroutineManager::CreateCoroutine(CoroutineManagerType::WAIT_FOR_MAINVIEW_ADD_BALL, PlayAddBallAnim(this, 0));
  } else if (ArchivePointResurrectionDataModule::showVideo) {
    CoroutineManager::CreateCoroutine(CoroutineManagerType::WAIT_FOR_MAINVIEW_ADD_BALL, PlayAddBallAnim(this, 1));
    // Lowered at once, so the animation for this revive plays a single time.
    ArchivePointResurrectionDataModule::showVideo = false;
  }
  ChangeCurrentBallSprite(static_cast<int>(BallManager::StoredBallType()));
  GameHud::ActiveMainUI(false);
  ShowToast();
  m_w.SetTextId("label_role_title", 241);
  m_w.SetTextId("label_shield_title", 84);
}

void MainViewModule::OnClose() {
  for (const BallIcon& icon : kBallIcons) m_w.Show(icon.name, false);
  m_w.Show("Label_Newestball_free", false);
  // The tween is stopped before the width is set; one still running would write its own width over
  // the folded one.
  if (auto* width = m_w.Tween<engine::TweenWidth>("SwitchBall_bg")) width->SetEnabled(false);
  if (auto* panel = m_w.Component<engine::UIWidget>("SwitchBall_bg")) panel->SetWidth(kPanelFolded);
  // Must agree with the folded width set above, since ToggleBallPanel decides its direction by
  // this flag alone.
  mIsOpenChangeBall = false;
  m_w.Show("Icon_Show", false);
  m_w.Show("ball_add_tweener", false);
  m_w.Show("ShieldIcon", false);
}

void MainViewModule::ShowShield(bool isShow) {
  if (!m_w.Get("ShieldButton")) return;
  m_w.Show("ShieldButton", isShow);
  m_w.Show("SwitchBall", isShow);
  m_w.Show("ReturnSprite", isShow);
}

void MainViewModule::ChangeCurrentBallSprite(int ballType) {
  auto* roles = Singleton<DataModuleManager>::GetSingleton().GetDataModule<RoleFragCollectDataModule>(
      DataNames::RoleFragCollectDataModule);
  // Without the module, or for a type it does not list, the icon keeps its present picture.
  if (!roles) return;
  const auto& messages = roles->Messages();
  const auto it = messages.find(static_cast<BallManager::BallType>(ballType));
  if (it != messages.end()) m_w.SetSprite("Icon_ball", it->second.mAltasRoleName);
}

std::string MainViewModule::ShieldCountText(int count) {
  return count >= kShieldCountCap ? std::string("999+") : std::to_string(count);
}

void MainViewModule::RefreshShieldCount() {
  m_w.SetText("ShieldNum", ShieldCountText(PropsShield::ShieldLeft()));
  // The free mark goes on any refresh of the count; the next opening weighs the offer again.
  m_w.Show("ShieldFree", false);
}

bool MainViewModule::PausePanelShown() const {
  // The pause panel is recognised by its widgets, not by a flag. HomeSprite alone would not do,
  // because ContinueButtonClick hides ContinueButton but leaves HomeSprite shown.
  return Views().IsOpened(GetName()) && m_w.Shown("ContinueButton") && m_w.Shown("HomeSprite");
}

// ---- The toast ----

void MainViewModule::ShowToast() {
  const int level = GameManager::WorldNum();
  auto* unlock = Singleton<DataModuleManager>::GetSingleton().GetDataModule<UnlockDataModule>(DataNames::UnlockDataModule);
  if (unlock && unlock->GetLockState(level) == UnlockDataModule::eLockState::REWARD_TEMPORARY_UNLOCK) {
    // The key contains the level number, so each level has a deadline of its own.
    const std::string key = EncodeConfig::KeyName(EncodeConfig::Key::KEY_UNLOCK_REWARD_TIME_Level_, level);
    const std::string stored = EncodeConfig::GetConfigUnecode(key, "0");
    const std::optional<int64_t> ticks = ParseUtils::ParseWholeLong(stored);
    if (!ticks) {
      // A damaged deadline is not replaced: the lock states read it, and a second window would be a gift.
      Debuger::LogWarningFormat("RSLT: the reward unlock deadline of level {0} reads \"{1}\"", level, stored);
    }
    // A stored 0 means that the window has not started. Any other number means that it has, and
    // unreadable text counts as 1, so it also ends here without a new deadline being written.
    if (ticks.value_or(1) != 0) {
      m_w.Show("Toast", false);
      return;
    }
    m_w.SetTextId("Toast_text", 163);
    m_w.Show("Toast", true);
    CoroutineManager::CreateCoroutine(CoroutineManagerType::WAIT_FOR_MAINVIEW_CANCEL_TOAST, WaitCancelToast(this));
    // The window starts when the notice is first shown, not when the reward was given. Storing the
    // deadline makes the next opening take the branch above, so the notice appears once per stored
    // deadline.
    const DateTime deadline = DateTimeTool::NowTime() + TimeSpan(kRewardUnlockHours * TimeSpan::TicksPerHour);
    EncodeConfig::SetConfigUnecode(key, std::to_string(Persistant::DateTime::TicksOf(deadline)));
    return;
  }
  // A one-time step: the stored value changes from "0" to "1" below, so later openings only hide
  // the toast. The red mark is raised both on screen and in the save, which keeps it until the
  // role page is opened.
  if (EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_SHEILD_BALL_TEST_THREE_DIALOG, "0") != "0") {
    m_w.Show("Toast", false);
    return;
  }
  EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_SHEILD_BALL_TEST_THREE_DIALOG, "1");
  m_w.Show("redpoint", true);
  EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_MAIN_VIEW_SHOW_RED, "1");
}

// ---- Routines ----

engine::Routine MainViewModule::PlayAddBallAnim(MainViewModule* view, int scene) {
  view->m_w.SetSprite("sp_ball_icon", "ball_1");
  int count = 0;
  auto* unlockView = Views().GetViewModule<UnlockViewModule>(ViewsName::UnlockViewModule);
  if (scene == 0 && unlockView) {
    count = unlockView->mRewardBallCount;
    // The reward is consumed before the first wait: with the level at -1 the test in OnOpen no
    // longer matches a world, so reopening does not replay it.
    unlockView->mRewardBallLevel = -1;
    unlockView->mRewardBallCount = 0;
  } else {
    count = ParseUtils::ParseWholeInt(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_ARCHIVING_FREE_BALL, "3")).value_or(3);
  }
  view->m_w.SetText("label_ball_add", "+" + std::to_string(count));
  co_await engine::WaitForSeconds(0.1f);
  view->m_w.Show("ball_add_tweener", true);
  if (auto* group = view->m_w.Component<engine::UIPlayTween>("ball_add_tweener")) {
    // The group is reused between plays, so the old handler is removed before the new one is
    // added. The handler captures the view, not the routine, and still works after the slot is
    // released below.
    group->OnFinishedList().Clear();
    group->OnFinishedList().Add([view] { view->StopAddBallAnim(); });
    group->SetResetOnPlay(true);
    group->Play(true);
  }
  // Releases the slot of the routine that is running, so it has to stay the last statement.
  CoroutineManager::DestroyCoroutine(CoroutineManagerType::WAIT_FOR_MAINVIEW_ADD_BALL);
}

void MainViewModule::StopAddBallAnim() {
  m_w.SetText("label_ball_add", "");
  m_w.Show("ball_add_tweener", false);
}

engine::Routine MainViewModule::WaitCancelToast(MainViewModule* view) {
  co_await engine::WaitForSeconds(kToastSeconds);
  view->m_w.Show("Toast", false);
  CoroutineManager::DestroyCoroutine(CoroutineManagerType::WAIT_FOR_MAINVIEW_CANCEL_TOAST);
}

engine::Routine MainViewModule::WaitOpenHomeCollider(MainViewModule* view, bool pause) {
  co_await engine::WaitForSeconds(kHomeColliderDelay);
  // HandleEvent switches the collider off at every pause event. It comes back after the delay for
  // a real pause; when the event asked to continue, the routine just releases its slot.
  if (pause) view->m_w.SetCollider("HomeSprite", true);
  CoroutineManager::DestroyCoroutine(CoroutineManagerType::WAIT_ENABLE_MAINVIEW_HOMEBUTTONCOLLIDER);
}

// ---- Pause and continue ----

void MainViewModule::Pause() {
  GameManager::PauseGame();
  MusicPlayer::Pause();
  // The recording is paused with the run, but only if one is in progress.
  if (VideoSharingManager::IsRecording()) VideoSharingManager::PauseRecording();
  m_w.Show("PauseSprite", false);
  m_w.Show("ScoreLabel", false);
  m_w.Show("HomeSprite", true);
  m_w.Show("CountDownLabel", true);
  m_w.Show("ContinueButton", true);
  // The label shows a fixed text while paused, so the countdown text kept from an earlier resume
  // is dropped.
  m_countdown.clear();
  m_w.SetTextId("CountDownLabel", 59);
}

void MainViewModule::ContinueButtonClick() {
  m_w.Show("PauseSprite", false);
  m_w.Show("ScoreLabel", false);
  m_w.Show("HomeSprite", true);
  // Hiding ContinueButton also makes PausePanelShown answer false at once. The background and
  // HomeSprite stay until UNPAUSE_GAME arrives.
  for (const char* name : {"CountDownLabel", "ContinueButton", "RecordSprite", "ShieldButton"}) m_w.Show(name, false);
  GameHud::Resume();
}

void MainViewModule::HandleEvent(const EventObject& eventObject) {
  // Only the shield, ball and welfare cases test this; the start, pause and countdown cases act
  // whether or not the view is open.
  const bool open = Views().IsOpened(GetName());
  switch (eventObject.Type()) {
    case LocalMessageType::CC_ON_GAMEPLAY_START:
      // Switches the interface root off for live play; the pause case and OnOpen switch it on
      // again.
      Views().SetUIRootActive(false);
      for (const char* name : {"HomeSprite", "CountDownLabel", "ContinueButton", "RecordSprite", "ShieldButton",
                               "SwitchBall", "ReturnSprite", "ShieldIcon", "Toast"}) {
        m_w.Show(name, false);
      }
      Debuger::Log("游戏开始 ---------------->");
      GameHud::ActiveMainUI(true);
      break;
    case LocalMessageType::CC_MAINVIEW_DISPLAY_UNPAUSECOUNTDOWN: {
      Debuger::Log("倒计时 ---------------->");
      // The pointer form of any_cast gives null for another payload type instead of throwing, so a
      // countdown event without text clears the label.
      const std::string* text = std::any_cast<std::string>(&eventObject.m_eventObject);
      m_countdown = text ? *text : std::string();
      m_w.Show("MainBackGround", true);
      m_w.Show("CountDownLabel", true);
      m_w.SetText("CountDownLabel", m_countdown);
      break;
    }
    case LocalMessageType::CC_VIEWMODULE_GAMEPAUSE: {
      // Leaves before anything is changed, so the run, the input and the overlay all stay as they
      // were.
      if (LevelInformationDataModule::passTestPoint) return;
      const bool* payload = std::any_cast<bool>(&eventObject.m_eventObject);
      // An event without a bool counts as a pause; an explicit false takes the continue path
      // below.
      const bool pause = payload ? *payload : true;
      GetBallCurrentTileByAudio::ExportTileNumTxt();
      // Paired with OnPause(false) in the UNPAUSE_GAME case.
      GameInput::OnPause(true);
      Debuger::Log("暂停 ---------------->");
      // Switched off before the panel appears, so a tap meant for the game does not hit the home
      // button as it comes up; the routine started below turns it on after the delay.
      m_w.SetCollider("HomeSprite", false);
      Views().SetUIRootActive(true);
      GameHud::ActiveMainUI(false);
      if (pause) {
        m_w.Show("MainBackGround", true);
        Pause();
      } else {
        ContinueButtonClick();
      }
      CoroutineManager::CreateCoroutine(CoroutineManagerType::WAIT_ENABLE_MAINVIEW_HOMEBUTTONCOLLIDER,
                                        WaitOpenHomeCollider(this, pause));
      break;
    }
    case LocalMessageType::UNPAUSE_GAME:
      // Reverses the pause case: the run's own interface returns, the interface root goes off and
      // the pause button replaces the panel.
      GameHud::ActiveMainUI(true);
      Views().SetUIRootActive(false);
      Debuger::Log("暂停取消，游戏继续 ---------------->");
      GameInput::OnPause(false);
      m_w.Show("MainBackGround", false);
      m_w.Show("PauseSprite", true);
      m_w.Show("HomeSprite", false);
      m_w.Show("ScoreLabel", true);
      m_w.Show("CountDownLabel", false);
      m_countdown.clear();
      break;
    case LocalMessageType::CC_SHIELD_ADD:
    case LocalMessageType::CC_PROP_REFRESH:
      // Skipped while closed, because OnOpen reads the count afresh.
      if (open && m_w.Get("ShieldNum")) RefreshShieldCount();
      break;
    case LocalMessageType::CC_CHANGE_BALL:
      if (open) {
        // Senders may carry the ball as the enum or as a plain int. any_cast needs the exact type,
        // so both are tried, and any other payload is ignored.
        if (const auto* type = std::any_cast<BallManager::BallType>(&eventObject.m_eventObject)) {
          ChangeCurrentBallSprite(static_cast<int>(*type));
        } else if (const int* number = std::any_cast<int>(&eventObject.m_eventObject)) {
          ChangeCurrentBallSprite(*number);
        }
      }
      break;
    case LocalMessageType::CC_ON_OPEN_START_WELFARE:
      // Acts exactly like a tap on the shield button, including the shop or video offer when no
      // shield is left.
      if (open) OnClickShield();
      break;
    default:
      break;
  }
}

// ---- The shield ----

void MainViewModule::OnClickShield() {
  if (PropsShield::OutOfShield()) {
    if (ShoppingViewModule::getCanShowShieldAd() && SceneFourVideoReady()) {
      ViewTools::ShowYesOrNoDialog(
          Text(TextId::FreeDiamondsOffer), Text(TextId::DialogYes), Text(TextId::ShopButton), [this] { FreeShieldOffer(); },
          [] { Views().OpenView(ViewsName::ShoppingViewModule); }, true, false);
    } else {
      Views().OpenView(ViewsName::ShoppingViewModule);
    }
    return;
  }
  // A tap while a shield is active spends nothing.
  if (PropsShield::IsUseingShield()) return;
  // Read before UseShield, and the label is worked out from this value: 5 shields before the tap
  // show as 4. At the cap or above, the text stays "999+".
  const int before = PropsShield::ShieldLeft();
  PropsShield::UseShield();
  m_w.SetText("ShieldNum", before >= kShieldCountCap ? std::string("999+") : std::to_string(before - 1));
  m_w.Show("ShieldIcon", true);
  m_w.Replay<engine::TweenPosition>("pos");
  m_w.Replay<engine::TweenScale>("Shield_1");
  m_w.Replay<engine::TweenScale>("Shield_2");
  m_w.Replay<engine::TweenAlpha>("Shield_2");
  // Both the player's sound setting and the run's own mute must allow the sound.
  if (UserSettings::IsSoundOn() && !RunView::DisableSounds()) {
    if (auto* sound = m_w.Component<engine::AudioSource>("ShieldButton")) sound->Play();
  }
  const auto* first =
      Singleton<LocalModelManager>::GetSingleton().GetLevels_LevelAttributeModelInstance().GetElementById(1);
  // Only in the world named by the first row of the level table is the icon moved to the ball;
  // elsewhere it keeps the place set in OnOpen.
  if (first && first->level == GameManager::WorldNum()) PlaceShieldIconOverBall();
}

void MainViewModule::PlaceShieldIconOverBall() {
  engine::GameObject* icon = m_w.Get("ShieldIcon");
  engine::Camera* camera = engine::Camera::Main();
  engine::UICamera* uiCamera = engine::UICamera::Main();
  if (!icon || !RunView::TheBall() || !camera || !uiCamera) return;
  // The ball and the icon are seen by different cameras, so the position goes through screen
  // pixels: from the world to the screen with the main camera, then from the screen into the
  // interface's space with its own camera.
  const engine::Vector3 screen = camera->WorldToScreenPoint(RunView::TheBall()->GetTransform()->Position());
  engine::Vector3 world = uiCamera->ScreenToWorldPoint(engine::Vector2(screen.x, screen.y));
  world.z = 0;
  engine::Transform* t = icon->GetTransform();
  t->SetPosition(world);
  engine::Vector3 local = t->LocalPosition();
  // The offset is applied to the local position, so the 20 units are measured in the icon's parent
  // and not in world units.
  local.y -= 20;
  t->SetLocalPosition(local);
  t->SetLocalScale(engine::Vector3(0.8f, 0.8f, 0.0f));
}

void MainViewModule::FreeShieldOffer() {
  // Connection and video are checked again, because either may have changed while the dialog was
  // open. If no video can be shown, the message tells a missing connection apart from a missing
  // video.
  const bool online = ADUtils::HasInternet();
  if (online && SceneFourVideoReady()) {
    ADUtils::showAd(ADUtils::AD_SENCE::SENCE_GAME, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
    return;
  }
  ViewTools::ShowYesDialog(Text(online ? TextId::NoVideoReady : TextId::OfflineForVideo), Text(TextId::NoticeOk), nullptr, false);
}

// ---- The other buttons ----

void MainViewModule::OnClickRecord() {
  if (GameManager::IsRecording) {
    GameManager::SetRecording(false);
    m_w.SetSprite("RecordSprite", "录像01");
    return;
  }
  GameManager::SetRecording(true);
  m_w.SetSprite("RecordSprite", "录像02");
  // The explanation appears the first time recording is switched on; marking it as given keeps it
  // from returning.
  if (PlayerProfiler::HaveNotExplainedRecording()) {
    ViewTools::ShowYesDialog(Text(TextId::RecordExplained), Text(TextId::NoticeOk), nullptr, false);
    PlayerProfiler::OnExplainedRecording();
  }
}

void MainViewModule::OnClickHome() { Bus().DispatchEvent(LocalMessageType::CC_GAME_ESC); }

void MainViewModule::OnClickReturn() {
  // Unlike OnClickHome, this closes every open view before it sends the same leave event.
  Views().CloseAllView();
  Bus().DispatchEvent(LocalMessageType::CC_GAME_ESC);
}

void MainViewModule::OnClickRole() {
  const RoleFragCollectDataModule::OpenRolePageData data(RoleFragCollectDataModule::EOpenType::MainUI);
  // Sent before the view is opened, so the page already knows that it was called from this
  // overlay.
  Bus().DispatchEvent(LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE, data);
  Views().OpenView(ViewsName::RoleFragCollectViewModule);
  EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_MAIN_VIEW_SHOW_RED, "0");
  m_w.Show("redpoint", false);
}

// ---- The ball switch ----

void MainViewModule::OnClickBall(BallManager::BallType type) {
  // The flag is read before ToggleBallPanel flips it: with the panel open, a tap chooses the ball
  // and folds the panel; with it folded, a tap only unfolds it.
  if (mIsOpenChangeBall) BallManager::ChangeUseSwitchBall(type);
  ToggleBallPanel();
}

void MainViewModule::ToggleBallPanel() {
  auto* width = m_w.Tween<engine::TweenWidth>("SwitchBall_bg");
  if (mIsOpenChangeBall) {
    m_w.Show("Label_Newestball_free", false);
    m_w.Show("Newestball_lock", false);
    if (width) {
      width->from = kPanelExpanded;
      width->to = kPanelFolded;
      // Also removes the unfolding handler. If the panel is folded before it has finished opening,
      // that handler would otherwise show the icons at the end of the folding.
      width->OnFinishedList().Clear();
      width->OnFinishedList().Add([] {});
      width->ResetToBeginning();
      width->PlayForward();
    }
    m_w.Show("Icon_Show", false);
  } else {
    if (width) {
      width->from = kPanelFolded;
      width->to = kPanelExpanded;
      width->OnFinishedList().Clear();
      // Icons and marks wait until the panel has its full width, so they do not appear outside a
      // panel that is still narrow.
      width->OnFinishedList().Add([this] {
        m_w.Show("Icon_Show", true);
        for (const BallIcon& icon : kBallIcons) m_w.Show(icon.name, true);
        RefreshTrialMarks();
      });
      width->ResetToBeginning();
      width->PlayForward();
    } else {
      m_w.Show("Icon_Show", true);
      RefreshTrialMarks();
    }
  }
  // Flipped at once and not when the tween ends, so a tap during the animation already turns it
  // round.
  mIsOpenChangeBall = !mIsOpenChangeBall;
}

void MainViewModule::RefreshTrialMarks() {
  for (BallManager::BallType type : BallManager::AllBallTypes) {
    for (const TrialMarks& marks : kTrialMarks) {
      if (marks.type != type) continue;
      // An owned ball shows neither mark, one open for trial shows its remaining count, and one
      // that may not be tried shows the lock.
      switch (BallManager::IsCanTestBall(type)) {
        case BallManager::BallTestType::OWN:
          m_w.Show(marks.label, false);
          m_w.Show(marks.lock, false);
          break;
        case BallManager::BallTestType::CAN_TEST: {
          const auto* row =
              Singleton<LocalModelManager>::GetSingleton().GetBalls_ballsTableModelInstance().GetElementById(
                  static_cast<int>(type));
          // The number of trials used is stored under the key named in the ball's table row. A
          // missing row or unreadable text counts as 0 used, so the label shows the full
          // kTrialsShown; one used trial shows one less.
          const int used = row ? ParseUtils::ParseWholeInt(EncodeConfig::GetConfigUnecode(row->testkey, "0")).value_or(0) : 0;
          m_w.SetText(marks.label, fmt::format("X{0}", kTrialsShown - used));
          m_w.Show(marks.label, true);
          m_w.Show(marks.lock, false);
          break;
        }
        case BallManager::BallTestType::NOT_TEST:
        case BallManager::BallTestType::NOT_TEST_MERGE:
          m_w.Show(marks.label, false);
          m_w.Show(marks.lock, true);
          break;
      }
    }
  }
}

/*
 * Runs the HUD through one shared state value and a set of handles to the 3D parts. Initialize
 * must come first: it binds the handles, builds the icons and the pause button, and resets the
 * state. During play the display functions write the texts, while UpdateHud advances whichever
 * timer the current state owns. Results leave as events on the bus or as calls to HudRun. The
 * out-of-balls path starts a recharge clock whose end, like a rewarded video, adds balls through
 * AddBalls.
 */
#include "run/game_hud.h"

#include <fmt/format.h>

#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/device/device_quality_checker.h"
#include "app/framework/screen_access.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "ball/crown_random.h"
#include "engine/render/text_mesh.h"
#include "engine/resources/resources.h"
#include "engine/templates/instantiate.h"
#include "engine/templates/template.h"
#include "engine/time/time.h"
#include "run/clock_utils.h"
#include "run/game_manager_tunables.h"
#include "save/player_prefences.h"
#include "save/records/lives_manager.h"
#include "save/records/progress_manager.h"
#include "save/records/session_plays.h"

namespace {

// Null is passed through here and in ChildNamed, so lookups can be chained and an absent part
// simply ends as an empty handle.
engine::TextMesh* MeshOf(engine::Transform* t) {
  return t ? t->GetGameObject()->GetComponentInChildren<engine::TextMesh>(true) : nullptr;
}

engine::Transform* ChildNamed(engine::Transform* parent, const char* name) { return parent ? parent->Find(name) : nullptr; }

void SetActive(engine::Transform* t, bool active) {
  if (t) t->GetGameObject()->SetActive(active);
}

}  // namespace

void HudRun::UnpauseGame() const { GameHud::HidePause(); }

void GameHud::Initialize(const HudParts& hudParts) {
  auto part = [&](HudPart id) -> engine::Transform* {
    auto it = hudParts.find(id);
    return it == hudParts.end() ? nullptr : it->second;
  };
  score = MeshOf(part(HudPart::ScoreText));
  scoreShadow = MeshOf(ChildNamed(part(HudPart::ScoreText), "ScoreTextShadow"));
  engine::Transform* achieve = part(HudPart::InGameAchieve);
  ingameAchieve = achieve;
  // These three names are references to IconMover::Counters, so assigning them also gives the icon
  // movers their new targets.
  crowns = ChildNamed(achieve, "Crowns");
  balls = ChildNamed(achieve, "Balls");
  shields = ChildNamed(achieve, "Shields");
  // The flying icons of an earlier set-up go with the parts they flew to.
  for (auto& [index, icon] : MoveIcons) {
    if (engine::GameObject* o = icon.Get()) engine::Object::Destroy(o);
  }
  MoveIcons.clear();
  if (CrownRandom::getCrownRandomEanble()) {
    crownNum = MeshOf(ChildNamed(crowns.Get(), "CrownsNum"));
    ballNum = MeshOf(ChildNamed(balls.Get(), "BallsNum"));
    shieldNum = MeshOf(ChildNamed(shields.Get(), "ShieldsNum"));
    // The index is the icon number DisplayCount looks up: 0 for crowns, 1 for balls, 2 for
    // shields. An icon that cannot be loaded gets no entry, and its counter text still works.
    for (int i = 0; i < 3; ++i) {
      const std::string path = MoveIconsPath + std::to_string(i);
      auto tmpl = engine::Resources::Instance().Exists(path) ? engine::Resources::Instance().Load<engine::TemplateAsset>(path) : nullptr;
      engine::GameObject* icon = tmpl ? engine::Instantiate(*tmpl) : nullptr;
      if (!icon) continue;
      if (achieve) icon->GetTransform()->SetParent(achieve, false);
      // Hidden until DisplayCount places it at the ball.
      icon->SetActive(false);
      MoveIcons[i] = icon;
    }
  } else {
    SetActive(achieve, false);
  }
  // Cleared first, so that a clock from an earlier set-up is not kept when the screen or its clock
  // is not found.
  getLivesClockUtils = nullptr;
  if (engine::GameObject* screen = Views().GetViewGameObject(ViewsName::ResultCountDownViewModule)) {
    if (engine::Transform* clock = screen->GetTransform()->Find("clock")) getLivesClockUtils = clock->GetGameObject()->GetComponent<ClockUtils>();
  }
  // The set is rebuilt with the pause button as its sole entry. PauseButton depends on this, as it
  // returns the first value without checking the name.
  buttons = ButtonUtils::Buttons(false);
  auto pause = std::make_shared<ButtonUtils::Button>(ButtonUtils::Name::Pause, part(HudPart::PauseButton));
  buttons.Add(ButtonUtils::Name::Pause, pause);
  pause->SetRelativeToCorner(defaultAspectRatio);
  progressMaxed = false;
  state = State::Gameplay;
  ScoreManager::Initialize();
}

ButtonUtils::ButtonPtr GameHud::PauseButton() {
  if (buttons.Length() == 0) return nullptr;
  return buttons.Values()[0];
}

std::string GameHud::ProgressText() {
  engine::TextMesh* mesh = score.Get();
  return mesh ? mesh->Text() : std::string();
}

// Without a progress text nothing changes, not even the pause button. Hiding also hides the pickup
// counters, but showing does not bring them back: DisplayCount does so when a count is next
// displayed.
void GameHud::ActiveMainUI(bool active) {
  engine::TextMesh* mesh = score.Get();
  if (!mesh) return;
  mesh->GetGameObject()->SetActive(active);
  ButtonUtils::ButtonPtr pause = PauseButton();
  if (active) {
    if (pause) pause->ShowDepressed();
  } else {
    if (pause) pause->Hide();
    SetActive(ingameAchieve.Get(), false);
  }
}

void GameHud::ShowPrompt() {
  state = State::Prompt;
  Views().OpenView(ViewsName::PromptViewModule);
}

void GameHud::OnGameplayStart() {
  Views().CloseView(ViewsName::PromptViewModule);
  state = State::Gameplay;
  if (engine::TextMesh* mesh = score.Get()) mesh->SetText("0%");
  // The counters are reset together, and only if all three texts exist.
  if (CrownRandom::getCrownRandomEanble() && crownNum && ballNum && shieldNum) {
    crownNum->SetText("0");
    ballNum->SetText("0");
    shieldNum->SetText("0");
  }
  // Sent last, so that listeners find the state already at Gameplay.
  Bus().DispatchEvent(LocalMessageType::CC_ON_GAMEPLAY_START);
}

bool GameHud::CheckButtons(ButtonUtils::Name& buttonPressed) {
  ButtonUtils::ButtonWasHit(&buttons, buttonPressed);
  if (buttonPressed == ButtonUtils::Name::Pause) {
    ButtonUtils::ButtonPtr pause = PauseButton();
    // A button already pressed is skipped, so holding or repeating the press does not send the
    // pause event again.
    if (pause && !pause->IsPressed()) {
      Bus().DispatchEvent(LocalMessageType::CC_VIEWMODULE_GAMEPAUSE, true);
      ActiveMainUI(false);
      pause->Press();
    }
  }
  return false;
}

void GameHud::DisplayProgress(int progressPercentage, float) {
  const std::string text = std::to_string(progressPercentage) + "%";
  if (engine::TextMesh* mesh = score.Get()) mesh->SetText(text);
  if (engine::TextMesh* mesh = scoreShadow.Get()) mesh->SetText(text);
}

// The value replaces the counter's text, so callers pass the running total and not the amount just
// gained. The icon goes back to the ball's position and its starting scale before it is shown,
// whatever its last flight left behind.
void GameHud::DisplayCount(int icon, engine::Handle<engine::TextMesh>& counter, int value) {
  SetActive(ingameAchieve.Get(), true);
  auto it = MoveIcons.find(icon);
  if (it != MoveIcons.end()) {
    if (engine::GameObject* o = it->second.Get()) {
      engine::Transform* t = o->GetTransform();
      if (engine::Transform* ball = HudRun::Current().BallTransform()) t->SetPosition(ball->Position());
      t->SetLocalScale(engine::Vector3(10.0f, 10.0f, 1.0f));
      o->SetActive(true);
    }
  }
  if (engine::TextMesh* mesh = counter.Get()) mesh->SetText(std::to_string(value));
}

// The first countdown text goes out at once, without waiting for UpdateHud: 2.75 s is shown as
// "2.8".
void GameHud::Resume() {
  state = State::GameplayUnpausing;
  unpauseTimer = unpauseTime;
  DispatchCountdown();
}

void GameHud::DispatchCountdown() {
  Bus().DispatchEvent(LocalMessageType::CC_MAINVIEW_DISPLAY_UNPAUSECOUNTDOWN, fmt::format("{0:.1f}", unpauseTimer));
}

// Expected once per frame, since each call takes one frame's time off the active timer. States not
// listed here have no timer.
void GameHud::UpdateHud() {
  const float dt = engine::Time::DeltaTime();
  switch (state) {
    case State::GameplayUnpausing:
      unpauseTimer -= dt;
      if (unpauseTimer <= 0.0f) {
        isCountdown = false;
        unpauseTimer = 0.0f;
        // This call must move the state out of GameplayUnpausing, or the branch would run again on
        // the next frame and send UNPAUSE_GAME once more. The default answer does it through
        // HidePause, which sets Gameplay.
        HudRun::Current().UnpauseGame();
        Bus().DispatchEvent(LocalMessageType::UNPAUSE_GAME);
      } else {
        isCountdown = true;
        DispatchCountdown();
      }
      break;
    case State::GetLivesAppearing:
    case State::GetLivesShown:
      if (ClockUtils* clock = getLivesClockUtils.Get()) clock->UpdateClock();
      break;
    case State::TutorialShown:
      // The flag turns true in the same step that sends the event, so the button is announced once
      // per ShowTutorial.
      if (!tutorialDismissable) {
        tutorialCooldownTimer -= dt;
        if (tutorialCooldownTimer <= 0.0f) {
          tutorialCooldownTimer = 0.0f;
          tutorialDismissable = true;
          Bus().DispatchEvent(LocalMessageType::CC_TUORIAL_BUTTON_SHOW);
        }
      }
      break;
    default:
      break;
  }
}

void GameHud::ConfigureHud(bool fullSetup) {
  // Progress is in whole per cent, so above 99 means the world is complete. ShowGetLives passes
  // false, which clears the flag whatever the progress.
  worldJustCompleted = fullSetup && ProgressManager::GetLastProgress() > 99;
  ActiveMainUI(false);
  Views().SetUIRootActive(true);
  Views().CloseAllView();
  state = State::GameOverShown;
}

void GameHud::ShowGetLives() {
  ConfigureHud(false);
  ConfigureGetLivesMenu();
  // Set after ConfigureHud, which leaves GameOverShown; UpdateHud drives the clock only in the
  // GetLives states.
  state = State::GetLivesShown;
}

// The wait is longer when a video is ready to shorten it or not according to the two tunables, and
// the chosen length is stored so that CheckBallsHaveRecharged later measures against the same one.
// LivesHaveRecharged fills secondsLeft. If the wait is already over, the clock still runs for
// SecondsPerFakeRecharge, so the balls arrive through RewardForRecharge in both cases.
void GameHud::ConfigureGetLivesMenu() {
  const float length = HudRun::Current().VideoReady() ? GameManagerTunables::SecondsPerRecharge
                                                     : GameManagerTunables::SecondsPerRechargeShort;
  PlayerPrefences::SetFloat(RechargeSecondsKey, length);
  float secondsLeft = 0.0f;
  const bool recharged = LivesManager::LivesHaveRecharged(length, secondsLeft);
  const float seconds = recharged ? GameManagerTunables::SecondsPerFakeRecharge : secondsLeft;
  if (ClockUtils* clock = getLivesClockUtils.Get()) clock->Initialize(seconds, [] { RewardForRecharge(); });
}

void GameHud::ShowTutorial() {
  Views().OpenView(ViewsName::TutorialViewModule);
  tutorialDismissable = false;
  tutorialCooldownTimer = tutorialCooldownTime;
  state = State::TutorialShown;
}

void GameHud::RewardForRecharge() {
  AddBalls(GameManagerTunables::LivesPerRecharge);
  Bus().DispatchEvent(LocalMessageType::CC_LIVE_PERRECHARGE);
}

void GameHud::RewardForVideo(bool rewardEarned) {
  if (!rewardEarned) return;
  AddBalls(GameManagerTunables::LivesPerVideo);
  Bus().DispatchEvent(LocalMessageType::CC_LIVE_PERVIDEO);
}

// Leaving the GetLives states also stops UpdateHud from updating the clock.
void GameHud::AddBalls(int ballsToAdd) {
  LivesManager::RechargeLives(ballsToAdd);
  state = State::GetLivesDisappearing;
}

void GameHud::CheckBallsHaveRecharged() {
  // Nothing is granted in the player's first session, before the first loading has counted it.
  if (SessionPlays::IsFirst() || !LivesManager::OutOfLives()) return;
  float length = PlayerPrefences::GetFloat(RechargeSecondsKey, 0.0f);
  // No stored length reads as 0, and a default is then chosen by device. The negated test also
  // catches a NaN, which `length <= 0` would let through.
  if (!(length > 0.0f)) {
    length = DeviceQualityChecker::CanShowVideoAdsOnDevice() ? GameManagerTunables::SecondsPerRecharge
                                                             : GameManagerTunables::SecsPerRechargePoorQualityDevice;
  }
  // Calls LivesManager directly and not AddBalls, so the HUD's state is left alone and no event is
  // sent.
  if (LivesManager::HasCompletedRecharge(length)) LivesManager::RechargeLives(GameManagerTunables::LivesPerRecharge);
}

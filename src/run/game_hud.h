#pragma once
// GameHud: the run's heads-up display, 3D objects in front of the run camera (the progress text, the
// pause button, and the crowns, balls and shields collected in this run with the icons that fly to them)
// and the HUD's own state machine: the tap prompt, the pause, the 2.75 s countdown before play resumes,
// the tutorial's cooldown, the end of a run (whether the world was just completed) and the out-of-balls
// wait with its recharge clock. The 2D screens around the run react to the events it sends.
//
// All state is class-wide.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/core/seam.h"
#include "app/widgets/icon_mover.h"
#include "engine/device/device.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "run/button_utils.h"
#include "util/scene/frame_anim.h"

namespace engine {
class Material;
class TextMesh;
}
class ClockUtils;

// The run's HUD parts by id, as the run controller hands them to the HUD and the world look.
enum class HudPart : int { ScoreText = 5, PauseButton = 39, InGameAchieve = 54 };
using HudParts = std::map<HudPart, engine::Transform*>;

// What the HUD asks of the run controller: whether a rewarded video is ready for the result placement, the
// unpause of the run after its countdown, and the ball's transform, where the flying icons start (null:
// they start where they are). The shell's wiring installs the run controller's side. Each operation here
// is the answer while nobody is installed.
class HudRun : public Seam<HudRun> {
 public:
  virtual ~HudRun() = default;
  virtual bool VideoReady() const { return false; }
  // Hides the HUD's pause display.
  virtual void UnpauseGame() const;
  virtual engine::Transform* BallTransform() const { return nullptr; }
};

class GameHud {
 public:
  enum class State : int {
    Prompt = 0, PromptPaused = 1, Gameplay = 2, GameplayPaused = 3, GameplayUnpausing = 4, GameplayEnded = 5,
    GameOverShown = 6, NextWorldAppearing = 7, NextWorldUnlocking = 8, NextWorldRevealing = 9,
    NextWorldSelecting = 10, NextWorldSelected = 11, GetLivesAppearing = 12, GetLivesShown = 13,
    GetLivesDisappearing = 14, TutorialShown = 15, Finished = 16,
  };

  static constexpr float unpauseTime = 2.75f;
  static constexpr float tutorialCooldownTime = 1.5f;
  static constexpr float defaultAspectRatio = 0.5623053f;
  static constexpr const char* RechargeSecondsKey = "RLRecSecs";
  static constexpr const char* MoveIconsPath = "Prefab/MainGame/MoveIcons";

  static inline State state = State::Gameplay;
  static inline ButtonUtils::Buttons buttons{false};
  static inline engine::Handle<engine::TextMesh> score;
  // A dark copy of the per-cent text just behind it, so the theme's text colour reads on pale tiles too.
  static inline engine::Handle<engine::TextMesh> scoreShadow;
  static inline engine::Handle<engine::Transform> ingameAchieve;
  // The counters the flying pickup icons fly to.
  static inline engine::Handle<engine::Transform>& crowns = IconMover::Counters[0];
  static inline engine::Handle<engine::Transform>& balls = IconMover::Counters[1];
  static inline engine::Handle<engine::Transform>& shields = IconMover::Counters[2];
  static inline engine::Handle<engine::TextMesh> crownNum;
  static inline engine::Handle<engine::TextMesh> ballNum;
  static inline engine::Handle<engine::TextMesh> shieldNum;
  static inline std::map<int, engine::Handle<engine::GameObject>> MoveIcons;
  static inline engine::Handle<ClockUtils> getLivesClockUtils;
  static inline float unpauseTimer = 0.0f;
  static inline bool isCountdown = false;
  static inline bool tutorialDismissable = false;
  static inline float tutorialCooldownTimer = 0.0f;
  static inline bool worldJustCompleted = false;
  static inline bool progressMaxed = false;
  // A 3D pause display: the frame and its title. Nothing in the run builds one; ShowPause shows it when a
  // scene gives it, HidePause hides it.
  static inline std::shared_ptr<FrameAnim::Frame> paused;
  static inline engine::Handle<engine::TextMesh> pausedTitle;

  static void Initialize(const HudParts& hudParts);
  static void HideHud() { state = State::Gameplay; }
  static void ActiveMainUI(bool active);
  static void UpdateHud();
  static void ShowPrompt();
  static void OnGameplayStart();
  // The HUD buttons' hit test for a press during play; always false.
  static bool CheckButtons(ButtonUtils::Name& buttonPressed);
  static void DisplayProgress(int progressPercentage, float progressPercentAsFloat);
  static void DisplayCrowns(int crown) { DisplayCount(0, crownNum, crown); }
  static void DisplayBalls(int ball) { DisplayCount(1, ballNum, ball); }
  static void DisplayShields(int shield) { DisplayCount(2, shieldNum, shield); }
  static void Resume();
  static void HidePause() {
    if (paused) paused->Hide();
    state = State::Gameplay;
  }
  static void OnGameplayEnd() { state = State::GameplayEnded; }
  static void ShowHud() { ConfigureHud(true); }
  static void ShowGetLives();
  static void SetGetLivesAppearing() { state = State::GetLivesAppearing; }
  static void LivesClockUtilsInitialize() { ConfigureGetLivesMenu(); }
  static void ShowTutorial();
  static void RewardForVideo(bool rewardEarned);
  static void RewardForRecharge();
  static void AddBalls(int ballsToAdd);
  static void CheckBallsHaveRecharged();
  static void EnsureNotificationsAreSet() {}
  static void SetSaves(float, int) {}
  static bool progressNotMaxed() { return !progressMaxed; }
  static bool gameIsOver() { return state == State::GameOverShown; }

  // ---- Operations the run does not call (game_hud_extras.cpp) ----
  // The kinds of end display and a record of one with its title.
  enum class Display : int { Normal = 0, Highscore = 1, Complete = 2, OutOfLives = 3 };
  struct DisplayData {
    DisplayData(Display displayType, std::string titleText) : displayType(displayType), titleText(std::move(titleText)) {}
    Display displayType;
    std::string titleText;
  };
  // A HUD part that slides along its local x: at percent 1 it stands where it was made, at percent 0 (with
  // no delay) slideDistance further along x, easing out on the way in. A delay starts the slide that share
  // of the way through.
  class SlidingPart {
   public:
    SlidingPart(engine::Transform* partTransform, float slideDistance);
    void SetSlideDelay(float delay) { slideDelay = delay; }
    void Slide(float slidePercent);

   private:
    engine::Handle<engine::Transform> partTransform;
    float startX = 0.0f;
    float slideDistance = 0.0f;
    float slideDelay = 0.0f;
  };

  // The finish goals' progress in whole per cent, as text.
  static std::string GetProgress();
  // The hit test over the HUD's buttons: the name of the button hit (Null for none).
  static bool ButtonWasPressed(ButtonUtils::Name& buttonPressed) { return ButtonUtils::ButtonWasHit(&buttons, buttonPressed); }
  // Shows (released) or hides the HUD's Play, Next, GetLives and Back buttons; a button the HUD does not
  // hold is left alone.
  static void ShowButtons(bool showPlay, bool showNext, bool showGetLives, bool showBack);
  static void ShowButton(ButtonUtils::Name name, bool show);
  // The 3D pause display with its title (text 59 in capitals); the HUD is then paused.
  static void ShowPause();
  static void ShowOverlay(std::optional<float> alphaOverride) {}
  static void PausePrompt() {
    if (state == State::Prompt) state = State::PromptPaused;
  }
  static void UnpausePrompt() {
    if (state == State::PromptPaused) state = State::Prompt;
  }
  static void StartNextWorldRevealing() { state = State::NextWorldRevealing; }
  static void StartNextWorldSelecting() { state = State::NextWorldSelecting; }
  static void RevealNextWorld(float animPercent, bool animDone) {
    if (animDone) StartNextWorldSelecting();
  }
  // Counts the timer down by the engine's smoothed frame time: 1 and done once it reaches 0, else the
  // share of the total gone by.
  static float GetAnimPercent(float& animationTimer, float totalAnimationTime, bool& isAnimationDone);
  // The major version of an iPhone's system name ("iPhone OS 9.3.2" gives 9); 0 when it has none.
  static int GetiPhoneiOSVersion() { return GetiPhoneiOSVersion(engine::Device::OperatingSystem()); }
  static int GetiPhoneiOSVersion(std::string_view operatingSystem);
  // Whether text ends with query (byte for byte); false when either is empty.
  static bool EndsWith(std::string_view text, std::string_view query);
  // The material's main texture from a picture resource, or from a byte resource decoded into a new
  // texture (a missing resource is logged).
  // Kept without a caller: one of the operations GameHud offers; nothing in the game uses it yet.
  static void LoadTextureNativePNG(const std::string& resourceFilePath, engine::Material* targetMaterial);
  static void LoadTextureNativeBytes(const std::string& resourceFilePath, engine::Material* targetMaterial);
  static void AnimateGameOver() {}
  static void SetSegmentAdded() {}
  static void UpdatePreGame() {}
  static void EndPreGame() {}
  static void OnSceneStart() {}
  static void DisplaySaves() {}
  static void DisplayProgressOnHud() {}
  static void DisplayGems() {}
  static void ConfirmNotification() {}

  // The progress text now shown; "" before the HUD has one.
  static std::string ProgressText();
  // The pause button, or null before Initialize.
  static ButtonUtils::ButtonPtr PauseButton();
  // Tests put the process back to its start through ProcessReset (tests/support/process_reset.h).
  friend struct ProcessReset;

 private:
  static void DisplayCount(int icon, engine::Handle<engine::TextMesh>& counter, int value);
  static void ConfigureHud(bool fullSetup);
  static void ConfigureGetLivesMenu();
  static void DispatchCountdown();
};

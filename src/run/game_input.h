#pragma once
// GameInput: the player's finger as the ball's sideways target. Once per frame the run calls UpdateInputs;
// the first touch (the mouse is touch 0) drives a small press state machine, the first frame of each press
// is reported as a press and every frame the finger stays down gives a target x on the track (0..5, not
// clamped). Steering is relative: a new press carries on from where the last one was lifted, and while the
// finger moves a drift pulls the relation back toward the absolute screen position. The hold time of a
// press is published as HoldPercent and HoldPercentSmart.
//
// On a desktop the keys steer too: Left and Right move the target one column (centres 0.5 to 4.5, swapped
// while steering is reversed), and Space or an arrow key counts as a first press. After a key move the next
// touch re-anchors to the ball, so the finger takes over from where the keys left the ball.
//
// All state is class-wide; the component on the run's object holds nothing.

#include <optional>

#include "app/core/seam.h"
#include "engine/input/input.h"
#include "util/math/buffer.h"

// What the input asks of the run controller: where presses and targets go, the ball's x on the track (for
// the re-anchoring), the run's smoothed frame time and whether the run resumes from an in-place revive. The
// shell's wiring installs the run controller's side. Whether this frame's pointer is kept from the track by
// the screens around the run (a finger on their widgets, or one of the screens that take every touch open)
// is asked here too. Each operation here is the answer while nobody is installed.
class InputRun : public Seam<InputRun> {
 public:
  virtual ~InputRun() = default;
  virtual void OnPress() const {}
  virtual void OnInput(float /*worldPositionPressed*/) const {}
  virtual bool PointerBlocked() const { return false; }
  virtual float BallX() const { return 2.5f; }
  // The engine's smoothed frame time.
  virtual float SmoothDeltaTime() const;
  virtual bool ResumingInSitu() const { return false; }
};

class GameInput {
 public:
  static constexpr float defaultSensitivity = 0.3f;
  static constexpr float optimalScreenWidth = 1.96319f;  // inches
  static constexpr float doubleScreenExtraSensitivity = 0.2f;
  static constexpr float HoldTime = 0.2f;       // seconds for a full hold
  static constexpr float normalizeSpeed = 2.0f;  // tenths of the screen width per second
  static constexpr float normalizeMargin = 1.0f;  // pixels
  static constexpr float normalizeThreshhold = 0.0001f;
  static constexpr int lastPressedPositionsToTrack = 3;
  static constexpr int Columns = 5;

  enum class InputState : int { None = 0, FirstPress = 1, Holding = 2, Depressing = 3, Depressed = 4 };

  static inline InputState inputState = InputState::None;
  static inline float screenWidth = 0.0f;
  static inline float sensitivity = defaultSensitivity;
  static inline float offsetNormalize = 0.0f;
  static inline float inputOffset = 0.0f;
  static inline bool holdRegistered = false;
  static inline float holdTimer = 0.0f;
  static inline float HoldPercent = 0.0f;
  static inline float HoldPercentSmart = 0.0f;
  static inline std::optional<float> lastDepressPosition;
  static inline MathUtils::Buffer lastPressedPositions{lastPressedPositionsToTrack};
  static inline float m_pressedPosition = 0.0f;
  static inline float m_offsetNormalizeCurrent = 0.0f;
  static inline float m_offsetPressedPosition = 0.0f;
  static inline float m_screenPercent = 0.0f;
  static inline float m_screenPercentFromCenter = 0.0f;
  static inline float m_screenPercentAdjusted = 0.0f;
  static inline bool m_isListen = true;
  // Mirrored steering; the reverse-controls tiles toggle it, the ball's set-up clears it.
  static inline bool m_IsReverse = false;
  // The ball is being carried to another column: touches are not read meanwhile.
  static inline bool mInitiativeChangeX = false;
  static inline bool isInitialized = false;
  // The column the keys last sent the ball to; empty until a key moves it, and again once a touch steers.
  static inline std::optional<int> m_keyColumn;

  // A new run or a checkpoint rebuild.
  static void Initialize();
  // The frame's input.
  static void UpdateInputs();
  // Stops (true) or resumes (false) the listening, and clears the relative steering.
  static void OnPause(bool pause);
  static void ChangeMouseXPos(bool isStart) { mInitiativeChangeX = isStart; }
  // Kept without a caller: one of the operations GameInput offers; nothing in the game uses it yet.
  static float GetSmoothed(float value);

  // The touch x that maps to the track x given, with no offset (the inverse of the mapping).
  static float PressedXForTrackX(float trackX);
  // The track x the offset-free pressed x maps to.
  static float TrackXForPressedX(float pressedX);

  // The phase table of the press state machine.
  static InputState NextState(InputState current, engine::TouchPhase phase);

 private:
  static void MobileDevice();
  static void KeyboardDevice();
  static void HoldingFrame(float smoothedDeltaTime);
  static void ReanchorToBall();
  static float BallX() { return InputRun::Current().BallX(); }
  static float SmoothDeltaTime() { return InputRun::Current().SmoothDeltaTime(); }
  static void Press() { InputRun::Current().OnPress(); }
  static void Target(float x) { InputRun::Current().OnInput(x); }
  static inline bool s_reanchorNextPress = false;
};

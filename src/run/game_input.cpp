/*
 * Turns the first touch or the arrow keys into a target x for the ball. In each listening frame
 * the touch path runs first: it advances inputState and, while a finger is held, scales its
 * position less inputOffset into track columns. The key path then reads the state the touch path
 * left, so the order of the two matters. All of this rests on Initialize having set the screen
 * width, the sensitivity and the isInitialized flag.
 */
#include "run/game_input.h"

#include <algorithm>
#include <cmath>

#include "app/device/device_quality_checker.h"
#include "engine/device/device.h"
#include "engine/time/time.h"
#include "util/scene/float_anim.h"

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;

// Leaves m_IsReverse as it was, so mirrored steering outlasts this call.
void GameInput::Initialize() {
  lastPressedPositions.Clear();
  lastDepressPosition.reset();
  inputOffset = 0.0f;
  holdRegistered = false;
  HoldPercent = 0.0f;
  HoldPercentSmart = 0.0f;
  mInitiativeChangeX = false;
  m_isListen = true;
  m_keyColumn.reset();
  s_reanchorNextPress = false;

  float inches = -1.0f;
  float pixels = 0.0f;
  const bool hasDpi = DeviceQualityChecker::CanGetPhysicalScreenWidth(inches, pixels);
  screenWidth = pixels > 0.0f ? pixels
                              : static_cast<float>(std::min(engine::Device::ScreenWidth(), engine::Device::ScreenHeight()));
  if (hasDpi && inches > 0.0f) {
    // Wider screens steer more strongly, with an extra share above the optimal width: at twice
    // that width r is 2 and the sensitivity is (2 + 0.2 * 1) * 0.3 = 0.66.
    const float r = inches / optimalScreenWidth;
    sensitivity = (r + doubleScreenExtraSensitivity * std::max(0.0f, r - 1.0f)) * defaultSensitivity;
  } else {
    sensitivity = defaultSensitivity;
  }
  // Pixels per second: a width of 1080 gives 216.
  offsetNormalize = screenWidth / 10.0f * normalizeSpeed;
  inputState = InputState::None;
  isInitialized = true;
}

float InputRun::SmoothDeltaTime() const { return engine::Time::SmoothDeltaTime(); }

float GameInput::GetSmoothed(float value) { return FloatAnim::Smooth(value, true, false); }

GameInput::InputState GameInput::NextState(InputState current, TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began:
      return InputState::FirstPress;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      // A touch whose Began was not seen stays ignored, for example a finger already down when
      // Initialize set the state to None.
      if (current == InputState::None) return InputState::None;
      if (current == InputState::Depressing || current == InputState::Depressed) return InputState::FirstPress;
      return InputState::Holding;
    case TouchPhase::Ended:
      return current == InputState::None ? InputState::None : InputState::Depressing;
    case TouchPhase::Cancelled:
      if (current == InputState::None) return InputState::None;
      if (current == InputState::Depressed) return InputState::Depressed;
      return InputState::Holding;
  }
  return current;
}

// With width 1000 and sensitivity 0.3, a press at 750 is 0.5 right of centre, scaled to 0.65,
// which gives track x 4.125. The screen's edges map beyond 0 and 5.
float GameInput::TrackXForPressedX(float pressedX) {
  const float percent = pressedX / screenWidth;
  const float fromCenter = (percent * 2.0f - 1.0f) * (sensitivity + 1.0f);
  return (fromCenter + 1.0f) * 0.5f * Columns;
}

float GameInput::PressedXForTrackX(float trackX) {
  const float a = trackX / Columns;
  return screenWidth * (((a * 2.0f - 1.0f) / (sensitivity + 1.0f)) + 1.0f) * 0.5f;
}

// Picks the offset that makes the current finger position map to the ball's own x, so taking over
// causes no jump.
void GameInput::ReanchorToBall() { inputOffset = m_pressedPosition - PressedXForTrackX(BallX()); }

void GameInput::UpdateInputs() {
  if (!m_isListen) return;
  if (InputRun::Current().PointerBlocked()) return;
  MobileDevice();
  KeyboardDevice();
}

void GameInput::MobileDevice() {
  if (!isInitialized || screenWidth <= 0.0f) return;
  if (mInitiativeChangeX) {
    lastPressedPositions.Clear();
    ReanchorToBall();
    return;
  }
  const engine::Touch* touch = Input::FirstTouch();
  if (!touch) return;
  inputState = NextState(inputState, touch->phase);
  if (inputState == InputState::None || inputState == InputState::Depressed) return;
  m_pressedPosition = m_IsReverse ? screenWidth - touch->position.x : touch->position.x;

  switch (inputState) {
    case InputState::Depressing:
      // HoldPercentSmart keeps the hold the lifted press had reached, and the next first press
      // starts HoldPercent from it.
      HoldPercentSmart = HoldPercent;
      HoldPercent = 0.0f;
      lastDepressPosition = m_pressedPosition;
      break;
    case InputState::Holding:
      m_keyColumn.reset();
      HoldingFrame(SmoothDeltaTime());
      break;
    case InputState::FirstPress:
      holdTimer = 0.0f;
      holdRegistered = false;
      HoldPercent = HoldPercentSmart;
      if (s_reanchorNextPress) {
        // The keys moved the ball since the last touch: the finger takes over from the ball.
        s_reanchorNextPress = false;
        ReanchorToBall();
      } else if (lastDepressPosition) {
        // Cancels the gap between lift and new press: lifted at 300 with offset 50, pressed again
        // at 700, the offset becomes 450 and the steering position stays 250.
        inputOffset += m_pressedPosition - *lastDepressPosition;
      } else if (InputRun::Current().ResumingInSitu()) {
        ReanchorToBall();
      } else {
        // With nothing to carry on from, the press counts as the screen's middle wherever it
        // lands, which is track x 2.5.
        inputOffset = m_pressedPosition - screenWidth / 2.0f;
      }
      lastPressedPositions.Clear();
      lastPressedPositions.Add(m_pressedPosition);
      Press();
      mInitiativeChangeX = false;
      break;
    default:
      break;
  }
}

void GameInput::HoldingFrame(float dt) {
  if (!holdRegistered) {
    holdTimer += dt;
    if (holdTimer >= HoldTime) {
      holdRegistered = true;
      HoldPercent = HoldPercentSmart = 1.0f;
    } else {
      HoldPercent = HoldPercentSmart = holdTimer / HoldTime;
    }
  }
  // The average holds earlier positions only, as this frame's is added further down; a resting
  // finger soon matches it and the drift stops.
  if (std::fabs(m_pressedPosition - lastPressedPositions.GetAverage()) >= normalizeThreshhold) {
    if (std::fabs(inputOffset) <= normalizeMargin) {
      inputOffset = 0.0f;
    } else {
      // The step never carries the offset past 0: a step longer than the snap margin would otherwise swing
      // it around 0 for as long as the finger moves.
      m_offsetNormalizeCurrent = std::min(offsetNormalize * dt, std::fabs(inputOffset));
      inputOffset += inputOffset < 0.0f ? m_offsetNormalizeCurrent : -m_offsetNormalizeCurrent;
    }
  }
  lastPressedPositions.Add(m_pressedPosition);
  // The same mapping as TrackXForPressedX, written out in steps. It must stay the inverse of
  // PressedXForTrackX, or re-anchoring would make the ball jump.
  m_offsetPressedPosition = m_pressedPosition - inputOffset;
  m_screenPercent = m_offsetPressedPosition / screenWidth;
  m_screenPercentFromCenter = (m_screenPercent * 2.0f - 1.0f) * (sensitivity + 1.0f);
  m_screenPercentAdjusted = (m_screenPercentFromCenter + 1.0f) * 0.5f;
  Target(m_screenPercentAdjusted * Columns);
}

void GameInput::KeyboardDevice() {
  if (!isInitialized) return;
  // A finger on the screen steers; the keys wait until it is lifted.
  if (inputState == InputState::FirstPress || inputState == InputState::Holding) return;
  const bool left = Input::GetKeyDown(KeyCode::Left);
  const bool right = Input::GetKeyDown(KeyCode::Right);
  const bool press = left || right || Input::GetKeyDown(KeyCode::Space) || Input::GetKeyDown(KeyCode::Up) ||
                     Input::GetKeyDown(KeyCode::Down);
  if (!press) return;
  // Reported before the target because GameManager::OnInput drops targets until the run has
  // started.
  Press();
  // Equal means neither or both side keys, so there is a press but no step.
  if (left == right || mInitiativeChangeX) return;
  int step = right ? 1 : -1;
  if (m_IsReverse) step = -step;
  // Steps count from the last key target, not from the ball still travelling there: two quick
  // Right presses from column 2 reach column 4.
  const int from = m_keyColumn.value_or(std::clamp(static_cast<int>(std::floor(BallX())), 0, Columns - 1));
  m_keyColumn = std::clamp(from + step, 0, Columns - 1);
  s_reanchorNextPress = true;
  Target(static_cast<float>(*m_keyColumn) + 0.5f);
}

// Resuming clears the same state as pausing.
void GameInput::OnPause(bool pause) {
  m_isListen = !pause;
  // The remote switch that keeps the steering through a pause is fixed on: a pause always clears it.
  lastDepressPosition.reset();
  inputOffset = 0.0f;
  HoldPercent = 0.0f;
  HoldPercentSmart = 0.0f;
  lastPressedPositions = MathUtils::Buffer(lastPressedPositionsToTrack);
}

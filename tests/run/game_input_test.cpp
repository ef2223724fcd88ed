// Touch steering: where the finger maps on the track, how a new press carries on from the last one, the
// drift back to the absolute position, the hold measure, the pause, the carried-ball freeze and the keys.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "ball/ball.h"
#include "run/game_input.h"
#include "run/game_manager.h"
#include "run/run_entries.h"

namespace {

using engine::InputEvent;
using engine::KeyCode;

class GameInputTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 0.05f;  // the run's smoothed frame time in every step

  void SetUp() override {
    engine::Input::Reset();
    engine::DeviceFacts facts = engine::DeviceFacts::Headless();
    facts.dpi = 0.0f;  // no density: the default sensitivity 0.3
    engine::Device::Set(facts);
    GameInput::m_IsReverse = false;
    InputRun::Install(&run);
    GameInput::Initialize();
  }
  void TearDown() override {
    InputRun::Reset();
    GameInput::m_IsReverse = false;
    GameInput::mInitiativeChangeX = false;
    engine::Input::Reset();
    engine::Device::Reset();
  }

  // One frame with these events.
  void Step(std::vector<InputEvent> events = {}) {
    for (const InputEvent& e : events) engine::Input::Inject(e);
    engine::Input::BeginFrame(++frame, nullptr);
    GameInput::UpdateInputs();
  }
  void Down(float x) { Step({InputEvent::TouchDown(0, {x, 500})}); }
  void Move(float x) { Step({InputEvent::TouchMove(0, {x, 500})}); }
  void Hold() { Step(); }
  void Up(float x) { Step({InputEvent::TouchUp(0, {x, 500})}); }
  float Last() const { return targets.empty() ? NAN : targets.back(); }

  uint64_t frame = 0;
  int presses = 0;
  std::vector<float> targets;
  float ballX = 2.5f;
  bool pointerBlocked = false;

  // The run controller as the input sees it: it counts presses, keeps the targets and answers the ball's x,
  // the fixed frame time and whether the pointer is kept from the track.
  struct Run final : InputRun {
    explicit Run(GameInputTest& test) : test(test) {}
    void OnPress() const override { ++test.presses; }
    void OnInput(float x) const override { test.targets.push_back(x); }
    bool PointerBlocked() const override { return test.pointerBlocked; }
    float BallX() const override { return test.ballX; }
    float SmoothDeltaTime() const override { return kDt; }
    GameInputTest& test;
  };
  Run run{*this};
};

TEST_F(GameInputTest, TheFirstPressMapsToTheCentreAndSendsNoTargetOnItsOwnFrame) {
  Down(100);
  EXPECT_EQ(presses, 1);
  EXPECT_TRUE(targets.empty());
  Hold();
  EXPECT_FLOAT_EQ(Last(), 2.5f);
}

TEST_F(GameInputTest, ASlideThatBeginsInTheFrameOfTheFirstPressSteers) {
  // Down and already moving in one frame: the press counts once, where the finger is at the frame's end,
  // and the rest of the slide steers right from the next frame on.
  Step({InputEvent::TouchDown(0, {540, 500}), InputEvent::TouchMove(0, {580, 500})});
  EXPECT_EQ(presses, 1);
  Move(700);
  Move(820);
  EXPECT_GT(Last(), 3.0f) << "the slide is not lost";
}

TEST_F(GameInputTest, WithoutOffsetTheScreenEdgesMapBeyondTheTrack) {
  // A press at the centre leaves no offset; moving there from the middle only drifts an offset of 0.
  struct Case {
    float x;
    float target;
  } cases[] = {{0.0f, -0.75f}, {1080.0f, 5.75f}, {540.0f, 2.5f}, {270.0f, 0.875f}};
  for (const Case& c : cases) {
    SetUp();
    Down(540);
    Move(c.x);
    EXPECT_NEAR(Last(), c.target, 1e-4f) << "x " << c.x;
  }
}

TEST_F(GameInputTest, ReversedSteeringMirrorsTheFinger) {
  GameInput::m_IsReverse = true;
  Down(540);
  Move(270);  // a quarter of the width from the left edge
  EXPECT_NEAR(Last(), 4.125f, 1e-4f);
}

TEST_F(GameInputTest, SensitivityFollowsThePhysicalWidth) {
  engine::DeviceFacts facts = engine::DeviceFacts::Headless();
  facts.dpi = 1080.0f / 2.5f;  // a 2.5-inch-wide screen
  engine::Device::Set(facts);
  GameInput::Initialize();
  EXPECT_NEAR(GameInput::sensitivity, 0.398f, 0.001f);
}

TEST_F(GameInputTest, ANewPressCarriesOnFromWhereTheLastOneWasLifted) {
  Down(540);
  Move(300);
  const float before = Last();
  Up(300);
  Down(900);
  Hold();
  EXPECT_NEAR(Last(), before, 1e-4f);
  EXPECT_EQ(presses, 2);
}

TEST_F(GameInputTest, TheOffsetDriftsBackOnlyWhileTheFingerMoves) {
  Down(740);  // offset 200 px from the centre
  ASSERT_FLOAT_EQ(GameInput::inputOffset, 200.0f);
  Hold();
  Hold();
  EXPECT_FLOAT_EQ(GameInput::inputOffset, 200.0f) << "a still finger keeps its offset";
  // 1080 px / 10 * 2 = 216 px per second of smoothed frame time.
  Move(741);
  EXPECT_NEAR(GameInput::inputOffset, 200.0f - 216.0f * kDt, 1e-3f);
  float x = 741;
  for (int i = 0; i < 30; ++i) {
    Move(x += 1);
    EXPECT_GE(GameInput::inputOffset, 0.0f) << "the drift never swings past the absolute position";
  }
  EXPECT_FLOAT_EQ(GameInput::inputOffset, 0.0f);
}

TEST_F(GameInputTest, TheHoldMeasureFillsOverATimeAndIsKeptAfterTheLift) {
  Down(540);
  Hold();
  Hold();  // 0.1 s
  EXPECT_NEAR(GameInput::HoldPercent, 0.5f, 1e-5f);
  Hold();
  Hold();  // 0.2 s
  EXPECT_FLOAT_EQ(GameInput::HoldPercent, 1.0f);
  EXPECT_FLOAT_EQ(GameInput::HoldPercentSmart, 1.0f);
  Hold();
  EXPECT_FLOAT_EQ(GameInput::HoldPercent, 1.0f);
  Up(540);
  EXPECT_FLOAT_EQ(GameInput::HoldPercent, 0.0f);
  EXPECT_FLOAT_EQ(GameInput::HoldPercentSmart, 1.0f);
}

TEST_F(GameInputTest, PausedOrBlockedInputReportsNothing) {
  GameInput::OnPause(true);
  Down(540);
  Hold();
  EXPECT_EQ(presses, 0);
  EXPECT_TRUE(targets.empty());
  GameInput::OnPause(false);
  pointerBlocked = true;
  Up(540);
  Down(540);
  Hold();
  EXPECT_EQ(presses, 0);
  EXPECT_TRUE(targets.empty());
}

TEST_F(GameInputTest, AHoldThroughAPauseResumesAtTheFingersAbsolutePosition) {
  Down(740);
  Hold();
  GameInput::OnPause(true);
  Hold();
  GameInput::OnPause(false);
  Move(270);
  EXPECT_NEAR(Last(), 0.875f, 1e-4f);
  EXPECT_EQ(presses, 1);
}

TEST_F(GameInputTest, WhileTheBallIsCarriedTheFingerIsIgnoredAndReanchoredToTheBall) {
  Down(540);
  Move(600);
  const int pressesBefore = presses;
  const size_t targetsBefore = targets.size();
  GameInput::ChangeMouseXPos(true);
  ballX = 4.5f;
  Move(100);
  Up(100);
  Down(900);
  EXPECT_EQ(presses, pressesBefore);
  EXPECT_EQ(targets.size(), targetsBefore);
  // The last pressed x now maps to the ball.
  EXPECT_NEAR(GameInput::TrackXForPressedX(GameInput::m_pressedPosition - GameInput::inputOffset), 4.5f, 1e-4f);
}

TEST_F(GameInputTest, ThePressTableMovesBetweenStates) {
  using S = GameInput::InputState;
  using P = engine::TouchPhase;
  struct Case {
    S from;
    P phase;
    S to;
  } cases[] = {
      {S::None, P::Began, S::FirstPress},        {S::Holding, P::Began, S::FirstPress},
      {S::None, P::Moved, S::None},              {S::FirstPress, P::Stationary, S::Holding},
      {S::Depressing, P::Moved, S::FirstPress},  {S::Depressed, P::Stationary, S::FirstPress},
      {S::None, P::Ended, S::None},              {S::Holding, P::Ended, S::Depressing},
      {S::Depressed, P::Ended, S::Depressing},   {S::Depressing, P::Cancelled, S::Holding},
      {S::Depressed, P::Cancelled, S::Depressed}, {S::None, P::Cancelled, S::None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GameInput::NextState(c.from, c.phase), c.to)
        << static_cast<int>(c.from) << " " << engine::TouchPhaseName(c.phase);
  }
}

TEST_F(GameInputTest, KeysMoveOneColumnAtATimeWithinTheTrack) {
  ballX = 2.5f;
  Step({InputEvent::KeyDown(KeyCode::Space)});
  EXPECT_EQ(presses, 1);
  EXPECT_TRUE(targets.empty()) << "Space only presses";
  std::vector<float> seen;
  for (KeyCode k : {KeyCode::Left, KeyCode::Left, KeyCode::Left, KeyCode::Right}) {
    Step({InputEvent::KeyUp(k), InputEvent::KeyDown(k)});
    seen.push_back(Last());
  }
  EXPECT_EQ(seen, (std::vector<float>{1.5f, 0.5f, 0.5f, 1.5f}));
  EXPECT_EQ(presses, 5);
}

TEST_F(GameInputTest, KeysAreMirroredUnderReversedSteering) {
  GameInput::m_IsReverse = true;
  ballX = 4.2f;
  Step({InputEvent::KeyDown(KeyCode::Right)});
  EXPECT_FLOAT_EQ(Last(), 3.5f);
}

TEST_F(GameInputTest, AfterAKeyMoveTheNextTouchStartsFromTheBall) {
  Down(540);
  Up(540);
  Step({InputEvent::KeyDown(KeyCode::Right)});
  ballX = 3.5f;
  Down(100);
  Hold();
  EXPECT_NEAR(Last(), 3.5f, 1e-4f);
}

// The input wired to the run controller itself: a run revived in place starts a press that has no lift to
// carry on from (such as the first after a pause) from where the ball stands; any other run maps it to the
// centre.
TEST(GameInputOnTheRun, AfterAPauseARunRevivedInPlaceStartsTheNextPressFromTheBall) {
  engine::Input::Reset();
  engine::DeviceFacts facts = engine::DeviceFacts::Headless();
  facts.dpi = 0.0f;
  engine::Device::Set(facts);
  InputRun::Install(&RunSideForInput());
  GameManager::Record().gameStarted = true;  // a press only asks the HUD's buttons
  Ball::Position = engine::Vector3(4.0f, 30.0f, -0.5f);
  uint64_t frame = 0;
  struct Case {
    EArchivingType revive;
    float startsAt;
  } cases[] = {{EArchivingType::InSitu, 4.0f}, {EArchivingType::ArchivingPoint, 2.5f}, {EArchivingType::None, 2.5f}};
  for (const Case& c : cases) {
    GameManager::Record().archivingType = c.revive;
    GameInput::Initialize();
    // A press and its lift, then a pause that forgets the lift.
    for (const InputEvent& e : {InputEvent::TouchDown(0, {500, 500}), InputEvent::TouchUp(0, {500, 500})}) {
      engine::Input::Inject(e);
      engine::Input::BeginFrame(++frame, nullptr);
      GameInput::UpdateInputs();
    }
    GameInput::OnPause(true);
    GameInput::OnPause(false);
    engine::Input::Inject(InputEvent::TouchDown(0, {100, 500}));
    engine::Input::BeginFrame(++frame, nullptr);
    GameInput::UpdateInputs();
    EXPECT_NEAR(GameInput::TrackXForPressedX(GameInput::m_pressedPosition - GameInput::inputOffset), c.startsAt, 1e-4f)
        << "revive kind " << static_cast<int>(c.revive);
    engine::Input::Inject(InputEvent::TouchUp(0, {100, 500}));
    engine::Input::BeginFrame(++frame, nullptr);
    GameInput::UpdateInputs();
  }
  GameManager::Record().archivingType = EArchivingType::None;
  GameManager::Record().gameStarted = false;
  Ball::Position = engine::Vector3(0.0f);
  InputRun::Reset();
  engine::Input::Reset();
  engine::Device::Reset();
}

}  // namespace

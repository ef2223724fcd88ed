// Touch phases across frames, keys and mouse, scripts and injected input.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <fstream>

#include "engine/input/scripted_input.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

using engine::Input;
using engine::InputEvent;
using engine::TouchPhase;

namespace {

// Feeds touches, keys and mouse events to the engine and checks what a game reads from Input after
// each frame. Events come by three routes: injected one by one, from a parsed script set as the
// frame loop's source, or from a hook called each frame. Whichever the route, they show in Input
// once Frame() has run, so the tests feed, run a frame and then read. Phases and key edges hold
// for a single frame, and a check placed after one more Frame() would see the next state.
class InputTest : public engine_test::EngineTest {
 protected:
  // Runs one frame with the given events injected and returns the phases of all touches.
  std::vector<TouchPhase> FrameWith(std::vector<InputEvent> events) {
    for (const auto& e : events) Input::Inject(e);
    Frame();
    std::vector<TouchPhase> out;
    for (const auto& t : Input::Touches()) out.push_back(t.phase);
    return out;
  }
};

TEST_F(InputTest, TouchPhasesAcrossFrames) {
  using P = std::vector<TouchPhase>;
  EXPECT_EQ(FrameWith({InputEvent::TouchDown(7, {100, 200})}), P{TouchPhase::Began});
  // The argument is a place in the touch list, not a finger: finger 7 sits at index 0.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
  EXPECT_EQ(FrameWith({}), P{TouchPhase::Stationary});
  EXPECT_EQ(FrameWith({InputEvent::TouchMove(7, {110, 205})}), P{TouchPhase::Moved});
  // The move from (100, 200) to (110, 205) gives (10, 5).
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, engine::Vector2(10, 5));
  // The extra parentheses keep the comma between the braces from splitting the macro's argument in
  // two.
  EXPECT_EQ(FrameWith({InputEvent::TouchDown(3, {1, 1})}), (P{TouchPhase::Stationary, TouchPhase::Began}));
  EXPECT_EQ(Input::FirstTouch()->fingerId, 7) << "the first touch is the oldest";
  // Lifted and cancelled touches stay listed for this one frame, so the game can see how they
  // ended; the empty frame below drops them.
  EXPECT_EQ(FrameWith({InputEvent::TouchUp(7, {120, 205}), InputEvent::TouchCancel(3)}),
            (P{TouchPhase::Ended, TouchPhase::Cancelled}));
  EXPECT_EQ(Input::GetTouch(0).position, engine::Vector2(120, 205));
  EXPECT_EQ(FrameWith({}), P{});
  EXPECT_EQ(Input::FirstTouch(), nullptr);
}

TEST_F(InputTest, TapWithinOneFrameShowsBeganThenEnded) {
  using P = std::vector<TouchPhase>;
  // The up is held back a frame when it arrives together with its down. Otherwise a game that
  // looks once per frame would miss the press.
  EXPECT_EQ(FrameWith({InputEvent::TouchDown(1, {5, 5}), InputEvent::TouchUp(1, {6, 5})}), P{TouchPhase::Began});
  EXPECT_EQ(FrameWith({}), P{TouchPhase::Ended});
  EXPECT_EQ(FrameWith({}), P{});
}

TEST_F(InputTest, OutOfRangeTouchIsLoggedAndDefault) {
  testing_support::LogCapture log;
  Frame();
  // With no touch at all, a bad index gives a default touch and a log line instead of a failure.
  EXPECT_EQ(Input::GetTouch(2).fingerId, 0);
  EXPECT_TRUE(log.Contains("touch index 2 out of range"));
}

TEST_F(InputTest, KeysAndMouseReportEdgesForOneFrame) {
  FrameWith({InputEvent::KeyDown(engine::KeyCode::Back), InputEvent::MouseDown(0, {30, 40})});
  EXPECT_TRUE(Input::BackKeyDown());
  EXPECT_TRUE(Input::GetKey(engine::KeyCode::Back));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // The button event carries a position, which becomes the mouse's without a separate move.
  EXPECT_EQ(Input::MousePosition(), engine::Vector2(30, 40));
  // A frame without events clears the "down" edges, while the held states stay until the matching
  // up.
  FrameWith({});
  EXPECT_FALSE(Input::BackKeyDown());
  EXPECT_TRUE(Input::GetKey(engine::KeyCode::Back));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  FrameWith({InputEvent::KeyUp(engine::KeyCode::Back), InputEvent::MouseUp(0, {31, 41})});
  EXPECT_TRUE(Input::GetKeyUp(engine::KeyCode::Back));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButton(7));
}

TEST_F(InputTest, ScriptDrivesFramesAndReportsBadLines) {
  std::vector<std::string> errors;
  auto script = engine::ScriptedInput::Parse(
      "# a slide to the right\n"
      "2 down 0 540 300\n"
      "3 move 0 600 300\n"
      "\n"
      "4 up 0\n"
      "4 back\n"
      "x down 0 1 1\n"
      "5 down 0\n"
      "5 fly 1\n"
      "6 mouse 10 20\n"
      "6 mousedown 1\n"
      "7 key space down\n"
      "9 quit\n",
      &errors);
  EXPECT_THAT(errors, testing::ElementsAre(testing::StartsWith("line 7:"), testing::StartsWith("line 8:"),
                                           testing::HasSubstr("unknown event \"fly\"")));
  EXPECT_EQ(script.QuitFrame(), 9u);
  Loop().SetInputSource(&script);
  struct Expect {
    int touches;
    bool back;
  };
  // Entry 0 is frame 1. The touch of frames 2 to 4 includes the frame of its lift, and the back
  // key's edge shows in frame 4 alone.
  const Expect perFrame[] = {{0, false}, {1, false}, {1, false}, {1, true}, {0, false}, {0, false}, {0, false}};
  for (int f = 0; f < 7; ++f) {
    Frame();
    EXPECT_EQ(Input::TouchCount(), perFrame[f].touches) << "frame " << f + 1;
    EXPECT_EQ(Input::BackKeyDown(), perFrame[f].back) << "frame " << f + 1;
    if (f + 1 == 3) {
      EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    }
    if (f + 1 == 4) {
      EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
      EXPECT_EQ(Input::GetTouch(0).position, engine::Vector2(600, 300)) << "lifted where it last was";
    }
    if (f + 1 == 5) {
      // One "back" line is a whole key press: down in frame 4, up by itself in frame 5.
      EXPECT_TRUE(Input::GetKeyUp(engine::KeyCode::Back));
    }
    if (f + 1 == 6) {
      EXPECT_TRUE(Input::GetMouseButtonDown(1));
      // "mousedown" names no position, so the button goes down where the "mouse" line before it
      // left the pointer.
      EXPECT_EQ(Input::MousePosition(), engine::Vector2(10, 20));
    }
  }
  // Still frame 7, the last one the loop ran, in which the space key goes down.
  EXPECT_TRUE(Input::GetKeyDown(engine::KeyCode::Space));
  EXPECT_FALSE(script.QuitRequested());
  // Frames 8 and 9; the script's quit is due in frame 9.
  Frames(2);
  EXPECT_TRUE(script.QuitRequested());
}

TEST_F(InputTest, TapAndSlideExpandIntoFrames) {
  std::vector<std::string> errors;
  // A tap is a down and, one frame later, an up. A slide of N steps takes its down, N moves and an
  // up: from frame 4 with N = 2 it ends in frame 7. The slide of 0 steps is refused.
  auto script = engine::ScriptedInput::Parse("1 tap 0 10 20\n4 slide 1 100 0 200 50 2\n9 slide 1 0 0 1 1 0\n", &errors);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("line 3:"), std::string::npos);
  Loop().SetInputSource(&script);
  std::vector<std::string> seen;
  for (int f = 1; f <= 8; ++f) {
    Frame();
    std::string s = std::to_string(f) + ":";
    for (const auto& t : Input::Touches()) {
      s += std::string(engine::TouchPhaseName(t.phase)) + "(" + std::to_string(int(t.position.x)) + "," +
           std::to_string(int(t.position.y)) + ")";
    }
    seen.push_back(s);
  }
  // The first of two steps from (100, 0) to (200, 50) lands halfway, at (150, 25).
  EXPECT_EQ(seen, (std::vector<std::string>{"1:Began(10,20)", "2:Ended(10,20)", "3:", "4:Began(100,0)",
                                            "5:Moved(150,25)", "6:Moved(200,50)", "7:Ended(200,50)", "8:"}));
}

TEST_F(InputTest, MissingScriptFileIsAnErrorAndAnEmptyScript) {
  testing_support::LogCapture log;
  std::vector<std::string> errors;
  auto script = engine::ScriptedInput::Load("/nonexistent/input.txt", &errors);
  // A file that cannot be read still yields a usable script, one with no events.
  EXPECT_EQ(script.EventCount(), 0u);
  // The caller that collects the errors reports them; the loader does not log them a second time.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "cannot read input script \"/nonexistent/input.txt\"");
  EXPECT_FALSE(log.Contains("cannot read input script"));
  // Without a list to collect them, the loader logs the error itself.
  engine::ScriptedInput::Load("/nonexistent/input.txt", nullptr);
  EXPECT_TRUE(log.Contains("cannot read input script \"/nonexistent/input.txt\""));
}

TEST_F(InputTest, FrameHookReactsToWhatItSees) {
  // An automatic player: presses whenever no finger is down, lifts the next frame. The hook sees the
  // state of the previous frame.
  Input::SetFrameHook([](uint64_t frame, std::vector<InputEvent>& out) {
    // The count is tested first, as asking for touch 0 when there is none logs an error. An ended
    // touch is still listed in the frame after its lift, so it counts as no finger down and the
    // next press follows at once.
    if (Input::TouchCount() == 0 || Input::GetTouch(0).phase == TouchPhase::Ended) {
      out.push_back(InputEvent::TouchDown(0, {float(frame), 0}));
    } else if (Input::GetTouch(0).phase == TouchPhase::Began) {
      out.push_back(InputEvent::TouchUp(0, {float(frame), 0}));
    }
  });
  std::vector<TouchPhase> seen;
  for (int i = 0; i < 6; ++i) {
    Frame();
    // Stationary marks a frame without touches. The expected list has none, so a missing touch
    // fails the comparison.
    seen.push_back(Input::TouchCount() ? Input::GetTouch(0).phase : TouchPhase::Stationary);
  }
  EXPECT_EQ(seen, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended,
                                           TouchPhase::Began, TouchPhase::Ended}));
}

}  // namespace

// The input recorder: every kind of event written as a script line that reads back to the same event in the
// same frame, and a run recorded through the frame loop replays to the same input.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/input/input_recorder.h"
#include "engine/input/scripted_input.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"

using engine::Input;
using engine::InputEvent;
using engine::InputRecorder;
using engine::KeyCode;
using engine::ScriptedInput;

namespace {

bool Same(const InputEvent& a, const InputEvent& b) {
  if (a.type != b.type) return false;
  using T = InputEvent::Type;
  switch (a.type) {
    case T::TouchDown: case T::TouchMove: case T::TouchUp: return a.id == b.id && a.position == b.position;
    case T::TouchCancel: return a.id == b.id;
    case T::KeyDown: case T::KeyUp: return a.key == b.key;
    case T::MouseMove: return a.position == b.position;
    case T::MouseDown: case T::MouseUp: return a.id == b.id;
    default: return true;
  }
}

// What a script delivers in each of its frames.
std::map<uint64_t, std::vector<InputEvent>> Replay(const std::string& text, uint64_t frames,
                                                  std::vector<std::string>* errors) {
  ScriptedInput script = ScriptedInput::Parse(text, errors);
  std::map<uint64_t, std::vector<InputEvent>> out;
  for (uint64_t f = 1; f <= frames; ++f) {
    std::vector<InputEvent> events;
    script.Collect(f, events);
    if (!events.empty()) out[f] = events;
  }
  return out;
}

TEST(InputRecorderLines, EveryEventReadsBackToItself) {
  InputEvent mouseAtItsOwnPlace = InputEvent::MouseDown(2, {15.25f, 300.0f});
  InputEvent mouseUpAtMouse = InputEvent::MouseUp(1, {0, 0});
  mouseUpAtMouse.atMouse = true;
  const std::map<uint64_t, std::vector<InputEvent>> recorded = {
      {1, {InputEvent::TouchDown(0, {540.0f, 300.0f}), InputEvent::TouchDown(3, {0.1f, 1279.9f})}},
      {2, {InputEvent::TouchMove(0, {541.3333f, 299.5f}), InputEvent::KeyDown(KeyCode::Back)}},
      {3, {InputEvent::TouchUp(0, {600.0f, 310.0f}), InputEvent::TouchCancel(3), InputEvent::KeyUp(KeyCode::Back)}},
      {4, {InputEvent::KeyDown(KeyCode::Space), InputEvent::KeyDown(KeyCode::Return), InputEvent::KeyUp(KeyCode::Left),
           InputEvent::KeyDown(KeyCode::Right), InputEvent::KeyUp(KeyCode::Up), InputEvent::KeyDown(KeyCode::Down)}},
      {5, {InputEvent::MouseMove({-3.0f, 1e-3f}), mouseAtItsOwnPlace, mouseUpAtMouse}},
      {7, {InputEvent::Application(InputEvent::Type::AppPause), InputEvent::Application(InputEvent::Type::AppResume),
           InputEvent::Application(InputEvent::Type::AppFocusLost),
           InputEvent::Application(InputEvent::Type::AppFocusGained)}},
      {100000, {InputEvent::TouchDown(9, {1.0f / 3.0f, 2.0f / 3.0f})}},
  };
  InputRecorder recorder;
  for (const auto& [frame, events] : recorded) recorder.Record(frame, events);
  recorder.Quit(100000);
  std::vector<std::string> errors;
  const auto replayed = Replay(recorder.Text(), 100000, &errors);
  EXPECT_TRUE(errors.empty()) << recorder.Text();

  // The mouse button with its own position comes back as a move there and the button at the mouse.
  std::map<uint64_t, std::vector<InputEvent>> expected = recorded;
  InputEvent moveThere = InputEvent::MouseMove(mouseAtItsOwnPlace.position);
  expected[5] = {InputEvent::MouseMove({-3.0f, 1e-3f}), moveThere, mouseAtItsOwnPlace, mouseUpAtMouse};
  ASSERT_EQ(replayed.size(), expected.size()) << recorder.Text();
  for (const auto& [frame, events] : expected) {
    ASSERT_TRUE(replayed.count(frame)) << "frame " << frame;
    const auto& back = replayed.at(frame);
    ASSERT_EQ(back.size(), events.size()) << "frame " << frame << "\n" << recorder.Text();
    for (size_t i = 0; i < events.size(); ++i) {
      EXPECT_TRUE(Same(back[i], events[i])) << "frame " << frame << " event " << i << "\n" << recorder.Text();
    }
  }
  EXPECT_EQ(ScriptedInput::Parse(recorder.Text()).QuitFrame(), 100000u);
}

class InputRecorderTest : public engine_test::EngineTest {};

// An automatic player steering by injected touches, recorded; the recording replayed as the frame loop's
// source gives the same touches in the same frames, and recording the replay gives the same script.
TEST_F(InputRecorderTest, ARecordedRunReplaysToTheSameInput) {
  auto player = [](uint64_t frame, std::vector<InputEvent>& out) {
    if (frame % 7 == 1) out.push_back(InputEvent::TouchDown(0, {100.0f + static_cast<float>(frame), 640.0f}));
    if (frame % 7 == 3) out.push_back(InputEvent::TouchMove(0, {200.5f + static_cast<float>(frame), 640.0f}));
    if (frame % 7 == 5) out.push_back(InputEvent::TouchUp(0, {300.25f, 640.0f}));
  };
  InputRecorder first;
  first.heading = "a test run";
  first.Attach();
  EXPECT_TRUE(first.Attached());
  Input::SetFrameHook(player);
  Input::Inject(InputEvent::KeyDown(KeyCode::Back));  // injected input is recorded too
  std::vector<std::vector<engine::Touch>> live;
  for (int i = 0; i < 30; ++i) {
    Frame();
    live.push_back(Input::Touches());
  }
  first.Detach();
  EXPECT_FALSE(first.Attached());
  Input::SetFrameHook({});
  Frame();  // nothing more is recorded
  EXPECT_EQ(first.Text().rfind("# a test run\n", 0), 0u);
  EXPECT_EQ(first.LineCount(), 14u) << first.Text();  // the key, five downs, four moves and four ups

  // Replay in a fresh frame loop.
  TearDown();
  SetUp();
  std::vector<std::string> errors;
  ScriptedInput script = ScriptedInput::Parse(first.Text(), &errors);
  EXPECT_TRUE(errors.empty());
  Loop().SetInputSource(&script);
  InputRecorder second;
  second.heading = "a test run";
  second.Attach();
  for (int i = 0; i < 30; ++i) {
    Frame();
    const auto& touches = Input::Touches();
    ASSERT_EQ(touches.size(), live[static_cast<size_t>(i)].size()) << "frame " << i + 1;
    for (size_t t = 0; t < touches.size(); ++t) {
      EXPECT_EQ(touches[t].position, live[static_cast<size_t>(i)][t].position) << "frame " << i + 1;
      EXPECT_EQ(touches[t].phase, live[static_cast<size_t>(i)][t].phase) << "frame " << i + 1;
    }
  }
  Loop().SetInputSource(nullptr);
  EXPECT_EQ(second.Text(), first.Text());
}

TEST_F(InputRecorderTest, ASecondRecorderTakesOverAndSavesToAFile) {
  InputRecorder a;
  InputRecorder b;
  a.Attach();
  b.Attach();
  EXPECT_FALSE(a.Attached());
  EXPECT_TRUE(b.Attached());
  a.Detach();  // the one that was replaced leaves the other recording
  Input::Inject(InputEvent::TouchDown(1, {5.0f, 6.0f}));
  Frame();
  EXPECT_EQ(a.LineCount(), 0u);
  EXPECT_EQ(b.Text(), "1 down 1 5 6\n");

  testing_support::TempFolder folder;
  const std::string path = (folder.Path() / "trace.txt").string();
  ASSERT_TRUE(b.Save(path));
  EXPECT_EQ(ScriptedInput::Load(path).EventCount(), 1u);
  EXPECT_FALSE(b.Save((folder.Path() / "missing" / "trace.txt").string()));
}

}  // namespace

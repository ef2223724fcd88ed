/*
 * Parses a text script into events grouped by frame number and plays them back as an input source.
 * Parse splits the text into lines and words, checks each line and expands shorthands such as tap
 * and slide into plain events over several frames. Load does the same for a file. During the run,
 * Collect hands out the list stored for the requested frame and notes when the quit frame is
 * reached.
 */
#include "engine/input/scripted_input.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <fmt/format.h>

#include "engine/log.h"

namespace engine {

namespace {
// The words are views into the line, valid only while the script text lives. Counting '\r' as a
// blank lets files with CRLF line ends parse the same way.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
    if (j > i) out.push_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

template <class T>
bool Number(std::string_view w, T& out) {
  auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
  // The whole word must be consumed, so "12x" is refused rather than read as 12.
  return ec == std::errc() && p == w.data() + w.size();
}
}  // namespace

// A bad line is reported and skipped, and the rest of the script still loads.
ScriptedInput ScriptedInput::Parse(std::string_view text, std::vector<std::string>* errors) {
  ScriptedInput script;
  // The latest position given for each finger, for an "up" without coordinates. It follows the
  // order of the lines in the text, not their frame numbers.
  std::map<int, Vector2> last;
  int lineNo = 0;
  size_t pos = 0;
  auto fail = [&](const std::string& why) {
    const std::string msg = "line " + std::to_string(lineNo) + ": " + why;
    // A caller that takes the errors (the launcher) reports each itself, once; otherwise they go to the log.
    if (errors) {
      errors->push_back(msg);
    } else {
      LogWarning(fmt::format("Input script: {0}", msg));
    }
  };
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    // Blank and comment lines count too, so the number in a message matches the one in an editor.
    ++lineNo;
    auto w = Words(line);
    if (w.empty() || w[0].front() == '#') continue;
    uint64_t frame = 0;
    // Frame 0 is refused because frames count from 1 and m_quitFrame uses 0 for no quit.
    if (!Number(w[0], frame) || frame == 0) {
      fail("a line starts with a frame number of 1 or more");
      continue;
    }
    if (w.size() < 2) {
      fail("no event after the frame number");
      continue;
    }
    const std::string_view ev = w[1];
    auto& list = script.m_events[frame];
    int id = 0;
    float x = 0, y = 0;
    if (ev == "down" || ev == "move") {
      if (w.size() != 5 || !Number(w[2], id) || !Number(w[3], x) || !Number(w[4], y)) {
        fail(fmt::format("{0} wants a finger and x y", ev));
        continue;
      }
      last[id] = Vector2(x, y);
      list.push_back(ev == "down" ? InputEvent::TouchDown(id, {x, y}) : InputEvent::TouchMove(id, {x, y}));
    } else if (ev == "up") {
      if ((w.size() != 3 && w.size() != 5) || !Number(w[2], id) ||
          (w.size() == 5 && (!Number(w[3], x) || !Number(w[4], y)))) {
        fail("up wants a finger and optionally x y");
        continue;
      }
      // After "5 move 1 300 400", the line "6 up 1" lifts finger 1 at 300, 400.
      Vector2 p = w.size() == 5 ? Vector2(x, y) : last[id];
      list.push_back(InputEvent::TouchUp(id, p));
    } else if (ev == "tap") {
      if (w.size() != 5 || !Number(w[2], id) || !Number(w[3], x) || !Number(w[4], y)) {
        fail("tap wants a finger and x y");
        continue;
      }
      last[id] = Vector2(x, y);
      list.push_back(InputEvent::TouchDown(id, {x, y}));
      // The up goes into the next frame, so the touch shows Began in one frame and Ended in the
      // following one.
      script.m_events[frame + 1].push_back(InputEvent::TouchUp(id, {x, y}));
    } else if (ev == "slide") {
      float x1 = 0, y1 = 0;
      int steps = 0;
      // The checks run left to right, so the range of steps is tested only once it has been read
      // as a number.
      if (w.size() != 8 || !Number(w[2], id) || !Number(w[3], x) || !Number(w[4], y) || !Number(w[5], x1) ||
          !Number(w[6], y1) || !Number(w[7], steps) || steps < 1 || steps > 100000) {
        fail("slide wants a finger, x0 y0 x1 y1 and a number of frames from 1");
        continue;
      }
      list.push_back(InputEvent::TouchDown(id, {x, y}));
      // "10 slide 0 100 200 300 200 4" goes down at x 100 in frame 10, moves to 150, 200, 250 and
      // 300 in frames 11 to 14 and lifts in frame 15. The last step has t = 1, and the separate
      // frame for the up lets that move show as Moved.
      for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        script.m_events[frame + i].push_back(InputEvent::TouchMove(id, {x + (x1 - x) * t, y + (y1 - y) * t}));
      }
      script.m_events[frame + steps + 1].push_back(InputEvent::TouchUp(id, {x1, y1}));
      last[id] = Vector2(x1, y1);
    } else if (ev == "cancel") {
      if (w.size() != 3 || !Number(w[2], id)) {
        fail("cancel wants a finger");
        continue;
      }
      list.push_back(InputEvent::TouchCancel(id));
    } else if (ev == "key") {
      KeyCode key;
      // key has no value until KeyCodeFromName succeeds; a failure leaves through continue before
      // it is used.
      if (w.size() != 4 || !KeyCodeFromName(w[2], key) || (w[3] != "down" && w[3] != "up")) {
        fail("key wants a key name and down or up");
        continue;
      }
      list.push_back(w[3] == "down" ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
    } else if (ev == "back") {
      if (w.size() != 2) {
        fail("back takes nothing more");
        continue;
      }
      list.push_back(InputEvent::KeyDown(KeyCode::Back));
      // Released a frame later, so GetKey reports the back key as held for one frame.
      script.m_events[frame + 1].push_back(InputEvent::KeyUp(KeyCode::Back));
    } else if (ev == "mouse") {
      if (w.size() != 4 || !Number(w[2], x) || !Number(w[3], y)) {
        fail("mouse wants x y");
        continue;
      }
      list.push_back(InputEvent::MouseMove({x, y}));
    } else if (ev == "mousedown" || ev == "mouseup") {
      if (w.size() != 3 || !Number(w[2], id) || id < 0 || id > 2) {
        fail(fmt::format("{0} wants a button 0, 1 or 2", ev));
        continue;
      }
      // The 0, 0 is a filler that atMouse makes Input ignore; the button acts where earlier mouse
      // events left the pointer.
      InputEvent e = ev == "mousedown" ? InputEvent::MouseDown(id, {0, 0}) : InputEvent::MouseUp(id, {0, 0});
      e.atMouse = true;
      list.push_back(e);
    } else if (ev == "pause" || ev == "resume" || ev == "blur" || ev == "focus") {
      if (w.size() != 2) {
        fail(fmt::format("{0} takes nothing more", ev));
        continue;
      }
      using T = InputEvent::Type;
      const T t = ev == "pause" ? T::AppPause : ev == "resume" ? T::AppResume : ev == "blur" ? T::AppFocusLost : T::AppFocusGained;
      list.push_back(InputEvent::Application(t));
    } else if (ev == "quit") {
      // The earliest quit wins whatever the line order: 50 followed by 30 gives 30.
      if (script.m_quitFrame == 0 || frame < script.m_quitFrame) script.m_quitFrame = frame;
    } else {
      fail(fmt::format("unknown event \"{0}\"", ev));
    }
    // A quit or an unknown event adds nothing, so the list that the lookup above created for this
    // frame may still be empty and is dropped.
    if (list.empty()) script.m_events.erase(frame);
  }
  return script;
}

// An unreadable file gives an empty script and one message, so a caller that must tell it from an
// empty file needs to look at the errors.
ScriptedInput ScriptedInput::Load(const std::string& path, std::vector<std::string>* errors) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    const std::string msg = "cannot read input script \"" + path + "\"";
    if (errors) {
      errors->push_back(msg);
    } else {
      LogError(fmt::format("Input script: {0}", msg));
    }
    return ScriptedInput();
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), errors);
}

void ScriptedInput::Collect(uint64_t frame, std::vector<InputEvent>& out) {
  auto it = m_events.find(frame);
  if (it != m_events.end()) {
    // The events are copied, not taken out, so asking for the same frame again gives them again.
    out.insert(out.end(), it->second.begin(), it->second.end());
  }
  // Events of the quit frame itself are still delivered. Comparing with >= sets the flag even if
  // that exact frame number was never asked for.
  if (m_quitFrame != 0 && frame >= m_quitFrame) m_quit = true;
}

// Counts events after expansion: a tap is 2, a slide of 4 steps is 6 and a quit is none.
size_t ScriptedInput::EventCount() const {
  size_t n = 0;
  for (const auto& [frame, list] : m_events) n += list.size();
  return n;
}

}  // namespace engine

/*
 * Turns input events into script text as they are delivered. Attach installs a callback in Input,
 * BeginFrame then passes each frame's events to Record, and Lines formats them into m_lines. Text
 * joins those under the heading, and Save writes the result to a file.
 */
#include "engine/input/input_recorder.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <fmt/format.h>

#include "engine/log.h"

namespace engine {

namespace {

std::string Number(float value) {
  char buffer[32];
  // to_chars ignores the locale and writes no terminating zero, so the string is built from the
  // range up to end.
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string At(Vector2 p) { return Number(p.x) + " " + Number(p.y); }

std::string KeyName(KeyCode key) {
  std::string name = KeyCodeName(key);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

}  // namespace

// The callback held by Input captures this recorder's address and must be gone before the object
// is.
InputRecorder::~InputRecorder() { Detach(); }

std::string InputRecorder::Lines(uint64_t frame, const InputEvent& e) {
  using T = InputEvent::Type;
  const std::string f = std::to_string(frame) + " ";
  const std::string id = std::to_string(e.id);
  switch (e.type) {
    case T::TouchDown: return f + "down " + id + " " + At(e.position);
    case T::TouchMove: return f + "move " + id + " " + At(e.position);
    case T::TouchUp: return f + "up " + id + " " + At(e.position);
    case T::TouchCancel: return f + "cancel " + id;
    case T::KeyDown: return f + "key " + KeyName(e.key) + " down";
    case T::KeyUp: return f + "key " + KeyName(e.key) + " up";
    case T::MouseMove: return f + "mouse " + At(e.position);
    case T::MouseDown:
    case T::MouseUp: {
      const std::string button = f + (e.type == T::MouseDown ? "mousedown " : "mouseup ") + id;
      // The script's button lines carry no position, so the mouse line has to come first: button 0
      // pressed at 540, 960 in frame 12 gives "12 mouse 540 960", then "12 mousedown 0".
      return e.atMouse ? button : f + "mouse " + At(e.position) + "\n" + button;
    }
    case T::AppPause: return f + "pause";
    case T::AppResume: return f + "resume";
    case T::AppFocusLost: return f + "blur";
    case T::AppFocusGained: return f + "focus";
  }
  return f + "# an event of no known kind";
}

void InputRecorder::Record(uint64_t frame, const std::vector<InputEvent>& events) {
  for (const InputEvent& e : events) m_lines.push_back(Lines(frame, e));
}

void InputRecorder::Quit(uint64_t frame) { m_lines.push_back(std::to_string(frame) + " quit"); }

void InputRecorder::Attach() {
  // Marks the replaced recorder as detached, so its later Detach or destruction returns early and
  // leaves the new callback in place.
  if (s_attached && s_attached != this) s_attached->m_attached = false;
  Input::SetRecorder([this](uint64_t frame, const std::vector<InputEvent>& events) { Record(frame, events); });
  s_attached = this;
  m_attached = true;
}

void InputRecorder::Detach() {
  if (!m_attached) return;
  m_attached = false;
  if (s_attached != this) return;  // another recorder took over
  Input::SetRecorder({});
  s_attached = nullptr;
}

std::string InputRecorder::Text() const {
  std::string text;
  if (!heading.empty()) text += "# " + heading + "\n";
  for (const std::string& line : m_lines) text += line + "\n";
  return text;
}

bool InputRecorder::Save(const std::string& path) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  const std::string text = Text();
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  // A file that did not open leaves the stream failed and the write without effect, so this test
  // covers that case too.
  if (!out) {
    LogError(fmt::format("Input recorder: cannot write \"{0}\"", path));
    return false;
  }
  return true;
}

}  // namespace engine

#pragma once
// Records the input the frame loop delivers, frame by frame, as a script in the scripted-input format
// (engine/input/scripted_input.h), so a recorded run replays exactly: ScriptedInput::Parse of the text gives
// back every event in its frame and order.
//
// Events are written in the general form, one line each: "down", "move", "up" (always with its position),
// "cancel", "key <name> down|up", "mouse", "mousedown", "mouseup", "pause", "resume", "blur", "focus"; a
// mouse button event that carries its own position is written as a "mouse" line to that position followed by
// the button line. Positions are written in the shortest form that reads back to the same float.
//
// Attach() makes the recorder see every frame's events (the source's, the injected ones and the frame
// hook's, as Input::BeginFrame gathers them); Detach() stops it.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/input.h"

namespace engine {

class InputRecorder {
 public:
  InputRecorder() = default;
  ~InputRecorder();
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  // The script lines of one event in a frame (one line, or two for a mouse button with its own position).
  static std::string Lines(uint64_t frame, const InputEvent& event);

  // Appends the lines of a frame's events.
  void Record(uint64_t frame, const std::vector<InputEvent>& events);
  // Appends a "quit" line: the replay stops after that frame.
  void Quit(uint64_t frame);

  // Records every frame from now on, until Detach or destruction. One recorder at a time: attaching
  // another replaces it.
  void Attach();
  void Detach();
  bool Attached() const { return m_attached && s_attached == this; }

  // The script so far, and its event lines (without the heading comment).
  std::string Text() const;
  size_t LineCount() const { return m_lines.size(); }
  void Clear() { m_lines.clear(); }
  // Writes the script; false (and an error line) when the file cannot be written.
  bool Save(const std::string& path) const;

  // A comment line heading the script ("# ..."), for what was recorded.
  std::string heading;

 private:
  std::vector<std::string> m_lines;
  bool m_attached = false;
  static inline InputRecorder* s_attached = nullptr;
};

}  // namespace engine

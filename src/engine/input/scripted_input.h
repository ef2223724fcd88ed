#pragma once
// A scripted input source for headless runs: a text file of timed events.
//
// One event per line: the frame number (1 is the first frame) and the event. Blank lines and lines
// starting with '#' are ignored. Positions are pixels, origin bottom left, y up.
//
//   <frame> down <finger> <x> <y>      a finger goes down
//   <frame> move <finger> <x> <y>      it moves
//   <frame> up <finger> [<x> <y>]      it is lifted (at its last position when none is given)
//   <frame> cancel <finger>            the system takes it away
//   <frame> tap <finger> <x> <y>       down at this frame, up at the next
//   <frame> slide <finger> <x0> <y0> <x1> <y1> <frames>
//                                      down at (x0, y0), then one move per frame in equal steps reaching
//                                      (x1, y1) after <frames> frames (1 or more), up the frame after that
//   <frame> key <name> down|up         a key (back or escape, space, return, left, right, up, down)
//   <frame> back                       the back key goes down and, the frame after, up again
//   <frame> mouse <x> <y>              the mouse moves
//   <frame> mousedown <button>         a mouse button (0 left, 1 right, 2 middle) at the mouse position
//   <frame> mouseup <button>
//   <frame> pause | resume             the application goes to the background, or comes back
//   <frame> blur | focus               it loses or regains focus
//   <frame> quit                       the run ends after this frame
//
// Example: press in the middle at frame 10, slide right for two frames, lift at frame 13.
//   10 down 0 540 300
//   11 move 0 600 300
//   12 move 0 660 300
//   13 up 0
//
// Lines are applied in the order of their frame numbers, lines of the same frame in file order.
// A bad line is reported with its line number and skipped; the rest of the script still runs.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input.h"

namespace engine {

class ScriptedInput final : public InputSource {
 public:
  // Parses the script text; `errors` receives one line per bad line ("line 3: ...").
  static ScriptedInput Parse(std::string_view text, std::vector<std::string>* errors = nullptr);
  // Reads and parses a file; a missing file is an error and gives an empty script.
  static ScriptedInput Load(const std::string& path, std::vector<std::string>* errors = nullptr);

  void Collect(uint64_t frame, std::vector<InputEvent>& out) override;
  bool QuitRequested() const override { return m_quit; }

  // The frame of the quit line, 0 when there is none.
  uint64_t QuitFrame() const { return m_quitFrame; }
  size_t EventCount() const;

 private:
  std::map<uint64_t, std::vector<InputEvent>> m_events;
  std::map<int, Vector2> m_lastTouch;  // last position of each finger, for "up" without a position
  uint64_t m_quitFrame = 0;
  bool m_quit = false;
};

}  // namespace engine

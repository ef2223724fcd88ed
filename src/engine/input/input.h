#pragma once
// Touches, keys and mouse, as the frame loop collected them at the start of the current frame.
// Screen positions are in pixels of the logical screen (Device::ScreenWidth x ScreenHeight) with the
// origin at the bottom left and y up.
//
// Touch phases over frames: a touch is Began in the frame its finger goes down, Moved in frames in which
// it moved, Stationary in frames in which it stayed, and Ended (finger lifted) or Cancelled (taken away
// by the system) in its last frame; the frame after that it is gone. A touch that goes down and up
// within one frame shows Began in that frame and Ended in the next.
// Touches are listed oldest first: GetTouch(0), the "first" touch, is the one that has been down longest.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/types.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };
const char* TouchPhaseName(TouchPhase phase);

struct Touch {
  int fingerId = 0;
  Vector2 position{0, 0};
  Vector2 deltaPosition{0, 0};  // movement since the last frame
  TouchPhase phase = TouchPhase::Began;
};

// The keys the engine reports. Back is the phone's back key; on a desktop, Escape.
enum class KeyCode { Back, Space, Return, Left, Right, Up, Down, Count };
const char* KeyCodeName(KeyCode key);
bool KeyCodeFromName(std::string_view name, KeyCode& key);  // case-insensitive; "escape" is Back

// One raw event, as backends, scripts and tests deliver them.
struct InputEvent {
  enum class Type {
    TouchDown, TouchMove, TouchUp, TouchCancel, KeyDown, KeyUp, MouseMove, MouseDown, MouseUp,
    // The application going to the background and back, losing and regaining focus. The frame loop
    // turns them into OnApplicationPause and OnApplicationFocus before the frame's Start pass.
    AppPause, AppResume, AppFocusLost, AppFocusGained
  };
  Type type = Type::TouchDown;
  int id = 0;              // finger id, or mouse button (0 left, 1 right, 2 middle)
  Vector2 position{0, 0};  // touch and mouse events
  KeyCode key = KeyCode::Back;
  bool atMouse = false;    // mouse buttons: pressed where the mouse is, ignoring `position`

  static InputEvent TouchDown(int id, Vector2 p) { return {Type::TouchDown, id, p, KeyCode::Back}; }
  static InputEvent TouchMove(int id, Vector2 p) { return {Type::TouchMove, id, p, KeyCode::Back}; }
  static InputEvent TouchUp(int id, Vector2 p) { return {Type::TouchUp, id, p, KeyCode::Back}; }
  static InputEvent TouchCancel(int id) { return {Type::TouchCancel, id, {0, 0}, KeyCode::Back}; }
  static InputEvent KeyDown(KeyCode k) { return {Type::KeyDown, 0, {0, 0}, k}; }
  static InputEvent KeyUp(KeyCode k) { return {Type::KeyUp, 0, {0, 0}, k}; }
  static InputEvent MouseMove(Vector2 p) { return {Type::MouseMove, 0, p, KeyCode::Back}; }
  static InputEvent MouseDown(int button, Vector2 p) { return {Type::MouseDown, button, p, KeyCode::Back}; }
  static InputEvent MouseUp(int button, Vector2 p) { return {Type::MouseUp, button, p, KeyCode::Back}; }
  static InputEvent Application(Type t) { return {t, 0, {0, 0}, KeyCode::Back}; }
};

// Where a frame's events come from: the window backend, a script (engine/input/scripted_input.h), or code.
class InputSource {
 public:
  virtual ~InputSource() = default;
  // Appends the events of frame `frame` (1 for the first frame) to `out`.
  virtual void Collect(uint64_t frame, std::vector<InputEvent>& out) = 0;
  // True when the source asks the frame loop to stop (a script's "quit").
  virtual bool QuitRequested() const { return false; }
};

class Input {
 public:
  static int TouchCount() { return static_cast<int>(s_touches.size()); }
  // The touch at `index` (0 = first); out of range gives a default touch and an error line.
  static Touch GetTouch(int index);
  static const std::vector<Touch>& Touches() { return s_touches; }
  // The first touch, or null when no finger is down.
  static const Touch* FirstTouch() { return s_touches.empty() ? nullptr : &s_touches.front(); }

  static bool GetKey(KeyCode key);      // held
  static bool GetKeyDown(KeyCode key);  // went down this frame
  static bool GetKeyUp(KeyCode key);    // went up this frame
  static bool BackKeyDown() { return GetKeyDown(KeyCode::Back); }

  static Vector2 MousePosition() { return s_mousePosition; }
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);

  // Events queued from code are delivered at the start of the next frame, after the frame's source.
  static void Inject(const InputEvent& event) { s_injected.push_back(event); }
  // A callback run at the start of each frame, while the state still shows the previous frame, that may
  // add events for the new frame from what it sees of the game (automatic players, reactive tests).
  // Empty to remove it.
  using FrameHook = std::function<void(uint64_t frame, std::vector<InputEvent>& out)>;
  static void SetFrameHook(FrameHook hook) { s_hook = std::move(hook); }
  // A callback that sees every frame's events once they are gathered (the source's, the injected ones and
  // the hook's, in that order), before they are applied: the input recorder (engine/input/input_recorder.h).
  // Empty to remove it.
  using Recorder = std::function<void(uint64_t frame, const std::vector<InputEvent>& events)>;
  static void SetRecorder(Recorder recorder) { s_recorder = std::move(recorder); }

  // --- Frame loop side ---
  // Moves the state to the new frame: gathers the events of the source, the injected ones and the hook's,
  // in that order; drops touches that ended, ages phases; then applies the events.
  static void BeginFrame(uint64_t frame, InputSource* source);
  // Applies events directly (used by BeginFrame; tests may call it).
  static void Apply(const std::vector<InputEvent>& events);
  // The application events of this frame, in order (the frame loop takes them).
  static std::vector<InputEvent::Type> TakeApplicationEvents() { return std::move(s_appEvents); }
  // Clears all state, queued events, the hook and the recorder.
  static void Reset();

 private:
  static constexpr int kMouseButtons = 3;
  static inline std::vector<Touch> s_touches;
  static inline bool s_keys[static_cast<int>(KeyCode::Count)] = {};
  static inline bool s_keysDown[static_cast<int>(KeyCode::Count)] = {};
  static inline bool s_keysUp[static_cast<int>(KeyCode::Count)] = {};
  static inline Vector2 s_mousePosition{0, 0};
  static inline bool s_mouse[kMouseButtons] = {};
  static inline bool s_mouseDown[kMouseButtons] = {};
  static inline bool s_mouseUp[kMouseButtons] = {};
  static inline std::vector<InputEvent> s_injected;
  static inline FrameHook s_hook;
  static inline Recorder s_recorder;
  static inline std::vector<InputEvent::Type> s_appEvents;
};

}  // namespace engine

/*
 * Keeps the touch, key and mouse state of the current frame in static members and builds it from
 * raw events. BeginFrame gathers the events, ages what the last frame left and hands the list to
 * Apply, where touches begin, move and end and buttons change. Held state carries over between
 * frames, while the down and up flags last until BeginFrame clears them. Apply can also put an
 * event back into the injected queue, which the next BeginFrame then picks up.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <exception>
#include <cctype>
#include <string>
#include <fmt/format.h>

#include "engine/log.h"

namespace engine {

namespace {
// Indexed by KeyCode, so the order must match the enumeration. The assertion below compares only
// the sizes and would not notice two swapped names.
constexpr const char* kKeyNames[] = {"back", "space", "return", "left", "right", "up", "down"};
static_assert(sizeof(kKeyNames) / sizeof(kKeyNames[0]) == static_cast<size_t>(KeyCode::Count));
}  // namespace

const char* TouchPhaseName(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began:
      return "Began";
    case TouchPhase::Moved:
      return "Moved";
    case TouchPhase::Stationary:
      return "Stationary";
    case TouchPhase::Ended:
      return "Ended";
    case TouchPhase::Cancelled:
      return "Cancelled";
  }
  return "Began";
}

const char* KeyCodeName(KeyCode key) {
  // A negative value becomes a huge size_t, so one comparison refuses both ends of the range.
  const auto i = static_cast<size_t>(key);
  return i < static_cast<size_t>(KeyCode::Count) ? kKeyNames[i] : "unknown";
}

// "ESCAPE" is lowered to "escape", mapped to "back" and found at index 0, KeyCode::Back. For an
// unknown name, key keeps its old value.
bool KeyCodeFromName(std::string_view name, KeyCode& key) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower == "escape") lower = "back";
  if (lower == "enter") lower = "return";
  for (size_t i = 0; i < static_cast<size_t>(KeyCode::Count); ++i) {
    if (lower == kKeyNames[i]) {
      key = static_cast<KeyCode>(i);
      return true;
    }
  }
  return false;
}

Touch Input::GetTouch(int index) {
  if (index < 0 || index >= TouchCount()) {
    LogError(fmt::format("Input: touch index {0} out of range ({1} touches)", index, TouchCount()));
    // The default touch reads as finger 0 in phase Began, so check TouchCount first where that
    // could be taken for a real touch.
    return Touch{};
  }
  return s_touches[index];
}

bool Input::GetKey(KeyCode key) { return key < KeyCode::Count && s_keys[static_cast<int>(key)]; }
bool Input::GetKeyDown(KeyCode key) { return key < KeyCode::Count && s_keysDown[static_cast<int>(key)]; }
bool Input::GetKeyUp(KeyCode key) { return key < KeyCode::Count && s_keysUp[static_cast<int>(key)]; }

bool Input::GetMouseButton(int b) { return b >= 0 && b < kMouseButtons && s_mouse[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < kMouseButtons && s_mouseDown[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < kMouseButtons && s_mouseUp[b]; }

void Input::BeginFrame(uint64_t frame, InputSource* source) {
  std::vector<InputEvent> events;
  if (source) source->Collect(frame, events);
  events.insert(events.end(), s_injected.begin(), s_injected.end());
  // Cleared before the hook and Apply run, so whatever either of them queues waits for the next
  // frame instead of being lost.
  s_injected.clear();
  if (s_hook) {
    // After a std::exception the frame goes on with the events gathered so far, including those
    // the hook added before it threw.
    try {
      s_hook(frame, events);
    } catch (const std::exception& e) {
      LogError(fmt::format("Input: the frame hook failed: {0}", e.what()));
    }
  }
  if (s_recorder) s_recorder(frame, events);

  // Age last frame's state: finished touches go, the others stand still until an event moves them.
  s_touches.erase(std::remove_if(s_touches.begin(), s_touches.end(),
                                 [](const Touch& t) {
                                   return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled;
                                 }),
                  s_touches.end());
  // The erase has to come first: this loop makes every remaining touch Stationary, so a finished
  // one would seem to be down again.
  for (Touch& t : s_touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vector2(0, 0);
  }
  // Only the one-frame flags are cleared, so a key held for ten frames gives GetKeyDown once and
  // GetKey ten times.
  std::fill(std::begin(s_keysDown), std::end(s_keysDown), false);
  std::fill(std::begin(s_keysUp), std::end(s_keysUp), false);
  std::fill(std::begin(s_mouseDown), std::end(s_mouseDown), false);
  std::fill(std::begin(s_mouseUp), std::end(s_mouseUp), false);
  Apply(events);
}

void Input::Apply(const std::vector<InputEvent>& events) {
  // Finished touches are skipped, so a finger held since an earlier frame that lifts and lands
  // again within one frame has two entries with the same fingerId, one Ended and one Began.
  auto find = [](int id) {
    return std::find_if(s_touches.begin(), s_touches.end(), [id](const Touch& t) {
      return t.fingerId == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Cancelled;
    });
  };
  for (const InputEvent& e : events) {
    switch (e.type) {
      case InputEvent::Type::TouchDown: {
        if (find(e.id) != s_touches.end()) {
          LogWarning(fmt::format("Input: finger {0} went down twice; the second is ignored", e.id));
          break;
        }
        s_touches.push_back(Touch{e.id, e.position, Vector2(0, 0), TouchPhase::Began});
        break;
      }
      case InputEvent::Type::TouchMove: {
        auto it = find(e.id);
        if (it == s_touches.end()) break;
        // Summed over the frame: moves from x 100 to 110 and then to 125 give 10 + 15 = 25.
        it->deltaPosition += e.position - it->position;
        it->position = e.position;
        if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
        break;
      }
      case InputEvent::Type::TouchUp:
      case InputEvent::Type::TouchCancel: {
        auto it = find(e.id);
        if (it == s_touches.end()) break;
        if (e.type == InputEvent::Type::TouchUp) {
          it->deltaPosition += e.position - it->position;
          it->position = e.position;
        }
        if (it->phase == TouchPhase::Began) {
          // Down and up in one frame: keep Began now, end it in the next frame.
          s_injected.push_back(e);
          break;
        }
        it->phase = e.type == InputEvent::Type::TouchUp ? TouchPhase::Ended : TouchPhase::Cancelled;
        break;
      }
      case InputEvent::Type::KeyDown: {
        const int k = static_cast<int>(e.key);
        if (k < 0 || k >= static_cast<int>(KeyCode::Count)) break;
        // A repeated KeyDown on a held key sets no flag. Down and up in one frame leave both flags
        // set and GetKey false, since keys are not deferred as touches are.
        if (!s_keys[k]) s_keysDown[k] = true;
        s_keys[k] = true;
        break;
      }
      case InputEvent::Type::KeyUp: {
        const int k = static_cast<int>(e.key);
        if (k < 0 || k >= static_cast<int>(KeyCode::Count)) break;
        if (s_keys[k]) s_keysUp[k] = true;
        s_keys[k] = false;
        break;
      }
      case InputEvent::Type::MouseMove:
        s_mousePosition = e.position;
        break;
      case InputEvent::Type::MouseDown:
        if (e.id < 0 || e.id >= kMouseButtons) break;
        if (!e.atMouse) s_mousePosition = e.position;
        if (!s_mouse[e.id]) s_mouseDown[e.id] = true;
        s_mouse[e.id] = true;
        break;
      case InputEvent::Type::MouseUp:
        if (e.id < 0 || e.id >= kMouseButtons) break;
        if (!e.atMouse) s_mousePosition = e.position;
        if (s_mouse[e.id]) s_mouseUp[e.id] = true;
        s_mouse[e.id] = false;
        break;
      // BeginFrame leaves this list alone; the events wait in order until TakeApplicationEvents
      // moves them out.
      case InputEvent::Type::AppPause:
      case InputEvent::Type::AppResume:
      case InputEvent::Type::AppFocusLost:
      case InputEvent::Type::AppFocusGained:
        s_appEvents.push_back(e.type);
        break;
    }
  }
}

// Held keys and touches simply vanish here, with no up flag and no Ended phase.
void Input::Reset() {
  s_touches.clear();
  std::fill(std::begin(s_keys), std::end(s_keys), false);
  std::fill(std::begin(s_keysDown), std::end(s_keysDown), false);
  std::fill(std::begin(s_keysUp), std::end(s_keysUp), false);
  std::fill(std::begin(s_mouse), std::end(s_mouse), false);
  std::fill(std::begin(s_mouseDown), std::end(s_mouseDown), false);
  std::fill(std::begin(s_mouseUp), std::end(s_mouseUp), false);
  s_mousePosition = Vector2(0, 0);
  s_injected.clear();
  s_hook = nullptr;
  s_recorder = nullptr;
  s_appEvents.clear();
}

}  // namespace engine

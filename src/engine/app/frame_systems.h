#pragma once
// Engine services that need a call every frame without being scene components (an audio device's clock,
// a tween driver, a texture upload queue) register here; the frame loop calls them at fixed points:
//
//   EarlyUpdate      after the frame's time and input, before the Start pass
//   BeforeDrawing    after LateUpdate, before the backend draws
//   AfterFrame       after the end-of-frame destruction and scene load
//
// Systems of one phase run in the order they were registered. A failing system is logged and skipped for
// that frame only.

#include <functional>
#include <string>

namespace engine {

enum class FramePhase { EarlyUpdate, BeforeDrawing, AfterFrame };

class FrameSystems {
 public:
  using Id = int;
  // Answers an id for Unregister; `name` appears in the log when the system fails.
  static Id Register(FramePhase phase, std::string name, std::function<void()> system);
  // Unknown ids are ignored; a system may unregister itself (or another) while it runs.
  static void Unregister(Id id);
  static int Count();
  // Whether an id is still registered (Clear removes every id).
  static bool IsRegistered(Id id);
  // Removes every system (tests).
  static void Clear();

  // --- Frame loop side ---
  static void Run(FramePhase phase);
};

}  // namespace engine

#pragma once
// The frame loop: runs frames of a scene in the order engine/scene/lifecycle.h documents.
// The headless backend drives it with a fixed frame time and a virtual clock; a window backend feeds it
// measured frame times and its own input.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/input/input.h"
#include "engine/time/clock.h"

namespace engine {

class Scene;

class FrameLoop {
 public:
  explicit FrameLoop(Scene& scene);

  // The source of each frame's input events (may be null: no input).
  void SetInputSource(InputSource* source) { m_input = source; }
  // Called in the drawing step, before OnGui (the backend's drawing).
  void SetDrawHook(std::function<void()> draw) { m_draw = std::move(draw); }

  // Runs one frame that lasted `deltaSeconds` of real time.
  void RunFrame(float deltaSeconds);

  // Sends the application events to the scene's components.
  void Pause(bool paused);
  void Focus(bool focused);
  // OnApplicationQuit to every component, once.
  void Quit();

  uint64_t FramesRun() const { return m_framesRun; }

 private:
  Scene& m_scene;
  InputSource* m_input = nullptr;
  std::function<void()> m_draw;
  uint64_t m_framesRun = 0;
  bool m_quitSent = false;
};

}  // namespace engine

/*
 * Carries a scene through a frame: time and input first, then starts, fixed steps, updates,
 * drawing and the end-of-frame work. RunFrame turns the input's application events into Pause and
 * Focus calls, which store the new state in Application before the scene is told of it. A quit
 * wish from the input only raises the request there; RunFrame does not call Quit, so whoever
 * drives the loop has to.
 */
#include "engine/app/frame_loop.h"

#include <fmt/format.h>

#include <exception>
#include <string>

#include "engine/app/application.h"
#include "engine/app/frame_systems.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"

namespace engine {

FrameLoop::FrameLoop(Scene& scene) : m_scene(scene) {}

void FrameLoop::RunFrame(float deltaSeconds) {
  const int fixedSteps = Time::BeginFrame(deltaSeconds);
  Input::BeginFrame(Time::FrameCount(), m_input);
  for (InputEvent::Type e : Input::TakeApplicationEvents()) {
    switch (e) {
      case InputEvent::Type::AppPause:
        Pause(true);
        break;
      case InputEvent::Type::AppResume:
        Pause(false);
        break;
      case InputEvent::Type::AppFocusLost:
        Focus(false);
        break;
      default:
        Focus(true);
        break;
    }
  }
  // Loads spread over frames advance before the routines that wait for them resume.
  Resources::Instance().Update();
  FrameSystems::Run(FramePhase::EarlyUpdate);
  m_scene.RunStarts();
  // A frame may owe no fixed step or several. The flag is up only around each step, so RunUpdate
  // and later passes see it down.
  for (int i = 0; i < fixedSteps; ++i) {
    Time::SetInFixedStep(true);
    m_scene.RunFixedUpdate();
    Time::SetInFixedStep(false);
  }
  m_scene.RunUpdate();
  m_scene.RunRoutinesAfterUpdate();
  m_scene.RunLateUpdate();
  FrameSystems::Run(FramePhase::BeforeDrawing);
  if (m_draw) {
    try {
      m_draw();
    } catch (const std::exception& e) {
      // A failed drawing costs only the picture: the end-of-frame passes and held-back saves below
      // still run.
      LogError(fmt::format("Drawing failed: {0}", e.what()));
    }
  }
  m_scene.RunGui();
  m_scene.RunRoutinesEndOfFrame();
  m_scene.RunEndOfFrame();
  FrameSystems::Run(FramePhase::AfterFrame);
  // Saves that another program's lock held back are tried again once a frame.
  Prefs().Update();
  ++m_framesRun;
  if (m_input && m_input->QuitRequested()) Application::Quit();
}

void FrameLoop::Pause(bool paused) {
  if (Application::IsPaused() == paused) return;
  Application::SetPaused(paused);
  m_scene.SendApplicationPause(paused);
}

void FrameLoop::Focus(bool focused) {
  if (Application::IsFocused() == focused) return;
  Application::SetFocused(focused);
  m_scene.SendApplicationFocus(focused);
}

void FrameLoop::Quit() {
  if (m_quitSent) return;
  // Set before the message goes out, so a component that calls Quit from its handler does not
  // start a second round.
  m_quitSent = true;
  Application::SetQuitting(true);
  m_scene.SendApplicationQuit();
}

}  // namespace engine

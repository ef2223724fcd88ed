#include "engine/backend/headless/headless_backend.h"

#include "engine/app/application.h"
#include "engine/scene/scene.h"

namespace engine {

HeadlessBackend::HeadlessBackend(Scene& scene, HeadlessSettings settings)
    : m_scene(scene), m_settings(settings), m_clock(std::make_shared<ManualClock>()), m_loop(scene) {
  if (!(m_settings.frameTime > 0.0f)) m_settings.frameTime = 1.0f / 60.0f;
  m_previousClock = Clock::Install(m_clock);
}

HeadlessBackend::~HeadlessBackend() { Clock::Install(m_previousClock); }

void HeadlessBackend::Step() {
  m_clock->Advance(m_settings.frameTime);
  m_loop.RunFrame(m_settings.frameTime);
}

uint64_t HeadlessBackend::Run() {
  const uint64_t start = m_loop.FramesRun();
  while (!Application::QuitRequested()) {
    if (m_settings.frames >= 0 && m_loop.FramesRun() - start >= static_cast<uint64_t>(m_settings.frames)) break;
    Step();
  }
  m_loop.Quit();
  return m_loop.FramesRun() - start;
}

}  // namespace engine

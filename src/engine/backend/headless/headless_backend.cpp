#include "engine/backend/headless/headless_backend.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "engine/app/application.h"
#include "engine/scene/scene.h"

namespace engine {

HeadlessBackend::HeadlessBackend(Scene& scene, HeadlessSettings settings)
    : m_settings(settings), m_clock(std::make_shared<ManualClock>()), m_loop(scene) {
  if (!(m_settings.frameTime > 0.0f)) m_settings.frameTime = 1.0f / 60.0f;
  if (m_settings.startTime) m_clock->SetUtcNow(*m_settings.startTime);
  m_previousClock = Clock::Install(m_clock);
}

std::optional<Clock::TimePoint> ParseStartTime(std::string_view text) {
  if (text == "system") return std::chrono::system_clock::now();
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
  char sep = 0;
  const std::string t(text);
  int used = 0;
  if (std::sscanf(t.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &y, &mo, &d, &sep, &h, &mi, &sec, &used) != 7 ||
      used != static_cast<int>(t.size()) || (sep != ' ' && sep != 'T')) {
    return std::nullopt;
  }
  using namespace std::chrono;
  const year_month_day date{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
  if (!date.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || sec < 0 || sec > 59) return std::nullopt;
  return sys_days(date) + hours(h) + minutes(mi) + seconds(sec);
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

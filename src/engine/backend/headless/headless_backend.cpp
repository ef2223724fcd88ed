#include "engine/backend/headless/headless_backend.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "engine/app/application.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"

namespace engine {

HeadlessBackend::HeadlessBackend(Scene& scene, HeadlessSettings settings)
    : m_settings(settings), m_clock(std::make_shared<ManualClock>()), m_loop(scene) {
  if (!(m_settings.frameTime > 0.0f)) m_settings.frameTime = 1.0f / 60.0f;
  if (m_settings.startTime) m_clock->SetUtcNow(*m_settings.startTime);
  m_previousClock = Clock::Install(m_clock);
  // A new session of the device starts with no finger, key or button down and nothing queued, as a launch
  // does: a process that runs one session after another (a test program) hands none of the last one's
  // touches to the next.
  Input::Reset();
}

namespace {

// A date and time read from "YYYY-MM-DD HH:MM:SS" or "YYYY-MM-DDTHH:MM:SS", in whole seconds of UTC (which
// hold any year, so that a year the clock cannot hold is refused rather than wrapped).
std::optional<std::chrono::sys_seconds> ReadDateTime(std::string_view text) {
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

}  // namespace

std::optional<Clock::TimePoint> ParseStartTime(std::string_view text, std::string* error) {
  if (text == "system") return std::chrono::system_clock::now();
  const auto time = ReadDateTime(text);
  const auto earliest = ReadDateTime(kEarliestStartTime), latest = ReadDateTime(kLatestStartTime);
  if (time && *time >= *earliest && *time <= *latest) return Clock::TimePoint(*time);
  if (error) {
    *error = time ? fmt::format("a time from {0} to {1}, the times the game's clock holds", kEarliestStartTime,
                                kLatestStartTime)
                  : std::string("\"system\" or a UTC time like 2026-01-01T00:00:00");
  }
  return std::nullopt;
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

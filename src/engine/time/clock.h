#pragma once
// The wall clock and the real-time counter behind one interface. The desktop backend uses the system
// clock; the headless backend and tests install a ManualClock and move it themselves.

#include <chrono>
#include <memory>

namespace engine {

class Clock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  virtual ~Clock() = default;
  // The current UTC time.
  virtual TimePoint UtcNow() const = 0;
  // The current local wall-clock time, expressed on the same time-point type: UtcNow() shifted by the
  // local offset from UTC, so that formatting it as if it were UTC gives the local reading.
  virtual TimePoint LocalNow() const = 0;
  // Monotonic seconds since the clock was made; never goes back even when the wall clock is changed.
  virtual double RealTime() const = 0;

  // The clock in use (the system clock until another is installed).
  static Clock& Current();
  // Installs a clock and returns the previous one; null restores the system clock.
  static std::shared_ptr<Clock> Install(std::shared_ptr<Clock> clock);
};

class SystemClock final : public Clock {
 public:
  SystemClock();
  TimePoint UtcNow() const override;
  TimePoint LocalNow() const override;
  double RealTime() const override;

 private:
  std::chrono::steady_clock::time_point m_start;
};

// A clock that moves only when told: the headless frame loop advances it by the frame time, tests set it.
// Defaults: UTC 2026-01-01 00:00:00, local offset 0, real time 0.
class ManualClock final : public Clock {
 public:
  ManualClock();
  TimePoint UtcNow() const override { return m_utc; }
  TimePoint LocalNow() const override { return m_utc + m_localOffset; }
  double RealTime() const override { return m_realTime; }

  void SetUtcNow(TimePoint utc) { m_utc = utc; }
  void SetLocalOffset(std::chrono::minutes offset) { m_localOffset = offset; }
  // Moves real time and the wall clock forward together (negative values are ignored).
  void Advance(double seconds);
  // Moves only the wall clock, forwards or backwards, as a user changing the device clock would.
  void ShiftWallClock(std::chrono::seconds delta) { m_utc += delta; }

  // 2026-01-01 00:00:00 UTC.
  static TimePoint DefaultStart();

 private:
  TimePoint m_utc;
  std::chrono::minutes m_localOffset{0};
  double m_realTime = 0.0;
};

}  // namespace engine

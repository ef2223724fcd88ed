#pragma once
// A persisted point in time, stored as a text entry of exactly 19 characters "yyyy-MM-dd HH:mm:ss" (Gregorian
// calendar, digits 0-9, no time zone; fractions of a second are cut off). A value that was never set is the
// minimum date-time, 0001-01-01 00:00:00. A missing key never causes a write; a damaged stored text answers
// the starting value (or the minimum), reports no stored value and writes nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/core/date_time_tool.h"
#include "save/persistant.h"

class Persistant::DateTime : public Persistant::ClassTypePersistant {
 public:
  using Time = ::DateTime;
  static constexpr std::string_view stringFormatPattern = "yyyy-MM-dd HH:mm:ss";
  // Ticks from 0001-01-01 00:00:00 to the clock's epoch (1970-01-01).
  static constexpr std::int64_t kEpochTicks = 621355968000000000LL;

  static Time MinValue();
  static std::int64_t TicksOf(Time time) { return time.time_since_epoch().count() + kEpochTicks; }

  DateTime() = default;
  explicit DateTime(std::string_view key) { ConfigureDateTime(key, {}, {}, std::nullopt); }
  DateTime(std::string_view key, Time startingValue) { ConfigureDateTime(key, {}, {}, startingValue); }
  DateTime(std::string_view key, std::string_view variableName) {
    ConfigureDateTime(key, variableName, {}, std::nullopt);
  }
  DateTime(std::string_view key, std::string_view variableName, Time startingValue) {
    ConfigureDateTime(key, variableName, {}, startingValue);
  }
  DateTime(std::string_view key, std::string_view variableName, std::string_view ownerName) {
    ConfigureDateTime(key, variableName, ownerName, std::nullopt);
  }
  DateTime(std::string_view key, std::string_view variableName, std::string_view ownerName, Time startingValue) {
    ConfigureDateTime(key, variableName, ownerName, startingValue);
  }

  void ConfigureDateTime(std::string_view key, std::string_view variableName, std::string_view ownerName,
                         std::optional<Time> startingValue);

  // Loads first, then stores the time when its ticks differ from the held time: compared with a held value
  // not yet loaded, a write equal to the starting value would be dropped and the stored time read back later.
  void Set(Time newValue);
  void SetAsNow() { Set(DateTimeTool::NowGreenTime()); }

  Time Get() {
    TryLoadValue();
    return localValue;
  }
  Time Get(bool& requiredLoading) {
    requiredLoading = TryLoadValue();
    return localValue;
  }

  std::int64_t GetTicks() { return TicksOf(Get()); }
  std::int64_t GetTicks(bool& r) { return TicksOf(Get(r)); }
  int GetTicksAsInt() { return static_cast<int>(static_cast<std::uint32_t>(GetTicks())); }
  int GetTicksAsInt(bool& r) { return static_cast<int>(static_cast<std::uint32_t>(GetTicks(r))); }

  int GetMillisecond() { return Field(Get(), 'f'); }
  int GetMillisecond(bool& r) { return Field(Get(r), 'f'); }
  int GetSecond() { return Field(Get(), 's'); }
  int GetSecond(bool& r) { return Field(Get(r), 's'); }
  int GetMinute() { return Field(Get(), 'm'); }
  int GetMinute(bool& r) { return Field(Get(r), 'm'); }
  int GetHour() { return Field(Get(), 'H'); }
  int GetHour(bool& r) { return Field(Get(r), 'H'); }
  int GetDay() { return Field(Get(), 'd'); }
  int GetDay(bool& r) { return Field(Get(r), 'd'); }
  int GetDayOfYear() { return Field(Get(), 'j'); }
  int GetDayOfYear(bool& r) { return Field(Get(r), 'j'); }
  int GetMonth() { return Field(Get(), 'M'); }
  int GetMonth(bool& r) { return Field(Get(r), 'M'); }
  int GetYear() { return Field(Get(), 'y'); }
  int GetYear(bool& r) { return Field(Get(r), 'y'); }

  // sinceTime minus the held time (positive when sinceTime is later).
  TimeSpan GetSince(Time sinceTime) { return TimeSpan(sinceTime - Get()); }
  TimeSpan GetSince(Time sinceTime, bool& r) { return TimeSpan(sinceTime - Get(r)); }
  TimeSpan GetSinceNow() { return GetSince(DateTimeTool::NowGreenTime()); }
  TimeSpan GetSinceNow(bool& r) { return GetSince(DateTimeTool::NowGreenTime(), r); }

  // The time from the held value to sinceTime (or to now) in one unit: float with its fraction, or the
  // whole units truncated toward zero (the int limit on its side beyond the int range).
  float GetMillisecondsSince(Time t) { return Total(GetSince(t), TimeSpan::TicksPerMillisecond); }
  float GetMillisecondsSince(Time t, bool& r) { return Total(GetSince(t, r), TimeSpan::TicksPerMillisecond); }
  int GetMillisecondsSinceAsInt(Time t) { return Whole(GetSince(t), TimeSpan::TicksPerMillisecond); }
  int GetMillisecondsSinceAsInt(Time t, bool& r) { return Whole(GetSince(t, r), TimeSpan::TicksPerMillisecond); }
  float GetMillisecondsSinceNow() { return Total(GetSinceNow(), TimeSpan::TicksPerMillisecond); }
  float GetMillisecondsSinceNow(bool& r) { return Total(GetSinceNow(r), TimeSpan::TicksPerMillisecond); }
  int GetMillisecondsSinceNowAsInt() { return Whole(GetSinceNow(), TimeSpan::TicksPerMillisecond); }
  int GetMillisecondsSinceNowAsInt(bool& r) { return Whole(GetSinceNow(r), TimeSpan::TicksPerMillisecond); }
  float GetSecondsSince(Time t) { return Total(GetSince(t), TimeSpan::TicksPerSecond); }
  float GetSecondsSince(Time t, bool& r) { return Total(GetSince(t, r), TimeSpan::TicksPerSecond); }
  int GetSecondsSinceAsInt(Time t) { return Whole(GetSince(t), TimeSpan::TicksPerSecond); }
  int GetSecondsSinceAsInt(Time t, bool& r) { return Whole(GetSince(t, r), TimeSpan::TicksPerSecond); }
  float GetSecondsSinceNow() { return Total(GetSinceNow(), TimeSpan::TicksPerSecond); }
  float GetSecondsSinceNow(bool& r) { return Total(GetSinceNow(r), TimeSpan::TicksPerSecond); }
  int GetSecondsSinceNowAsInt() { return Whole(GetSinceNow(), TimeSpan::TicksPerSecond); }
  int GetSecondsSinceNowAsInt(bool& r) { return Whole(GetSinceNow(r), TimeSpan::TicksPerSecond); }
  float GetMinutesSince(Time t) { return Total(GetSince(t), TimeSpan::TicksPerMinute); }
  float GetMinutesSince(Time t, bool& r) { return Total(GetSince(t, r), TimeSpan::TicksPerMinute); }
  int GetMinutesSinceAsInt(Time t) { return Whole(GetSince(t), TimeSpan::TicksPerMinute); }
  int GetMinutesSinceAsInt(Time t, bool& r) { return Whole(GetSince(t, r), TimeSpan::TicksPerMinute); }
  float GetMinutesSinceNow() { return Total(GetSinceNow(), TimeSpan::TicksPerMinute); }
  float GetMinutesSinceNow(bool& r) { return Total(GetSinceNow(r), TimeSpan::TicksPerMinute); }
  int GetMinutesSinceNowAsInt() { return Whole(GetSinceNow(), TimeSpan::TicksPerMinute); }
  int GetMinutesSinceNowAsInt(bool& r) { return Whole(GetSinceNow(r), TimeSpan::TicksPerMinute); }
  float GetHoursSince(Time t) { return Total(GetSince(t), TimeSpan::TicksPerHour); }
  float GetHoursSince(Time t, bool& r) { return Total(GetSince(t, r), TimeSpan::TicksPerHour); }
  int GetHoursSinceAsInt(Time t) { return Whole(GetSince(t), TimeSpan::TicksPerHour); }
  int GetHoursSinceAsInt(Time t, bool& r) { return Whole(GetSince(t, r), TimeSpan::TicksPerHour); }
  float GetHoursSinceNow() { return Total(GetSinceNow(), TimeSpan::TicksPerHour); }
  float GetHoursSinceNow(bool& r) { return Total(GetSinceNow(r), TimeSpan::TicksPerHour); }
  int GetHoursSinceNowAsInt() { return Whole(GetSinceNow(), TimeSpan::TicksPerHour); }
  int GetHourSincesNowAsInt(bool& r) { return Whole(GetSinceNow(r), TimeSpan::TicksPerHour); }
  float GetDaysSince(Time t) { return Total(GetSince(t), TimeSpan::TicksPerDay); }
  float GetDaysSince(Time t, bool& r) { return Total(GetSince(t, r), TimeSpan::TicksPerDay); }
  int GetDaysSinceAsInt(Time t) { return Whole(GetSince(t), TimeSpan::TicksPerDay); }
  int GetDaysSinceAsInt(Time t, bool& r) { return Whole(GetSince(t, r), TimeSpan::TicksPerDay); }
  float GetDaysSinceNow() { return Total(GetSinceNow(), TimeSpan::TicksPerDay); }
  float GetDaysSinceNow(bool& r) { return Total(GetSinceNow(r), TimeSpan::TicksPerDay); }
  int GetDaysSinceNowAsInt() { return Whole(GetSinceNow(), TimeSpan::TicksPerDay); }
  int GetDaySincesNowAsInt(bool& r) { return Whole(GetSinceNow(r), TimeSpan::TicksPerDay); }

 protected:
  void WriteToPreferences() override;
  bool ReadFromPreferences() override;
  void ForgetHeldValue() override { localValue = startingValue ? *startingValue : MinValue(); }

 private:
  static float Total(TimeSpan span, std::int64_t ticksPerUnit);
  static int Whole(TimeSpan span, std::int64_t ticksPerUnit);
  static int Field(Time time, char field);

  std::string stringFormat{stringFormatPattern};
  Time localValue = MinValue();
  std::optional<Time> startingValue;
};

#pragma once
// The game's logging gate. Every game message goes through here so that one switch silences them all;
// the launcher copies its scene value into EnableLog at start-up (on in debug builds, off in release).
//
// A message with values in it is written as one {fmt} format string with the message's {0} places, so the
// whole text can be read (and searched for) in one piece and the compiler checks the arguments:
//   Debuger::LogErrorFormat("Error UFD - unable to find a {0} using search-name '{1}'", kind, name);
// Nothing is formatted while the gate is off.

#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

namespace engine {
class GameObject;
}

class Debuger {
 public:
  // Off until the launcher sets it.
  static inline bool EnableLog = false;

  // The launcher's scene value for the switch: on in debug builds, off in release builds.
#ifdef NDEBUG
  static constexpr bool DebugBuildDefault = false;
#else
  static constexpr bool DebugBuildDefault = true;
#endif

  // A fault in the content the game reads (a table, a template, a level file, the settings files): written
  // at the error level in every build, whatever EnableLog says, so a damaged package never fails silently.
  // The switch gates debug chatter only.
  static void LogContentError(std::string_view message);

  // A fault about content, saved data or the network (a damaged file, a value that fails its check, a
  // request that failed): written in every build, whatever EnableLog says. Only debug chatter is gated;
  // what a player's or a maintainer's report needs never is. Errors at the error level, warnings at the
  // warning level.
  static void LogFault(std::string_view message) { Write(Level::Error, std::string(message), nullptr); }
  static void LogFaultWarning(std::string_view message) { Write(Level::Warning, std::string(message), nullptr); }
  template <class... Args>
  static void LogFaultFormat(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, Format(format, fmt::make_format_args(Shown(args)...)), nullptr);
  }
  template <class... Args>
  static void LogFaultWarningFormat(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, Format(format, fmt::make_format_args(Shown(args)...)), nullptr);
  }

  template <class T>
  static void Log(const T& message, const engine::GameObject* context = nullptr) {
    if (EnableLog) Write(Level::Info, Text(message), context);
  }
  template <class T>
  static void LogWarning(const T& message, const engine::GameObject* context = nullptr) {
    if (EnableLog) Write(Level::Warning, Text(message), context);
  }
  // Errors are written at the information level, the same as Log: the game's error lines are advisory
  // and must not trip error-level log watchers.
  template <class T>
  static void LogError(const T& message, const engine::GameObject* context = nullptr) {
    if (EnableLog) Write(Level::Info, Text(message), context);
  }

  // The same three entries with a format string and its values.
  template <class... Args>
  static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
    if (EnableLog) Write(Level::Info, Format(format, fmt::make_format_args(Shown(args)...)), nullptr);
  }
  template <class... Args>
  static void LogWarningFormat(fmt::format_string<Args...> format, Args&&... args) {
    if (EnableLog) Write(Level::Warning, Format(format, fmt::make_format_args(Shown(args)...)), nullptr);
  }
  template <class... Args>
  static void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
    if (EnableLog) Write(Level::Info, Format(format, fmt::make_format_args(Shown(args)...)), nullptr);
  }

 private:
  enum class Level { Info, Warning, Error };

  template <class T>
  static std::string Text(const T& message) {
    if constexpr (std::is_null_pointer_v<T>) {
      return "Null";
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      if constexpr (std::is_pointer_v<T>) {  // arrays (text literals) are never null
        if (!message) return "Null";
      }
      return std::string(std::string_view(message));
    } else if constexpr (std::is_same_v<T, bool>) {
      return message ? "True" : "False";
    } else if constexpr (std::is_enum_v<T> && !requires(std::ostream& o, const T& v) { o << v; }) {
      // A scoped enumeration without its own text form is written as its number.
      return std::to_string(static_cast<std::underlying_type_t<T>>(message));
    } else {
      std::ostringstream out;
      out << message;
      return out.str();
    }
  }

  // Values are written as the game writes them elsewhere: a flag as True or False.
  template <class T>
  static decltype(auto) Shown(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      return std::string_view(value ? "True" : "False");
    } else {
      return (value);
    }
  }

  // Never throws: a value that cannot be formatted leaves the format string itself in the log.
  static std::string Format(fmt::string_view format, fmt::format_args args);

  static void Write(Level level, const std::string& text, const engine::GameObject* context);
};

#pragma once
// The game's logging gate. Every game message goes through here so that one switch silences them all;
// the launcher copies its scene value into EnableLog at start-up (on in debug builds, off in release).

#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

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

 private:
  enum class Level { Info, Warning };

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

  static void Write(Level level, const std::string& text, const engine::GameObject* context);
};

#pragma once
// A fixed, readable name for any type, taken from the compiler's own spelling of the type (for example
// "int" or "MathUtils::IntPair"). Each type always gets the same name within a build.

#include <string_view>

template <class T>
constexpr std::string_view TypeName() {
  constexpr std::string_view signature = __PRETTY_FUNCTION__;
  constexpr std::string_view marker = "T = ";
  constexpr auto start = signature.find(marker);
  if constexpr (start == std::string_view::npos) {
    return signature;
  } else {
    constexpr auto from = start + marker.size();
    constexpr auto end = signature.find_first_of(";]", from);
    return signature.substr(from, end - from);
  }
}

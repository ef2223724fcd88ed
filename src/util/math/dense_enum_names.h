#pragma once
// The name lookups of an enumeration whose values run 0..N-1 without gaps and whose names sit in one table,
// one spelling per value in value order. Spelling is exact (case counts); EnumUtils is the lenient reader
// for enumerations given as EnumTable rows.

#include <array>
#include <cstddef>
#include <string_view>

template <class T, std::size_t N>
class DenseEnumNames {
 public:
  using Table = std::array<std::string_view, N>;

  // The value's spelling; a value outside 0..N-1 gives an empty text.
  static constexpr std::string_view Name(const Table& names, T value) {
    const int v = static_cast<int>(value);
    return v >= 0 && static_cast<std::size_t>(v) < N ? names[static_cast<std::size_t>(v)] : std::string_view();
  }

  // The value spelled exactly `name`, written to `out` when given; false (and `out` untouched) when none is.
  static constexpr bool FromName(const Table& names, std::string_view name, T* out) {
    for (std::size_t i = 0; i < N; ++i) {
      if (names[i] == name) {
        if (out) *out = static_cast<T>(static_cast<int>(i));
        return true;
      }
    }
    return false;
  }
};

#include "track/tile_val.h"

#include <array>

namespace {
// One entry per code 0 to 671, in code order; an empty text marks a code without a name.
constexpr std::array<std::string_view, tile_vals::MaxCode + 1> kNames = [] {
  std::array<std::string_view, tile_vals::MaxCode + 1> names{};
#define TILE_VAL(name, code) names[code] = #name;
#include "track/tile_val_list.h"
#undef TILE_VAL
  return names;
}();

// The list runs in strictly rising code order and ends at MaxCode, so no code is named twice.
constexpr bool ListRisesToMaxCode() {
  constexpr int codes[] = {
#define TILE_VAL(name, code) code,
#include "track/tile_val_list.h"
#undef TILE_VAL
  };
  for (std::size_t i = 1; i < std::size(codes); ++i) {
    if (codes[i] <= codes[i - 1]) return false;
  }
  return codes[0] == 0 && codes[std::size(codes) - 1] == tile_vals::MaxCode;
}
static_assert(ListRisesToMaxCode());
}  // namespace

namespace tile_vals {

bool HasName(int code) { return !Name(code).empty(); }

std::string_view Name(int code) {
  return code >= 0 && code <= MaxCode ? kNames[static_cast<size_t>(code)] : std::string_view();
}

}  // namespace tile_vals

/*
 * Maps danger kinds to names and back through the DenseEnumNames helpers; the enum and the name
 * table both expand from one list, so their order and spelling stay together.
 */
#include "track/tile_danger_type.h"

#include "util/math/dense_enum_names.h"

namespace {
using Names = DenseEnumNames<tile_types::DangerType, danger_types::Count>;
// The list numbers its values 0, 1, 2, ... with no gap.
constexpr bool ListIsDense() {
  constexpr int values[] = {
#define TILE_DANGER_TYPE(name, value) value,
#include "track/tile_danger_type_list.h"
#undef TILE_DANGER_TYPE
  };
  for (std::size_t i = 0; i < std::size(values); ++i) {
    // Values 0, 1, 3 would fail at i = 2, where the name index and value part.
    if (values[i] != static_cast<int>(i)) return false;
  }
  // Adding a kind also means raising Count.
  return std::size(values) == Names::Table().size();
}
static_assert(ListIsDense());

// One entry per value, in value order.
constexpr Names::Table kNames = {
#define TILE_DANGER_TYPE(name, value) #name,
#include "track/tile_danger_type_list.h"
#undef TILE_DANGER_TYPE
};
}  // namespace

namespace danger_types {

std::string_view Name(tile_types::DangerType value) { return Names::Name(kNames, value); }

bool FromName(std::string_view name, tile_types::DangerType* out) { return Names::FromName(kNames, name, out); }

}  // namespace danger_types

#include "track/prefab_name.h"

#include "util/math/dense_enum_names.h"

namespace {
using Names = DenseEnumNames<PrefabName, prefab_names::Count>;

// The list numbers its names 0, 1, 2, ... with no gap, and Null is the last.
constexpr bool ListIsDense() {
  constexpr int values[] = {
#define PREFAB_NAME(name, value) value,
#include "track/prefab_name_list.h"
#undef PREFAB_NAME
  };
  for (std::size_t i = 0; i < std::size(values); ++i) {
    if (values[i] != static_cast<int>(i)) return false;
  }
  return std::size(values) == prefab_names::Count && static_cast<int>(PrefabName::Null) == prefab_names::Count - 1;
}
static_assert(ListIsDense());

// One entry per value, in value order.
constexpr Names::Table kNames = {
#define PREFAB_NAME(name, value) #name,
#include "track/prefab_name_list.h"
#undef PREFAB_NAME
};
}  // namespace

namespace prefab_names {

std::string_view Name(PrefabName name) { return Names::Name(kNames, name); }

bool FromName(std::string_view name, PrefabName* out) { return Names::FromName(kNames, name, out); }

}  // namespace prefab_names

#include "track/tile_kill_group.h"

#include <array>

namespace {

using D = tile_types::DangerType;
using G = KillGroup;

// The groups come from the danger kinds' table (tools/tables/danger_kinds.txt), one row per kind.
constexpr std::array<KillGroupRow, danger_types::Count> kRows = {{
#define DANGER_KIND(kind, value, group, ...) {D::kind, G::group},
#include "track/danger_kind_list.h"
#undef DANGER_KIND
}};

}  // namespace

namespace kill_groups {

std::span<const KillGroupRow> Table() { return kRows; }

KillGroup Of(tile_types::DangerType danger) {
  const int v = static_cast<int>(danger);
  if (v < 0 || v >= danger_types::Count) return KillGroup::NotAnEnemy;
  return kRows[static_cast<size_t>(v)].group;
}

}  // namespace kill_groups

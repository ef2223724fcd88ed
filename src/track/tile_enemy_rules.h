#pragma once
// The enemy configuration's rules, seen from outside for checks: the kind of rule that configures a danger
// type, and which spellings the own-name rules rely on that their target enumeration lacks.

#include <string>
#include <string_view>
#include <vector>

#include "track/tile_types.h"

namespace enemy_rules {
// The kind of the rule row that configures a danger type: "OwnName" (kind and template spelled like the
// danger type), "Fixed", "ByCode", "ByWorld" or "Unconfigured"; empty for a value outside the enumeration.
std::string_view RuleNameFor(tile_types::DangerType dangerType);
// "AnimType.X" or "PrefabName.X" for every own-name link of the table that does not resolve.
std::vector<std::string> UnresolvedOwnNames();
}  // namespace enemy_rules

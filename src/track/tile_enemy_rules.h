#pragma once
// The enemy configuration's rule table, seen from outside for checks: how many rule rows name a danger
// type, and which spellings the own-name rows rely on that their target enumeration lacks.

#include <string>
#include <vector>

#include "track/tile_types.h"

namespace enemy_rules {
int RuleCountFor(tile_types::DangerType dangerType);
// "AnimType.X" or "PrefabName.X" for every own-name link of the table that does not resolve.
std::vector<std::string> UnresolvedOwnNames();
}  // namespace enemy_rules

/*
 * Joins a key's kind and name spellings into one text.
 */
#include "track/prefab_id.h"

std::string PrefabID::ToString() const {
  if (IsNull) return "Null";
  return std::string(prefab_types::Name(prefabType)) + "." + std::string(prefab_names::Name(prefabName));
}

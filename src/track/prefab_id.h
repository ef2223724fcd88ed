#pragma once
// PrefabID: the key of one pooled template, its kind and its name. A pool lends only for a key equal to
// its own in all three fields.

#include <string>

#include "track/prefab_name.h"
#include "track/prefab_type.h"

struct PrefabID {
  PrefabType prefabType = PrefabType::Ground;
  PrefabName prefabName = PrefabName::TileX;
  bool IsNull = false;

  PrefabID() = default;
  PrefabID(PrefabType type, PrefabName name) : prefabType(type), prefabName(name) {}
  PrefabID(PrefabType type, PrefabName name, bool isNull) : prefabType(type), prefabName(name), IsNull(isNull) {}

  // The key that names no template.
  static PrefabID Null() { return {PrefabType::Null, PrefabName::Null, true}; }

  bool IsNotNull() const { return !IsNull; }
  // "Null" for a null key, whatever its fields; otherwise kind and name, as in "Ground.TileX".
  std::string ToString() const;

  friend bool operator==(const PrefabID&, const PrefabID&) = default;
};

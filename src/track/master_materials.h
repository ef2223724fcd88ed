#pragma once
// The shared master materials as the tiles read them: the registry the world look (render/look) fills with
// one material per `MaterialName` at its set-up and recolours from then on. The tiles only read it, so the
// track needs nothing of the look itself; `MaterialManager::Materials` is this same registry.

#include <memory>

#include "collections/smart_dict.h"
#include "engine/render/material.h"
#include "track/material_name.h"

class MasterMaterials {
 public:
  using Registry = ArrayUtils::SmartDict<MaterialName, std::shared_ptr<engine::Material>>;

  // No duplicate keys; a name not registered logs the registry's missing-key warning and answers none.
  static inline Registry Materials{false};

  static std::shared_ptr<engine::Material> Item(MaterialName name) { return Materials.Item(name); }
};

#pragma once
// Geometry pools for the tile tests: each template key lends fresh objects built by a maker the test gives
// (an empty object by default), every lend and park is recorded, and keys without a maker can be refused.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "track/geometry_pools.h"

namespace track_test {

class StubPools : public GeometryPools {
 public:
  using Maker = std::function<engine::GameObject*(const PrefabID&)>;

  StubPools() : m_previous(GeometryPools::Install(this)) {}
  ~StubPools() override { GeometryPools::Install(m_previous); }
  StubPools(const StubPools&) = delete;
  StubPools& operator=(const StubPools&) = delete;

  engine::Transform* GetGeo(const PrefabID& key) override {
    Lent.push_back(key);
    if (refuseUnknown && !makers.contains(key.ToString())) return nullptr;
    const auto maker = makers.find(key.ToString());
    engine::GameObject* made = maker != makers.end() ? maker->second(key) : engine::GameObject::Create(key.ToString());
    return made ? made->GetTransform() : nullptr;
  }
  void GiveGeo(engine::Transform* geo, const PrefabID& key, bool) override {
    Given.push_back(geo);
    GivenKeys.push_back(key);
  }
  void HoldGeo(engine::Transform* geo, bool) override { Held.push_back(geo); }
  void DisplayStartingRows(int) override {}

  // Makers by the key's text form ("Ground.TileX").
  std::map<std::string, Maker> makers;
  bool refuseUnknown = false;
  std::vector<PrefabID> Lent;
  std::vector<engine::Transform*> Given;
  std::vector<PrefabID> GivenKeys;
  std::vector<engine::Transform*> Held;

 private:
  GeometryPools* m_previous;
};

}  // namespace track_test

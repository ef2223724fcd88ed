#pragma once
// GemsManager: the player's lifetime count of gems taken, over every run and restart of the game, kept as
// a secured persisted integer under "GFX". GemSpawner is a scene component whose settings nothing reads.

#include "engine/scene/component.h"
#include "save/persistant_secured.h"

namespace engine {
class Transform;
}

class GemsManager {
 public:
  static constexpr const char* gemsKey = "GFX";

  // One more gem taken (the scoring step calls it for every gem).
  static void AddGem();
  static int GetGemsCollected();

  static PersistantSecured::Int& gems();
};

class GemSpawner : public engine::Component {
 public:
  engine::Transform* gem1 = nullptr;
  engine::Transform* gem2 = nullptr;
  engine::Transform* gem3 = nullptr;
  engine::Transform* gem4 = nullptr;
  float spread = 5.0f;
};

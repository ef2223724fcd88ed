/*
 * Keeps the gem count in a function-local static, built by the first call that needs it.
 */
#include "ball/gems_manager.h"

PersistantSecured::Int& GemsManager::gems() {
  static PersistantSecured::Int value(gemsKey, "gems", "GemsManager", 0);
  return value;
}

void GemsManager::AddGem() { gems().Append(); }

int GemsManager::GetGemsCollected() { return gems().Get(); }

#pragma once
// The run's geometry pools started afresh from the package in use: the core pool list and the templates
// of one level (the first by default), filled as a run fills them and installed as the track's door.

#include "render/pools/buffer_manager.h"
#include "support/process_reset.h"
#include "track/geometry_pools.h"

namespace testing_support {

inline void StartShippedPools(int level = 0) {
  ProcessReset::Forget<BufferManager>();
  BufferManager::LoadPrefabPathsOnLoad();
  BufferManager::LoadPrefabByLevel(level);
  BufferManager::mergeBuffers();
  BufferManager::Initialize();
  GeometryPools::Install(&BufferManager::Pools());
}

}  // namespace testing_support

/*
 * Checks that the gem count grows by one per gem and outlives a simulated restart, using an
 * in-memory preference store in place of the process-wide one.
 */
#include "ball/gems_manager.h"

#include <gtest/gtest.h>

#include "engine/prefs/pref_store.h"
#include "save/persistant.h"
#include "save/player_prefences.h"

namespace {

TEST(GemsManagerTest, EveryGemRaisesTheLifetimeCountAcrossRestarts) {
  auto previous = engine::SetPrefs(engine::MakeMemoryPrefStore());
  PlayerPrefences::m_Is_Enable = true;
  Persistant::SimulateRestart();
  EXPECT_EQ(GemsManager::GetGemsCollected(), 0);
  GemsManager::AddGem();
  GemsManager::AddGem();
  EXPECT_EQ(GemsManager::GetGemsCollected(), 2);
  Persistant::SimulateRestart();
  EXPECT_EQ(GemsManager::GetGemsCollected(), 2) << "the count is read back from the store";
  // The fallback of -1 tells a missing key from a stored count.
  EXPECT_EQ(engine::Prefs().GetInt("GFX", -1), 2);
  GemsManager::AddGem();
  EXPECT_EQ(GemsManager::GetGemsCollected(), 3);
  Persistant::SimulateRestart();
  engine::SetPrefs(std::move(previous));
}

}  // namespace

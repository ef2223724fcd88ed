#pragma once
// A fresh memory store for every test, with the gate switched on and a simulated restart before and after,
// so no persisted value carries what it held from one test into the next.

#include <gtest/gtest.h>

#include <memory>

#include "engine/prefs/pref_store.h"
#include "save/persistant.h"
#include "save/player_prefences.h"

namespace save_test {

class SaveFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    m_previous = engine::SetPrefs(engine::MakeMemoryPrefStore());
    PlayerPrefences::m_Is_Enable = true;
    Persistant::SimulateRestart();
  }
  void TearDown() override {
    PlayerPrefences::m_Is_Enable = true;
    Persistant::SimulateRestart();
    engine::SetPrefs(std::move(m_previous));
  }
  engine::PrefStore& Store() { return engine::Prefs(); }

 private:
  std::unique_ptr<engine::PrefStore> m_previous;
};

}  // namespace save_test

#pragma once
// Makes the game's clock-seeded draws repeatable: the result-screen gift's roll, the result data's two
// generators and the skins' ability rolls. A class whose generator a test must fix names TestSeeds its
// friend where the seed is not otherwise reachable; what each seeding does is written here.
//
//   TestSeeds::GiftRoll(11);             // the gift roll the whole process shares
//   TestSeeds::ResultData(*result, 7);   // one result-data module's two generators
//   TestSeeds::AbilityRolls(7u);         // every ability roll made from now on; std::nullopt: the clock

#include <cstdint>
#include <optional>

#include "ball/skins/ability_roll.h"
#include "ui/results/level_reward_data_module.h"
#include "ui/results/result_data_module.h"

struct TestSeeds {
  static void GiftRoll(uint32_t seed) { LevelRewardDataModule::Random().seed(seed); }
  // Both generators, as the module's constructor seeds them.
  static void ResultData(ResultDataModule& module, uint32_t seed) { module.SeedGenerators(seed); }
  static void AbilityRolls(std::optional<uint32_t> seed) { AbilityRoll::s_fixedSeed = seed; }
};

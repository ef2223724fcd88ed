#pragma once
// Whether a skin's ability is ready in an attempt. It is settled once per attempt: ready without a roll
// while no death with the skin has been counted (its trial counter is "0"); otherwise by the decision kept
// under the skin's decision key ("2" ready, "1" not ready, "0" not decided: roll a whole number from 0 to
// 100 and keep the outcome). So a decision holds for every rebuild of the ball before it starts rolling,
// across an app restart too, and the first build after the ball has rolled rolls anew (OnRollingEnter
// stores "0"). A stored text that is not a whole number reads as 0.
//
// Each skin rolls with a generator of its own, seeded from the clock (not the run's seeded Randomizer), so
// the outcome does not follow the run seed. Tests fix the seed through TestSeeds
// (tests/support/test_seeds.h).

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "save/encode_config.h"

class AbilityRoll {
 public:
  AbilityRoll();

  // The decision for this attempt; `rangeNumber` takes the roll when one is made.
  bool Decide(const std::string& trialCounterKey, EncodeConfig::Key decisionKey, int probability, int& rangeNumber);
  // The ball has started rolling: the next build decides anew.
  static void ClearDecision(EncodeConfig::Key decisionKey);
  // A uniform whole number from 0 to 100.
  int Roll();

 private:
  // The seed of every generator made while it is set; unset: the clock.
  static inline std::optional<std::uint32_t> s_fixedSeed;
  friend struct TestSeeds;
  std::mt19937 m_random;
};

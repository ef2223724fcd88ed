/*
 * Settles readiness from two stored texts. The trial counter is looked at first, then the decision
 * key, and Decide draws from the generator only when that key reads 0.
 */
#include "ball/skins/ability_roll.h"

#include <chrono>

#include "ball/ball_manager.h"

AbilityRoll::AbilityRoll()
    : m_random(s_fixedSeed.value_or(
          static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()))) {}

int AbilityRoll::Roll() { return std::uniform_int_distribution<int>(0, 100)(m_random); }

bool AbilityRoll::Decide(const std::string& trialCounterKey, EncodeConfig::Key decisionKey, int probability,
                         int& rangeNumber) {
  if (EncodeConfig::GetConfigUnecode(trialCounterKey, "0") == "0") return true;
  switch (BallManager::ReadStoredInt(EncodeConfig::GetConfigUnecode(decisionKey, "0"))) {
    case 2:
      return true;
    case 1:
      return false;
    case 0: {
      rangeNumber = Roll();
      // The roll has 101 outcomes and the bound counts as ready: probability 30 succeeds on 0 to
      // 30, 31 cases of 101.
      const bool ready = rangeNumber <= probability;
      EncodeConfig::SetConfigUnecode(decisionKey, ready ? "2" : "1");
      return ready;
    }
    default:
      return false;
  }
}

void AbilityRoll::ClearDecision(EncodeConfig::Key decisionKey) { EncodeConfig::SetConfigUnecode(decisionKey, "0"); }

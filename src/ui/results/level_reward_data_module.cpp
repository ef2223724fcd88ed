/*
 * Chooses the result-screen gift from the stored count of opened gifts and adds it to the player's
 * props in the same call. GetReward reads the count, rolls when the count needs it and passes both
 * to RewardFor, which keeps no state, so one pair of inputs always gives one gift.
 */
#include "ui/results/level_reward_data_module.h"

#include <chrono>

#include "app/framework/data_names.h"
#include "save/encode_config.h"
#include "save/records/prop_util.h"
#include "util/math/parse_utils.h"

namespace {
std::mt19937& Generator() {
  // Seeded once, on first use; later calls continue the same sequence.
  static std::mt19937 generator(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return generator;
}
}  // namespace

std::string LevelRewardDataModule::GetName() const { return DataNames::LevelRewardDataModule; }

std::mt19937& LevelRewardDataModule::Random() { return Generator(); }

LevelRewardDataModule::Grant LevelRewardDataModule::RewardFor(int giftCount, int roll) {
  if (giftCount == 1) return {ERewardType::heart, PropUtil::ID_FUHUO, 4};
  if (giftCount == 2) return {ERewardType::shield, PropUtil::ID_SHIELD, 2};
  if (giftCount > 3) {
    // The limits are cumulative: a roll of 61 fails the first two tests and gives shields, and 96
    // to 100 falls through to the super heart.
    if (roll <= 30) return {ERewardType::ball, PropUtil::ID_BALL, 5};
    if (roll <= 60) return {ERewardType::frag, PropUtil::ID_ROLE_FRAG, 5};
    if (roll <= 80) return {ERewardType::shield, PropUtil::ID_SHIELD, 2};
    if (roll <= 95) return {ERewardType::heart, PropUtil::ID_FUHUO, 4};
  }
  return {ERewardType::superheart, PropUtil::ID_SUPER_HEART, 1};
}

LevelRewardDataModule::ERewardType LevelRewardDataModule::GetReward(int& count) {
  const std::string text = EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_RECOMMEND_LEVEL_REWARD_NUM, "0");
  const int gifts = ParseUtils::ParseWholeInt(text).value_or(0);
  const int roll = gifts > 3 ? std::uniform_int_distribution<int>(1, 100)(Random()) : 0;
  const Grant grant = RewardFor(gifts, roll);
  PropUtil::addProp(grant.propId, grant.count);
  count = grant.count;
  return grant.type;
}

#pragma once
// The payload of CC_OPEN_LEVEL_REWARD_VIEW, which prepares the gift box (LevelRewardViewModule): who opens it
// (a result-screen gift or a tower floor) and, for the tower, the floor 1..6. The tower screen sends it
// too, so it stands below the screens.

enum class LevelRewardOpenType : int { Level = 0, ClimbTower = 1 };

struct OpenLevelRewardMessage {
  LevelRewardOpenType mType = LevelRewardOpenType::Level;
  int mLevelIndex = 0;
  explicit OpenLevelRewardMessage(LevelRewardOpenType type, int levelIndex = 0) : mType(type), mLevelIndex(levelIndex) {}
};

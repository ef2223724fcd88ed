#include "ball/ball_manager.h"

#include "save/records/prop_util.h"

std::vector<BallManager::BallType> BallManager::OwnedBallTypes() {
  std::vector<BallType> owned;
  for (BallType type : AllBallTypes) {
    if (type == BallType::DefaultBall) continue;
    if (PropUtil::HasBall(PropIdOf(type))) owned.push_back(type);
  }
  return owned;
}

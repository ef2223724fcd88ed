#pragma once
// The ball skins' data module, registered as "BallDataModule", with the skin identifiers and the
// inventory's answer of which skins the player owns.

#include <array>
#include <memory>
#include <vector>

#include "app/framework/data_names.h"
#include "app/framework/plain_modules.h"
#include "app/device/device_quality_checker.h"

class Ball;
class BallBase;

class BallManager : public PlainDataModule {
 public:
  // The skin identifiers; a skin's inventory prop id is its value plus 99.
  enum class BallType : int {
    DefaultBall = 1,
    ShieldBall = 2,
    Basketball = 3,
    MummyBall = 4,
    EyeBall = 5,
    MechanicsBall = 6,
    SnowBall = 7,
    SoundBall = 8,
    FloatBall = 9,
    ClownBall = 10,
    FootBall = 11,
    SongBall = 12,
    NanguaBall = 13,
  };
  static constexpr std::array<BallType, 13> AllBallTypes = {
      BallType::DefaultBall, BallType::ShieldBall, BallType::Basketball,    BallType::MummyBall, BallType::EyeBall,
      BallType::MechanicsBall, BallType::SnowBall, BallType::SoundBall,     BallType::FloatBall, BallType::ClownBall,
      BallType::FootBall,    BallType::SongBall,   BallType::NanguaBall};

  static constexpr int PropIdOf(BallType type) { return static_cast<int>(type) + 99; }

  // Every skin other than the default ball (which every player has) that the inventory marks owned, in
  // type order. Asking reads, and on the first use of a process seeds, the inventory.
  static std::vector<BallType> OwnedBallTypes();

  // The skin of the run's ball, at the ball's geometry quality. Until the skin family exists every ball wears
  // the default look that its template carries under DisplayGroup.
  static std::unique_ptr<BallBase> CreateBall(DeviceQualityChecker::Quality quality, Ball& ball);

  BallManager() : PlainDataModule(DataNames::BallDataModule) {}
};

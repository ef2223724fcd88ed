#include "run/run_entries.h"

#include "ball/ball.h"
#include "engine/scene/game_object.h"
#include "run/game_hud.h"
#include "run/game_input.h"
#include "run/game_manager.h"
#include "run/game_manager_services.h"
#include "run/game_manager_tile_rules.h"

namespace {

// Presses and targets go to the run controller; the re-anchoring reads the ball's x, the holding the run's
// own frame-time average.
class RunForInput final : public InputRun {
 public:
  void OnPress() const override { GameManager::OnPress(); }
  void OnInput(float x) const override { GameManager::OnInput(x); }
  float BallX() const override { return Ball::Position.x; }
  float SmoothDeltaTime() const override { return GameManager::SmoothedFrameTime(); }
  bool ResumingInSitu() const override { return GameManager::archivingInSituBeforePress; }
};

class RunForHud final : public HudRun {
 public:
  bool VideoReady() const override { return RunPlatformServices::Current().RewardedVideoReady(); }
  void UnpauseGame() const override { GameManager::UnpauseGame(); }
  engine::Transform* BallTransform() const override {
    return GameManager::theBall ? GameManager::theBall->GetTransform() : nullptr;
  }
};

class RunForTileRules final : public RunTileEntries {
 public:
  void KillBall(DangerType danger, bool isClone) const override { GameManager::KillBallNow(danger, isClone); }
  void FallToDeath(bool isClone) const override { GameManager::FallToDeathNow(isClone); }
  void ApplyScoreFor(PickupType pickup, int crownIndex) const override { GameManager::ApplyScoreForNow(pickup, crownIndex); }
  void PlaceEndPortal(int row) const override { GameManager::CreatePortal(true, row); }
};

}  // namespace

const InputRun& RunSideForInput() {
  static const RunForInput input;
  return input;
}

const HudRun& RunSideForHud() {
  static const RunForHud hud;
  return hud;
}

const RunTileEntries& RunSideForTileRules() {
  static const RunForTileRules rules;
  return rules;
}

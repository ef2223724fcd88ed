#include "run/run_entries.h"

#include <array>

#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "ball/ball.h"
#include "engine/scene/game_object.h"
#include "engine/ui/ui_camera.h"
#include "run/game_hud.h"
#include "run/game_input.h"
#include "run/game_manager.h"
#include "run/game_manager_services.h"
#include "run/game_manager_tile_rules.h"

namespace {

// The screens over the run whose touches are theirs: while one is open the finger does not steer, so a drag
// on a gallery or a shop before the first press cannot shift where that press puts the ball.
constexpr std::array kScreensThatKeepTheFinger{
    ViewsName::DialogYesViewModule,        ViewsName::ShoppingViewModule,          ViewsName::ResultNormalViewModule,
    ViewsName::ResultCountDownViewModule,  ViewsName::ResultLevelViewModule,       ViewsName::ResultDoubleRewardViewModule,
    ViewsName::StartWelfareViewModule,     ViewsName::RoleFragCollectViewModule,
};

// Presses and targets go to the run controller; the re-anchoring reads the ball's x, the holding the run's
// own frame-time average.
class RunForInput final : public InputRun {
 public:
  void OnPress() const override { GameManager::OnPress(); }
  void OnInput(float x) const override { GameManager::OnInput(x); }
  // A finger on one of the screens' widgets (the bare UI root aside, as a press reads it), or any finger
  // while one of the screens above is open.
  bool PointerBlocked() const override {
    if (engine::UICamera::IsOverUI()) {
      const engine::GameObject* hovered = engine::UICamera::HoveredObject();
      if (!hovered || hovered->Name() != GameManager::UIRootName) return true;
    }
    auto& views = Singleton<ViewModuleManager>::GetSingleton();
    for (const char* screen : kScreensThatKeepTheFinger) {
      if (views.IsOpened(screen)) return true;
    }
    return false;
  }
  float BallX() const override { return Ball::Position.x; }
  float SmoothDeltaTime() const override { return GameManager::SmoothedFrameTime(); }
  // A run revived in place: a press without a lift to carry on from (the first, or the first after a pause)
  // starts from where the ball stands.
  bool ResumingInSitu() const override { return RunView::ArchivingType() == EArchivingType::InSitu; }
};

class RunForHud final : public HudRun {
 public:
  bool VideoReady() const override { return RunPlatformServices::Current().RewardedVideoReady(); }
  void UnpauseGame() const override { GameManager::UnpauseGame(); }
  engine::Transform* BallTransform() const override {
    return RunView::TheBall() ? RunView::TheBall()->GetTransform() : nullptr;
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

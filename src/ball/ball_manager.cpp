#include "ball/ball_manager.h"

#include "ball/ball.h"
#include "ball/ball_base.h"
#include "save/records/prop_util.h"

namespace {

// The default look: the geometry the ball's template carries under its DisplayGroup.
class TemplateDefaultSkin : public BallBase {
 public:
  void Initialize() override {
    if (m_ball && m_ball->DisplayGroup && m_ball->DisplayGroup->ChildCount() > 0) {
      m_ballObjectView = m_ball->DisplayGroup->ChildAt(0);
    }
    FillGeometrySlotsFrom(m_ballObjectView.Get());
  }
  // The template's geometry belongs to the ball, not to this skin: nothing is destroyed with it.
  void DestroyLocal() override { DestoryCloneBall(); }
  void HandleProp(const std::string&, PropState) override {}

 private:
  engine::Handle<engine::GameObject> m_ballObjectView;
};

}  // namespace

std::unique_ptr<BallBase> BallManager::CreateBall(DeviceQualityChecker::Quality quality, Ball& ball) {
  auto skin = std::make_unique<TemplateDefaultSkin>();
  skin->m_data.m_type = BallType::DefaultBall;
  skin->m_ball = &ball;
  skin->m_quality = quality;
  return skin;
}

std::vector<BallManager::BallType> BallManager::OwnedBallTypes() {
  std::vector<BallType> owned;
  for (BallType type : AllBallTypes) {
    if (type == BallType::DefaultBall) continue;
    if (PropUtil::HasBall(PropIdOf(type))) owned.push_back(type);
  }
  return owned;
}

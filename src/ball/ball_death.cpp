// The ball's death by collision and by falling, its run-out at the world's end, the effect groups that
// other parts switch on it, the gift carrier of the two gift worlds and the ball's side of clone mode.

#include <cmath>
#include <numbers>

#include "app/device/device_quality_checker.h"
#include "ball/ball.h"
#include "ball/ball_run_services.h"
#include "ball/course_effects.h"
#include "engine/math/rotation.h"
#include "engine/render/animation.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "render/pools/buffer_manager.h"
#include "runstate/run_state.h"
#include "track/level_designer.h"
#include "track/smart_board.h"
#include "track/tile.h"

namespace {

using S = BallState;

constexpr float kHiddenBelow = -1000.0f;  // a z this far up means the ball was put out of sight
constexpr float kGiftStep = 8.0f;         // the gift's speed toward its target, per second
const engine::Vector3 kGiftParked{1000.0f, 0.0f, 0.0f};

// Null-tolerant switch, so the effect groups below can be toggled without a check at each call.
void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

// Returns the target itself once it lies within maxStep, so a mover lands exactly and never
// overshoots: with 3 units left and a step of 4 the result is to. The zero-length test keeps the
// division below from dividing by zero.
engine::Vector3 MoveTowards(const engine::Vector3& from, const engine::Vector3& to, float maxStep) {
  const engine::Vector3 d = to - from;
  const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  if (length <= maxStep || length == 0.0f) return to;
  return from + d / length * maxStep;
}

bool GiftWorld() {
  const int theme = LevelDesigner::CurrentWorldThemeNumber();
  return theme == 52 || theme == 53;
}

}  // namespace

// ---- Collision and fall ----

void Ball::Destroy(DangerType killingDangerType) {
  // The guard is m_isDestroyed, not m_isDead: a second hit does nothing, yet a ball that is
  // already falling can still explode. The reverse is shut out, because OnDeath sets m_isDead and
  // Fall tests it.
  if (m_isDestroyed) return;
  // Kept before state is overwritten, since the crusher case below must know whether the ball was
  // in the air.
  const State stateWhenKilled = state;
  m_isDestroyed = true;
  state = S::Exploding;
  explodeTimer = ExplodeTime;

  ballFragments.Show();
  // The pieces break away with a burst of sparks.
  if (engine::GameObject* fragments = FragmentsGroup.Get()) {
    for (auto* burst : fragments->GetComponentsInChildren<engine::ParticleSystem>(true)) burst->Play();
  }
  if (m_ballBase && !m_ballBase->DeadToNotDrop()) HideGeometry();

  // A heat death fills the heat at once, so a ball killed at 0.3 goes to 1.0 and passes the 0.75
  // test further down. A ball already at full heat keeps its running heatTimer.
  if (killingDangerType == DangerType::Heat && heatPercent < 1.0f) {
    heated = true;
    heatTimer = heatTime;
    heatPercent = 1.0f;
  }
  if (killingDangerType == DangerType::Crusher) {
    // An airborne ball keeps the vertical speed it had; any other gets -1, which is upward because
    // z grows downward. UpdateDeath then pulls it back frame by frame.
    const bool inAir = stateWhenKilled == S::Jumping || stateWhenKilled == S::Landing ||
                       stateWhenKilled == S::StartFlyBall || stateWhenKilled == S::FlyBalling ||
                       stateWhenKilled == S::EndFlyBall || stateWhenKilled == S::SecondJumping;
    // A small lift before gravity takes over.
    if (!inAir) MoveVector.z = -1.0f;
  }
  // The test looks at the heat alone, so a ball at 0.8 killed by any other danger detonates as
  // well.
  if (heatPercent >= 0.75f) ParticleManager::Detonate(PrefabName::Heat);
  BallRunViewServices::Current().ShakeCamera(0.5f, true);
  PlaySound(ExplodeSound);
  OnDeath();
  if (m_ballBase) m_ballBase->OnDeathEnter(BallBase::DeathType::COLLIDE);
}

void Ball::Fall() {
  // A ball dies once per life: a fall reported for a ball already dead changes nothing.
  if (m_isDead) return;
  MoveVector.z = GravityForce;
  state = S::Falling;
  // The skin hears of a fall before OnDeath has run, whereas Destroy tells it afterwards. A skin
  // hook that reads m_isDead therefore sees different values in the two cases.
  if (m_ballBase) m_ballBase->OnDeathEnter(BallBase::DeathType::FALLING);
  OnDeath();
}

void Ball::OnDeath() {
  m_isDead = true;
  ballPowerups.Hide();
  ballCollapsingForce.Hide();
  ballSuccessiveJump.Hide();
  StartFakingWorldAnimations();
  IsNotTrackable = true;
}

// Takes a snapshot of the position and of the speed along the course (y). Call it while both still
// hold their last running values, as OnDeath and UpdateEnding do.
void Ball::StartFakingWorldAnimations() {
  animateWithFakeBallPos = true;
  fakeBallPos = Position;
  fakeBallSpeed = MoveVector.y;
}

// One frame of dying. Once the state is Exploded this returns at once, so the skin gets no more
// updates and gravity stops adding up. A falling ball has no timer here and stays in Falling.
void Ball::UpdateDeath() {
  if (state != S::Falling && state != S::Exploding) return;
  if (Position.z < kHiddenBelow) {
    // Killed while out of sight (a teleport, a column change): seen again where it died.
    SetPositionTo(Position.x, Position.y, Position.z + HiddenDrop);
    if (GeoGroup) GeoGroup->GetTransform()->SetLocalScale(engine::Vector3(1.0f));
  }
  if (m_ballBase) {
    // Told before the timer runs down, so the frame that ends the explosion still reaches the skin
    // as COLLIDE.
    m_ballBase->OnDeathUpdate(state == S::Exploding ? BallBase::DeathType::COLLIDE : BallBase::DeathType::FALLING);
  }
  const float dt = engine::Time::SmoothDeltaTime();
  if (state == S::Exploding) {
    explodeTimer -= dt;
    if (explodeTimer <= 0.0f) {
      state = S::Exploded;
      explodeTimer = 0.0f;
    }
  }
  MoveVector.z += ExplodeGravityForce * dt;
}

// ---- World end ----

void Ball::StartWorldEnd(int worldEndLength) {
  isEnding = true;
  state = state == S::Jumping ? S::EndingJumping : S::Ending;
  BallRunViewServices::Current().StartCentering();
  // UpdateEnding sets x from its own curve from here on, so sideways speed is dropped.
  MoveVector.x = 0.0f;
  // Takes off the part of the current row already covered and one more row. With a length of 10
  // and y at 42.25 the run-out is 10 - 0.25 - 1 = 8.75.
  worldEndDistance = worldDistanceLeft = static_cast<float>(worldEndLength) - std::fmod(Position.y, 1.0f) - 1.0f;
  worldEndX = MathUtils::Range(Position.x, TrackCentre);
}

engine::Vector3 Ball::UpdateEnding(engine::Vector3 ballVelocity, engine::Vector3 newBallPos) {
  // The y part is subtracted without a time factor, so ballVelocity has to be the distance covered
  // this frame, not a speed per second.
  worldDistanceLeft -= ballVelocity.y;
  // An end stretch too short to run out in ends at once rather than dividing by nothing.
  const float f = worldEndDistance > 0.0f ? worldDistanceLeft / worldEndDistance : 0.0f;
  float x = TrackCentre;
  // x keeps the track centre it was given above, so the last position returned is exactly centred.
  if (f <= 0.0f) {
    state = S::Ended;
    ParticleManager::Detonate(PrefabName::PortalEnd);
    HideGeometry();
    BallRunViewServices::Current().ShakeCamera(0.5f, false);
    // The tile animations go on from where the ball was last tracked.
    StartFakingWorldAnimations();
    IsNotTrackable = true;
    BallRunServices::Current().OnWorldEnd();
  } else {
    const float x0 = worldEndX.Min();
    // Eases toward the centre, slowly at first and fastest at the end. At f = 1 the sine is 1 and
    // x is x0; at f = 0.5 it is about 0.71, so some 29% of the way is done; near f = 0 x reaches
    // the centre.
    x = x0 + (TrackCentre - x0) * (1.0f - std::sin(f * std::numbers::pi_v<float> / 2.0f));
    // Tracking stops after the first quarter of the run-out: with 8 units to go, once 6 or fewer
    // are left.
    if (f <= 0.75f && IsTrackable()) IsNotTrackable = true;
  }
  return engine::Vector3(x, newBallPos.y, newBallPos.z);
}

// ---- Effect groups ----

void Ball::ShowReviveEffect(bool isShow) {
  SetActive(ReviveGroup, isShow);
  if (!ReviveGroup) return;
  if (engine::Transform* path = ReviveGroup->GetTransform()->Find("effect/path_01")) {
    if (auto* particles = path->GetGameObject()->GetComponent<engine::ParticleSystem>()) particles->Play();
  }
}

void Ball::ShowInvincibleEffect(bool isShow) { SetActive(InvincibleGroup, isShow); }

void Ball::ShowInvincibleBreathe(float time) {
  if (!InvincibleGroup) return;
  // The curve and the material are looked up on first need and kept. Until both are found nothing
  // is written, and each call searches again for the missing one.
  if (!m_curveInvincible) m_curveInvincible = InvincibleGroup->GetComponentInChildren<AnimationCurveForBall>(true);
  if (!m_matInvincible) {
    if (auto* renderer = InvincibleGroup->GetComponentInChildren<engine::Renderer>(true)) {
      m_matInvincible = renderer->GetMaterial();
    }
  }
  if (m_curveInvincible && m_matInvincible) {
    m_matInvincible->SetFloat("_AllPower", m_curveInvincible->mAnimationCurve.Evaluate(time));
  }
}

void Ball::ShowXunYunEffects(bool isShow) { SetActive(XunYunGroup, isShow); }

void Ball::ShowCollapsingForce() {
  // Showing and hiding share this test, so on a device that fails it the group is never touched
  // from here. OnDeath hides ballCollapsingForce without the test and leaves the group's own
  // switch alone.
  if (!DeviceQualityChecker::QualityIsNotPour()) return;
  SetActive(CollapsingForceGroup, true);
  ballCollapsingForce.Show();
}

void Ball::HideCollapsingForce() {
  if (!DeviceQualityChecker::QualityIsNotPour()) return;
  SetActive(CollapsingForceGroup, false);
  ballCollapsingForce.Hide();
}

// ---- Gift carrier ----

void Ball::initGift() {
  // The theme matters only for fetching the gift, which happens once while the handle is empty. A
  // gift already held is parked again below whatever the world is.
  if (GiftWorld() && !m_08Gift) {
    if (engine::Transform* gift = BufferManager::GetGeo(PrefabType::General, PrefabName::GIFT_08)) {
      m_08Gift = gift;
      gift->SetPosition(engine::Vector3(0.0f));
      mGiftX = engine::Vector3(0.0f);
      if (engine::Transform* clip = gift->Find("Offset/level_33_shengdanlaoren002")) {
        m_GiftAnimation = clip->GetGameObject()->GetComponent<engine::Animation>();
      }
    }
  }
  if (engine::Transform* gift = m_08Gift.Get()) {
    gift->GetGameObject()->SetActive(false);
    gift->SetPosition(kGiftParked);
  }
  mCanShowGift = false;
  // With -1 the first target is picked at row 3, since -1 + 3 is less than 3.
  mGiftTileNum = -1;
}

void Ball::ShowGift(bool isShow) {
  mIsGetOutGift = !isShow;
  // Set for leaving as well as arriving, because updateGift has to keep running to carry the gift
  // away and switch it off.
  mCanShowGift = true;
  mGiftTemp = 0.0f;
  if (!isShow) return;
  m_GiftPos = engine::Vector3(0.0f, Position.y, Position.z);
  mIsGiftRever = false;
  if (engine::Transform* gift = m_08Gift.Get()) gift->GetGameObject()->SetActive(true);
  if (engine::Animation* clips = m_GiftAnimation.Get()) {
    if (engine::AnimationState* anim = clips->GetState("Gift_Anim")) anim->SetWrap(engine::WrapMode::Loop);
    clips->Play("Gift_Anim");
  }
}

void Ball::updateGift(engine::Vector3 p) {
  if (!mCanShowGift) return;
  if (state == S::Falling || state == S::Exploding) mCanShowGift = false;
  const int row = RowNum();
  // A new target comes every fourth row: after row 10 the next is at row 14. From 0 the x goes 1,
  // 2, 3, 4, 5, turns round at 5, comes back down to 0 and turns again.
  if (mGiftTileNum + 3 < row) {
    float x = mGiftX.x + (mIsGiftRever ? -1.0f : 1.0f);
    if (x >= 4.5f || x <= 0.5f) mIsGiftRever = !mIsGiftRever;
    mGiftX = engine::Vector3(x, p.y + 4.0f, p.z);
    mGiftTileNum = row;
  }
  // The step is measured over all three axes, though only x is used below, so the sideways speed
  // may be less than kGiftStep.
  m_GiftPos = MoveTowards(m_GiftPos, mGiftX, kGiftStep * engine::Time::DeltaTime());
  // Grows per call, not per second: the 16 units of an arrival or a departure take about 80 calls.
  mGiftTemp += 0.2f;
  float height = 0.0f;
  engine::Transform* gift = m_08Gift.Get();
  if (mIsGetOutGift) {
    height = p.y + 4.0f + mGiftTemp;
    if (mGiftTemp + 4.0f > 20.0f) {
      if (gift) gift->GetGameObject()->SetActive(false);
      mCanShowGift = false;
    }
  } else {
    // Despite its name this is a y, a place along the course. An arriving gift closes in from 20
    // units ahead of p to 4 and stays there; a leaving one goes from 4 out to 20.
    height = 20.0f - mGiftTemp <= 4.0f ? p.y + 4.0f : p.y + 20.0f - mGiftTemp;
  }
  if (!gift) return;
  // The exact comparison works because MoveTowards returns the target itself on arrival; the last
  // tilt then stays. On the way the tilt grows with x: at 2 heading for 3 it is 2 / 5 * -50 = -20
  // degrees, and at 3 heading back it is 30.
  if (m_GiftPos.x != mGiftX.x) {
    m_GiftAngelVector3.z = m_GiftPos.x / 5.0f * (mGiftX.x < m_GiftPos.x ? 50.0f : -50.0f);
    gift->SetEulerAngles(m_GiftAngelVector3);
  }
  m_GiftVector3 = engine::Vector3(m_GiftPos.x, height, GroundHeight);
  gift->SetPosition(m_GiftVector3);
}

// ---- Clone mode ----

void Ball::ShowCloneBall() {
  m_IsCloneMode = true;
  // The clone's cell mirrors the ball's column from now on.
  CloneTilePosition = MathUtils::IntPair(static_cast<int>(std::floor(5.0f - Position.x)), CloneTilePosition.y);
  Tile* cloneTile = nullptr;
  if (SmartBoard* board = RunView::Board()) {
    if (board->IsValid(CloneTilePosition.y, CloneTilePosition.x)) {
      Tile* t = board->Get(CloneTilePosition.y, CloneTilePosition.x);
      if (t && !t->IsHidden) cloneTile = t;
    }
  }
  // Null is passed on when the cell is off the board, empty or hidden, so the receiver must expect
  // it.
  BallRunServices::Current().SetCloneCurrentTile(cloneTile);
  if (m_ballBase) m_ballBase->CloneBall(SuperJumpPowerupGroup, BallFlyGroup);
}

void Ball::DestroyCloneBall() {
  m_IsCloneMode = false;
  if (m_ballBase) m_ballBase->DestoryCloneBall();
}

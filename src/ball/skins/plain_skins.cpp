/*
 * Plays the looks of the skins that have no ability, from the build of the ball to its death.
 * Initialize finds the model's parts and resets what the last attempt left behind, the rolling
 * hooks adjust trails, clips and landed pieces, and the death hooks break, kick or burst the ball.
 * The death looks are for DeathType::COLLIDE alone, while the skins that report a death do so for
 * any type. OnDeathUpdate can run many times in one death, so a flag or a stored target makes its
 * one-time work happen once.
 */
#include "ball/skins/plain_skins.h"

#include <algorithm>
#include <cmath>

#include "ball/ball.h"
#include "ball/course_effects.h"
#include "ball/snow_mode.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/time/time.h"
#include "runstate/run_state.h"
#include "track/material_name.h"
#include "track/smart_board.h"
#include "track/tile.h"
#include "util/scene/transform_utils.h"

using skin_kit::PlayParticles;
using skin_kit::SetShown;

// ---- DefaultBall ----

void DefaultBall::Initialize() {
  BindGeometry();
  m_fragmentParts.clear();
  m_pieceRests.clear();
  // With no ball or no fragments group the part list stays empty, and the piece loops below then
  // have nothing to move.
  if (engine::GameObject* fragments = m_ball ? m_ball->FragmentsGroup.Get() : nullptr) {
    m_ballFragments = FrameAnim::Frame(fragments->GetTransform());
    m_ballFragments.Hide();
    if (auto renderers = TransformUtils::GetChildrenAs<engine::Renderer>(fragments->GetTransform())) {
      for (engine::Renderer* renderer : *renderers) {
        // The pieces are the group's meshes; the spark burst beside them is a renderer too, but it keeps
        // its own material and stays where the ball broke.
        if (dynamic_cast<engine::ParticleSystem*>(renderer)) continue;
        m_fragmentParts.emplace_back(renderer, MaterialName::Ball, MaterialName::BallInner);
      }
    }
  }
  m_rotationSpeed = m_data.m_ballData.rotationspeed;
}

void DefaultBall::OnDeathEnter(DeathType deathType) {
  if (deathType != DeathType::COLLIDE) return;
  ParticleManager::Detonate(PrefabName::Particles_PickupBig);
  m_ballFragments.Show();
}

namespace {

// A broken ball's piece comes to rest this far above the track's top (z 0): half a piece.
constexpr float kPieceRestHeight = 0.08f;

// Whether a piece coming down at (x, y) meets a tile there: a shown ground tile that neither lifts nor
// has fallen, on the ground floor. Past the track's edges and over holes the pieces fall on.
bool SolidFloorAt(float x, float y) {
  const SmartBoard* board = RunView::Board();
  if (!board || x < 0.0f || y < 0.0f) return false;
  // Tiles are unit squares, with the row taken from y and the column from x: a piece at (2.7,
  // 14.2) is over row 14, column 2.
  const int row = static_cast<int>(std::floor(y));
  const int column = static_cast<int>(std::floor(x));
  if (!board->IsValid(row, column)) return false;
  const Tile* tile = board->Get(row, column);
  return tile && !tile->IsHidden && tile->IsNotAirbourne() && tile->IsNotFallen() && !tile->IsSecondFloor;
}

}  // namespace

void DefaultBall::OnDeathUpdate(DeathType deathType) {
  if (deathType != DeathType::COLLIDE) return;
  // Initialize leaves this list empty, so both piece loops size it before indexing. Growing it
  // adds empty entries and keeps the rests already stored.
  m_pieceRests.resize(m_fragmentParts.size());
  for (size_t i = 0; i < m_fragmentParts.size(); ++i) {
    // A piece with a rest is left out, or the explosion would go on moving it after it has landed.
    if (!m_pieceRests[i]) m_fragmentParts[i].UpdateExploding();
  }
}

void DefaultBall::OnRollingUpdate(const engine::Vector3&, BallState ballState, Tile*) {
  // After the ball's remains have moved this frame: a piece that came down to the track's top over a tile
  // lands and lies there, instead of sinking through it with the remains; a piece that has landed stays.
  if (ballState != BallState::Exploding) return;
  m_pieceRests.resize(m_fragmentParts.size());
  for (size_t i = 0; i < m_fragmentParts.size(); ++i) {
    engine::Transform* t = m_fragmentParts[i].transform.Get();
    if (!t) continue;
    if (!m_pieceRests[i]) {
      const engine::Vector3 p = t->Position();
      // Up is toward negative z. A piece at z -0.5 is still in the air and one at 0.3 has just
      // passed the top, so it is lifted back to -0.08. From z 1 on it has fallen too far to be
      // caught, even if a tile is above it.
      if (p.z < -kPieceRestHeight || p.z >= 1.0f || !SolidFloorAt(p.x, p.y)) continue;
      m_pieceRests[i] = engine::Vector3(p.x, p.y, -kPieceRestHeight);
    }
    // Written again on each update, because the remains go on moving and would carry the landed
    // piece along.
    t->SetPosition(*m_pieceRests[i]);
  }
}

// ---- Basketball, Football ----

void KickedBall::Initialize() {
  BindGeometry();
  m_rotationSpeed = 2.0f;
  // The zero vector means that no kick target is chosen yet. OnDeathUpdate tests for it, so this
  // reset is what lets a new attempt pick a new target.
  mBallVector3 = engine::Vector3(0.0f);
}

void KickedBall::OnDeathEnter(DeathType) { skin_kit::ReportDeath(Type()); }

void KickedBall::OnDeathUpdate(DeathType deathType) {
  if (deathType != DeathType::COLLIDE || !m_ball) return;
  if (mBallVector3 == engine::Vector3(0.0f)) {
    // The group to move depends on quality: Pour uses the quad group, any other level the geometry
    // group. Without the group the target stays zero and the next update tries again.
    engine::GameObject* group = m_quality == DeviceQualityChecker::Quality::Pour ? m_ball->QuadGroup.Get()
                                                                                  : m_ball->GeoGroup.Get();
    if (!group) return;
    mDeathObj = group->GetTransform();
    const float side = Ball::Position.x >= 2.5f ? 5.0f : -5.0f;
    // The target is in local space and fixed once. From local (0, 0, 0) at track x 3 it is (5, 10,
    // 0), about 11.2 units away, which takes a little under a second at KickSpeed.
    mBallVector3 = group->GetTransform()->LocalPosition() + engine::Vector3(side, 10.0f, 0.0f);
  }
  engine::Transform* target = mDeathObj.Get();
  if (!target) return;
  const engine::Vector3 from = target->LocalPosition();
  const engine::Vector3 to = mBallVector3 - from;
  const float step = KickSpeed * engine::Time::DeltaTime();
  const float distance = glm::length(to);
  // Within one step of the target the model is put exactly on it, so it neither overshoots nor
  // divides by a zero distance. At 0.02 s a step is 0.24 units.
  target->SetLocalPosition(distance <= step || distance == 0.0f ? mBallVector3 : from + to / distance * step);
}

// ---- EyeBall ----

void EyeBall::Initialize() {
  BindGeometry();
  m_rotationSpeed = 2.0f;
  skin_kit::Parts parts = InstanceParts();
  mDeadObj = parts.Get<engine::ParticleSystem>("dead");
  mTailing = parts.Object("Trail");
  // The burst stays hidden until OnDeathUpdate plays it.
  if (mDeadObj) SetShown(mDeadObj->GetGameObject(), false);
  SetShown(mTailing, true);
  mIsPlayAnimation = false;
}

void EyeBall::OnRollingUpdate(const engine::Vector3&, BallState ballState, Tile*) {
  const bool moving = ballState == BallState::TeleportingStart || ballState == BallState::Teleportinging ||
                      ballState == BallState::TeleportingEnd || ballState == BallState::ChangeXPos ||
                      ballState == BallState::ChangeSecondXPos;
  const bool snowman = SnowMode::IsBallSnowMan(m_ball);
  // Worked out afresh on each update, so the trail comes back by itself once the move or the
  // snowman state is over.
  SetShown(mTailing, !moving && !snowman);
}

void EyeBall::OnDeathEnter(DeathType) { skin_kit::ReportDeath(BallManager::BallType::EyeBall); }

void EyeBall::OnDeathUpdate(DeathType deathType) {
  // The flag keeps later updates of the same death from starting the burst again. Initialize
  // clears it for the next build.
  if (deathType != DeathType::COLLIDE || mIsPlayAnimation) return;
  mIsPlayAnimation = true;
  ShowModel(false);
  SetShown(mTailing, false);
  PlayParticles(mDeadObj.Get());
}

// ---- MechanicsBall ----

void MechanicsBall::Initialize() {
  BindGeometry();
  m_isCanRotation = false;
  m_rotationSpeed = 1.0f;
  skin_kit::Parts parts = ModelParts();
  m_Animation.main = parts.Get<engine::Animation>("level_32_jixieqiu");
  m_weiqi = parts.Get<engine::ParticleSystem>("tx_weiqi 01");
  mIsPlayAnimation = false;
  m_Animation.StartLoop();
}

void MechanicsBall::OnRollingUpdate(const engine::Vector3&, BallState ballState, Tile*) {
  m_Animation.OnRolling(ballState);
}

void MechanicsBall::OnJumpEnter(Tile* tile, bool isSuperJump) {
  BallBase::OnJumpEnter(tile, isSuperJump);
  m_Animation.OnJump(isSuperJump);
}

void MechanicsBall::OnDeathEnter(DeathType) { skin_kit::ReportDeath(BallManager::BallType::MechanicsBall); }

void MechanicsBall::OnDeathUpdate(DeathType deathType) {
  if (deathType != DeathType::COLLIDE || mIsPlayAnimation) return;
  mIsPlayAnimation = true;
  // The exhaust effect is an object of its own, so it is switched off before the death clip
  // starts.
  if (m_weiqi) SetShown(m_weiqi->GetGameObject(), false);
  m_Animation.Play("MechanicsBall02", engine::WrapMode::Once, true);
  m_Animation.number = 2;
}

void MechanicsBall::ShowCloneBall(engine::GameObject* obj) {
  BallBase::ShowCloneBall(obj);
  skin_kit::Parts clone(obj, "MechanicsBall clone");
  engine::GameObject* role = clone.Path("GameObject/level_32_jixieqiu");
  // A clone without the role leaves this null, which also drops a handle kept from an earlier
  // clone.
  m_Animation.clone = role ? role->GetComponent<engine::Animation>() : nullptr;
}

void MechanicsBall::CloseCloneBall() {
  BallBase::CloseCloneBall();
  m_Animation.clone = nullptr;
}

// ---- SnowBall ----

void SnowBall::Initialize() {
  BindGeometry();
  m_rotationSpeed = 2.0f;
  skin_kit::Parts parts = InstanceParts();
  mDeadObj = parts.Get<engine::ParticleSystem>("Tx_Dead");
  if (mDeadObj) SetShown(mDeadObj->GetGameObject(), false);
  mIsPlayAnimation = false;
}

void SnowBall::OnDeathEnter(DeathType) { skin_kit::ReportDeath(BallManager::BallType::SnowBall); }

void SnowBall::OnDeathUpdate(DeathType deathType) {
  if (deathType != DeathType::COLLIDE || mIsPlayAnimation) return;
  mIsPlayAnimation = true;
  // The model goes first, so that the snow burst takes its place.
  ShowModel(false);
  PlayParticles(mDeadObj.Get());
}

void SnowBall::ShowCloneBall(engine::GameObject* obj) {
  BallBase::ShowCloneBall(obj);
  Pose(obj, std::nullopt, 0.75f);
}

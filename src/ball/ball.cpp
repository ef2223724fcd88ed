// The ball's record and lifecycle: construction, the per-run set-up, the start, skin changes, quality
// changes, the only writer of the class-wide position values, and the shield the records connect to.

#include "ball/ball.h"

#include <cmath>
#include <optional>

#include "app/device/device_quality_checker.h"
#include "ball/ball_holder.h"
#include "ball/ball_manager.h"
#include "ball/ball_run_services.h"
#include "ball/ball_sides.h"
#include "ball/course_effects.h"
#include "engine/render/particle_system.h"
#include "engine/scene/transform.h"
#include "engine/templates/component_registry.h"
#include "runstate/run_state.h"
#include "save/records/user_settings.h"
#include "track/ball_tile_hooks.h"
#include "track/get_ball_current_tile_by_audio.h"
#include "track/level_designer.h"
#include "track/smart_board.h"
#include "track/tile.h"
#include "util/scene/transform_utils.h"

TR_REGISTER_COMPONENT(Ball, "Ball");
// The remaining-balls stand is registered with the ball, whose file every program links: nothing in the game
// names the stand in code, so a registration in the stand's own file would be left out by the linker and its
// pooled template would lose the component.
TR_REGISTER_COMPONENT(BallHolder, "BallHolder");

namespace {

// The tolerance for the starting height: 0.00005 still counts as the ground, 0.001 already as the
// second floor.
constexpr float kNear = 1e-4f;

bool Approximately(float a, float b) { return std::fabs(a - b) < kNear; }

void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

// Searches depth first in child order and never matches the root itself. If a name occurs twice, a
// match deep inside an earlier child wins over a later direct child, so part names should be
// unique below the ball.
engine::GameObject* FindDescendant(engine::GameObject* root, std::string_view name) {
  if (!root) return nullptr;
  for (int i = 0, n = root->ChildCount(); i < n; ++i) {
    engine::GameObject* child = root->ChildAt(i);
    if (child->Name() == name) return child;
    if (engine::GameObject* found = FindDescendant(child, name)) return found;
  }
  return nullptr;
}

// Looks only at the first object with that name; if that object lacks the component the answer is
// null, even when a later namesake has it.
template <class T>
T* ComponentOf(engine::GameObject* root, std::string_view name) {
  engine::GameObject* object = FindDescendant(root, name);
  return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

Ball::Ball() = default;
Ball::~Ball() = default;

// Initialize reaches this through BallSkins::Current() and accepts a null result, in which case
// the template's own look stays visible.
std::unique_ptr<BallBase> BallSkins::Make(DeviceQualityChecker::Quality quality, Ball& ball) const {
  return BallManager::CreateBall(quality, ball);
}

// Clears the stored values only and leaves the scene object where it is; SetPositionTo is what
// writes both.
void Ball::ResetStoredPosition() {
  Position = engine::Vector3(0.0f);
  TilePosition = MathUtils::IntPair(0, 0);
  RowPercent = 0.0f;
  Distance = 0.0f;
  Velocity = 0.0f;
}

void Ball::BindTemplateParts() {
  engine::GameObject* root = GetGameObject();
  if (!root) return;
  // Fills a slot only while it is empty, so a reference set earlier wins and a repeated Initialize
  // does not search for it again. A part that is not found stays null.
  const auto part = [root](engine::GameObject*& slot, std::string_view name) {
    if (!slot) slot = FindDescendant(root, name);
  };
  part(DisplayGroup, "DisplayGroup");
  part(OffsetGroup, "OffsetGroup");
  part(PowerupsGroup, "PowerupsGroup");
  part(SuperJumpPowerupGroup, "SuperJumpPowerupGroup");
  part(ShootBallJumpPowerupGroup, "ShootBallJumpPowerupGroup");
  part(BallFlyGroup, "BallFlyGroup");
  part(CollapsingForceGroup, "CollapsingForceGroup");
  part(SuccessiveJumpGroup, "SuccessiveJumpGroup");
  part(XunYunGroup, "XunYunGroup");
  part(ReviveGroup, "ReviveGroup");
  part(InvincibleGroup, "InvincibleGroup");
  part(ShieldQuad, "ShieldQuad");
  const auto source = [root](engine::AudioSource*& slot, std::string_view name) {
    if (!slot) slot = ComponentOf<engine::AudioSource>(root, name);
  };
  source(ExplodeSound, "ExplodeSound");
  source(PickupSound, "PickupSound");
  source(ShieldSound, "ShieldSound");
  source(CrownSound, "CrownSound");
  source(BoxSound, "BoxSound");
  source(SuccessiveJumperSound, "SuccessiveJumperSound");
  source(AccelerateSound, "AccelerateSound");
  source(DecelerationSound, "DecelerationSound");
  source(TeleportingSound, "TeleportingSound");
  source(SuperJumpSound, "SuperJumpSound");
  if (!ShockWave) ShockWave = ComponentOf<engine::ParticleSystem>(root, "ShockWave");
}

// Runs at set-up and again for a skin change through ChangeBall, so the steps have to cope with
// what an earlier call left behind. The order matters: parts are bound before frames are built
// from them, and the skin is replaced before the geometry, fragments and companion that depend on
// it.
void Ball::Initialize(float startingPosX, float startingPosY, float startingPosZ) {
  BindTemplateParts();
  // 1. The gift carrier, the hidden-track mode and the start.
  initGift();
  IsLv4OHiddenMode = false;
  m_startingPosx = startingPosX;
  m_startingPosY = startingPosY;

  // 2. The geometry level of the device.
  const DeviceQualityChecker::Quality quality = DeviceQualityChecker::GetDeviceQuality();
  usingGeo = quality != DeviceQualityChecker::Quality::Pour;
  usingGeoHigh = quality == DeviceQualityChecker::Quality::High;
  // The quality's number doubles as the index into the geometry sequence of step 4 (quad, low
  // poly, high poly), so the two orders must agree.
  ballGeoNumber = static_cast<int>(quality);

  // 3. A fresh skin.
  if (m_ballBase) m_ballBase->DestroyLocal();
  m_ballBase = BallSkins::Current().Make(quality, *this);
  if (m_ballBase) {
    // The back pointer and the quality are set before the two calls below, so the skin can already
    // read them there.
    m_ballBase->m_ball = this;
    m_ballBase->m_quality = quality;
    m_ballBase->Initialize();
    m_ballBase->SwitchQuality();
  }
  // The template's own look under DisplayGroup stands in only while no skin object dresses the ball, so
  // exactly one ball shows.
  ShowTemplateLook(!m_ballBase || !m_ballBase->m_ballObject);

  // 4. The geometry sequence and the fragments of this skin.
  ballGeo.emplace(std::vector<engine::GameObject*>{QuadGroup.Get(), GeoLowPoly.Get(), GeoHighPoly.Get()});
  ballFragments = FragmentsGroup ? FrameAnim::Frame(FragmentsGroup.Get()) : FrameAnim::Frame();

  // 5. The snowman companion.
  m_SnowMode.Destory();
  m_SnowMode.init(m_ballBase.get());

  // 6. The effect frames, once.
  if (!m_framesBuilt) {
    const auto frame = [](engine::GameObject* group) {
      return group ? FrameAnim::Frame(group) : FrameAnim::Frame();
    };
    ballPowerups = frame(PowerupsGroup);
    ballPowerupSuperJump = frame(SuperJumpPowerupGroup);
    ballPowerupShootBallJump = frame(ShootBallJumpPowerupGroup);
    ballSuccessiveJump = frame(SuccessiveJumpGroup);
    ballCollapsingForce = frame(CollapsingForceGroup);
    ballFly = frame(BallFlyGroup);
    m_framesBuilt = true;
  }

  // 7. A living ball.
  animateWithFakeBallPos = false;
  m_isDead = false;
  m_isDestroyed = false;
  heated = false;
  IsNotTrackable = false;
  inSuperJump = false;
  inSuccessiveJump = false;
  isEnding = false;
  isJumperAnimtorStart = false;

  // 8. Speed and steering.
  Velocity = LevelDesigner::VelocityMin();
  // Built from Velocity, so it has to follow the line above; the ball starts out moving straight
  // along the track's y.
  MoveVector = engine::Vector3(0.0f, Velocity, 0.0f);
  currentHorizMove = HorizMoveDir::Straight;
  currentTargetXPos = TrackCentre;
  TilePosition = MathUtils::IntPair(0, 0);

  // 9. The start: on the ground, or waiting on the second floor.
  if (Approximately(startingPosZ, 0.0f)) {
    SetPositionTo(startingPosX, startingPosY, GroundHeight);
    state = State::Waiting;
  } else {
    SetPositionTo(startingPosX, startingPosY, startingPosZ);
    state = State::SecondFloorWaiting;
  }

  // 10. The looks of a fresh ball.
  if (OffsetGroup) OffsetGroup->GetTransform()->SetLocalPosition(engine::Vector3(0.0f));
  ShowGeometry(ballGeoNumber);
  ballFragments.Hide();
  ballPowerups.Show();
  SetActive(SuperJumpPowerupGroup, false);
  SetActive(XunYunGroup, false);
  SetActive(ReviveGroup, false);
  SetActive(InvincibleGroup, false);
  ballPowerupShootBallJump.Hide();
  ballFly.Hide();
  ballSuccessiveJump.Hide();
  ballCollapsingForce.Hide();
  heatTimer = 0.0f;
  heatPercent = 0.0f;
  HideShield();

  // 11. The process-wide modes.
  isInitialized = true;
  breakEnable = false;
  breakNum = -1;
  successiveJumpIndex = 0;
  if (GeoGroup) GeoGroup->GetTransform()->SetLocalScale(engine::Vector3(1.0f));

  // 12. An in-place revive keeps a running speed change.
  if (RunView::ArchivingType() != EArchivingType::InSitu) {
    coefficientNum = -1;
    mChangeBallYPostion = 0.0f;
    mBallSpeedcoefficient = 1.0f;
  }

  // 13. The mode fields.
  mBackTileNumber = 0.0f;
  mTempTime = 0.1f;
  mBackTileRow = -1;
  mChangeBallXPostion = 0.0f;
  m_tempBallPos = engine::Vector3(0.0f);
  mIsBackJumping = false;
  // Steering starts out normal at every set-up. EatBean toggles this flag, so its result depends
  // on the flag having been cleared here first.
  BallRunViewServices::Current().SetReverse(false);
  mJumpState = JumpState::Normal;
  mRevserBallNumber = -1;
  mIsNeedStopBall = false;
  mChangeBallZPostion = 0.0f;
  mSecondJumpProcess = 0.0f;
  BallTileHooks::GameNotDeath = false;

  // 14. No clone.
  DestroyCloneBall();
}

// The skin's object may itself be a child of DisplayGroup, so it is skipped and keeps its own
// active state. Without a skin object the pointer is null and every child is switched.
void Ball::ShowTemplateLook(bool show) {
  if (!DisplayGroup) return;
  const engine::GameObject* skinObject = m_ballBase ? m_ballBase->m_ballObject.Get() : nullptr;
  for (int i = 0, n = DisplayGroup->ChildCount(); i < n; ++i) {
    engine::GameObject* child = DisplayGroup->ChildAt(i);
    if (child != skinObject) child->SetActive(show);
  }
}

// Each waiting state leads to its own rolling state. From another state the call returns before
// touching the geometry or the skin, so a second start during a roll does nothing.
void Ball::StartRolling() {
  if (state == State::Waiting) {
    state = State::Rolling;
  } else if (state == State::SecondFloorWaiting) {
    state = State::SecondFloorRolling;
  } else {
    return;
  }
  ShowGeometry(ballGeoNumber);
  if (m_ballBase) m_ballBase->OnRollingEnter();
}

// This is a full set-up, not just a new look: the ball goes back to its starting x and y. The
// height 0 selects the ground branch, so it ends in Waiting and needs StartRolling again.
void Ball::ChangeBall() { Initialize(m_startingPosx, m_startingPosY, 0.0f); }

// Repeats step 2 of Initialize and shows the matching geometry; position, state and skin object
// are left alone.
void Ball::ResetByQuality() {
  const DeviceQualityChecker::Quality quality = DeviceQualityChecker::GetDeviceQuality();
  usingGeo = quality != DeviceQualityChecker::Quality::Pour;
  usingGeoHigh = quality == DeviceQualityChecker::Quality::High;
  ballGeoNumber = static_cast<int>(quality);
  ShowGeometry(ballGeoNumber);
}

// The sequence is empty until the first Initialize, so an earlier call does nothing.
void Ball::ShowGeometry(int number) {
  if (ballGeo && ballGeo->IsInitialised()) ballGeo->ShowIfHas(number);
}

void Ball::HideGeometry() {
  if (ballGeo && ballGeo->IsInitialised()) ballGeo->Hide();
}

void Ball::SetPositionTo(float x, float y, float z) {
  // Runs before Position is overwritten, so it gets the tile the ball was on up to this move.
  GetBallCurrentTileByAudio::UpdateGetRowByTime(currentTile.Get());
  Position = engine::Vector3(x, y, z);
  if (engine::Transform* t = GetTransform()) t->SetPosition(Position);
  int row = static_cast<int>(std::floor(y));
  const int column = static_cast<int>(std::floor(x));
  const SmartBoard* board = RunView::Board();
  // At y = 103.7 inside the world the row is 103 and Distance 103.7. If that row lies outside and
  // FinalRow is 100, the tile row becomes 100 and Distance 100.0, while Position keeps 103.7 and
  // RowPercent stays about 0.7. Without a board nothing is limited.
  if (!board || board->RowIsWithinWorld(row)) {
    Distance = y;
  } else {
    row = board->FinalRow;
    Distance = static_cast<float>(row);
  }
  TilePosition = MathUtils::IntPair(column, row);
  // In clone mode the column is mirrored across a width of 5: x = 1.3 puts the ball in column 1
  // and the clone in floor(3.7) = 3. Otherwise it equals the ball's column. The row is taken from
  // y directly, without the limit applied above.
  CloneTilePosition = MathUtils::IntPair(m_IsCloneMode ? static_cast<int>(std::floor(5.0f - x)) : column,
                                         static_cast<int>(std::floor(y)));
  RowPercent = std::fmod(y, 1.0f);
}

// Both the player's setting and the run's own mute must allow sound.
bool Ball::SoundsOn() const { return UserSettings::IsSoundOn() && !RunView::DisableSounds(); }

void Ball::PlaySound(engine::AudioSource* source) const {
  if (source && SoundsOn()) source->Play();
}

// ---- The shield the records show, hide and sound ----

void Ball::ShowShield() {
  // A ball without a shield part ignores the call. Showing sets the object active and also shows
  // its transform, so HideShield has to undo both.
  if (!ShieldQuad) return;
  ShieldQuad->SetActive(true);
  TransformUtils::Show(ShieldQuad->GetTransform());
}

void Ball::HideShield() {
  if (!ShieldQuad) return;
  ShieldQuad->SetActive(false);
  TransformUtils::Hide(ShieldQuad->GetTransform());
}

void Ball::OnDestroy() {
  // Disconnects only if this ball is still the connected one; an old ball destroyed after its
  // successor has connected must not cut the successor off.
  if (s_connected == this) ConnectShield(nullptr);
  RunView::ForgetBall(this);
  if (m_ballBase) m_ballBase->DestoryCloneBall();
}

// Keeps a plain pointer without owning the ball, which is why OnDestroy has to clear it. One ball
// is connected at a time, and null disconnects.
void Ball::ConnectShield(Ball* ball) { s_connected = ball; }

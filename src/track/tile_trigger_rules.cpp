// Trigger tiles: laser switches, beans and teleports reacting once when the ball reaches them.

#include "track/tile_trigger_rules.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/render/animation.h"
#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "runstate/run_state.h"
#include "save/records/user_settings.h"
#include "track/ball_tile_hooks.h"
#include "track/course_services.h"
#include "track/level_designer.h"
#include "track/smart_board.h"
#include "track/tile.h"
#include "track/tile_animation_registry.h"
#include "track/track_run_services.h"
#include "util/scene/transform_utils.h"

namespace {

using V = TileVal;
using S = BallState;
using J = BallJumpState;
using D = Tile::DangerType;

constexpr int kRowsSearchedAhead = 9;  // the searches look at the tile's row and the nine rows ahead
constexpr float kGroundBallHeight = -0.5f;
constexpr float kSecondFloorBallHeight = -6.5f;
constexpr float kSecondFloorCameraHeight = -6.0f;
constexpr float kBasketReach = 0.4f;       // sideways distance within which the ball drops into the basket
// Added along local z to take a laser out of sight; the tile stays on the board.
constexpr float kLaserHiddenHeight = 10000.0f;

bool Is(int typeVal, V code) { return typeVal == static_cast<int>(code); }
// Looks at the user's setting alone. The slope and teleport sounds of the ball use it, while
// SoundGate also respects the run's own mute.
bool SoundOn() { return UserSettings::IsSoundOn(); }
bool SoundGate() { return UserSettings::IsSoundOn() && !RunView::DisableSounds(); }
const TrackRunServices& Run() { return TrackRunServices::Current(); }
void PlayIf(bool gate, engine::AudioSource* source) {
  if (gate && source) source->Play();
}
int ThemeNumber() { return LevelDesigner::CurrentWorldThemeNumber(); }
bool ThemeIs(std::initializer_list<int> themes) {
  const int theme = ThemeNumber();
  for (int t : themes) {
    if (t == theme) return true;
  }
  return false;
}

// Null when the tile has no addition transform. PlayParticles and PlayClip accept null, so their
// callers pass the result straight on.
engine::Transform* AdditionChild(const Tile& tile, const char* path) {
  return tile.m_AdditionTransform ? tile.m_AdditionTransform->Find(path) : nullptr;
}
void PlayParticles(engine::Transform* at) {
  if (!at) return;
  if (auto* particles = at->GetGameObject()->GetComponent<engine::ParticleSystem>()) particles->Play();
}
void PlayClip(engine::Transform* at, const char* clip) {
  if (!at) return;
  if (auto* animation = at->GetGameObject()->GetComponent<engine::Animation>()) animation->Play(clip);
}
void HideClipObject(Tile& tile) {
  if (tile.newAnimTrasFromAnimation) TransformUtils::Hide(tile.newAnimTrasFromAnimation->GetTransform());
}
void AdvanceAddition(Tile& tile) {
  // Both tests are needed: a tile can be marked switchable before its switch has been initialised.
  if (tile.IsAdditionSwitchable && tile.tileAdditionSwitch.IsInitialised()) tile.tileAdditionSwitch.Next();
}
// Columns are one unit wide, so column 2 has its centre at x = 2.5.
float TileCentre(const Tile& tile) { return static_cast<float>(tile.TileIndex()) + 0.5f; }

// ---- The effects, by bean ----

bool BigBean(Tile& t, BallTileHooks& ball) {
  BallTileHooks::breakEnable = true;
  ball.ShowCollapsingForce();
  course_services::Detonate(PrefabName::Particles_PickupBig);
  AdvanceAddition(t);
  // PlaySound logs a message when the source is missing, so it is called only if there is one.
  if (t.AudioPlayer) t.PlaySound();
  return true;
}
bool Accelerate(Tile&, BallTileHooks& ball) {
  // The coefficient stays on the ball after the bean is consumed; nothing in this effect restores
  // it.
  ball.mBallSpeedcoefficient = ThemeIs({72, 73}) ? 1.6f : 2.0f;
  PlayIf(SoundGate(), ball.AccelerateSound);
  return true;
}
bool Decelerate(Tile&, BallTileHooks& ball) {
  ball.mBallSpeedcoefficient = 0.5f;
  PlayIf(SoundGate(), ball.DecelerationSound);
  return true;
}
bool BridgeUp(Tile&, BallTileHooks& ball) {
  ball.state = S::BrideUp;
  return true;
}
bool BridgeDown(Tile&, BallTileHooks& ball) {
  ball.state = S::BrideDown;
  return true;
}
bool Slope(BallTileHooks& ball, bool left) {
  engine::Transform* ballObject = course_services::BallTransform(ball);
  // Without a ball transform the shared ball position stands in for the height.
  const float ballZ = ballObject ? ballObject->LocalPosition().z : BallTileHooks::Position.z;
  // Height grows towards negative z, and a ball on the ground is at -0.5. At z = -0.8 the ball is
  // above the slope and goes on to the next jump; at exactly -0.5 the comparison fails and it is
  // killed.
  if (ballZ < kGroundBallHeight) {
    ball.mTempTime = 0.05f;
    ball.mPauseBall = false;
    if (left) {
      // The old state has to be read before the next line overwrites it. The flag records that the
      // ball came straight from the opposite slope.
      ball.mShangPoRightScaleBall = ball.state == S::ShangPoRighting;
      ball.state = S::ShangPoLeft;
    } else {
      ball.mShangPoLeftScaleBall = ball.state == S::ShangPoLefting;
      ball.state = S::ShangPoRight;
    }
    PlayIf(SoundOn(), ball.SuccessiveJumperSound);
  } else {
    Run().KillBall(left ? D::BackwardQueryLv26shangpoLeft : D::BackwardQueryLv26shangpoRight, false);
  }
  return true;
}
bool SlopeLeft(Tile&, BallTileHooks& ball) { return Slope(ball, true); }
bool SlopeRight(Tile&, BallTileHooks& ball) { return Slope(ball, false); }
bool BouncePlate(Tile&, BallTileHooks& ball) {
  // Answering false leaves the bean unconsumed, so a ball in the Jumping state gets another try on
  // a later frame.
  if (ball.state == S::Jumping) return false;
  Run().ShakeCamera(0.25f, false);
  ball.mJumpState = J::ShootBasketball;
  return true;
}
bool BasketballStand(Tile& t, BallTileHooks& ball) {
  // For a stand in column 2 the centre is 2.5. A ball at x = 2.8 is 0.3 away and goes into the
  // basket; one at x = 3.0 is 0.5 away, shows the miss effect and falls.
  if (std::fabs(BallTileHooks::Position.x - TileCentre(t)) <= kBasketReach) {
    ball.m_tempBallPos = engine::Vector3(0.0f, 0.0f, 0.0f);
    Run().ShakeCamera(0.3f, false);
    ball.mChangeBallXPostion = TileCentre(t);
    ball.state = S::ShootBall;
  } else {
    if (engine::Transform* miss = AdditionChild(t, "nani/part1/tx_Miss")) {
      miss->GetGameObject()->SetActive(true);
      PlayParticles(miss);
    }
    Run().FallToDeath(false);
  }
  return true;
}
bool Net(Tile&, BallTileHooks& ball) {
  // There are four outcomes: a ball already bouncing back is left alone, a super jump is turned
  // into a back jump, a basketball shot passes through, and anything else is killed. The bean is
  // consumed in every case.
  if (ball.mJumpState == J::BackJump) return true;
  if (ball.mJumpState == J::SuperJump) {
    ball.mBackTileNumber = 0.0f;
    ball.state = S::BackJump;
    ball.mJumpState = J::BackJump;
  } else if (ball.mJumpState != J::ShootBasketball) {
    Run().KillBall(D::TallTree, false);
  }
  return true;
}
bool SimulationDie(Tile&, BallTileHooks&) {
  Run().FallToDeath(false);
  return true;
}
bool Button(Tile& t, BallTileHooks&) {
  // Themes 50 and 51 use a door with its own clip; they are also the themes in which ConfigureBean
  // gives this button its other template.
  if (ThemeIs({50, 51})) {
    t.QueryBackTile(static_cast<int>(V::EnemyLv32Door), "anim2");
  } else {
    t.QueryBackTile(static_cast<int>(V::EnemyLv28Wall2), "anim1");
  }
  return true;
}
bool Jump10(Tile& t, BallTileHooks& ball) {
  if (ball.state == S::Jumping || ball.mJumpState == J::SuperJump) return false;
  ball.mIsBackJumping = false;
  // The tile is marked as a super jump before it is handed to Jump.
  t.IsJump = true;
  t.IsSuperJump = true;
  PlayParticles(AdditionChild(t, "state01/chufa"));
  ball.Jump(&t, false, false);
  return true;
}
bool Back6(Tile& t, BallTileHooks& ball) {
  // Waits until the ball has come down to within 0.1 of the ground height of -0.5. At z = -0.8 it
  // answers false and is tried again; at -0.5 it bounces the ball back.
  if (BallTileHooks::Position.z < -0.6f) return false;
  ball.inSuperJump = true;
  // The running jump is ended first, so the back jump states set below are the ones that remain.
  ball.EndJump();
  ball.mBackTileNumber = 0.0f;
  ball.state = S::BackJump;
  ball.mJumpState = J::BackJump;
  PlayClip(AdditionChild(t, "state01/level_30_fantanban"), "anim1");
  PlayIf(SoundGate(), ball.DecelerationSound);
  return true;
}
bool Reverse(Tile& t, BallTileHooks& ball, bool start) {
  // The direction flips at most once per row. If two of these beans are reached on row 12, the
  // first flips it and stores 12, and the second finds 12 and only plays its sparks. The flip is a
  // toggle for both bean kinds; start only affects the steering that is remembered.
  if (ball.mRevserBallNumber != RunView::BallRowNum()) {
    Run().SetReverse(!Run().IsReverse());
    ball.ShowXunYunEffects(Run().IsReverse());
  }
  ball.mRevserBallNumber = RunView::BallRowNum();
  if (engine::Transform* sparks = AdditionChild(t, "state01/tx_chenkpoint_after/lizi")) {
    // Moves the sparks to the ball, measured from the middle of the five columns: a ball at x =
    // 3.5 puts them at 1.0.
    sparks->SetLocalPosition(engine::Vector3(BallTileHooks::Position.x - 2.5f, 0.0f, 0.0f));
    PlayParticles(sparks);
  }
  course_services::RememberReversedSteering(start);
  return true;
}
bool StartReverse(Tile& t, BallTileHooks& ball) { return Reverse(t, ball, true); }
bool EndReverse(Tile& t, BallTileHooks& ball) { return Reverse(t, ball, false); }
// Does nothing to the ball itself; the bean just counts as consumed once the ball is not in the
// Jumping state.
bool Jump1(Tile&, BallTileHooks& ball) { return ball.state != S::Jumping; }
bool GiftBox(Tile& t, BallTileHooks& ball) {
  if (ball.state == S::Jumping) return false;
  course_services::EnterSnowMode(ball);
  HideClipObject(t);
  if (engine::Transform* sound = AdditionChild(t, "sound")) {
    PlayIf(SoundGate(), sound->GetGameObject()->GetComponent<engine::AudioSource>());
  }
  return true;
}
bool ShowGift(Tile&, BallTileHooks& ball) {
  ball.ShowGift(true);
  return true;
}
bool HideGift(Tile&, BallTileHooks& ball) {
  ball.ShowGift(false);
  return true;
}
bool ShowButton(Tile& t, BallTileHooks&) {
  PlayParticles(AdditionChild(t, "state01/tx_button"));
  PlayClip(AdditionChild(t, "state01/level40_anniu"), "anim1");
  // The flag is static, so it is shared by all code that reads it and stays on until a HideButton
  // bean clears it.
  BallTileHooks::IsLv4OHiddenMode = true;
  return true;
}
bool HideButton(Tile&, BallTileHooks&) {
  BallTileHooks::IsLv4OHiddenMode = false;
  return true;
}
bool AirKill(Tile& t, BallTileHooks& ball) {
  // Only a ball in the air can be killed here; for a rolling ball the bean is used up without
  // effect.
  if (!BallTileHooks::IsJumpingState(ball.state)) return true;
  SmartBoard* board = RunView::Board();
  const MathUtils::IntTrio left(t.Index.x, t.Index.y, t.Index.z - 1);
  const Tile* neighbour = board && board->IsValid(left) ? board->Get(left) : nullptr;
  const bool special =
      neighbour && (Is(neighbour->TypeVal, V::EnemyLv42Circle) || Is(neighbour->TypeVal, V::EnemyLv44Scoreboard));
  const float x = BallTileHooks::Position.x;
  // The neighbour at z - 1 decides which half is open. In column 2, x = 2.8 survives only beside a
  // circle or scoreboard, and x = 2.2 only without one. A ball exactly on the centre is killed
  // either way.
  const bool survives = special ? x > TileCentre(t) : x < TileCentre(t);
  if (!survives) Run().KillBall(D::EnemyLv42Door, false);
  return true;
}
bool NetParticles(Tile& t, BallTileHooks& ball) {
  if (!BallTileHooks::IsJumpingState(ball.state)) PlayParticles(AdditionChild(t, "nani/lizi"));
  return true;
}
bool Goal(Tile&, BallTileHooks& ball) {
  // The remainder is ten times the fraction of y, so it tells how far the ball is into its row. At
  // y = 12.05 it is about 0.5 and the bean is tried again; at y = 12.3 it is about 3 and the ball
  // dies unless it is a basketball shot, which never consumes the bean.
  if (std::fmod(10.0f * BallTileHooks::Position.y, 10.0f) >= 0.7f && ball.mJumpState != J::ShootBasketball) {
    Run().KillBall(D::EnemyLv42Door, false);
    return true;
  }
  return false;
}
bool ShootBall(Tile&, BallTileHooks& ball) {
  ball.mBallSpeedcoefficient = 2.0f;
  PlayIf(SoundGate(), ball.AccelerateSound);
  return true;
}
bool CloneDoor(Tile&, BallTileHooks& ball) {
  ball.ShowCloneBall();
  Run().SwitchCameraState(TrackRunServices::CameraState::OpenDoubleBall);
  return true;
}
bool MergeDoor(Tile&, BallTileHooks& ball) {
  ball.DestroyCloneBall();
  Run().SwitchCameraState(TrackRunServices::CameraState::CloseDoubleBall);
  return true;
}
bool Fly(Tile& t, BallTileHooks& ball) {
  ball.state = S::StartFlyBall;
  ball.mBackTileRow = RunView::BallRowNum();
  HideClipObject(t);
  return true;
}
bool DoubleJump(Tile& t, BallTileHooks& ball) {
  // Needs a ball in the air; a rolling ball leaves the bean unconsumed.
  if (!BallTileHooks::IsJumpingState(ball.state)) return false;
  ball.state = S::SecondFloorJumping;
  ball.mBackTileRow = RunView::BallRowNum();
  course_services::Detonate(PrefabName::Particles_PickupBig);
  AdvanceAddition(t);
  return true;
}
bool PipeIn(Tile& t, BallTileHooks& ball, float height) {
  // The entry fires at exactly the floor's height; a ball still on its way there tries again next frame.
  if (BallTileHooks::Position.z != height) return false;
  // An exit on the ground is preferred, even if one on the second floor is nearer. Without either
  // the entry is consumed and the ball keeps its state.
  Tile* exit = t.QueryBackTile(static_cast<int>(V::Bean_604_Level50_PipeOut));
  if (!exit) exit = t.QueryBackTile(static_cast<int>(V::Second_Bean_627_Level50_PipeOut));
  if (!exit) return true;
  // This switch and GameNotDeath below stay on during the passage; PipeOut turns both off again,
  // so the two effects must be changed together.
  Run().SetInitiativeChangeX(true);
  ball.state = exit->IsSecondFloor ? S::ChangeSecondXPos : S::ChangeXPos;
  ball.mChangeBallYPostion = 0.0f;
  ball.mChangeBallXPostion = static_cast<float>(t.TileIndex());
  // The way to travel in columns and rows. From column 1, row 4 to an exit in column 3, row 9 it
  // is (2, 5, 0).
  ball.m_tempBallPos = engine::Vector3(static_cast<float>(exit->TileIndex() - t.TileIndex()),
                                       static_cast<float>(exit->RowIndex() - t.RowIndex()), 0.0f);
  BallTileHooks::GameNotDeath = true;
  return true;
}
bool GroundPipeIn(Tile& t, BallTileHooks& ball) { return PipeIn(t, ball, kGroundBallHeight); }
bool SecondPipeIn(Tile& t, BallTileHooks& ball) { return PipeIn(t, ball, kSecondFloorBallHeight); }
bool PipeOut(Tile& t, BallTileHooks& ball) {
  // A ball that did not come through a pipe just uses up the exit bean, with no change to camera
  // or state.
  if (ball.state != S::ChangeSecondXPos && ball.state != S::ChangeXPos) return true;
  Run().PlaceCameraAtFloor(t.IsSecondFloor ? kSecondFloorCameraHeight : 0.0f);
  // The floor comes from the exit tile, matching the travel state PipeIn chose from the same flag.
  ball.state = t.IsSecondFloor ? S::SecondFloorRolling : S::Rolling;
  t.IsJump = true;
  Run().SetInitiativeChangeX(false);
  BallTileHooks::GameNotDeath = false;
  if (t.newAnimTrasFromAnimation) t.newAnimTrasFromAnimation->Play("anim1");
  PlayParticles(AdditionChild(t, "nani/part1/50_yantong1002/glow06"));
  return true;
}

// Find takes the first row with a matching code, so each code should appear once. Several codes
// may share one effect, as the nets do.
constexpr BeanEffectRow kBeanEffects[] = {
    {V::EnemyBigBean, BigBean},
    {V::BeanLv25Accelerate, Accelerate},
    {V::BeanLv25Deceleration, Decelerate},
    {V::BeanLv30Cobweb, Decelerate},
    {V::BeanSimulationDeceleration, Decelerate},
    {V::BeanLv25BrigdeUp, BridgeUp},
    {V::BeanLv25BrigdeDown, BridgeDown},
    {V::BackwardQueryLv26shangpoLeft, SlopeLeft},
    {V::BackwardQueryLv26shangpoRight, SlopeRight},
    {V::BeanLv28BouncePlate, BouncePlate},
    {V::BeanLv28BasketballStandsLeft, BasketballStand},
    {V::BeanLv28BasketballStandsRight, BasketballStand},
    {V::BeanLv28BasketballStandsCenter, BasketballStand},
    {V::BeanLv28Net, Net},
    {V::BeanSimulationNet, Net},
    {V::BeanLv44_Hand, Net},
    {V::EnemySimulationDie, SimulationDie},
    {V::BeanLv28Button, Button},
    {V::BeanJump10Tile, Jump10},
    {V::BeanBack6Tile, Back6},
    {V::BeanLv32StartReverse, StartReverse},
    {V::BeanLv32EndReverse, EndReverse},
    {V::BeanLv34Jump1Tile, Jump1},
    {V::BeanLv34GiftBox, GiftBox},
    {V::BeanLv34FatherChristmaShow, ShowGift},
    {V::BeanLv34FatherChristmaHide, HideGift},
    {V::BeanLv40ShowButton, ShowButton},
    {V::BeanLv40HideButton, HideButton},
    {V::SimulationAirKillBall, AirKill},
    {V::BeanLv44_Net, NetParticles},
    {V::SimulationGoal, Goal},
    {V::BeanLv44ShootBall, ShootBall},
    {V::EnemyLv46door2, CloneDoor},
    {V::EnemyLv46door2MergeBall, MergeDoor},
    {V::BeanLv48Fly, Fly},
    {V::BeanDouableJumpTile, DoubleJump},
    {V::Bean_603_Level50_PipeIn, GroundPipeIn},
    {V::Second_Bean_626_Level50_PipeIn, SecondPipeIn},
    {V::Bean_604_Level50_PipeOut, PipeOut},
    {V::Second_Bean_627_Level50_PipeOut, PipeOut},
};

}  // namespace

namespace bean_effects {

std::span<const BeanEffectRow> Table() { return kBeanEffects; }

const BeanEffectRow* Find(int code) {
  for (const BeanEffectRow& row : kBeanEffects) {
    if (static_cast<int>(row.code) == code) return &row;
  }
  return nullptr;
}

}  // namespace bean_effects

void Tile::HidenMatchTriggerLaser() {
  // Tiles other than the two laser triggers return here and never get isTrigger set.
  if (!Is(TypeVal, V::TriggerRedLaser) && !Is(TypeVal, V::TriggerGreenLaser)) return;
  const int r = RowIndex();
  const int c = TileIndex();
  const int R = rangeRow;
  const TileVal code = static_cast<TileVal>(TypeVal);
  // The two sides are handled apart from the loop because with rangeRow 0 the loop reaches only
  // the row behind the trigger.
  hidenLaser(r, c - 1, code);
  hidenLaser(r, c + 1, code);
  // Covers three columns from one row behind the trigger to rangeRow - 1 ahead. For row 5 and
  // rangeRow 3 these are rows 4 to 7, and the call after the loop adds row 8 in the trigger's own
  // column only.
  for (int i = -1; i < R; ++i) {
    hidenLaser(r + i, c - 1, code);
    hidenLaser(r + i, c, code);
    hidenLaser(r + i, c + 1, code);
  }
  hidenLaser(r + R, c, code);
  isTrigger = true;
}

void Tile::hidenLaser(int _row, int _col, TileVal _tileval) {
  // HidenMatchTriggerLaser passes neighbours without checking them, so a trigger in column 0 asks
  // for column -1 and is turned away here.
  if (_row < 0 || _col < 0 || _col > 4) return;
  V horizontal;
  V vertical;
  if (_tileval == V::TriggerRedLaser) {
    horizontal = V::EnemyRedLaserH;
    vertical = V::EnemyRedLaserV;
  } else if (_tileval == V::TriggerGreenLaser) {
    horizontal = V::EnemyGreenLaserH;
    vertical = V::EnemyGreenLaserV;
  } else {
    return;
  }
  // The row is checked against the trigger's own segment, which need not be the ball's.
  SmartBoard* board = RunView::Board();
  if (!board || !board->IsValid(SegmentIndex(), _row, _col)) return;
  Tile* laser = board->Get(SegmentIndex(), _row, _col);
  // Only lasers of the trigger's own colour are put out; both the horizontal and the vertical kind
  // count.
  if (!laser || (!Is(laser->TypeVal, horizontal) && !Is(laser->TypeVal, vertical))) return;
  if (laser->m_AdditionTransform) laser->m_AdditionTransform->SetLocalPosition({0.0f, 0.0f, kLaserHiddenHeight});
  // Cleared even when no addition is displayed, so the tile loses its danger type whether or not
  // there was something to move.
  laser->dangerType = DangerType::Null;
}

bool Tile::EatBean() {
  const BeanEffectRow* row = bean_effects::Find(TypeVal);
  BallTileHooks* ball = course_services::TheBall();
  if (!row || !ball) return false;
  // isEat is only ever set here, not cleared. An effect that answers false leaves it as it was,
  // which is how an unconsumed bean comes back for another try.
  if (row->effect(*this, *ball)) isEat = true;
  return isEat;
}

void Tile::QueryEnd() {
  // Marked before anything else, so the query counts as done even without a ball or with another
  // code.
  isQuery = true;
  BallTileHooks* ball = course_services::TheBall();
  const bool end = Is(TypeVal, V::BackwardQueryLv26shunyiEnd);
  const bool start = Is(TypeVal, V::BackwardQueryLv26shunyiStart);
  if (ball && end) {
    // The end tile only receives a ball that is in the middle of a teleport; one that arrives in
    // any other state is killed.
    if (ball->state == S::Teleportinging) {
      ball->state = S::TeleportingEnd;
    } else {
      Run().KillBall(D::BackwardQueryLv26shunyiEnd, false);
    }
  } else if (ball && start) {
    ball->state = S::TeleportingStart;
    // The target lies five units further along y than this tile: from 12 it is 17. The tile's
    // stored position is used when it has no root transform.
    ball->mChangeBallYPostion = (RootTransform ? RootTransform->LocalPosition().y : position.y) + 5.0f;
  }
  if (ball && (end || start)) PlayIf(SoundOn(), ball->TeleportingSound);
  // This is the tile's own sound, played in addition to the ball's and subject to the limiter in
  // PlaySound.
  if (AudioPlayer) PlaySound();
}

// Rows are searched nearest first and columns from 0 up, so a tie in one row goes to the lowest
// column. From row 20 the search covers rows 20 to 29. Positions the board rejects are skipped,
// and the segment never changes, so a match in the next segment is not found. Null means no match.
Tile* Tile::QueryBackTile(int tileID) const {
  SmartBoard* board = RunView::Board();
  if (!board) return nullptr;
  for (int row = RowIndex(); row <= RowIndex() + kRowsSearchedAhead; ++row) {
    for (int col = 0; col < SmartBoard::Width; ++col) {
      if (!board->IsValid(SegmentIndex(), row, col)) continue;
      Tile* t = board->Get(SegmentIndex(), row, col);
      if (t && t->TypeVal == tileID) return t;
    }
  }
  return nullptr;
}

// Unlike the other overload this one acts on every match in a row, so a door made of several tiles
// opens as a whole. It stops after the first row where something was played, leaving doors further
// on closed.
void Tile::QueryBackTile(int tileID, std::string_view animName) const {
  SmartBoard* board = RunView::Board();
  if (!board) return;
  for (int row = RowIndex(); row <= RowIndex() + kRowsSearchedAhead; ++row) {
    bool opened = false;
    for (int col = 0; col < SmartBoard::Width; ++col) {
      if (!board->IsValid(SegmentIndex(), row, col)) continue;
      Tile* t = board->Get(SegmentIndex(), row, col);
      // A match without an animation does not count as opened, so the search carries on past it.
      if (!t || t->TypeVal != tileID || !t->newAnimTrasFromAnimation) continue;
      t->newAnimTrasFromAnimation->Play(animName);
      t->IsShootBall = true;
      opened = true;
    }
    if (opened) return;
  }
}

// Only the animation kind is registered; nothing of this particular tile is passed along.
void Tile::AnimateSaveTile() { TileAnimationRegistry::Current().AddSpecial(AnimType::Save); }

// The clip-trigger enemies: snakes, boxes that cross the track, leaning and collapsing towers, ghosts,
// skeletons, falling hammers, the UFO and the seasonal figures. Every one shows its model while the ball is
// near, starts its clip once, may strike once (sound and shake), and resets its model once the ball has
// gone far enough past. They differ only in their distances, clip and extras, so they share one routine
// over a table of those values.
#include <limits>

#include "anim/clip_steps.h"
#include "anim/tile_animator.h"
#include "engine/render/animation.h"
#include "track/tile.h"

namespace {

using anim_routine::Subject;
using A = tile_types::AnimType;

constexpr float kNoLowerBound = -std::numeric_limits<float>::infinity();

struct ClipTrigger {
  float range;            // nothing at or beyond it
  float shownMin;         // the model is shown while shownMin < d < shownMax
  float shownMax;
  float startBelow;       // the clip starts once while startAbove < d < startBelow
  float startAbove;
  float resetBelow;       // below the shown window and below this, the model is reset (every frame)
  std::string_view clip;
  bool sound = false;      // the tile's sound right after the start
  bool skipHidden = false; // nothing at all for a hidden tile
  bool turnsGround = false;  // the tile swings back straight as the ball comes (unless an animation child)
  bool strikes = false;      // a second one-shot below 3 rows: the sound and a light shake
  bool soundIfAudible = false;  // the sound only when the tile has audio and a player for it
};

// "At once" starts use the shown window's own upper bound.
constexpr ClipTrigger Shown(float range, float shownMax, float startBelow, std::string_view clip, float resetBelow) {
  return {range, -5.0f, shownMax, startBelow, kNoLowerBound, resetBelow, clip};
}
constexpr ClipTrigger WithSound(ClipTrigger c) { return c.sound = true, c; }
constexpr ClipTrigger SkipsHidden(ClipTrigger c) { return c.skipHidden = true, c; }
constexpr ClipTrigger TurnsGround(ClipTrigger c) { return c.turnsGround = true, c; }
constexpr ClipTrigger Strikes(ClipTrigger c, float startAbove) {
  c.strikes = true;
  c.startAbove = startAbove;
  return c;
}

constexpr ClipTrigger kRotateFourBlock = Shown(20, 20, 16, "blocksRotate", -8);
constexpr ClipTrigger kRetroSnaker = WithSound(Shown(20, 20, 16, "snake", -8));
constexpr ClipTrigger kSnakerFrontMove = WithSound(Shown(16, 16, 16, "snake", -8));
constexpr ClipTrigger kSnakerCoiled = WithSound(Shown(26, 26, 25, "snake", -8));
constexpr ClipTrigger kSnakerSideMove = WithSound(Shown(15, 15, 15, "snake", -8));
constexpr ClipTrigger kVerticalCannon = Shown(20, 20, 8, "verticalCannon", -8);
constexpr ClipTrigger kJumpLtoR = TurnsGround(SkipsHidden(Shown(16, 16, 16, "Box_one_LtoR", -20)));
constexpr ClipTrigger kJumpRtoL = TurnsGround(SkipsHidden(Shown(16, 16, 16, "Box_one_RtoL", -20)));
constexpr ClipTrigger kJumpFromL2 = SkipsHidden(Shown(16, 16, 16, "Box_Two_LtoR", -8));
constexpr ClipTrigger kJumpFromR2 = SkipsHidden(Shown(16, 16, 16, "Box_Two_RtoL", -8));
constexpr ClipTrigger kLeaningRiser = TurnsGround(Shown(20, 20, 20, "Restore", -8));
constexpr ClipTrigger kMiracle = Shown(17, 17, 8, "Sign", -8);
constexpr ClipTrigger kLeaningTower = TurnsGround(Shown(14, 14, 14, "enemyTower_UP", -8));
constexpr ClipTrigger kCollapseTower = Shown(12, 12, 12, "enemyTower_down", -10);
constexpr ClipTrigger kTower = WithSound(Shown(17, 17, 8, "enemyTower", -8));
constexpr ClipTrigger kTombstone = Shown(15, 15, 10, "anim01", -15);
// The ghosts are shown only below their range.
constexpr ClipTrigger kGhost = WithSound(Shown(15, 8, 7, "anim01", -14));
constexpr ClipTrigger kGhostSide = WithSound(Shown(15, 13, 12, "anim01", -16));
constexpr ClipTrigger kHammerL = Strikes(Shown(15, 15, 15, "HammerTower", -8), 3);
constexpr ClipTrigger kHammerR = Strikes(Shown(15, 15, 15, "HammerTower_R", -8), 3);
constexpr ClipTrigger kUFO = Strikes(Shown(15, 15, 8, "001", -18), 3);

void RunClipTrigger(int animRowNum, int animTileNum, const ClipTrigger& c) {
  Subject s;
  if (!s.Take(animRowNum, animTileNum)) return;
  if (c.skipHidden && s.cell->IsHidden) return;
  const float d = s.d;
  if (d >= c.range) return;
  if (c.turnsGround && !s.cell->IsAnimChild) TileAnimator::GroundRotation(animRowNum, animTileNum);
  engine::Animation* clips = anim_routine::Clips(s);
  if (d > c.shownMin && d < c.shownMax) {
    anim_routine::ShowModel(clips, true);
    // The edge is asked last, so a start held back by another tile of the row happens in a later frame.
    if (d > c.startAbove && d < c.startBelow && !s.row->IsPlayed && s.row->FirstCheck(s.tileNum)) {
      anim_routine::PlayClip(clips, c.clip);
      s.row->IsPlayed = true;
      if (c.sound || (c.soundIfAudible && s.cell->HasAudio && s.cell->AudioPlayer)) s.Sound();
    } else if (c.strikes && d < 3.0f && s.row->SecondCheck(s.tileNum)) {
      // A start that never fired leaves the edge unset, so this answers false and nothing strikes.
      s.Sound();
      TileAnimator::ShakeCamera(0.4f, std::nullopt, false);
    }
    return;
  }
  if (d <= c.shownMin && d < c.resetBelow) TileAnimator::ResetAnimation(clips, A::Riser);
}

}  // namespace

void TileAnimator::EnemyRotateFourBlock(int r, int t) { RunClipTrigger(r, t, kRotateFourBlock); }
void TileAnimator::EnemyRetroSnaker01(int r, int t) { RunClipTrigger(r, t, kRetroSnaker); }
void TileAnimator::EnemyRetroSnaker02(int r, int t) { RunClipTrigger(r, t, kRetroSnaker); }
void TileAnimator::EnemySnakerWallRight(int r, int t) { RunClipTrigger(r, t, kRetroSnaker); }
void TileAnimator::EnemySnakerFrontMove(int r, int t) { RunClipTrigger(r, t, kSnakerFrontMove); }
void TileAnimator::EnemySnakerCoiled01(int r, int t) { RunClipTrigger(r, t, kSnakerCoiled); }
void TileAnimator::EnemySnakerLeftMove(int r, int t) { RunClipTrigger(r, t, kSnakerSideMove); }
void TileAnimator::EnemyVerticalCannon(int r, int t) { RunClipTrigger(r, t, kVerticalCannon); }
void TileAnimator::EnemyJumpLtoR(int r, int t) { RunClipTrigger(r, t, kJumpLtoR); }
void TileAnimator::EnemyJumpRtoL(int r, int t) { RunClipTrigger(r, t, kJumpRtoL); }
void TileAnimator::JumpFromL2(int r, int t) { RunClipTrigger(r, t, kJumpFromL2); }
void TileAnimator::JumpFromR2(int r, int t) { RunClipTrigger(r, t, kJumpFromR2); }
void TileAnimator::LeaningRiser(int r, int t) { RunClipTrigger(r, t, kLeaningRiser); }
void TileAnimator::EnemyMiracle(int r, int t) { RunClipTrigger(r, t, kMiracle); }
void TileAnimator::LeaningTower(int r, int t) { RunClipTrigger(r, t, kLeaningTower); }
void TileAnimator::CollapseTower(int r, int t) { RunClipTrigger(r, t, kCollapseTower); }
void TileAnimator::EnemyTower(int r, int t) { RunClipTrigger(r, t, kTower); }
void TileAnimator::EnemyTombstone(int r, int t) { RunClipTrigger(r, t, kTombstone); }
void TileAnimator::EnemyGhost(int r, int t) { RunClipTrigger(r, t, kGhost); }
void TileAnimator::EnemyGhostL(int r, int t) { RunClipTrigger(r, t, kGhostSide); }
void TileAnimator::EnemyGhostR(int r, int t) { RunClipTrigger(r, t, kGhostSide); }
void TileAnimator::FallHammerL(int r, int t) { RunClipTrigger(r, t, kHammerL); }
void TileAnimator::FallHammerR(int r, int t) { RunClipTrigger(r, t, kHammerR); }
void TileAnimator::EnemyUFO(int r, int t) { RunClipTrigger(r, t, kUFO); }

void TileAnimator::EnemySkeleton(int animRowNum, int animTileNum, float showAnimMaxDist, float showAnimMinDis,
                                 float playAnimDis, float resetAnimDis) {
  ClipTrigger c{showAnimMaxDist, showAnimMinDis, showAnimMaxDist, playAnimDis, kNoLowerBound, resetAnimDis, "anim01"};
  c.soundIfAudible = true;
  RunClipTrigger(animRowNum, animTileNum, c);
}

#pragma once
// TileAnimator: the tile animation engine. A static module: one registry for the whole process of the
// track rows near the ball that hold animated tiles, each tile registered under its animation kind. Once
// per frame UpdateAnimation hands every registered tile to the dispatcher, which routes it by kind to the
// routine that poses its parts from the row's distance to the ball (d: rows, positive while the row lies
// ahead of the ball). A routine that is done queues its tile number in completedTiles; the registry removes
// the queued tiles after the row's pass, so nothing leaves a row while the row is being walked.
//
// Missing objects are never fatal: every routine checks the parts it poses and skips what is absent.
// Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/seam.h"
#include "engine/math/types.h"
#include "track/direction.h"
#include "track/tile_types.h"
#include "util/math/int_pair.h"

class Tile;
class SmartBoard;

namespace engine {
class Animation;
}

// What the routines ask of the tile rules: scoring a cell's pickup and playing the tile's two sounds.
// The shell's wiring installs the tile's own rules (TileRulesForAnimation, tile_animator_sides.h); until
// then nothing happens.
class TileActs : public Seam<TileActs> {
 public:
  virtual ~TileActs() = default;
  virtual void ScorePickup(Tile& /*tile*/) const {}
  virtual void PlaySound(Tile& /*tile*/) const {}
  virtual void PlayAltSound(Tile& /*tile*/) const {}
};

class TileAnimator {
 public:
  using AnimType = tile_types::AnimType;
  class AnimatedTile;
  class AnimatedRow;

  // ---- Registry ----
  static std::vector<AnimatedRow> animatedRows;  // rows are appended, never removed; empty rows are reused
  static std::vector<int> completedTiles;        // tile numbers of the row in its pass, removed after it
  static inline engine::Vector3 BallPos{0.0f, 0.0f, 0.0f};  // written by the ball before the animations run
  // Set by the run while it resumes in place after a revive; the next animation frame replays the clips
  // that were running and clears it. The run controller names it TileAnimator::restoreAnimInSitu.
  static inline bool restoreAnimInSitu = false;

  static constexpr int RowsCapacity = 36;
  static constexpr int CompletedCapacity = 5;

  // Registers a tile. The shorter forms: no flag, direction Null, no offset; or no offset. verifyIndex
  // false leaves the row's track position uncomputed (a registration bound to no tile).
  static void Add(MathUtils::IntTrio tileIndex, AnimType tileAnimType, MathUtils::Tri tileUsesAlternateAnim,
                  Direction tileAnimDirection, std::optional<float> tileAnimOffset, bool verifyIndex = true);
  static void Add(MathUtils::IntTrio tileIndex, AnimType tileAnimType) {
    Add(tileIndex, tileAnimType, MathUtils::Tri(false), Direction::Null, std::nullopt);
  }
  static void Add(MathUtils::IntTrio tileIndex, AnimType tileAnimType, MathUtils::Tri tileUsesAlternateAnim,
                  Direction tileAnimDirection) {
    Add(tileIndex, tileAnimType, tileUsesAlternateAnim, tileAnimDirection, std::nullopt);
  }
  // An animation bound to no tile: index (-1, -1, -1).
  static void AddSpecial(AnimType tileAnimType);
  static void Alter(MathUtils::IntTrio tileIndex, AnimType newAnimType) {
    AlterTile(tileIndex, newAnimType, std::nullopt, std::nullopt, std::nullopt);
  }
  static void Alter(MathUtils::IntTrio tileIndex, AnimType newAnimType, MathUtils::Tri tileUsesAlternateAnim,
                    Direction tileAnimDirection, std::optional<float> tileAnimOffset) {
    AlterTile(tileIndex, newAnimType, tileUsesAlternateAnim, tileAnimDirection, tileAnimOffset);
  }
  // Re-registers a tile under a new kind at the end of its row; what is not given is kept.
  static void AlterTile(MathUtils::IntTrio tileIndex, AnimType newAnimType, std::optional<MathUtils::Tri> alt,
                        std::optional<Direction> dir, std::optional<float> offset);
  static void TryRemove(MathUtils::IntTrio tileIndex, bool allowReplacement = false);
  // Removes a tile, or turns a sliding kind into a plain Slider when allowReplacement is set.
  static void RemoveAnimTile(int animRowNum, int animTileNum, bool allowReplacement);
  // Empties every row (in world 17 the clip players are first sampled and hidden); rows stay for reuse.
  static void Clear();

  // ---- Per frame ----
  static void UpdateAnimation();
  // Clip speeds 0 (pause) or 1 of every registered tile's clip player.
  static void AnimationPause(bool isPause);
  // "Null", or every row's text on its own line.
  static std::string ListAnimatedTiles();
  // The dispatcher: skips a hidden tile, drops a missing one, else runs its kind's routine.
  static void AnimateTile(int animRowNum, int animTileNum);

  // ---- Shared helpers ----
  static void ResetAnimation(engine::Animation* anim, AnimType animType);
  static bool AnimsCanCombine(AnimType firstTestType, AnimType secondTestType, AnimType firstTargetType,
                              AnimType secondTargetType);
  static bool IsSliderKind(AnimType type);
  // A sawtooth phase 0..1 of the row's distance, rising over 2 × period rows.
  static float GetDistanceCycle(int animRowNum, float period, float animOffset);
  static float GetPan(int animRowNum, int animTileNum, float panRange);
  static float GetVolume(int animRowNum, int animTileNum, float distance, float distanceMin, float distanceMax);
  static void ShakeCamera(float shakeForceMax, std::optional<int> animRowNum, bool postEffect);
  static void CheckBreak(int animRowNum, int animTileNum, bool particle, bool sound);

  // ---- Clip routines: show a model while its row is near, start its clip once, reset it behind the ball.
  // dis1 is the far limit, dis2 the near limit of the show window, dis3 the start distance, dis4 the reset
  // distance; an empty clip name only shows and hides the model. ----
  static void AnimatorPlay(int animRowNum, int animTileNum, float dis1, float dis2, float dis3, float dis4,
                           std::string_view animName, bool sound, AnimType animType);
  static void AnimatorPlay2(int animRowNum, int animTileNum, float dis1, float dis2, float dis3, float dis4,
                            std::string_view animName, bool sound, AnimType animType);
  static void AnimatorPlayShakeCamerastatic(int animRowNum, int animTileNum, float dis1, float dis2, float dis3,
                                            float dis4, std::string_view animName, bool sound, AnimType animType);
  static void AnimatorPlayCreatReset(int animRowNum, int animTileNum, float dis1, float dis2, float dis3, float dis4,
                                     std::string_view animName, bool sound);
  static void AnimatorDestroy(int animRowNum, int animTileNum, float dis1, std::string_view name);
  static void AnimatorPanda(int animRowNum, int animTileNum);
  static void AnimatorPendulum(int animRowNum, int animTileNum, bool left);
  static void AnimatorStakes(int animRowNum, int animTileNum, bool left);
  static void AnimatorExtendTile(int animRowNum, int animTileNum, float dis1);
  static void NoAnimation(int animRowNum, int animTileNum, float showAnimMaxDist, float showAnimMinDis,
                          float resetAnimDis);
  static void NotPlayAnimation(int animRowNum, int animTileNum, float showAnimMaxDist, float showAnimMinDis,
                               float resetAnimDis);
  static void AnimatorPlayParticle(int animRowNum, int animTileNum);
  static void AnimatorPlayParticle2(int animRowNum, int animTileNum, float dis1, float dis2, float dis3, float dis4,
                                    std::string_view animName);
  static void SpinGyroscope(int animRowNum, int animTileNum);

  // ---- Clip-trigger enemies: each with its own show window, start distance, clip and reset ----
  static void EnemyRotateFourBlock(int animRowNum, int animTileNum);
  static void EnemyRetroSnaker01(int animRowNum, int animTileNum);
  static void EnemyRetroSnaker02(int animRowNum, int animTileNum);
  static void EnemySnakerWallRight(int animRowNum, int animTileNum);
  static void EnemySnakerFrontMove(int animRowNum, int animTileNum);
  static void EnemySnakerCoiled01(int animRowNum, int animTileNum);
  static void EnemySnakerLeftMove(int animRowNum, int animTileNum);
  static void EnemyVerticalCannon(int animRowNum, int animTileNum);
  static void EnemyJumpLtoR(int animRowNum, int animTileNum);
  static void EnemyJumpRtoL(int animRowNum, int animTileNum);
  static void JumpFromL2(int animRowNum, int animTileNum);
  static void JumpFromR2(int animRowNum, int animTileNum);
  static void LeaningRiser(int animRowNum, int animTileNum);
  static void EnemyMiracle(int animRowNum, int animTileNum);
  static void LeaningTower(int animRowNum, int animTileNum);
  static void CollapseTower(int animRowNum, int animTileNum);
  static void EnemyTower(int animRowNum, int animTileNum);
  static void EnemyTombstone(int animRowNum, int animTileNum);
  static void EnemyGhost(int animRowNum, int animTileNum);
  static void EnemyGhostL(int animRowNum, int animTileNum);
  static void EnemyGhostR(int animRowNum, int animTileNum);
  static void FallHammerL(int animRowNum, int animTileNum);
  static void FallHammerR(int animRowNum, int animTileNum);
  static void EnemyUFO(int animRowNum, int animTileNum);
  static void EnemySkeleton(int animRowNum, int animTileNum, float showAnimMaxDist, float showAnimMinDis,
                            float playAnimDis, float resetAnimDis);

  // ---- Blocks, gates, the falling floater and the road lift ----
  static void OneBlockInToOff(int animRowNum, int animTileNum);
  static void OneBlockOffToInD(int animRowNum, int animTileNum);
  static void RiseShinto(int animRowNum, int animTileNum);
  static void FallShinto(int animRowNum, int animTileNum);
  static void GroundFallFaller(int animRowNum, int animTileNum);
  static void RoadUp(int animRowNum, int animTileNum);

  // ---- Laser beams and swarms ----
  static void EnemyLaser(int animRowNum, int animTileNum);
  static void EnemyLaserH(int animRowNum, int animTileNum);
  static void EnemyBatSwarm(int animRowNum, int animTileNum, float playAnimDis, float resetAnimDis);

  // ---- Pieces of single worlds, each a small phase machine on the tile's record count ----
  static void EnemyLv9TakeBack(int animRowNum, int animTileNum);
  static void ChristmasRollerAnim(int animRowNum, int animTileNum) { PacePacer(animRowNum, animTileNum, true, 0.0f); }
  static void MoveLv42Monocycle(int animRowNum, int animTileNum, bool isMoveToLeft, int moveNum);
  static void DownLv42Clown(int animRowNum, int animTileNum);
  static void PlayLv42DoorAnimation(int animRowNum, int animTileNum);
  static void AnimationLv44_Net(int animRowNum, int animTileNum);

  // ---- Pose routines ----
  static void MoveTile(int MoveTileNum, int animRowNum, int animTileNum, bool isLeftOrRight);
  static void MoveTile2(float x, float y, float z, int animRowNum, int animTileNum, int startPlayNum);
  static void MoveTile3(float x, float y, float z, int animRowNum, int animTileNum, int startPlayNum);
  static void BaseMoveJumpTile(int animRowNum, int animTileNum, int offset, int beginLoopNum, bool ifLeft);
  static void BaseMoveJumpTileTop(int animRowNum, int animTileNum, int offset, int beginLoopNum, bool ifTop);
  static void MoveJumpTileAfter(int animRowNum, int animTileNum) { BaseMoveJumpTileTop(animRowNum, animTileNum, 1, 0, false); }
  static void MoveJumpTileBefore(int animRowNum, int animTileNum) { BaseMoveJumpTileTop(animRowNum, animTileNum, 1, 0, true); }
  static void RotateTile(int animRowNum, int animTileNum, float RotateEulerAngles);
  static void SpinPickupAirBig(int animRowNum, int animTileNum);
  static void SpinSpinner(int animRowNum, int animTileNum, float animPeriod, float animOffset, float soundVolume);
  static void PacePacer(int animRowNum, int animTileNum, bool roll, float animOffset);
  static void GroundRotation(int animRowNum, int animTileNum);

  // ---- Jumps, risers, crushers, hammers, slashers, rollers and sliders ----
  static void JumpTile(int animRowNum, int animTileNum);
  static void MoveJumpTileLeft(int animRowNum, int animTileNum) { BaseMoveJumpTile(animRowNum, animTileNum, 1, 0, true); }
  static void MoveJumpTileRight(int animRowNum, int animTileNum) { BaseMoveJumpTile(animRowNum, animTileNum, 1, 0, false); }
  static void RiseRiser(int animRowNum, int animTileNum);
  static void RiseCrusher(int animRowNum, int animTileNum);
  static void PoundHammer(int animRowNum, int animTileNum);
  static void SpinSlasher(int animRowNum, int animTileNum) { SpinSpinner(animRowNum, animTileNum, 4.0f, 0.0f, 0.0f); }
  static void SpinSlasherMini(int animRowNum, int animTileNum) { SpinSpinner(animRowNum, animTileNum, 4.0f, 0.0f, 0.0f); }
  static void RollRoller(int animRowNum, int animTileNum) { PacePacer(animRowNum, animTileNum, true, 0.0f); }
  static void SlideSlider(int animRowNum, int animTileNum) { PacePacer(animRowNum, animTileNum, false, 0.0125f); }

  // ---- Floaters and rising scenery dangers ----
  static void FloatFloater(int animRowNum, int animTileNum);
  static void RiseTower(int animRowNum, int animTileNum);
  static void RiseBuilding(int animRowNum, int animTileNum);
  static void RiseTree(int animRowNum, int animTileNum);
  static void RisePalmTree(int animRowNum, int animTileNum);
  static void RisePyramid(int animRowNum, int animTileNum);
  static void RisePillar(int animRowNum, int animTileNum);

  // ---- Lasers, Tesla coils and spotlights ----
  static void FireLaser(int animRowNum, int animTileNum);
  static void FireFloodLaser(int animRowNum, int animTileNum);
  static void MoveTesla(int animRowNum, int animTileNum);
  static void WaveSpotlight(int animRowNum, int animTileNum);
  // Marks `rows` cells of the tile's column dangerous, from its own cell back toward the ball, building a
  // plain ground tile in an empty cell; cells off the board are skipped.
  static void LayHeatLine(int animRowNum, int animTileNum, int rows, tile_types::DangerType danger);

  // ---- Pickups ----
  static void SpinPickup(int animRowNum, int animTileNum);
  static void SpinPickup1(int animRowNum, int animTileNum);
  static void CollectPickup(int animRowNum, int animTileNum);

  // ---- Movers, fallers, turbines, radio towers, turrets and switchers ----
  static void MoveMover(int animRowNum, int animTileNum);
  static void FallFaller(int animRowNum, int animTileNum);
  static void SpinTurbine(int animRowNum, int animTileNum);
  static void RadioPulse(int animRowNum, int animTileNum);
  static void FireTurret(int animRowNum, int animTileNum);
  static void MoveSwitcher(int animRowNum, int animTileNum);

  // ---- Block line drops: eight kinds, one behaviour; the eighth shows its block again before the second
  // stage ----
  static void DropBlockLine(int animRowNum, int animTileNum, bool showBlockAgain);
  static void BlockDownOneLine01(int animRowNum, int animTileNum) { DropBlockLine(animRowNum, animTileNum, false); }
  static void BlockDownOneLine02(int animRowNum, int animTileNum) { DropBlockLine(animRowNum, animTileNum, false); }
  static void BlockDownOneLine03(int animRowNum, int animTileNum) { DropBlockLine(animRowNum, animTileNum, false); }
  static void BlockDownOneLine04(int animRowNum, int animTileNum) { DropBlockLine(animRowNum, animTileNum, false); }
  static void BlockDownOneLine05(int animRowNum, int animTileNum) { DropBlockLine(animRowNum, animTileNum, false); }
  static void BlockDownOneLine06(int animRowNum, int animTileNum) { DropBlockLine(animRowNum, animTileNum, false); }
  static void BlockDownOneLine07(int animRowNum, int animTileNum) { DropBlockLine(animRowNum, animTileNum, false); }
  static void BlockDownOneLine08(int animRowNum, int animTileNum) { DropBlockLine(animRowNum, animTileNum, true); }

  // What the tile rules own and the routines call (TileActs): scoring a cell's pickup and its two sounds.

  // ---- Scratch of the routines: set before use, meaningless from one call to the next ----
  static inline AnimatedRow* m_animatedRow = nullptr;
  static inline float m_distanceCycle = 0.0f;
  static inline engine::Animation* m_animation = nullptr;
  static inline bool isleft = true;
  static inline float m_moveTeslaStartDistance = 14.0f;
  static inline float m_moveTeslaMiddleDistance = 8.0f;
  static inline float m_moveTeslaEndDistance = 6.0f;

  // The slider column offsets, by column after mirroring.
  static constexpr float SliderColumnOffsets[5] = {-0.2f, -0.1f, 0.0f, 0.1f, 0.2f};


  // The board cell of a registered tile; null when the board or the cell is missing.
  static Tile* BoardTile(MathUtils::IntTrio index);
  // Row and tile of the registry, or null (logged) for numbers outside it.
  static AnimatedRow* Row(int animRowNum);
  static AnimatedTile* TileOf(int animRowNum, int animTileNum);
  static Tile* CellOf(int animRowNum, int animTileNum);
};

#include "anim/animated_row.h"

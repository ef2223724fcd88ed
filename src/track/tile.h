#pragma once
// Tile: one track cell, one of the five columns of one row of one segment. The component lives on a
// pooled root object of the track and is reused for many cells: the level construction configures it
// (SetAttributes), the board holds it, the display lends its objects, the animation engine animates it,
// the play rules read and change its run-time flags, and ResetTile returns it to its free state.
//
// The record's fields keep the names the rest of the game reads them by. Transforms and other engine
// objects are borrowed, never owned: the geometry pools own them.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collections/list.h"
#include "engine/math/types.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "track/audio_name.h"
#include "track/direction.h"
#include "track/material_name.h"
#include "track/prefab_id.h"
#include "track/tile_types.h"
#include "util/math/int_pair.h"
#include "util/scene/frame_anim.h"

class TilePool;
enum class TileVal : int;

namespace engine {
class Animation;
class AudioSource;
class ParticleSystem;
}  // namespace engine

class Tile : public engine::Component {
 public:
  using Type = tile_types::Type;
  using GroundType = tile_types::GroundType;
  using PickupType = tile_types::PickupType;
  using SecondDangerType = tile_types::SecondDangerType;
  using Edge = tile_types::Edge;
  using DangerSpreadType = tile_types::DangerSpreadType;
  using DangerType = tile_types::DangerType;
  using AnimType = tile_types::AnimType;

  // The geometry of a neighbour tile gathered under this tile.
  struct IndexedTransform {
    MathUtils::IntTrio Index;
    engine::Transform* Transform = nullptr;
    IndexedTransform() = default;
    IndexedTransform(MathUtils::IntTrio index, engine::Transform* transform) : Index(index), Transform(transform) {}
    friend bool operator==(const IndexedTransform&, const IndexedTransform&) = default;
  };
  // One tile of a moving section as the mover keeps it while it moves.
  struct IndexedType {
    MathUtils::IntTrio Index;
    Tile::Type Type = Tile::Type::Ground;
    Tile::DangerType DangerType = Tile::DangerType::Null;
    bool HasPickup = false;
    IndexedType() = default;
    IndexedType(MathUtils::IntTrio index, Tile::Type type, Tile::DangerType dangerType, bool hasPickup)
        : Index(index), Type(type), DangerType(dangerType), HasPickup(hasPickup) {}
    friend bool operator==(const IndexedType&, const IndexedType&) = default;
  };

  // ---- Constants ----
  static constexpr int max_times_played = 2;               // sounds of one danger type per window
  static constexpr float max_time_between_plays = 0.15f;   // seconds
  static constexpr int max_mover_time_played = 5;          // mover sounds per window
  static constexpr float max_mover_time_between_plays = 0.1f;  // seconds
  static constexpr float EnemyHitMarginDepth = 0.2f;       // cells, forward hit distance
  static constexpr float EnemyRollerHitMargin = 0.5f;      // cells, sideways hit distance of rollers

  // ---- The sound limiter, shared by every tile of the process ----
  static inline bool isAudioLimitInitialised = false;
  static inline std::array<int, danger_types::Count> currentPlayingAudioSources{};
  static inline std::array<float, danger_types::Count> timePlayLasts{};
  static inline int currentMoverPlayingAudioSources = 0;
  static inline float currentMoverPlayLast = 0.0f;

  // ---- The camera looks the current world theme asks for, set by the run at its set-up and at each theme
  // change: on only where the theme asks for the look and the device is above the lowest tier ----
  static inline bool isFilmGrain = false;
  static inline bool isGreenEffect = false;
  static inline bool isColorEffect = false;
  static inline bool isRetroEffect = false;

  // ---- Instance fields (defaults of a new component) ----
  bool hasLimitedAudioPlay = false;
  int TypeVal = 0;
  MathUtils::IntTrio Index;
  DangerType dangerType = DangerType::Danger;
  bool IsSecondFloor = false;
  engine::Transform* RootTransform = nullptr;
  engine::Transform* m_GeoTransform = nullptr;
  engine::Transform* m_AdditionTransform = nullptr;
  engine::Transform* AnimTransform = nullptr;
  engine::Animation* newAnimTrasFromAnimation = nullptr;  // the addition's clip player
  engine::Transform* AltAnimTransform = nullptr;
  std::vector<engine::Transform*> AnimPartTransforms;
  engine::Transform* ShadowTransform = nullptr;
  engine::Transform* ShadowAltTransform = nullptr;
  engine::Transform* SliderTransform = nullptr;
  engine::Transform* PickupTransform = nullptr;
  engine::AudioSource* AudioPlayer = nullptr;     // the addition's "sound" child
  engine::AudioSource* AltAudioPlayer = nullptr;  // its "altSound" child
  engine::ParticleSystem* TileParticle = nullptr;
  engine::ParticleSystem* AnimParticleSystem = nullptr;  // of the animated part
  ArrayUtils::List<MathUtils::IntTrio> tileSection;
  ArrayUtils::List<IndexedTransform> childrenTileGeos;
  float _geoRotations = 0.0f;
  float turret_laser_z_scale = 0.0f;
  engine::Vector3 position{0.0f, 0.0f, 0.0f};
  MathUtils::Tri alternateAnim;
  std::optional<int> leftAnimLimit;
  std::optional<int> rightAnimLimit;
  std::optional<int> leftAnimQueue;
  std::optional<int> rightAnimQueue;
  int animChildrenTotal = 0;
  std::optional<float> hitMarginX;
  std::optional<float> hitMarginY;
  std::optional<float> animValue;
  FrameAnim::SequenceAuto tileGroundSwitch;
  FrameAnim::SequenceAuto tileAdditionSwitch;
  FrameAnim::SequenceAuto tileBeamSwitch;
  MathUtils::IntPair movedOffset;
  engine::Vector3 SecondFloorVector3{0.0f, 0.0f, -6.0f};
  bool isTrigger = false;
  std::optional<float> yAngle;
  bool yAngleIsInit = false;
  bool isEat = false;
  bool isBroken = false;
  bool isQuery = false;
  std::vector<engine::Transform*> extendPartices;
  engine::Transform* m_target = nullptr;
  engine::Transform* m_target2 = nullptr;
  std::vector<engine::Transform*> m_targets;
  engine::RoutineHandle m_targetIEnumerator;
  engine::RoutineHandle m_target2IEnumerator;
  engine::RoutineHandle m_targetsIEnumerator;
  std::shared_ptr<TilePool> m_tilePool;
  int rangeRow = 4;  // rows ahead a laser trigger switches lasers off
  ::PrefabID PrefabID;
  ::PrefabID AdditionPrefabID;
  ::MaterialName MaterialName = ::MaterialName::General;
  float SegmentOffset = 0.0f;
  std::optional<int> AdditionOffset;
  Direction direction = Direction::Top;
  Edge edge = Edge::Top;
  bool HasEdge = false;
  bool HasTopEdge = false;
  bool HasBottomEdge = false;
  bool HasLeftEdge = false;
  bool HasRightEdge = false;
  int Value = 0;
  float ExtraValuePercent = 0.0f;
  Type type = Type::Ground;
  std::optional<Type> fakeType;
  GroundType groundType = GroundType::Standard;
  PickupType pickupType = PickupType::Big;
  std::optional<SecondDangerType> secondDangerType;
  std::optional<DangerType> fakeDangerType;
  AnimType animType = AnimType::SuperJumper;
  DangerSpreadType dangerSpreadType = DangerSpreadType::OneSide;
  int dangerSpreadLength = 0;
  bool IsJump = false;
  bool IsSuperJump = false;
  bool IsSuccessiveJump = false;
  bool IsSimulationJump = false;
  bool HasPickup = false;
  bool HasFakePickup = false;
  bool HasStar = false;
  bool HasAddition = false;
  bool HasAdditionShadow = false;
  bool HasAdditionBase = false;
  bool HasAudio = false;
  bool HasAltAudio = false;
  bool IsGroundSwitchable = false;
  bool IsGroundRecolorable = false;
  bool IsAdditionSwitchable = false;
  bool IsBeamSwitchable = false;
  bool IsAnimated = false;
  bool IsAnimChild = false;
  bool IsAnimParent = false;
  bool IsAnimSkipped = false;
  bool IsDangerous = false;
  bool IsDangerSpreader = false;
  bool IsDangerHeatSpreader = false;
  bool IsSlider = false;
  bool IsRoller = false;
  bool IsFragile = false;
  bool IsFallen = false;
  bool IsMover = false;
  bool IsMoverAuto = false;
  bool IsMobileTrigger = false;
  bool IsSpeeder = false;
  bool CanHaveMiniPickup = false;
  bool IsIsolated = false;
  bool IsGeoHidden = false;
  bool IsAirbourne = false;
  bool IsFlipped = false;
  bool IsTurret = false;
  bool IsNeedRotation = false;
  bool IsStarJumpSlider = false;
  bool IsShootBall = false;
  bool IsActivated = false;
  bool IsMoved = false;
  bool IsMoveReplaced = false;
  bool IsScored = false;
  bool IsInUse = false;
  bool IsGeoDisplayed = false;
  bool IsAdditionDisplayed = false;
  bool HasChildGeosDisplayed = false;
  int CrownIndex = 0;
  bool IsHidden = false;
  float Height = 0.0f;
  int AnimParentTileNum = 0;

  // ---- Derived properties ----
  int SegmentIndex() const { return Index.x; }
  int RowIndex() const { return Index.y; }
  int TileIndex() const { return Index.z; }
  void SegmentIndex(int v) { Index.x = v; }
  void RowIndex(int v) { Index.y = v; }
  void TileIndex(int v) { Index.z = v; }
  engine::Transform* GeoTransform() const { return m_GeoTransform; }
  engine::Transform* AdditionTransform() const { return m_AdditionTransform; }
  float geoRotations() const { return _geoRotations; }
  bool IsMobile() const { return IsMover || IsMoverAuto; }
  bool IsNotJump() const { return !IsJump; }
  bool IsNotSuperJump() const { return !IsSuperJump; }
  bool IsNotFragile() const { return !IsFragile; }
  bool IsNotDangerous() const { return !IsDangerous; }
  bool IsNotSlider() const { return !IsSlider; }
  bool IsNotIsolated() const { return !IsIsolated; }
  bool IsNotGeoHidden() const { return !IsGeoHidden; }
  bool IsNotAirbourne() const { return !IsAirbourne; }
  bool IsNotFallen() const { return !IsFallen; }
  bool IsNotActivated() const { return !IsActivated; }
  bool IsNotMoved() const { return !IsMoved; }
  bool IsNotMoveReplaced() const { return !IsMoveReplaced; }
  bool IsNotScored() const { return !IsScored; }
  bool IsAnimNotSkipped() const { return !IsAnimSkipped; }
  bool IsReset() const { return !IsInUse; }
  bool IsGeoNotDisplayed() const { return !IsGeoDisplayed; }
  bool IsAdditionNotDisplayed() const { return !IsAdditionDisplayed; }
  Tile* thisTile() const;

  // "{template key} @ ({row}, {column})", the form of every tile log message.
  virtual std::string ToString() const;

  // ---- Configuration ----
  void SetAttributes(engine::GameObject* assetObject, float segmentOffset, int segmentNum, int rowNum, int tileNum,
                     float posX, float posY, float posZ, int typeVal, bool tileFlipped, Type type_,
                     GroundType groundType_, PickupType pickupType_, DangerType enemyType, AnimType animType_,
                     Direction direction_, Edge edge_, std::optional<float> animValue_);
  // Returns a tile in use to its free state; false for a free tile.
  bool ResetTile();
  void ConfigureType();
  void ConfigureEdge();
  void ConfigureMover();
  void ConfigureFragile();
  void ConfigureEnemy();
  void ConfigurePickup();
  void ConfigureLaserTrigger();
  void ConfigureBean();
  void ConfigureBackwardQuery();
  void ConfigureJump();
  void ConfigureSpeeder();
  void ConfigureFinish() { groundType = GroundType::Finish; }
  void ConfigureSlider();
  void ConfigureRotation();
  void ConfigureSecondFloor() {}
  void ConfigureSave() {}
  void DebugHighlight() {}
  void CenterTile() {}

  // ---- Later changes by the construction, the animation engine and the play rules ----
  void ConfigureAnimChild(int animParentTileNum);
  void ConfigureAnimParent(int animChildTileNum);
  void ConfigureMovementLimits(std::optional<int> leftLimit, std::optional<int> rightLimit,
                               std::optional<int> leftQueue, std::optional<int> rightQueue);
  void MakeSuperRiser(int superRiserSize);
  void HideRiser();
  void HideRoot(bool isHide);
  void SwitchAddition(bool animSwitch);
  void SetAsDangerous(std::optional<float> hitMarginX_, std::optional<float> hitMarginY_, DangerType dangerType_);
  void SetFakeType(Type newType, DangerType newDangerType);
  void SetAsIsolated(bool on) { IsIsolated = on; }
  void SetAsMover() { IsMover = true; }
  void SetAsMoverAuto() { IsMoverAuto = true; }
  void SetAsFallen();
  void SetAsAirbourne() { IsAirbourne = true; }
  void SetAsFragile();
  void SetAsCannotHaveMiniPickup() { CanHaveMiniPickup = false; }
  void SetHeight(float newHeight);
  void Offset(engine::Vector3 ammount);
  engine::Vector3 GetPosition() const { return position; }
  bool IsType(Type queryType) const { return type == queryType; }
  bool IsType(const std::vector<Type>& queryTypes) const;

  // ---- Geometry keys, set while the segment is built; the pools lend the geometry at display ----
  // Stores the quarter turns and the ground key and material; a tile with an addition checks it.
  void CreateTile(PrefabType prefabType, PrefabName prefabName, ::MaterialName materialName, float prefabRotations);
  // The ground key becomes the Null key (no ground); material and turns stay.
  void CreateEmptyTile();
  void ChangePrefabTypeTo(PrefabType newPrefabType);
  void ChangePrefabTypeTo(PrefabType newPrefabType, ::MaterialName newMaterialName);
  // Six ground templates also set the animation kind (the moving jumps and the ground-tile movers).
  void SetupTilePrefab(PrefabType prefabType, PrefabName prefabName, ::MaterialName materialName);
  void AddToTile(PrefabType prefabType, PrefabName prefabName);
  // Accepts the addition kinds a tile can carry; a pickup makes this a pickup tile.
  void AddAdditionPrefabToTile();
  // Gathers the ground geometry of the board tile at childIndex under this tile's ground geometry, so the
  // two move as one.
  void ReceiveChild(MathUtils::IntTrio childIndex);

  // ---- Animation ----
  // Binds the displayed tile's animation rig, marks the neighbour cells its moving parts reach and
  // registers the tile with the animation engine (through TileAnimationRegistry).
  void CreateAnimator();
  // Marks the cell (own segment, row, column) dangerous, or gives it a second-floor danger. Nothing happens
  // off the columns, before the segment, on an empty cell or on a hidden tile.
  void SetAppointTileDanger(int row, int column, DangerType danger);
  void SetAppointSecondTileDanger(int row, int column, SecondDangerType danger);

  // ---- Switches of a displayed tile ----
  // A ground-switchable tile shows its ground switch's last frame (a used jump).
  void SwitchGround();
  // The addition switch shows its last frame.
  bool IsAdditionSwitched() const;
  bool IsAdditionNotSwitched() const { return !IsAdditionSwitched(); }
  // A beam-switchable tile advances its beam one frame, or hides every frame.
  void SwitchBeam();
  void HideBeam();

  // ---- Pickups ----
  // Collects the pickup when the ball can take it now (a moved pickup on the tile it came from); answers
  // IsScored afterwards. target is the ball's transform.
  bool TryPickup(bool ballIsRolling, bool ballIsJumping, engine::Transform* target);
  // Whether the ball can take the pickup now.
  bool CanPickup(bool ballIsRolling, bool ballIsJumping) const;
  // Starts the collect animation, or scores at once.
  void Pickup(engine::Transform* target);
  // Scores once; the animation engine calls it when a collect animation ends.
  void ScorePickup();

  // ---- Moving, breaking and falling ----
  // Marks the tile reached; a mobile trigger's arrow flips to match.
  void Activate(bool on);
  // Moves this mover and its section one step in its direction, and sets the automatic movers next to its
  // destinations going 0.7 rows later along the track.
  void Move(float animOffset);
  // Collects into adjacentAutoMovers the automatic movers next to a destination cell.
  void StoreAdjacents(MathUtils::IntTrio tileAhead, const ArrayUtils::List<MathUtils::IntTrio>& section,
                      ArrayUtils::List<MathUtils::IntTrio>& adjacentAutoMovers);
  // The board's tile there is an automatic mover's trigger, not activated and not moved.
  bool ShouldMoveAutoMover(MathUtils::IntTrio tileIndex) const;
  // The end of the move: the cells left empty become holes.
  void FinishMove();
  // Marks a cell that moved content now occupies; offsets add up.
  void SetAsMoved(MathUtils::IntPair offset, bool hasFakePickup);
  // Breaks this fragile tile's section; it falls when the animation engine drops it.
  void Fragment(float animOffset, bool instantFall);
  void ActivateFragile();
  // The section has dropped away: it can no longer kill.
  void FallSection();
  // The ball starts a jump from this tile.
  void Jump();

  // ---- Trigger tiles ----
  // A laser switch turns off the lasers of its colour around it, within its own segment.
  void HidenMatchTriggerLaser();
  void hidenLaser(int _row, int _col, TileVal _tileval);
  // A bean's effect; answers whether it is consumed (else it is tried again next frame).
  bool EatBean();
  // A teleport's start or end.
  void QueryEnd();
  // The first tile of that code in this tile's row or the nine rows ahead, in this tile's segment.
  Tile* QueryBackTile(int tileID) const;
  // Opens the tiles of that code in the nearest row ahead that has any.
  void QueryBackTile(int tileID, std::string_view animName) const;
  // Registers a save animation bound to no tile.
  void AnimateSaveTile();

  // ---- Display ----
  // Borrows and places the ground piece and the addition, binds the sounds and the animation rig; once per
  // use of the tile. A missing piece is reported once and the rest is still shown.
  void Display();
  // The argument is not read.
  void DisplayAddition(engine::Transform* geoToUse);
  // A rotating animation child puts its ground piece under its parent's.
  void ApplyRotationParent();
  // A fragile tile takes the active fragile material.
  void RecolorGround();

  // ---- Kill rules ----
  // Whether the tile can kill at all: its fake danger type when set, else its second-floor rule when set,
  // else its own danger type, is not Null.
  bool CanKillBall() const;
  // Whether the tile kills a ball at ballPos; dangerTypeUsed is always written. The test may switch the
  // beam, mark the tile fallen, clear IsAirbourne and set the second-floor rule. A part the rule needs that
  // is missing is logged once per use of the tile and answers no kill.
  bool ShouldKillBall(bool ballJumping, engine::Vector3 ballPos, DangerType& dangerTypeUsed);
  // A landing row's tile is safe: a jump, a ball-triggered mover, or a pickup that does not float.
  bool IsSafe() const;
  // A tile that may be safe to land on, by its kind.
  bool IsMaybeSafe() const;

  // ---- Sounds ----
  // Creates the shared sound limiter; the first configuration of the process calls it.
  static void InitialiseAudioLimiterLists();
  // Plays the main source: silent before the run starts; limited tiles share a slot per danger type, movers
  // one slot together. Answers whether it played.
  bool PlaySound();
  // Plays the alternate source, without limiter.
  bool PlayAltSound();
  // Plays a sound of the run's sound table on a sound object lent from the pools under the tile; silent
  // when the pools lend none.
  bool PlayNewSound(AudioName soundName);

  // Empties the animation rig (the parts found by the binding) and gives the tile its own root back.
  void ClearRig();
  // Gives the ground piece and the addition this use of the tile borrowed back to the pools they came
  // from, parked where they stand, and forgets them: the pools lend them to other tiles from now on.
  void ReturnBorrowedPieces();
  // Returns the run-time part of the record to its free state and reactivates the object.
  void ResetVariables();

 private:
  // The keys the ground piece and the addition were borrowed under (the tile's keys may change later).
  ::PrefabID m_geoKey;
  ::PrefabID m_additionKey;

  // The hit confirmation of the kill rules: switches the beam, then a slider kills only near its moving part.
  bool ConfirmHit(const engine::Vector3& ballPos);
  bool ReportKillTestFailure(int step, const char* what, DangerType dangerTypeUsed);
  void ReportDisplayFailure(int step, std::string_view what);

 public:
  // The kill test has logged its failure for this use of the tile.
  bool killTestErrorLogged = false;
  // The display has reported its failure for this use of the tile.
  bool displayErrorLogged = false;
};

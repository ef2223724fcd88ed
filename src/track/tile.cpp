/*
 * Carries a pooled track cell through one use: configured from the level data, adjusted, then
 * returned to its free state. SetAttributes stores the raw values, runs ConfigureType and then
 * ConfigureEdge to derive the flags, and marks the tile in use. The smaller setters below change
 * that record afterwards, for instance to link animation parents and children, narrow movement
 * limits or override what kills the ball. ResetTile ends the use: it clears the switches, leaves
 * the animation registry, gives borrowed pieces back and wipes the flags. IsInUse separates the
 * two states, and the sound limiter is static state shared by all tiles.
 */
#include "track/tile.h"
#include "track/tile_freed_count.h"

#include <fmt/format.h>

#include "app/core/debuger.h"
#include "engine/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "track/geometry_pools.h"
#include "track/level_designer.h"
#include "track/tile_animation_registry.h"

namespace {

// The four edge flags of every edge value, in value order: top, bottom, left, right.
struct EdgeFlags {
  bool top;
  bool bottom;
  bool left;
  bool right;
};
// ConfigureEdge indexes this table with the enum's numeric value, so rows must stay in the enum's
// order. All and Null have rows only to keep the positions aligned; ConfigureEdge returns before
// looking them up.
constexpr std::array<EdgeFlags, 16> kEdgeFlags = {{
    {true, false, false, false},   // Top
    {false, true, false, false},   // Bottom
    {false, false, true, false},   // Left
    {false, false, false, true},   // Right
    {true, false, true, false},    // TopLeft
    {true, false, false, true},    // TopRight
    {false, true, true, false},    // BottomLeft
    {false, true, false, true},    // BottomRight
    {false, true, true, true},     // BottomLeftRight
    {true, false, true, true},     // TopLeftRight
    {true, true, false, true},     // TopBottomRight
    {true, true, true, false},     // TopBottomLeft
    {true, true, false, false},    // TopBottom
    {false, false, true, true},    // LeftRight
    {false, false, false, false},  // All
    {false, false, false, false},  // Null
}};

// The left-right mirror of an edge; symmetric values map to themselves.
Tile::Edge MirroredEdge(Tile::Edge e) {
  using E = Tile::Edge;
  // Only the left and right parts change sides, so Top, Bottom, TopBottom, LeftRight and the two
  // three-sided values holding both sides reach the default.
  switch (e) {
    case E::Left: return E::Right;
    case E::Right: return E::Left;
    case E::TopLeft: return E::TopRight;
    case E::TopRight: return E::TopLeft;
    case E::BottomLeft: return E::BottomRight;
    case E::BottomRight: return E::BottomLeft;
    case E::TopBottomRight: return E::TopBottomLeft;
    case E::TopBottomLeft: return E::TopBottomRight;
    default: return e;
  }
}

// The kind a sliding animation takes when a parent tile in its row drives it.
struct AnimChildRow {
  Tile::AnimType before;
  Tile::AnimType after;
};
// ConfigureAnimChild replaces the first kind with the second, for example RiserSlider with Riser.
// A sliding kind without a row here, unless it is a roller or a rotating kind, ends up with its
// animation skipped.
constexpr AnimChildRow kAnimChildKinds[] = {
    {Tile::AnimType::RiserSlider, Tile::AnimType::Riser},
    {Tile::AnimType::TowerSlider, Tile::AnimType::Tower},
    {Tile::AnimType::TreeSlider, Tile::AnimType::Tree},
    {Tile::AnimType::PalmTreeSlider, Tile::AnimType::PalmTree},
    {Tile::AnimType::PyramidSlider, Tile::AnimType::Pyramid},
    {Tile::AnimType::PillarSlider, Tile::AnimType::Pillar},
    {Tile::AnimType::LaserSlider, Tile::AnimType::Laser},
    {Tile::AnimType::SpotlightSlider, Tile::AnimType::Spotlight},
    {Tile::AnimType::PickupSlider, Tile::AnimType::Pickup},
    {Tile::AnimType::StarSlider, Tile::AnimType::Star},
    {Tile::AnimType::EnemyPokerTreeSlider, Tile::AnimType::EnemyPokerTree},
};

// Kinds that take a random turn when displayed; as children they keep their kind.
constexpr Tile::AnimType kRotatingKinds[] = {
    Tile::AnimType::Rotation,          Tile::AnimType::EnemyJumpFromL1,   Tile::AnimType::EnemyJumpFromR1,
    Tile::AnimType::LeaningGeneralCube3, Tile::AnimType::EnemyLeaningRiser, Tile::AnimType::EnemyLeaningTower,
};

// Shared by ConfigureRotation, which requests the turn, and ConfigureAnimChild, which spares these
// kinds from being skipped.
bool IsRotatingKind(Tile::AnimType a) {
  for (Tile::AnimType k : kRotatingKinds) {
    if (k == a) return true;
  }
  return false;
}

}  // namespace

Tile* Tile::thisTile() const { return GetGameObject() ? GetGameObject()->GetComponent<Tile>() : nullptr; }

std::string Tile::ToString() const {
  return PrefabID.ToString() + " @ (" + std::to_string(RowIndex()) + ", " + std::to_string(TileIndex()) + ")";
}

void Tile::SetAttributes(engine::GameObject* assetObject, float segmentOffset, int segmentNum, int rowNum, int tileNum,
                         float posX, float posY, float posZ, int typeVal, bool tileFlipped, Type type_,
                         GroundType groundType_, PickupType pickupType_, DangerType enemyType, AnimType animType_,
                         Direction direction_, Edge edge_, std::optional<float> animValue_) {
  // A tile still in use is reset before anything is stored. ResetTile needs the old Index to leave
  // the animation registry, and ResetVariables would otherwise wipe the new direction, edge and
  // flip flag.
  if (IsInUse) {
    Debuger::LogWarningFormat("TILE: ERROR: Attempting to reuse Tile script that had not been reset!  Resetting now: {0}",
                              ToString());
    ResetTile();
  }
  SegmentOffset = segmentOffset;
  TypeVal = typeVal;
  Index = MathUtils::IntTrio(segmentNum, rowNum, tileNum);
  RootTransform = assetObject ? assetObject->GetTransform() : nullptr;
  // The tile is still configured without a root; only the placement below is left out.
  if (!RootTransform) engine::LogError(fmt::format("TILE: ERROR: Received NULL RootTransform for tile{0}", ToString()));
  type = type_;
  IsFlipped = tileFlipped;
  groundType = groundType_;
  pickupType = pickupType_;
  dangerType = enemyType;
  animType = animType_;
  direction = direction_;
  edge = edge_;
  position = engine::Vector3(posX, posY, posZ);
  animValue = animValue_;
  if (RootTransform) RootTransform->SetPosition(position);
  // Both steps read the fields stored above, including IsFlipped, so they must come after the
  // assignments.
  ConfigureType();
  ConfigureEdge();
  IsInUse = true;
  if (!isAudioLimitInitialised) InitialiseAudioLimiterLists();
}

void Tile::ConfigureType() {
  // The type goes first because its step may replace groundType or set flags that the later steps
  // read. A Jump tile passed with Fragile0 ground, for example, has its ground set to Jump here,
  // so ConfigureFragile leaves IsFragile false.
  switch (type) {
    case Type::Ground: CanHaveMiniPickup = true; break;
    case Type::Air:
    case Type::Rotation: break;
    case Type::Jump:
    case Type::SuperJump: ConfigureJump(); break;
    case Type::Enemy: ConfigureEnemy(); break;
    case Type::Mover:
    case Type::MoverAuto: ConfigureMover(); break;
    case Type::LaserTrigger: ConfigureLaserTrigger(); break;
    case Type::Bean: ConfigureBean(); break;
    case Type::BackwardQuery: ConfigureBackwardQuery(); break;
  }
  // Danger wins over a pickup: a tile already marked dangerous gets no pickup set-up, though its
  // pickupType stays stored.
  if (pickupType != PickupType::Null && !IsDangerous) ConfigurePickup();
  ConfigureFragile();
  ConfigureSlider();
  ConfigureRotation();
  // The stored direction itself is mirrored, so running ConfigureType twice on a flipped tile
  // would turn it back. The edge is mirrored separately in ConfigureEdge.
  if (IsFlipped && direction != Direction::Null) direction = Directions::GetFlippedHorizontal(direction);
}

void Tile::ConfigureJump() {
  IsJump = true;
  groundType = GroundType::Jump;
  IsGroundSwitchable = true;
  IsSimulationJump = false;
}

void Tile::ConfigureSpeeder() {
  animType = AnimType::Speeder;
  groundType = GroundType::Speed;
  IsSpeeder = true;
  IsGroundSwitchable = true;
}

void Tile::ConfigureMover() {
  if (type == Type::Mover) IsMover = true;
  if (type == Type::MoverAuto) IsMoverAuto = true;
  HasAudio = true;
  IsMobileTrigger = true;
  hasLimitedAudioPlay = true;
  HasAddition = true;
  // Only the key of the arrow is chosen here; no geometry is borrowed yet.
  AdditionPrefabID =
      ::PrefabID(PrefabType::Arrow, type == Type::MoverAuto ? PrefabName::ArrowMoverAuto : PrefabName::ArrowMover);
}

void Tile::ConfigureFragile() {
  // IsFragile is written in both branches, so running this again after a change of ground brings
  // the flag in line with the new kind.
  switch (groundType) {
    case GroundType::Fragile0:
    case GroundType::Fragile1:
    case GroundType::Fragile2:
    case GroundType::FragileChecker:
    case GroundType::FragileRow:
    case GroundType::FragileColumn: IsFragile = true; break;
    default: IsFragile = false;
  }
  if (!IsFragile) return;
  IsGroundRecolorable = true;
  if (!IsIsolated) CanHaveMiniPickup = false;
}

void Tile::ConfigureSlider() {
  if (animType == AnimType::Slider) IsSlider = true;
  // ResetVariables does not touch this total, so it is zeroed here for each configuration before
  // ConfigureAnimParent raises it.
  animChildrenTotal = 0;
}

void Tile::ConfigureRotation() {
  if (IsRotatingKind(animType)) IsNeedRotation = true;
}

void Tile::ConfigureEdge() {
  HasTopEdge = HasBottomEdge = HasLeftEdge = HasRightEdge = false;
  HasEdge = edge != Edge::Null;
  if (edge == Edge::Null) return;
  // All means a tile standing alone: it reports no edge and is marked isolated instead.
  if (edge == Edge::All) {
    HasEdge = false;
    IsIsolated = true;
    return;
  }
  const int v = static_cast<int>(edge);
  // Guards the table lookup against a value outside the enum; the tile then keeps all four flags
  // off.
  if (v < 0 || v >= static_cast<int>(kEdgeFlags.size())) {
    HasEdge = false;
    Debuger::LogErrorFormat(
        "TILE: ERROR: Tile.ConfigureEdge() encountered unhandled Tile.Edge type of {0} (Flipped: {1}, Tile: {2}).  "
        "Check logic",
        tile_types::Name(edge), IsFlipped, ToString());
    return;
  }
  // Mirroring comes before the lookup so that the flags match the flipped tile: TopLeft becomes
  // TopRight and yields top and right. As edge is overwritten, a second call on a flipped tile
  // would mirror it back.
  if (IsFlipped) edge = MirroredEdge(edge);
  const EdgeFlags& f = kEdgeFlags[static_cast<size_t>(edge)];
  HasTopEdge = f.top;
  HasBottomEdge = f.bottom;
  HasLeftEdge = f.left;
  HasRightEdge = f.right;
}

bool Tile::ResetTile() {
  // A free tile is left alone, so a repeated reset neither returns pieces twice nor counts the
  // tile as freed again.
  if (!IsInUse) return false;
  // The three flags tell which switches to clear, and Index tells the registry which entry to
  // remove. ResetVariables wipes the flags, so it has to come after these steps.
  if (IsGroundSwitchable) tileGroundSwitch.Clear();
  if (IsAdditionSwitchable) tileAdditionSwitch.Clear();
  if (IsBeamSwitchable) tileBeamSwitch.Clear();
  TileAnimationRegistry::Current().TryRemove(Index, false);
  ReturnBorrowedPieces();
  ClearRig();
  ResetVariables();
  IsInUse = false;
  ++tile_counts::freed;
  return true;
}

void Tile::ClearRig() {
  // The copies the rig pointed into go back to the pools and are lent to other tiles: a later binding of
  // this tile must never pose them. The root is the tile's own again (a switcher rebinds it higher up).
  RootTransform = GetTransform();
  AnimTransform = AltAnimTransform = ShadowTransform = ShadowAltTransform = SliderTransform = PickupTransform = nullptr;
  newAnimTrasFromAnimation = nullptr;
  TileParticle = AnimParticleSystem = nullptr;
  AnimPartTransforms.clear();
  extendPartices.clear();
  m_target = m_target2 = nullptr;
  m_targets.clear();
  // Gives up this tile's share of the pool; the pool itself is destroyed only if no other owner
  // remains.
  m_tilePool.reset();
}

void Tile::ReturnBorrowedPieces() {
  // Left under this root, the pieces would ride along to the root's next cell, and a tile displaying no
  // ground there would still move, colour and test copies that the pools meanwhile lent to other tiles.
  const GeometryPools& pools = GeometryPools::Current();
  // The key noted at borrowing is used rather than AdditionPrefabID, which may have changed since.
  if (m_AdditionTransform) pools.GiveGeo(m_AdditionTransform, m_additionKey, false);
  if (m_GeoTransform) pools.GiveGeo(m_GeoTransform, m_geoKey, false);
  // With the pointers cleared, a second call returns nothing.
  m_AdditionTransform = m_GeoTransform = nullptr;
  // These sources are children of the addition that was just given back, so they must not be used
  // through this tile any longer.
  AudioPlayer = AltAudioPlayer = nullptr;
}

void Tile::ResetVariables() {
  // Fields that SetAttributes overwrites, such as type, animType, dangerType and position, are not
  // cleared here and keep their old values while the tile is free.
  IsJump = IsSuperJump = IsAnimSkipped = IsDangerous = IsGeoDisplayed = IsAdditionDisplayed = false;
  IsSuccessiveJump = false;
  HasEdge = HasTopEdge = HasBottomEdge = HasLeftEdge = HasRightEdge = false;
  HasAdditionShadow = HasAdditionBase = HasAudio = HasAltAudio = false;
  HasPickup = HasFakePickup = HasStar = HasAddition = false;
  IsAdditionSwitchable = IsBeamSwitchable = IsAnimated = IsAnimChild = false;
  IsGroundSwitchable = IsGroundRecolorable = false;
  IsMover = IsMoverAuto = IsMobileTrigger = IsSpeeder = IsSlider = IsRoller = false;
  IsFragile = IsFallen = IsIsolated = IsGeoHidden = IsAirbourne = IsFlipped = false;
  CanHaveMiniPickup = IsActivated = IsMoved = IsMoveReplaced = IsScored = false;

  alternateAnim.Value(false);
  IsDangerSpreader = false;
  IsDangerHeatSpreader = false;

  AdditionOffset.reset();
  direction = Direction::Null;
  edge = Edge::Null;
  leftAnimLimit.reset();
  rightAnimLimit.reset();
  leftAnimQueue.reset();
  rightAnimQueue.reset();
  hitMarginX.reset();
  hitMarginY.reset();
  secondDangerType.reset();
  fakeDangerType.reset();
  dangerSpreadType = DangerSpreadType::Null;
  dangerSpreadLength = 0;
  fakeType.reset();

  IsNeedRotation = IsStarJumpSlider = false;
  movedOffset = MathUtils::IntPair(0, 0);
  isTrigger = IsShootBall = IsHidden = IsSecondFloor = yAngleIsInit = isEat = isBroken = isQuery = false;
  // Re-arms the once-per-use error messages for the next use.
  killTestErrorLogged = displayErrorLogged = false;

  // HideRoot may have switched the object off; IsHidden was cleared above, so the object is made
  // active to agree with it.
  if (GetGameObject()) GetGameObject()->SetActive(true);
}

// Meant to run once per use: after RiserSlider has become Riser, a second call would find no row
// for Riser and mark the animation skipped.
void Tile::ConfigureAnimChild(int animParentTileNum) {
  IsAnimChild = true;
  AnimParentTileNum = animParentTileNum;
  for (const AnimChildRow& row : kAnimChildKinds) {
    if (row.before == animType) {
      animType = row.after;
      return;
    }
  }
  // Rollers keep their kind as children and are told apart by the alternate flag.
  if (animType == AnimType::Roller || animType == AnimType::ChristmasManRoller) {
    alternateAnim.Value(true);
    return;
  }
  if (IsRotatingKind(animType)) return;
  IsAnimSkipped = true;
}

// Keeps the distance in columns to the farthest child. A parent in column 1 given children 2 and 4
// stores 1 and then 3; given 4 first, the later 2 changes nothing.
void Tile::ConfigureAnimParent(int animChildTileNum) {
  const int d = animChildTileNum - TileIndex();
  if (!IsAnimParent) {
    IsAnimParent = true;
    animChildrenTotal = d;
  } else if (d > animChildrenTotal) {
    animChildrenTotal = d;
  }
}

void Tile::ConfigureMovementLimits(std::optional<int> leftLimit, std::optional<int> rightLimit,
                                   std::optional<int> leftQueue, std::optional<int> rightQueue) {
  // Repeated calls narrow the range: the largest left limit and the smallest right limit win, and
  // an empty argument leaves a stored limit alone. Calls with 0 to 4 and then 2 to 3 end at 2 to
  // 3.
  if (!leftAnimLimit) {
    leftAnimLimit = leftLimit;
  } else if (leftLimit && *leftLimit > *leftAnimLimit) {
    leftAnimLimit = leftLimit;
  }
  if (!rightAnimLimit) {
    rightAnimLimit = rightLimit;
  } else if (rightLimit && *rightLimit < *rightAnimLimit) {
    rightAnimLimit = rightLimit;
  }
  // Unlike the limits, the queues come from the latest call, even when it passes empty values.
  leftAnimQueue = leftQueue;
  rightAnimQueue = rightQueue;
  // Rollers take the two queues the other way round, so IsRoller must be set before this call.
  // Both were just rewritten, so repeated calls do not undo the swap.
  if (IsRoller) std::swap(leftAnimQueue, rightAnimQueue);
}

void Tile::MakeSuperRiser(int superRiserSize) {
  const int theme = LevelDesigner::CurrentWorldThemeNumber();
  // Sizes 3 and 2 replace this themed name below, so it lasts only for other sizes. In theme 18,
  // size 2 gives PyramidMid, while size 4 logs both errors and keeps Lv10Riser.
  PrefabName name = PrefabName::Riser;
  if (theme == 18 || theme == 19 || theme == 20 || theme == 21 || theme == 29) name = PrefabName::Lv10Riser;
  if (theme == 27 || theme == 28) name = PrefabName::Lv15Riser;
  if (superRiserSize == 3) {
    alternateAnim.Special(true);
    name = PrefabName::PyramidBig;
  } else if (superRiserSize == 2) {
    alternateAnim.Value(true);
    name = PrefabName::PyramidMid;
  } else {
    Debuger::LogErrorFormat(
        "TILE: ERROR: Received unhandled superRiserSize of {0} for altRiser - this type has not yet been configure in "
        "Tile.MakeSuperRiser()",
        superRiserSize);
    Debuger::LogErrorFormat(
        "TILE: ERROR: Received unhandled superRiserSize of {0} for normal Riser - this type has not yet been "
        "configured in Tile.MakeSuperRiser()",
        superRiserSize);
  }
  AdditionPrefabID = ::PrefabID(PrefabType::Enemy, name);
}

// Changes the record only: an addition already borrowed stays with the tile until
// ReturnBorrowedPieces. The danger type becomes plain Danger instead of being cleared.
void Tile::HideRiser() {
  HasAddition = false;
  animType = AnimType::Null;
  IsAdditionSwitchable = false;
  dangerType = DangerType::Danger;
}

void Tile::HideRoot(bool isHide) {
  IsHidden = isHide;
  if (GetGameObject()) GetGameObject()->SetActive(!isHide);
}

void Tile::SwitchAddition(bool animSwitch) {
  if (!IsAdditionSwitchable || !tileAdditionSwitch.IsInitialised()) return;
  tileAdditionSwitch.Next();
  if (animSwitch) tileAdditionSwitch.UpdateAlternate();
}

void Tile::SetAsDangerous(std::optional<float> hitMarginX_, std::optional<float> hitMarginY_, DangerType dangerType_) {
  // Both margins are overwritten as well, so an empty argument removes one set earlier.
  dangerType = dangerType_;
  IsDangerous = true;
  CanHaveMiniPickup = false;
  hitMarginX = hitMarginX_;
  hitMarginY = hitMarginY_;
}

void Tile::SetFakeType(Type newType, DangerType newDangerType) {
  // The tile's own type and dangerType stay untouched beneath these overrides, which last until
  // ResetVariables empties them.
  fakeType = newType;
  fakeDangerType = newDangerType;
}

void Tile::SetAsFallen() {
  IsFallen = true;
  // A fake type holding Null is not the same as an empty one: it overrides the tile's own danger,
  // so a fallen tile cannot kill.
  fakeDangerType = DangerType::Null;
}

void Tile::SetAsFragile() {
  groundType = GroundType::Fragile0;
  IsFragile = true;
  IsGroundSwitchable = true;
}

void Tile::SetHeight(float newHeight) {
  Height = newHeight;
  // The height replaces z on the transform only; the stored position keeps its old z, which Offset
  // starts from. With position (1, 2, 0), SetHeight(-3) shows (1, 2, -3), and a later Offset of
  // (0, 0.5, 0) shows (1, 2.5, 0).
  if (GetTransform()) GetTransform()->SetPosition(engine::Vector3(position.x, position.y, newHeight));
}

void Tile::Offset(engine::Vector3 ammount) {
  // Measured from the stored position, not from where the transform is now, so successive offsets
  // replace each other instead of adding up.
  if (GetTransform()) GetTransform()->SetPosition(position + ammount);
}

bool Tile::IsType(const std::vector<Type>& queryTypes) const {
  // An empty list matches nothing.
  for (Type t : queryTypes) {
    if (t == type) return true;
  }
  return false;
}

void Tile::InitialiseAudioLimiterLists() {
  // The flag is static, so the first tile configured in the process clears the shared slots and
  // later tiles leave the running counts alone.
  isAudioLimitInitialised = true;
  Debuger::Log("TILE Initialising Audio Playing Buffers");
  currentPlayingAudioSources.fill(0);
  timePlayLasts.fill(0.0f);
}

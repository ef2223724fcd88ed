/*
 * Builds the tiles of a track segment from the codes of a chosen level segment. CreateSegment
 * first turns each code into a tile through DecideType and MakeAsset, then visits the finished
 * grid again so that SetupCurrentTile can link neighbours and give each tile its visible template.
 * The two passes share the static grid, the current row and column, and the segment flags, which
 * the steps after the second pass depend on. The two fake-tile methods use DecideType on its own
 * to make single tiles outside a segment.
 */
#include "track/level_constructor.h"

#include <algorithm>
#include <string>

#include "app/core/debuger.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "runstate/run_state.h"
#include "track/geometry_pools.h"
#include "track/crown_lottery.h"
#include "track/level_designer.h"
#include "track/level_loader.h"
#include "track/segment_tracker.h"
#include "track/smart_board.h"
#include "track/tile_code_table.h"
#include "util/math/randomizer.h"

namespace {

using DT = Tile::DangerType;

// Enemy danger types whose tile gets no ground of its own: the hazard is the tile.
constexpr DT kNoGroundEnemies[] = {
    DT::FloaterAir,           DT::EnemyFloaterAirFallGround, DT::RoadUp,
    DT::EnemyExtendTile1,     DT::EnemyExtendTile2,          DT::EnemyExtendTile3,
    DT::EnemyExtendTile4,     DT::EnemyExtendFictitious,     DT::EnemyLevel23TileDown,
    DT::TurnTile,             DT::EnemyTileWhite,            DT::EnemyTileBlack,
    DT::PickDownLv25Cube,     DT::PickDownLv25Cube1,         DT::SimulationJumpTitle,
    DT::EnemyLv25CubeLive,    DT::EnemyLv25CubeDie,          DT::EnemyLv25MoveDici,
    DT::EnemyLv26Dici,        DT::EnemyLv26DaDiShuLife,      DT::EnemyLv26DaDiShuDie,
    DT::EnemySimulationDie,   DT::EnemyLv34BigCane,          DT::EnemyLv37Forward1Tile,
    DT::EnemyLv37Forward2Tile, DT::EnemyLv37Forward3Tile,    DT::EnemyLv37Forward4Tile,
    DT::EnemyLv37Forward5Tile, DT::EnemyLv40LeftWall,        DT::EnemyLv40RightWall,
    DT::EnemyLv40_5TileLeft,  DT::EnemyLv40_5TileRight,      DT::EnemyLv40_4TileLeft,
    DT::EnemyLv40_4TileRight, DT::EnemyLv40_3TileLeft,       DT::EnemyLv40_3TileRight,
    DT::EnemyLv40_2TileLeft,  DT::EnemyLv40_2TileRight,      DT::EnemyLv44FlyLeft,
    DT::EnemyLv44FlyRight,    DT::EnemyLv44Yellow,           DT::EnemyLv44_RightBottom,
    DT::EnemyLv44_LeftBottom, DT::EnemyLv44_RightTop,        DT::EnemyLv44_LeftTop,
    DT::EnemyLv46TileMoveLeft, DT::EnemyLv46TileMoveRight,   DT::EnemyLv46TileMoveForword,
    DT::EnemyLv46TileMoveBack,
};
// Bean danger types whose tile gets no ground.
constexpr DT kNoGroundBeans[] = {DT::BeanBack6Tile, DT::BeanDouableJumpTile, DT::BeanLv42ClownDown};

// Jump codes with a template of their own.
struct JumpTemplateRow {
  // Compared with the tile's TypeVal in SetupCurrentTile; a jump tile whose code is not in the
  // table takes the Normal or Super template.
  int code;
  PrefabName name;
};
constexpr JumpTemplateRow kJumpTemplates[] = {
    {219, PrefabName::MoveJumpLeft},
    {220, PrefabName::MoveJumpRight},
    {397, PrefabName::BeanLv34Jump1Tile},
};

template <class T, size_t N>
bool In(const T (&table)[N], T value) {
  return std::find(std::begin(table), std::end(table), value) != std::end(table);
}

// The static sits inside the function, so it is constructed on first use, even if that happens
// while other statics are still being set up.
LevelConstructor::RootLender& Lender() {
  static LevelConstructor::RootLender lender;
  return lender;
}

// Roots are lent and given back under this one key, so a returned root lands in the pool it is
// lent from.
const PrefabID kRootKey(PrefabType::Root, PrefabName::Root);

// An installed lender goes first, then the pools, and only without either is a root made here.
// Pools that have no root to lend give null instead of falling through to a new object. The new
// object gets a Tile component because MakeAsset gives up on a root without one.
engine::GameObject* LendRoot() {
  if (Lender()) return Lender()();
  if (const GeometryPools& pools = GeometryPools::Current(); pools.HasPools()) {
    engine::Transform* root = pools.GetGeo(kRootKey);
    return root ? root->GetGameObject() : nullptr;
  }
  engine::GameObject* root = engine::GameObject::Create("Root");
  root->AddComponent<Tile>();
  return root;
}

void LogUnknownCode(int code) {
  Debuger::LogErrorFormat("Error DTY_UFK - unable to find TileVal number '{0}'", code);
}

}  // namespace

// Setting an empty lender hands the choice back to the pools or to the root made on the spot.
void LevelConstructor::SetRootLender(RootLender lender) { Lender() = std::move(lender); }

void LevelConstructor::OpenWorldParent() {
  if (engine::Transform* old = worldParent.Get()) {
    engine::GameObject* oldObject = old->GetGameObject();
    oldObject->SetName(oldObject->Name() + "OLD");
    // Tiles still under the old parent go back to the pools first, so destroying it takes no pooled root.
    const GeometryPools& pools = GeometryPools::Current();
    // The loop runs from the last child to the first because detaching a child shortens the list,
    // and a forward loop would skip the one that moves up.
    for (int i = old->ChildCount() - 1; i >= 0; --i) {
      engine::Transform* child = old->GetChild(i);
      Tile* tile = child->GetGameObject()->GetComponent<Tile>();
      // Children that are not tiles stay under the old parent, and so do all of them when there
      // are no pools to take them.
      if (!tile || !pools.HasPools()) continue;
      tile->ResetTile();
      child->SetParent(nullptr, true);
      pools.GiveGeo(child, kRootKey, true);
    }
    engine::Object::Destroy(oldObject);
  }
  worldParent = engine::GameObject::Create("_World")->GetTransform();
}

Tile* LevelConstructor::MakeAsset(int typeVal, float segmentOffset, int segmentNum, int rowNum, int tileNum,
                                  bool tileFlipped, Tile::Type type, Tile::GroundType groundType,
                                  Tile::PickupType pickupType, Tile::DangerType dangerType, Tile::AnimType animType,
                                  Direction direction, Tile::Edge edge, std::optional<float> animValue) {
  engine::GameObject* root = LendRoot();
  Tile* tile = root ? root->GetComponent<Tile>() : nullptr;
  if (!tile) return nullptr;
  // A root may come from a pool after earlier use, so its rotation is set to a fixed value instead
  // of being taken as it comes.
  root->GetTransform()->SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
  if (engine::Transform* parent = worldParent.Get()) root->GetTransform()->SetParent(parent, true);
  // The height is read after the root has its parent and is passed on as it stands; only x and y
  // are worked out from the grid. Tile 2 in row 3 of a segment at offset 40 gets its centre at 2.5
  // and 43.5, the half placing it in the middle of its cell.
  const float height = root->GetTransform()->Position().z;
  tile->SetAttributes(root, segmentOffset, segmentNum, rowNum, tileNum, static_cast<float>(tileNum) + 0.5f,
                      (static_cast<float>(rowNum) + segmentOffset) + 0.5f, height, typeVal, tileFlipped, type,
                      groundType, pickupType, dangerType, animType, direction, edge, animValue);
  return tile;
}

// Looks the code up in the table and builds the tile from the row found. Code 0 is an empty cell
// and gives null without a log line; an unknown code or a failed build gives null with one. The
// result has its attributes but no visible template yet, which is why the callers follow with
// CreateTile or SetupCurrentTile.
Tile* LevelConstructor::DecideType(int tileTypeVal, float segmentOffset, int segmentNum, int rowNum, int tileNum,
                                   bool tileFlipped) {
  if (tileTypeVal == 0) return nullptr;
  const TileCodeRow* own = tile_codes::Find(tileTypeVal);
  if (!own || own->form == TileCodeForm::NoTile || own->form == TileCodeForm::Unnamed) {
    LogUnknownCode(tileTypeVal);
    return nullptr;
  }
  const TileCodeRow* columns = own;
  // A copy is followed one step only: if it points to another copy, the form test below refuses
  // it. The tile still gets its own code as TypeVal, while its attributes come from the copied
  // row.
  if (own->form == TileCodeForm::Copy) columns = tile_codes::Find(static_cast<int>(own->copyOf));
  if (!columns || columns->form != TileCodeForm::Row) {
    LogUnknownCode(tileTypeVal);
    return nullptr;
  }

  // The slot is taken before the tile is built, so a failed build still uses it up.
  std::optional<int> crownIndex;
  const CrownLottery& lottery = CrownLottery::Current();
  if (columns->crownRule && lottery.DrawsCrowns()) {
    int slot = 0;
    if (lottery.TakeSlot(slot) == CrownLottery::Draw::Nothing) {
      // When the draw gives no crown, the attributes come from the plain variant, if there is one.
      // The crown index then stays unset and the tile's CrownIndex is not touched.
      if (const TileCodeRow* plain = tile_codes::NoCrownVariant(static_cast<int>(columns->code))) columns = plain;
    } else {
      crownIndex = slot;
    }
  }

  Tile* tile = MakeAsset(tileTypeVal, segmentOffset, segmentNum, rowNum, tileNum, tileFlipped, columns->type,
                         columns->ground, columns->pickup, columns->danger, columns->anim, columns->direction,
                         columns->edge, columns->animValue);
  if (!tile) {
    LogUnknownCode(tileTypeVal);
    return nullptr;
  }
  if (crownIndex) tile->CrownIndex = *crownIndex;
  // The extra step is read from the code's own row, not from the copied one, so a copy can differ
  // from its source in this step alone. It has to follow MakeAsset, since it works on the built
  // tile and its position.
  switch (own->extra) {
    case TileExtraStep::HiddenStart: tile->HideRoot(true); break;
    case TileExtraStep::SecondFloor: tile->IsSecondFloor = true; break;
    case TileExtraStep::OutsideDanger: LevelConstructor::mOutTileDanger.Add(tile->position); break;
    case TileExtraStep::None: break;
  }
  return tile;
}

LevelConstructor::SegmentData LevelConstructor::CreateSegment(int segmentsTravelled, float segmentOffset,
                                                              std::optional<SegmentType> forcedType) {
  // SetupCurrentTile only ever turns these flags on, so they must be cleared for each segment or
  // one segment's result would carry over to the next.
  segmentHasMobiles = segmentHasRisers = segmentHasDangerSpreaders = false;
  // Segment 0 starts a new run. The new world parent has to stand before any tile is built,
  // because MakeAsset hangs each root under it.
  if (segmentsTravelled == 0) {
    OpenWorldParent();
    SegmentTracker::Reset();
  }

  LevelLoader::ChooseSegment(segmentsTravelled, segmentOffset, forcedType);
  const LevelLoader::Segment* chosen = LevelLoader::ChosenSegment();
  // Without a chosen segment the grid has no rows, so both loops below do nothing and chosen is
  // not dereferenced.
  const int rows = chosen ? chosen->Rows() : 0;
  const int columns = chosen ? chosen->Columns() : LevelLoader::RowWidth;
  currentSegment = TileGrid(rows, columns);

  // The coin is tossed only for a segment that may be flipped, so other segments use up no random
  // draw here.
  const bool mirrored = LevelLoader::ChosenSegmentCanFlip() && Randomizer::FlipACoin();
  for (int r = 0; r < rows; ++r) {
    // The last file row becomes row 0 of the grid. With 10 rows, grid row 0 reads file row 9; in a
    // mirrored segment of 5 columns, column 0 reads column 4.
    const int fileRow = rows - 1 - r;
    for (int c = 0; c < columns; ++c) {
      const int code = chosen->Tile(fileRow, mirrored ? columns - 1 - c : c);
      currentSegment.At(r, c) = DecideType(code, segmentOffset, segmentsTravelled, r, c, mirrored);
    }
  }
  // This needs a pass of its own: a tile's limits depend on neighbours to its right too, and those
  // do not exist until the whole grid is filled.
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      if (!currentSegment.At(r, c)) continue;
      // SetupCurrentTile takes no arguments; it and SetMovementLimits find the tile through these
      // two values.
      currentRow = r;
      currentCol = c;
      SetupCurrentTile();
    }
  }

  // These steps run after the loop because only then have all tiles had their say in the segment
  // flags.
  TryColorMobileSections();
  TryBlockRisers();
  TrySpreadDangers();

  SegmentTracker::AddSegment(segmentsTravelled, LevelLoader::ChosenType, LevelLoader::ChosenDifficulty,
                             LevelLoader::ChosenSegmentIndex, rows, segmentOffset,
                             LevelLoader::ChosenSegmentBucketLength(), mirrored);
  return SegmentData(currentSegment, segmentsTravelled, segmentOffset);
}

// Sets the segment flags for the current tile, then gives it its template. Jump tiles and the
// tiles in the two no-ground tables are finished early; the others are paired with a partner in
// their row where needed, given movement limits and put on a ground template.
void LevelConstructor::SetupCurrentTile() {
  Tile* tile = currentTile();
  if (!tile) return;
  if (!segmentHasMobiles && tile->IsMobile()) segmentHasMobiles = true;

  bool finished = false;
  switch (tile->type) {
    case Tile::Type::Jump:
    case Tile::Type::SuperJump: {
      PrefabName name = tile->type == Tile::Type::Jump ? PrefabName::Normal : PrefabName::Super;
      for (const JumpTemplateRow& row : kJumpTemplates) {
        if (row.code == tile->TypeVal) name = row.name;
      }
      tile->CreateTile(PrefabType::Jump, name, MaterialName::General, 0.0f);
      finished = true;
      break;
    }
    case Tile::Type::Enemy:
      if (tile->dangerType == DT::Riser || tile->dangerType == DT::RiserSlider) segmentHasRisers = true;
      if (In(kNoGroundEnemies, tile->dangerType)) {
        tile->CreateEmptyTile();
        finished = true;
      }
      break;
    case Tile::Type::Bean:
      if (In(kNoGroundBeans, tile->dangerType)) {
        tile->CreateEmptyTile();
        finished = true;
      }
      break;
    default: break;
  }
  // This stands before the early return so that a spreader without ground is counted too.
  if (tile->IsDangerSpreader) segmentHasDangerSpreaders = true;
  if (finished) return;

  if (tile->IsNeedRotation) {
    // A negative column or the tile's own column means that there is no partner. Otherwise the two
    // are linked both ways, each being told the other's column.
    const int parent = FindRotationRarent();
    if (parent >= 0 && parent != currentCol) {
      tile->ConfigureAnimChild(parent);
      if (Tile* p = currentSegment.Get(currentRow, parent)) p->ConfigureAnimParent(currentCol);
    }
  }

  if (tile->IsSlider && currentCol != 0) {
    // The search starts at column 0 and stops at the first slider, so a slider is tied to the
    // leftmost one in its row: with sliders at 0, 2 and 4, both 2 and 4 are tied to 0.
    for (int c = 0; c < currentCol; ++c) {
      Tile* left = currentSegment.At(currentRow, c);
      if (left && left->IsSlider) {
        tile->ConfigureAnimChild(c);
        left->ConfigureAnimParent(currentCol);
        break;
      }
    }
  }

  // The limits come after the pairing, because SetMovementLimits reads IsAnimChild and the
  // parent's column.
  if (tile->IsSlider || tile->IsRoller) SetMovementLimits(tile);

  float rotations = 0.0f;
  PrefabName name = ChooseCurrentPrefabName(rotations);
  using AT = Tile::AnimType;
  // Later choices replace earlier ones: the ground animations set TileO, a rotating tile then
  // takes TileLv10, and the alternative ground wins over both unless the tile is fragile.
  if (tile->animType == AT::GroundTileLeft || tile->animType == AT::GroundTileRight ||
      tile->animType == AT::GroundTileBefore || tile->animType == AT::GroundTileAfter) {
    name = PrefabName::TileO;
  }
  if (tile->IsNeedRotation) name = PrefabName::TileLv10;

  MaterialName material = tile->IsFragile ? MaterialName::Fragile : MaterialName::General;
  if (LevelDesigner::GenerateAltGround() && tile->IsNotFragile()) {
    name = PrefabName::TileOD;
    material = MaterialName::General;
    rotations = static_cast<float>(Randomizer::GetRandomInt(0, 3));
  }
  tile->CreateTile(PrefabType::Ground, name, material, rotations);
}

// Finds how far a slider or roller can move in its row. A slider is stopped by a tile that is
// neither a slider nor airborne, and passes over empty cells; a roller is the opposite case,
// stopped by an empty cell or a riser. A slider at column 2 with plain ground at 0 and 4 and
// nothing at 1 and 3 gets the limits 0 and 4.
void LevelConstructor::SetMovementLimits(Tile* tile) {
  std::optional<int> leftLimit, rightLimit, leftQueue, rightQueue;
  const bool slider = tile->IsSlider;
  for (int c = 0; c < currentSegment.Columns; ++c) {
    if (c == currentCol) continue;
    Tile* other = currentSegment.At(currentRow, c);
    bool blocks = false;
    if (slider) {
      blocks = other && other->IsNotSlider() && other->IsNotAirbourne();
    } else {
      blocks = !other || other->dangerType == DT::Riser;
      if (other) other->SetAsCannotHaveMiniPickup();
    }
    if (blocks) {
      if (c < currentCol) {
        // The left limit is overwritten by each blocker further right, so the nearest one remains.
        // On the right the first blocker is the nearest, so the scan ends there.
        leftLimit = c;
      } else {
        rightLimit = c;
        break;
      }
      continue;
    }
    if (!slider && other && other->IsRoller) {
      std::optional<int>& queue = c < currentCol ? leftQueue : rightQueue;
      // One roller can be queued on each side; the first one found is kept and a further one is
      // only logged.
      if (queue) {
        Debuger::LogErrorFormat("LNCN: ERROR: Attempt to queue multiple anims for {0}", tile->ToString());
      } else {
        queue = c;
      }
    }
  }
  if (!leftLimit && !rightLimit && !leftQueue && !rightQueue) return;
  // A tied tile passes its limits on to its partner as well, so that the partner is told of
  // blockers found from this column. The queues are left out, as they concern this tile alone.
  if (tile->IsAnimChild && (leftLimit || rightLimit)) {
    if (Tile* parent = currentSegment.Get(currentRow, tile->AnimParentTileNum)) {
      parent->ConfigureMovementLimits(leftLimit, rightLimit, std::nullopt, std::nullopt);
    }
  }
  tile->ConfigureMovementLimits(leftLimit, rightLimit, leftQueue, rightQueue);
}

// The three parts of an index are segment, row and column, in that order. The copy keeps the old
// tile's code, segment offset and flip but stands at the new row and column. It skips
// SetupCurrentTile, so it gets no links or limits, and it is returned without being stored in the
// board here.
Tile* LevelConstructor::CreateFakeTile(MathUtils::IntTrio oldTileIndex, MathUtils::IntTrio newTileIndex) {
  SmartBoard* board = RunView::Board();
  Tile* old = board ? board->Get(oldTileIndex) : nullptr;
  if (!old) {
    Debuger::LogErrorFormat("LVCN: ERROR: Attempt to copy a tile from an empty cell {0}", oldTileIndex.ToString());
    return nullptr;
  }
  Tile* fake = DecideType(old->TypeVal, old->SegmentOffset, newTileIndex.x, newTileIndex.y, newTileIndex.z,
                          old->IsFlipped);
  if (!fake) return nullptr;
  // DecideType leaves the tile without a template, so the old tile's template and material are
  // applied directly.
  fake->CreateTile(old->PrefabID.prefabType, old->PrefabID.prefabName, old->MaterialName, 0.0f);
  fake->IsHidden = old->IsHidden;
  fake->IsSecondFloor = old->IsSecondFloor;
  return fake;
}

Tile* LevelConstructor::CreateFakeGroundTile(MathUtils::IntTrio oldTileIndex, MathUtils::IntTrio newTileIndex) {
  SmartBoard* board = RunView::Board();
  Tile* old = board ? board->Get(oldTileIndex) : nullptr;
  // An empty old cell is no failure here: the ground tile is then built at offset 0 and unflipped.
  const float offset = old ? old->SegmentOffset : 0.0f;
  const bool flipped = old ? old->IsFlipped : false;
  Tile* fake = DecideType(1, offset, newTileIndex.x, newTileIndex.y, newTileIndex.z, flipped);
  if (fake) fake->CreateTile(PrefabType::Ground, PrefabName::TileX, MaterialName::General, 0.0f);
  return fake;
}

// The geometry keys of a tile: set while its segment is built, read when the pools lend its geometry.

#include "app/core/debuger.h"
#include "engine/scene/transform.h"
#include "runstate/run_state.h"
#include "track/smart_board.h"
#include "track/tile.h"

namespace {

// Ground templates that bring their own animation kind.
struct TemplateAnimRow {
  PrefabName name;
  Tile::AnimType anim;
};
// A template without a row here keeps whatever animation kind the tile already had.
constexpr TemplateAnimRow kTemplateAnims[] = {
    {PrefabName::MoveJumpLeft, Tile::AnimType::MoveJumpLeft},
    {PrefabName::MoveJumpRight, Tile::AnimType::MoveJumpRight},
    {PrefabName::GroundTileLeft, Tile::AnimType::GroundTileLeft},
    {PrefabName::GroundTileRight, Tile::AnimType::GroundTileRight},
    {PrefabName::GroundTileBefore, Tile::AnimType::GroundTileBefore},
    {PrefabName::GroundTileAfter, Tile::AnimType::GroundTileAfter},
};

}  // namespace

// HasAddition and AdditionPrefabID must be set before this call, because the addition is handled
// at the end from those two fields; nothing about it is passed in.
void Tile::CreateTile(PrefabType prefabType, PrefabName prefabName, ::MaterialName materialName,
                      float prefabRotations) {
  _geoRotations = prefabRotations;
  SetupTilePrefab(prefabType, prefabName, materialName);
  if (HasAddition) AddAdditionPrefabToTile();
}

void Tile::SetupTilePrefab(PrefabType prefabType, PrefabName prefabName, ::MaterialName materialName) {
  // Inside the class the plain name means the member, so the leading :: is needed to reach the
  // type. The same holds for MaterialName in the signatures.
  PrefabID = ::PrefabID(prefabType, prefabName);
  MaterialName = materialName;
  for (const TemplateAnimRow& row : kTemplateAnims) {
    if (row.name == prefabName) {
      animType = row.anim;
      break;
    }
  }
}

void Tile::CreateEmptyTile() {
  // Only the ground key is cleared. The material, rotation and animation kind stay, and an
  // addition is still handled on a tile without ground.
  PrefabID = ::PrefabID::Null();
  if (HasAddition) AddAdditionPrefabToTile();
}

void Tile::ChangePrefabTypeTo(PrefabType newPrefabType) {
  // Going through SetupTilePrefab looks the unchanged name up again, so for the six template names
  // animType returns to the table's kind even if it was altered in between.
  SetupTilePrefab(newPrefabType, PrefabID.prefabName, MaterialName);
}

void Tile::ChangePrefabTypeTo(PrefabType newPrefabType, ::MaterialName newMaterialName) {
  SetupTilePrefab(newPrefabType, PrefabID.prefabName, newMaterialName);
}

void Tile::AddToTile(PrefabType prefabType, PrefabName prefabName) {
  AdditionPrefabID = ::PrefabID(prefabType, prefabName);
  HasAddition = true;
  AddAdditionPrefabToTile();
}

void Tile::AddAdditionPrefabToTile() {
  // Only pickups change flags here. The five kinds above them are merely accepted, and any other
  // kind is logged while its key and HasAddition stay set.
  switch (AdditionPrefabID.prefabType) {
    case PrefabType::Enemy:
    case PrefabType::Arrow:
    case PrefabType::LaserTrigger:
    case PrefabType::Bean:
    case PrefabType::BackwardQuery: break;
    case PrefabType::Pickup:
      HasPickup = true;
      CanHaveMiniPickup = false;
      break;
    default:
      Debuger::LogErrorFormat(
          "TILE: ERROR: Attempt to add unexpected addition of {0} to Tile {1} - check Tile.AddAdditionPrefabToTile() "
          "function's logic",
          AdditionPrefabID.ToString(), ToString());
  }
}

void Tile::ReceiveChild(MathUtils::IntTrio childIndex) {
  SmartBoard* board = RunView::Board();
  Tile* child = board ? board->Get(childIndex) : nullptr;
  // A missing board also leaves child null, so it is reported as a missing tile. Nothing is
  // changed unless both ground pieces exist.
  if (!child || !child->m_GeoTransform || !m_GeoTransform) {
    Debuger::LogErrorFormat("TILE: ERROR: Attempt to gather the geometry of tile {0} under {1}, but {2}", childIndex.ToString(),
                            ToString(), !child ? "the board holds no tile there" : "a ground piece is missing");
    return;
  }
  child->m_GeoTransform->SetParent(m_GeoTransform, true);
  childrenTileGeos.Add(IndexedTransform(childIndex, child->m_GeoTransform));
  HasChildGeosDisplayed = true;
}

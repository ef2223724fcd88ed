#include "track/level_constructor.h"

#include <string>

#include "app/core/debuger.h"
#include "ball/crown_random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "run/game_manager.h"
#include "track/tile_code_table.h"

namespace {

LevelConstructor::RootLender& Lender() {
  static LevelConstructor::RootLender lender;
  return lender;
}

engine::GameObject* LendRoot() {
  if (Lender()) return Lender()();
  engine::GameObject* root = engine::GameObject::Create("Root");
  root->AddComponent<Tile>();
  return root;
}

void LogUnknownCode(int code) {
  Debuger::LogError("Error DTY_UFK - unable to find TileVal number '" + std::to_string(code) + "'");
}

}  // namespace

void LevelConstructor::SetRootLender(RootLender lender) { Lender() = std::move(lender); }

Tile* LevelConstructor::MakeAsset(int typeVal, float segmentOffset, int segmentNum, int rowNum, int tileNum,
                                  bool tileFlipped, Tile::Type type, Tile::GroundType groundType,
                                  Tile::PickupType pickupType, Tile::DangerType dangerType, Tile::AnimType animType,
                                  Direction direction, Tile::Edge edge, std::optional<float> animValue) {
  engine::GameObject* root = LendRoot();
  Tile* tile = root ? root->GetComponent<Tile>() : nullptr;
  if (!tile) return nullptr;
  root->GetTransform()->SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
  const float height = root->GetTransform()->Position().z;
  tile->SetAttributes(root, segmentOffset, segmentNum, rowNum, tileNum, static_cast<float>(tileNum) + 0.5f,
                      (static_cast<float>(rowNum) + segmentOffset) + 0.5f, height, typeVal, tileFlipped, type,
                      groundType, pickupType, dangerType, animType, direction, edge, animValue);
  return tile;
}

Tile* LevelConstructor::DecideType(int tileTypeVal, float segmentOffset, int segmentNum, int rowNum, int tileNum,
                                   bool tileFlipped) {
  if (tileTypeVal == 0) return nullptr;
  const TileCodeRow* own = tile_codes::Find(tileTypeVal);
  if (!own || own->form == TileCodeForm::NoTile || own->form == TileCodeForm::Unnamed) {
    LogUnknownCode(tileTypeVal);
    return nullptr;
  }
  const TileCodeRow* columns = own;
  if (own->form == TileCodeForm::Copy) columns = tile_codes::Find(static_cast<int>(own->copyOf));
  if (!columns || columns->form != TileCodeForm::Row) {
    LogUnknownCode(tileTypeVal);
    return nullptr;
  }

  // The slot is taken before the tile is built, so a failed build still uses it up.
  std::optional<int> crownIndex;
  if (columns->crownRule && CrownRandom::getCrownRandomEanble()) {
    int slot = 0;
    const CrownRandom::CrownType crown = GameManager::m_CrownRandom.GetCrownTypeOnCreate(slot);
    if (crown == CrownRandom::CrownType::NOTHING) {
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
  switch (own->extra) {
    case TileExtraStep::HiddenStart: tile->HideRoot(true); break;
    case TileExtraStep::SecondFloor: tile->IsSecondFloor = true; break;
    case TileExtraStep::OutsideDanger: GameManager::mOutTileDanger.Add(tile->position); break;
    case TileExtraStep::None: break;
  }
  return tile;
}

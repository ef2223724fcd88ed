/*
 * Keeps a ring of scenery slots travelling with the camera and works out where each block stands
 * in every update. ConfigureMidground fills the ring from the theme table; UpdateMidground then
 * refills the oldest slots as rows are crossed and turns each slot's age into a rise fraction.
 * Blocks are borrowed from the geometry pools by init and returned by Clear, so a slot in use must
 * be cleared before it is filled again. The cursor currentBlock marks the newest slot, and
 * blocksEnd the next row to fill.
 */
#include "render/scenery/midground_manager.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "app/core/debuger.h"
#include "app/device/device_quality_checker.h"
#include "engine/time/time.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "track/geometry_pools.h"
#include "util/math/math_utils.h"
#include "util/math/randomizer.h"
#include "util/scene/float_anim.h"
#include "util/scene/frame_anim.h"

namespace {

using P = PrefabName;

// Has to bring negative indices back too: UpdateMidground passes currentBlock - age, and 2 - 5 =
// -3 must land on slot 28 of 31.
int Wrapped(int index, int length) { return MathUtils::Indexed(index, length); }

float CameraY() {
  engine::Camera* camera = engine::Camera::Main();
  return camera ? camera->GetTransform()->Position().y : 0.0f;
}

}  // namespace

MidgroundManager::BlockData::BlockData(float blockHeight, float blockLowerAmmount, float minX, float maxX,
                                       int blankChances, std::vector<PrefabName> prefabs)
    : Prefabs(std::move(prefabs)),
      Height(blockHeight),
      RiseHeight(blockLowerAmmount),
      StartingHeight(blockHeight + blockLowerAmmount),
      BlankChances(blankChances),
      offsetRange(minX, maxX) {}

// One number decides the side: 0 is towards positive x, 1 towards negative x, and anything higher
// leaves the slot blank, so a larger BlankChances thins the scenery. Prefabs must not be empty, as
// an element is read before any check. With a side draw of 1 and a distance of 5 the offset is -5,
// and init puts the block at x = 2.5 - 5 = -2.5.
PrefabName MidgroundManager::BlockData::GetPrefab(bool& hasTransform, float& offset, float& direction) const {
  const PrefabName name = Prefabs[static_cast<size_t>(Randomizer::GetRandomIndex(static_cast<int>(Prefabs.size())))];
  const int k = Randomizer::GetRandomInt(0, BlankChances + 1);
  if (k > 1) {
    hasTransform = false;
    offset = 0.0f;
    direction = 0.0f;
    return name;
  }
  hasTransform = true;
  direction = k == 0 ? 1.0f : -1.0f;
  offset = offsetRange.Random() * direction;
  return name;
}

const std::array<MidgroundManager::BlockData, MidgroundManager::kThemes>& MidgroundManager::blockData() {
  static const std::array<BlockData, kThemes> table = [] {
    struct Row {
      std::vector<int> themes;
      BlockData data;
    };
    const BlockData common(8, 12, 2, 12, 6, {P::midground16});
    std::vector<int> last = {24, 25, 36, 37};
    for (int i = 40; i <= 52; ++i) last.push_back(i);
    for (int i = 54; i <= 74; ++i) last.push_back(i);
    const std::vector<Row> rows = {
        {{0, 9, 10, 39}, BlockData(5, 15, 0, 12, 4, {P::Block1})},
        {{4, 6, 20}, BlockData(5, 15, 0, 12, 2, {P::Block1})},
        {{1, 5}, BlockData(8, 15, 2, 7, 2, {P::Block2})},
        {{7, 8}, BlockData(8, 15, 2, 7, 2, {P::Block5})},
        {{2}, BlockData(7.5f, 27, 4, 9, 0, {P::Block3L, P::Block3R})},
        {{3, 53}, BlockData(7.75f, 21, 0, 10, 12, {P::Block4L, P::Block4R})},
        {{11}, BlockData(8, 12, 2, 12, 6, {P::Block8L, P::Block8R})},
        {{12, 13}, BlockData(8, 12, 2, 12, 6, {P::midground9, P::midground9})},
        {{14, 38}, BlockData(8, 12, 2, 12, 6, {P::midground10L, P::midground10R})},
        {{15}, BlockData(8, 12, 2, 12, 6, {P::midground11L, P::midground11R})},
        {{16}, BlockData(8, 12, 2, 12, 6, {P::midground12L, P::midground12R})},
        {{17, 18, 19, 28}, BlockData(8, 12, 2, 12, 6, {P::midground13L, P::midground13R})},
        {{29, 30, 31, 32}, BlockData(12, 12, 2, 12, 6, {P::midground13L, P::midground13R})},
        {{21}, BlockData(14, 12, 2, 12, 6, {P::midground14})},
        {{22, 23, 26, 27}, BlockData(12, 12, 2, 12, 6, {P::midground15})},
        {{33, 34, 35}, BlockData(8, 12, 2, 12, 6, {P::midground19, P::midground19})},
        {last, common},
    };
    // BlockData has no default constructor, so rows are gathered in optionals and the array is
    // then built in one expression. A theme named twice would keep the later row.
    std::array<std::optional<BlockData>, kThemes> byTheme;
    for (const Row& row : rows) {
      for (int theme : row.themes) byTheme[static_cast<size_t>(theme)] = row.data;
    }
    std::array<BlockData, kThemes> out = [&]<size_t... I>(std::index_sequence<I...>) {
      return std::array<BlockData, kThemes>{(byTheme[I] ? *byTheme[I] : common)...};
    }(std::make_index_sequence<kThemes>{});
    return out;
  }();
  return table;
}

// Overwrites the handle without returning the block it held, hence the need for Clear first.
// currentWorldNum indexes the table unchecked and must lie in 0 to 74. The block is not moved
// here; UpdateRise does that from defaultPosition.
void MidgroundManager::Block::init() {
  const BlockData& data = blockData()[static_cast<size_t>(currentWorldNum)];
  // Copied into the slot, so a standing block keeps its own rise when the theme changes.
  riseHeight = data.RiseHeight;
  float offset = 0.0f;
  bool hasBlock = false;
  const PrefabName name = data.GetPrefab(hasBlock, offset, direction);
  transform = nullptr;
  HasTransform = false;
  ID = PrefabID(PrefabType::Midground, PrefabName::Null, true);
  if (hasBlock) {
    const PrefabID key(PrefabType::Midground, name);
    engine::Transform* geo = GeometryPools::Current().GetGeo(key);
    if (geo) {
      ID = key;
      transform = geo;
      HasTransform = true;
      defaultPosition = engine::Vector3(worldCenter + offset, static_cast<float>(blocksEnd) + globalOffset, data.StartingHeight);
      FrameAnim::Hide(transform, true);
    } else {
      // The slot stays empty; the pools are expected to hold every scenery template.
      Debuger::LogWarning(fmt::format("BGMN: no scenery block {0} to lend; the slot stays empty", prefab_names::Name(name)));
      direction = 0.0f;
    }
  }
  isLowering = isLowered = false;
  loweringTimer = 0.0f;
  // Advances for blank slots too, so a slot stands for one row whether or not it holds a block.
  ++blocksEnd;
}

void MidgroundManager::Block::UpdateRise(float risePercent) {
  if (!HasTransform || isLowered || !transform) return;
  float s = 0.0f;
  if (isLowering) {
    loweringTimer -= engine::Time::SmoothDeltaTime();
    if (loweringTimer <= 0.0f) {
      // This pass still writes the fully sunk position; later calls return at the top.
      isLowered = true;
      s = 1.0f;
    } else {
      const float t = 1.0f - loweringTimer / loweringTime;
      s = t * t;
    }
  }
  const float p = std::min(risePercent, 1.0f);
  const float r = 1.0f - (1.0f - p) * (1.0f - p);
  transform->SetPosition({defaultPosition.x, defaultPosition.y - loweringAmmountY * s,
                          defaultPosition.z - r * (1.0f - s) * riseHeight + loweringAmmountZ * s});
}

void MidgroundManager::Block::StartLowering() {
  loweringTimer = loweringTime;
  isLowering = true;
}

void MidgroundManager::Block::Clear() {
  // A block destroyed elsewhere reads as null here, and nothing is returned for it. ID must still
  // be the key the block was borrowed under.
  if (engine::Transform* alive = transform.Get(); HasTransform && alive) {
    GeometryPools::Current().GiveGeo(alive, ID, true);
  }
  transform = nullptr;
  HasTransform = false;
}

void MidgroundManager::ConfigureMidground(int worldIndex, std::optional<float> offset) {
  if (!DeviceQualityChecker::QualityIsNotPour()) return;
  globalOffset = offset.value_or(0.0f);
  currentWorldNum = Wrapped(worldIndex, kThemes);
  if (isInitialized) {
    ClearBlocks();
  } else {
    blocks.assign(kSlots, Block{});
  }
  // Set before the loop, like the theme and the offset, because init reads all three. The 31 slots
  // take rows -3 to 27, which leaves blocksEnd at 28.
  blocksEnd = blockStartingPoint;
  for (Block& block : blocks) block.init();
  tilesUntilBlockChange = 1;
  currentBlock = kSlots - 1;
  isInitialized = true;
  // Without this the first update would count the whole distance from the old position as crossed
  // rows.
  lastPosition = CameraY();
}

void MidgroundManager::UpdateMidground(float y) {
  if (!isInitialized) return;
  const int crossed = MathUtils::Floored(y) - MathUtils::Floored(lastPosition);
  lastPosition = y;
  if (crossed >= 1) {
    // One slot per row crossed, so a long frame does not leave the ring behind the camera; rows beyond a
    // whole ring are skipped first, as every slot is refilled anyway.
    if (crossed > kSlots) blocksEnd += crossed - kSlots;
    for (int i = 0; i < std::min(crossed, kSlots); ++i) {
      currentBlock = Wrapped(currentBlock + 1, kSlots);
      Block& oldest = blocks[static_cast<size_t>(currentBlock)];
      oldest.Clear();
      oldest.init();
    }
    tilesUntilBlockChange = 1;
  }
  // The fraction keeps the rise continuous: at a row crossing it falls back by one while each age
  // grows by one. At y = 7.5 the newest slot gets 0.5 / 31 = 0.016 and the oldest 30.5 / 31 =
  // 0.98.
  const float f = std::fmod(y, 1.0f);
  for (int age = 0; age < kSlots; ++age) {
    blocks[static_cast<size_t>(Wrapped(currentBlock - age, kSlots))].UpdateRise((static_cast<float>(age) + f) / kSlots);
  }
}

void MidgroundManager::StartGeneratingFor(int newWorldIndex) {
  if (!isInitialized) return;
  if (newWorldIndex < 0 || newWorldIndex > kThemes - 1) {
    Debuger::LogWarning(fmt::format(
        "BGMN: ERROR: Attempt to StartGeneratingFor() new world num with a value of {0} - outside of value range 0 to "
        "{1}.  Indexing back within range",
        newWorldIndex, kThemes - 1));
  }
  currentWorldNum = Wrapped(newWorldIndex, kThemes);
  StartLoweringOld();
}

void MidgroundManager::StartLoweringOld() {
  for (Block& block : blocks) {
    // Blocks already sinking are passed over; restarting their timer at a second theme change
    // would make them jump back up.
    if (block.HasTransform && !block.isLowering && !block.isLowered) block.StartLowering();
  }
}

void MidgroundManager::ClearBlocks() {
  for (Block& block : blocks) block.Clear();
}

void MidgroundManager::TryClear() {
  if (!isInitialized) return;
  ClearBlocks();
  isInitialized = false;
}

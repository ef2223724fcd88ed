#pragma once
// The scenery beside and below the track: a ring of 31 slots, one per track row, each holding a pooled
// scenery block placed at random left or right of the track's centre and deep below it. A block rises
// toward its resting height as the camera approaches, the slots left behind are refilled beyond the
// farthest, and at a theme change every standing block sinks away and backwards over two seconds while
// new slots take the new theme's blocks. It runs behind the menu's world display and in a run; on the
// lowest device tier it is never built and draws no random number. All state is static.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/types.h"
#include "engine/scene/handle.h"
#include "track/prefab_id.h"
#include "track/prefab_name.h"
#include "util/math/range.h"

namespace engine {
class Transform;
}

class MidgroundManager {
 public:
  static constexpr int blockStartingPoint = -3;
  static constexpr int backgroundDepth = 30;  // raised by one by the whole-number ceiling: 31 slots
  static constexpr int kSlots = backgroundDepth + 1;
  static constexpr float worldCenter = 2.5f;
  static constexpr float loweringTime = 2.0f;        // seconds
  static constexpr float loweringAmmountY = 10.0f;   // rows
  static constexpr float loweringAmmountZ = 15.0f;   // units down
  static constexpr int kThemes = 75;

  // One theme's blocks.
  struct BlockData {
    std::vector<PrefabName> Prefabs;
    float Height, RiseHeight, StartingHeight;
    int BlankChances;
    MathUtils::Range offsetRange;
    BlockData(float blockHeight, float blockLowerAmmount, float minX, float maxX, int blankChances,
              std::vector<PrefabName> prefabs);
    // Draws a template, a side and an offset; an empty slot answers hasTransform false.
    PrefabName GetPrefab(bool& hasTransform, float& offset, float& direction) const;
  };

  // One slot of the ring. The block is held weakly: a world's scenery pool dropped with its world (or the
  // pools' copies destroyed with the scene) leaves the slot empty instead of pointing at a freed object.
  struct Block {
    PrefabID ID{PrefabType::Midground, PrefabName::Null, true};
    engine::Handle<engine::Transform> transform;
    bool HasTransform = false;
    engine::Vector3 defaultPosition{0.0f};
    float riseHeight = 0.0f;
    float direction = 0.0f;
    float loweringTimer = 0.0f;
    bool isLowering = false, isLowered = false;

    // Places the slot at row `blocksEnd` with the current theme's data.
    void init();
    void UpdateRise(float risePercent);
    void StartLowering();
    // Gives the block back to its pool.
    void Clear();
  };

  static const std::array<BlockData, kThemes>& blockData();

  static void Initialize(int worldIndex) { ConfigureMidground(worldIndex, std::nullopt); }
  static void Initialize(int worldIndex, float offset) { ConfigureMidground(worldIndex, offset); }
  static void ConfigureMidground(int worldIndex, std::optional<float> offset);
  // Once per frame with the camera's y.
  static void UpdateMidground(float y);
  static void StartGeneratingFor(int newWorldIndex);
  static void TryClear();

  static inline bool isInitialized = false;
  static inline std::vector<Block> blocks;
  static inline int blocksEnd = 0;
  static inline int currentBlock = 0;
  static inline int currentWorldNum = 0;
  static inline int tilesUntilBlockChange = 1;
  static inline float globalOffset = 0.0f;
  static inline float lastPosition = 0.0f;

 private:
  static void ClearBlocks();
  static void StartLoweringOld();
};

#pragma once
// BufferManager: the static front of every pooled object of a run. It keeps one fixed-size ring pool
// (GeoBuffer) per template name in the shared pool map, the registry of templates the copies are made
// from, and the parking group "_Buffered" where idle copies wait. It lends and takes back copies by
// template key, displays the track row 25 rows ahead of the ball, reclaims everything at the end of a run,
// and adds and drops a world's templates and pools when the run object set is entered and left.
//
// Where the pools and templates come from: the pool lists "BufferInfo/geoBuffer<n>" (n = 0 for the core
// set shared by the menu and every run, 1..53 for the worlds) and the path lists
// "PrefabInfo/prefabNameToPath" and "PrefabInfo/prefabNameToPathNew" of the package; the templates lie
// under "Base/World/" and, for the newer names of worlds 23 and later, under "Pack/World/" (or in
// downloaded bundles in downloaded-content mode).
//
// All state is static. One scene object carrying the component (the "BufferManager" object of the boot
// scene) runs the one-time set-up when it is enabled and installs the pools as the track's door
// (GeometryPools). Failures are logged and answered with a default; nothing throws across a frame.
// Main thread only.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "track/prefab_id.h"
#include "track/prefab_name.h"
#include "track/prefab_type.h"

namespace engine {
class GameObject;
class Template;
class Transform;
}  // namespace engine

class GeometryPools;

class BufferManager : public engine::Component {
 public:
  class GeoBuffer;
  using PoolPtr = std::shared_ptr<GeoBuffer>;
  using TemplatePtr = std::shared_ptr<const engine::Template>;

  // Pools by template name, in the order they were added (the order every walk over them takes).
  class PoolMap {
   public:
    GeoBuffer* Find(PrefabName name) const;
    const PoolPtr* FindShared(PrefabName name) const;
    bool ContainsKey(PrefabName name) const { return Find(name) != nullptr; }
    // False (and no change) when the name has a pool already.
    bool Add(PrefabName name, PoolPtr pool);
    void Remove(PrefabName name);
    void Clear();
    int Count() const { return static_cast<int>(m_order.size()); }
    bool Empty() const { return m_order.empty(); }
    // Names in order: the snapshot a walk takes before it may change the map.
    std::vector<PrefabName> Keys() const;
    const std::vector<std::pair<PrefabName, PoolPtr>>& Entries() const { return m_order; }

   private:
    std::vector<std::pair<PrefabName, PoolPtr>> m_order;
    std::array<GeoBuffer*, prefab_names::Count> m_byName{};
  };

  // Names and types of a pool list, in list order.
  using NameTypes = std::vector<std::pair<PrefabName, PrefabType>>;

  // ---- named constants ----------------------------------------------------------------------------------
  static constexpr int RowsToBufferAhead = 25;  // the display distance ahead of the ball, in rows
  static constexpr int RowsToBufferBehind = 10;
  static constexpr int RowsToBufferTotal = 36;
  static constexpr int RowsToBufferStartingAddition = 5;
  static constexpr int defaultBufferSize = 10;
  static constexpr const char* bufferedTag = "Buffered";
  static constexpr const char* bufferedGeoParentName = "_Buffered";
  static constexpr float bufferedGeoParentDistance = -1000.0f;
  // Where the parking group stands, far from the track.
  static inline const engine::Vector3 bufferedGeoParentPos{bufferedGeoParentDistance, bufferedGeoParentDistance, 0.0f};
  static constexpr const char* bufferManagerObject = "BufferManager";
  static constexpr const char* Resource_Perfab_Folder_Name = "Base/World/";
  static constexpr const char* Assets_Perfab_Folder_Name = "Pack/World/";

  // ---- debug switches -----------------------------------------------------------------------------------
  static inline bool debugsEnabled = false;
  static inline bool debugPreBuffering = false;
  static inline bool debugReuseWarnings = false;
  static inline bool showCapacityWarnings = true;

  // ---- run counters (diagnostic) ------------------------------------------------------------------------
  static inline int totalGeosCreated = 0;
  static inline int totalTilesBufferedNow = 0;
  static inline int totalTilesDestroyed = 0;

  // ---- set-up -------------------------------------------------------------------------------------------
  // The one-time set-up of the first manager object enabled; later ones destroy themselves.
  void OnEnable() override;
  void OnDestroy() override;
  // The pools as the track's door (GeometryPools); the set-up installs it.
  static GeometryPools* Pools();
  static inline BufferManager* m_bufferManager = nullptr;
  static inline engine::Handle<engine::Transform> bufferManager;
  static inline bool setup = false;

  // ---- the pool map and filling -------------------------------------------------------------------------
  // The shared pool map; the first use builds it from the core list (not filled).
  static PoolMap& geoBuffers();
  // Fills every pool not filled yet that applies to the current world.
  static void Initialize();
  // Fills the named pool unless it is filled; answers the copies made.
  static int FillBuffer(PrefabName name);

  // ---- row display --------------------------------------------------------------------------------------
  static int GetLeadingRow();
  static void DisplayRow();
  static void DisplayRow(int rowNumToDisplay);
  static void DisplayStartingRows(int number);
  static void TryAffectRow(int rowNum, bool recordActions);

  // ---- lending and taking back --------------------------------------------------------------------------
  static engine::Transform* GetGeo(PrefabType prefabType, PrefabName prefabName);
  static engine::Transform* GetGeo(const PrefabID& prefabType, bool res = false);
  static engine::Transform* GetGeoFromBuffer(const PrefabID& geoType);
  static void GiveGeo(engine::Transform* givenGeo, const PrefabID& givenGeoPrefabId, bool hideGivenGeo = false);
  static void GiveGeoToBuffer(const PrefabID& geoType, engine::Transform* geoToAdd, bool hideGeo);

  // ---- parking ------------------------------------------------------------------------------------------
  // Puts a copy under the parking group; hidden, it is moved to the group's place far from the track and
  // parked there (engine/scene/transform.h: the draw does not look at it until it is lent again).
  static void HoldGeo(engine::Transform* geoToHold, bool hideHeldGeo);
  static void ParentToGroup(engine::Transform* geoToParent, bool moveGeo);
  // Copies are never switched on or off: they are moved.
  static void TryToggle(engine::Transform*, bool) {}
  static void QueueForDestruction(engine::Transform* geoToDestroy);
  // The parking group, made on first use.
  static engine::Transform* BufferedGeoParent();

  // ---- reclaiming ---------------------------------------------------------------------------------------
  // The end of a run (false: every tile reset, every copy parked where it stands) or the clearing of a
  // world before the next run (true: every copy moved out of view).
  static void Reclaim(bool fullReclaim);

  // ---- making copies ------------------------------------------------------------------------------------
  static engine::Transform* CreateGeo(const PrefabID& prefabId);
  static void AddTilePool(engine::Transform* AdditionTransform, const PrefabID& prefabId);
  static void RemoveFromTilePool(engine::Transform* key);

  // ---- template lists and names -------------------------------------------------------------------------
  static void LoadPrefabPathsOnLoad();
  static PoolMap GetLevelBufferByLevelOnLoad(int levelId);
  static NameTypes GetPrefabNameByLevelOnLoad(int index);
  // 0: the core templates, once; 1..53: replaces the world templates.
  static void LoadPrefabByLevel(int index);
  static TemplatePtr GetRrefabByEnum(PrefabName name);
  // The names whose templates may come from downloaded bundles (worlds 23 and later).
  static bool IsNewerTemplate(PrefabName name);
  static inline std::map<PrefabName, std::string> prefabPathsOnLoad;

  // The template registry: one group per type but `Speed` and `Null`.
  using PrefabGroup = std::map<PrefabName, TemplatePtr>;
  static PrefabGroup* FindGroup(PrefabType type);
  static bool RegistryExists() { return s_registry.has_value(); }
  static TemplatePtr FindPrefab(PrefabType type, PrefabName name);

  // ---- the world switch ---------------------------------------------------------------------------------
  static void mergeBuffers();
  static void splitBuffers();
  // Makes a template from a downloaded bundle draw with the live master materials.
  static TemplatePtr ApplyPrefabMaterials(const TemplatePtr& obj);
  static inline NameTypes levelPrefabs;
  static PoolMap levGeoBuffers;
  // The world whose templates and pools are added beside the core ones (0: none): a run of another world
  // needs the run object set left and entered again.
  static int MergedWorld() { return s_mergedWorld; }

  // Tests put the process back to its start through ProcessReset (tests/support/process_reset.h).
  friend struct ProcessReset;

 private:
  struct Registry {
    std::array<std::optional<PrefabGroup>, prefab_types::Count> groups;
  };
  static void AddToRegistry(PrefabType type, PrefabName name, bool world);
  // Everything the set-up made, forgotten: the manager object, the pools, the templates and the lists.
  static void ForgetSetUp();

  static inline std::optional<Registry> s_registry;
  static std::optional<PoolMap> s_geoBuffers;
  static inline engine::Handle<engine::GameObject> bufferedGeoParent;
  // The names of the core list: a world list repeating one leaves its template and pool alone.
  static inline std::vector<bool> s_coreNames;
  static inline int s_mergedWorld = 0;
};

#include "render/pools/geo_buffer.h"

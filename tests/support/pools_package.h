#pragma once
// A small package for the geometry pools: a core pool list, the two path lists and the templates they name,
// in a temporary folder installed as the package root while the fixture lives. Use() starts the pools afresh
// from it (paths read, core templates loaded, pools installed as the track's door); the destructor forgets
// every pool and puts the previous package root back.

#include <filesystem>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/resources/resources.h"
#include "render/pools/buffer_manager.h"
#include "support/process_reset.h"
#include "support/temp_folder.h"
#include "track/geometry_pools.h"
#include "track/prefab_name.h"
#include "track/prefab_type.h"

namespace testing_support {

class PoolsPackage {
 public:
  // A template of one object with the given components (a JSON array text) and children (a JSON array text).
  static std::string TemplateText(std::string_view name, std::string_view components = "[]",
                                  std::string_view children = "[]") {
    return fmt::format(R"({{"root": {{"name": "{0}", "components": {1}, "children": {2}}}}})", name, components, children);
  }

  // The core list: tile roots and the ground tiles the track construction lends.
  explicit PoolsPackage(int roots = 1000, int grounds = 40) : m_folder("tr-pools") {
    m_previous = engine::Resources::Instance().Folder(engine::ResourceRoot::Package);
    m_core = fmt::format("101,8,{0}\n", roots);
    m_paths = "101,Core/Root\n";
    for (int name = 0; name <= 16; ++name) {
      m_core += fmt::format("{0},0,{1}\n", name, grounds);
      m_paths += fmt::format("{0},Ground/Tile{0}\n", name);
      Write(fmt::format("Base/World/Ground/Tile{0}.json", name), TemplateText(fmt::format("Ground{0}", name)));
    }
    Write("Base/World/Core/Root.json", TemplateText("Root", R"([{"type": "Tile"}])"));
    Write("PrefabInfo/prefabNameToPathNew.txt", "");
    WriteLists();
  }
  ~PoolsPackage() {
    ProcessReset::Forget<BufferManager>();
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, m_previous);
  }
  PoolsPackage(const PoolsPackage&) = delete;
  PoolsPackage& operator=(const PoolsPackage&) = delete;

  void Write(std::string_view relative, std::string_view text) const { m_folder.Write(relative, text); }

  // Adds a core pool of `size` copies of a template (its text written under "Base/World/Fixture/"); the
  // next Use() makes it.
  void AddPool(PrefabType type, PrefabName name, int size, std::string_view templateText) {
    m_core += fmt::format("{0},{1},{2}\n", static_cast<int>(name), static_cast<int>(type), size);
    m_paths += fmt::format("{0},Fixture/{1}\n", static_cast<int>(name), prefab_names::Name(name));
    Write(fmt::format("Base/World/Fixture/{0}.json", prefab_names::Name(name)), templateText);
    WriteLists();
  }
  const std::filesystem::path& Path() const { return m_folder.Path(); }

  // Fresh pools from this package, installed as the track's door.
  void Use() const {
    ProcessReset::Forget<BufferManager>();
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, m_folder.Path());
    BufferManager::LoadPrefabPathsOnLoad();
    BufferManager::LoadPrefabByLevel(0);
    GeometryPools::Install(BufferManager::Pools());
  }

 private:
  void WriteLists() const {
    Write("BufferInfo/geoBuffer0.txt", m_core);
    Write("PrefabInfo/prefabNameToPath.txt", m_paths);
  }

  TempFolder m_folder;
  std::filesystem::path m_previous;
  std::string m_core;
  std::string m_paths;
};

}  // namespace testing_support

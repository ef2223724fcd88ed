#pragma once
// A fresh scene and fresh pools for each test, from a small package (support/pools_package.h) that a test
// may add lists and templates to before calling Use(). The run state the pools read goes back to an
// ordinary run afterwards.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "render/pools/buffer_manager.h"
#include "run/game_manager.h"
#include "support/log_capture.h"
#include "support/pools_package.h"
#include "support/process_reset.h"

namespace pools_test {

class PoolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_scene = std::make_unique<engine::Scene>("Pools");
    engine::Scene::SetActive(m_scene.get());
    GameManager::Record().worldNumStored = 1;
  }
  void TearDown() override {
    ProcessReset::Forget<BufferManager>();
    GameManager::Record().ballTilePosition = {};
    GameManager::Record().ballRowNum = 0;
    GameManager::Record().worldNumStored.reset();
    m_scene.reset();
    engine::Scene::SetActive(nullptr);
  }

  // Adds a template under Base/World/<path> with its path line for the name.
  void AddTemplate(PrefabName name, const std::string& path, const std::string& text) {
    m_paths += fmt::format("{0},{1}\n", static_cast<int>(name), path);
    m_package.Write("Base/World/" + path + ".json", text);
  }
  // A template of a root with four children, like a small danger rig.
  static std::string FiveNodes(std::string_view name) {
    return testing_support::PoolsPackage::TemplateText(
        name, "[]", R"([{"name": "anim", "children": [{"name": "part1"}, {"name": "part2"}]}, {"name": "shadow"}, {"name": "sound"}])");
  }
  // Replaces the core list; the path list keeps the package's ground and root paths plus those added.
  void CoreList(const std::string& lines) { m_package.Write("BufferInfo/geoBuffer0.txt", lines); }
  void Use() {
    if (!m_paths.empty()) m_package.Write("PrefabInfo/prefabNameToPathNew.txt", m_paths);
    m_package.Use();
  }
  static BufferManager::GeoBuffer& Pool(PrefabName name) { return *BufferManager::geoBuffers().Find(name); }

  std::unique_ptr<engine::Scene> m_scene;
  testing_support::PoolsPackage m_package{20, 3};
  std::string m_paths;
};

}  // namespace pools_test

// Dangers and pickups told apart at a glance in every theme: the colour each is drawn in (its master
// material's base colour over its texture, as the world look leaves them at each tier after applying a
// theme) lies in another colour family, and their looks are made of different shapes (the pickups' gem and
// crown meshes appear in no danger). The shipped package's materials, textures and templates are read.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "app/device/device_quality_checker.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "render/look/color_set.h"
#include "render/look/material_manager.h"
#include "run/game_manager.h"
#include "support/engine_fixture.h"
#include "track/material_name.h"

namespace {

using Q = DeviceQualityChecker::Quality;

struct Hsl {
  float hue = 0, saturation = 0, lightness = 0;
};

Hsl ToHsl(const engine::Color& c) {
  const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
  Hsl out;
  out.lightness = (hi + lo) * 0.5f;
  const float d = hi - lo;
  if (d < 1e-5f) return out;
  out.saturation = out.lightness > 0.5f ? d / (2.0f - hi - lo) : d / (hi + lo);
  float h;
  if (hi == c.r) h = std::fmod((c.g - c.b) / d + 6.0f, 6.0f);
  else if (hi == c.g) h = (c.b - c.r) / d + 2.0f;
  else h = (c.r - c.g) / d + 4.0f;
  out.hue = h * 60.0f;
  return out;
}

// Colours of one family look alike at a glance: both grey-ish and about as light, or both coloured in
// neighbouring hues and about as light. A grey-ish colour and a strongly coloured one are of two families.
bool SameFamily(const engine::Color& a, const engine::Color& b) {
  const Hsl x = ToHsl(a), y = ToHsl(b);
  const bool greyX = x.saturation < 0.3f, greyY = y.saturation < 0.3f;
  const float lightness = std::abs(x.lightness - y.lightness);
  if (lightness >= 0.25f) return false;
  if (greyX != greyY) return std::abs(x.saturation - y.saturation) < 0.3f;
  if (greyX) return true;
  const float hue = std::abs(x.hue - y.hue);
  return std::min(hue, 360.0f - hue) < 60.0f;
}

// The ball check's measure: the summed difference of the three channels.
float Difference(const engine::Color& a, const engine::Color& b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

engine::Color Mean(const engine::Texture& t) {
  engine::Color sum(0, 0, 0, 0);
  for (int y = 0; y < t.Height(); ++y) {
    for (int x = 0; x < t.Width(); ++x) sum += t.GetPixel(x, y);
  }
  return sum / static_cast<float>(std::max(1, t.Width() * t.Height()));
}

// What the material shows in plain light: its base colour over its texture.
engine::Color Shown(MaterialName name) {
  const engine::Material& m = *MaterialManager::Materials.Item(name);
  engine::Color c = m.GetColor("_ColorD");
  if (auto texture = m.GetTexture("_MainTex")) c *= Mean(*texture);
  c.a = 1.0f;
  return c;
}

std::string Text(const engine::Color& c) {
  const Hsl h = ToHsl(c);
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ") hue " +
         std::to_string(static_cast<int>(h.hue)) + " sat " + std::to_string(h.saturation) + " light " +
         std::to_string(h.lightness);
}

class DangerPickupLook : public engine_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    m_previousPackage = engine::Resources::Instance().Folder(engine::ResourceRoot::Package);
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
    Reset();
  }
  void TearDown() override {
    Reset();
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, m_previousPackage);
    engine::Material::ClearRegistry();
    engine::Shader::ClearCache();
    EngineTest::TearDown();
  }
  static void Reset() {
    MaterialManager::isSetup = false;
    MaterialManager::Materials = MaterialManager::MaterialRegistry(false);
    MaterialManager::WorldTextures.clear();
    MaterialManager::currentColorNum = MaterialManager::lastColorNum = 0;
    MaterialManager::transitioning = false;
    MaterialManager::score = nullptr;
    DeviceQualityChecker::DebugQuality.reset();
    DeviceQualityChecker::ResetCache();
  }
  std::filesystem::path m_previousPackage;
};

TEST_F(DangerPickupLook, DangersAndPickupsAreOfOtherColourFamiliesInEveryThemeAndTier) {
  engine::GameObject* manager = nullptr;
  for (Q tier : {Q::High, Q::Low, Q::Pour}) {
    SCOPED_TRACE("tier " + std::to_string(static_cast<int>(tier)));
    // One manager at a time: a second one destroys itself.
    if (manager) engine::Object::DestroyImmediate(manager);
    Reset();
    DeviceQualityChecker::DebugQuality = tier;
    DeviceQualityChecker::ResetCache();
    manager = engine::GameObject::Create("MaterialManager");
    manager->AddComponent<MaterialManager>();
    ASSERT_TRUE(MaterialManager::isSetup);
    for (int theme = 1; theme <= color_sets::Count; ++theme) {
      MaterialManager::Initialize(theme);
      const engine::Color danger = Shown(MaterialName::Enemy), pickup = Shown(MaterialName::Pickup);
      EXPECT_FALSE(SameFamily(danger, pickup))
          << "theme " << theme << ": danger " << Text(danger) << " and pickup " << Text(pickup);
      EXPECT_GT(Difference(danger, pickup), 0.3f) << "theme " << theme;
    }
  }
}

// The meshes of a template's parts that are drawn large enough to see (the numbered parts some routines
// look for are kept, a hundredth of a unit across, out of sight).
void SeenMeshes(const nlohmann::json& node, std::set<std::string>& out) {
  for (const auto& component : node.value("components", nlohmann::json::array())) {
    const auto& p = component.value("properties", nlohmann::json::object());
    if (!p.contains("mesh")) continue;
    const auto size = p.value("size", nlohmann::json::array({1, 1, 1}));
    float least = 1e9f;
    for (const auto& v : size) least = std::min(least, v.get<float>());
    if (least > 0.02f) out.insert(p["mesh"].get<std::string>());
  }
  for (const auto& child : node.value("children", nlohmann::json::array())) SeenMeshes(child, out);
}

std::set<std::string> SeenMeshesOf(const std::filesystem::path& file) {
  std::ifstream in(file);
  const nlohmann::json doc = nlohmann::json::parse(in);
  std::set<std::string> meshes;
  SeenMeshes(doc["root"], meshes);
  return meshes;
}

TEST(DangerPickupShapes, PickupsAreDrawnWithShapesNoDangerHas) {
  const std::filesystem::path content = std::filesystem::path(TR_SOURCE_DIR) / "content";
  std::map<std::string, std::set<std::string>> pickups;
  for (const char* name : {"PickupBig", "PickupStar", "pickupCrown"}) {
    pickups[name] = SeenMeshesOf(content / "Base/World/Pickup" / (std::string(name) + ".json"));
  }
  const std::set<std::string> pickupShapes = {"Gem", "Crown"};
  for (const auto& [name, meshes] : pickups) {
    std::set<std::string> own;
    std::set_intersection(meshes.begin(), meshes.end(), pickupShapes.begin(), pickupShapes.end(), std::inserter(own, own.end()));
    EXPECT_FALSE(own.empty()) << name << " is drawn with no pickup shape";
  }
  int dangers = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(content)) {
    const std::filesystem::path& file = entry.path();
    if (file.extension() != ".json" || file.parent_path().filename() != "Enemies") continue;
    ++dangers;
    const std::set<std::string> meshes = SeenMeshesOf(file);
    for (const std::string& shape : pickupShapes) {
      EXPECT_EQ(meshes.count(shape), 0u) << file.filename().string() << " is drawn with the pickups' " << shape;
    }
    // Nor does a danger's whole silhouette repeat a pickup's.
    for (const auto& [name, own] : pickups) EXPECT_NE(meshes, own) << file.filename().string() << " looks like " << name;
  }
  EXPECT_GT(dangers, 300) << "the dangers' templates were not found";
}

}  // namespace

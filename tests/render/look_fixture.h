#pragma once
// A package of its own for the world-look tests: a flat shader and one material asset per master
// material, so set-up finds what the scene object names. The live manager's static state is put back to
// "not set up" around each test.

#include <string>

#include <gtest/gtest.h>

#include "app/device/device_quality_checker.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/resources/resources.h"
#include "render/look/material_manager.h"
#include "run/game_manager.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"
#include "track/material_name.h"

namespace look_test {

inline constexpr const char* kFlatShader = R"(@shader Test/Flat
@property color _Color 1 1 1 1
@property float _Ammount 0
@property texture _MainTex white
@vertex
void main() { gl_Position = tr_ViewProjection * tr_Model * vec4(tr_Position, 1.0); }
@fragment
out vec4 o; void main() { o = _Color; }
)";

class LookTest : public engine_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    m_previousPackage = engine::Resources::Instance().Folder(engine::ResourceRoot::Package);
    m_package.Write("Shaders/Test/Flat.shader", kFlatShader);
    // Every shader the manager names, each a flat shader under its own name.
    MaterialManager names;
    for (const std::string* shader :
         {&names.unlitShader, &names.unlitBallQuadShader, &names.litBallGeoShader, &names.litPickupShader,
          &names.litEnemyShader, &names.fullPickupShader, &names.transparentShader, &names.backgroundShaderNormal,
          &names.backgroundShaderLerped, &names.midgroundShaderNormal, &names.midgroundShaderLerped,
          &names.fullBallInnerShader, &names.basicBallInnerShader}) {
      std::string text = kFlatShader;
      text.replace(text.find("Test/Flat"), 9, *shader);
      m_package.Write("Shaders/" + *shader + ".shader", text);
    }
    for (int v = 0; v < material_names::Count; ++v) {
      const auto name = static_cast<MaterialName>(v);
      if (name == MaterialName::LaserSafe) continue;
      WriteMaterial(std::string(material_names::Name(name)));
    }
    UsePackage();
    ResetManager();
  }
  void TearDown() override {
    ResetManager();
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, m_previousPackage);
    engine::Material::ClearRegistry();
    engine::Shader::ClearCache();
    EngineTest::TearDown();
  }

  // A material asset "Materials/<name>" on the flat shader.
  void WriteMaterial(const std::string& name) {
    m_package.Write("Materials/" + name + ".json", R"({"shader": "Test/Flat", "colors": {"_Color": [1, 1, 1, 1]}})");
  }
  // Reads the package afresh after files were written or removed.
  void UsePackage() {
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, m_package.Path());
    engine::Material::ClearRegistry();
    engine::Shader::ClearCache();
  }
  static void ResetManager() {
    MaterialManager::isSetup = false;
    MaterialManager::Materials = MaterialManager::MaterialRegistry(false);
    MaterialManager::WorldTextures.clear();
    MaterialManager::currentColorNum = MaterialManager::lastColorNum = 0;
    MaterialManager::transitioning = false;
    MaterialManager::currentBallIndex = 0;
    MaterialManager::score = nullptr;
    DeviceQualityChecker::DebugQuality.reset();
    DeviceQualityChecker::ResetCache();
  }
  // The device tier the next set-up or ResetByQuality reads.
  static void UseTier(DeviceQualityChecker::Quality tier) {
    DeviceQualityChecker::DebugQuality = tier;
    DeviceQualityChecker::ResetCache();
  }

  testing_support::TempFolder m_package{"tr-look"};

 private:
  std::filesystem::path m_previousPackage;
};

}  // namespace look_test

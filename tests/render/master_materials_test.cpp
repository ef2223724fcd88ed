// The master material assets of the package: every master material the world draws with loads from the
// package by its name onto an existing shader, so a template naming it draws before any theme is applied.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/resources/resources.h"
#include "support/log_capture.h"
#include "track/material_name.h"

namespace {

class MasterMaterialsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& resources = engine::Resources::Instance();
    m_previous = resources.Folder(engine::ResourceRoot::Package);
    resources.SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
    engine::Material::ClearRegistry();
  }
  void TearDown() override {
    engine::Material::ClearRegistry();
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, m_previous);
  }
  std::filesystem::path m_previous;
};

TEST_F(MasterMaterialsTest, EveryMasterMaterialButTheSafeLaserLoadsWithAShaderAndAColour) {
  for (int i = 0; i < material_names::Count; ++i) {
    const auto value = static_cast<MaterialName>(i);
    const std::string name(material_names::Name(value));
    SCOPED_TRACE(name);
    if (value == MaterialName::LaserSafe) {
      EXPECT_FALSE(engine::Resources::Instance().Exists("Materials/" + name));
      continue;
    }
    testing_support::LogCapture log;
    auto material = engine::Material::Find(name);
    ASSERT_NE(material, nullptr);
    ASSERT_NE(material->GetShader(), nullptr);
    EXPECT_FALSE(log.Contains("RNDR:")) << "the asset reads without a message";
    // The shader's own colour property carries the table's colour, not the shader's default.
    const std::string property = material->GetShader()->HasProperty("_ColorD") ? "_ColorD" : "_Color";
    const auto* declared = material->GetShader()->FindProperty(property);
    ASSERT_NE(declared, nullptr) << material->ShaderName();
    EXPECT_NE(material->GetColor(property), declared->defaultValue);
  }
}

}  // namespace

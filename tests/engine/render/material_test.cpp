// Materials: shared by name, properties by name with the shader's defaults, copies per renderer,
// per-renderer overrides that leave the shared material alone, shader swaps and keywords.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "support/engine_fixture.h"

namespace {

using engine::Color;
using engine::Material;
using engine::Shader;

constexpr const char* kShader = R"(@shader Test/Lit
@queue 2450
@blend alpha
@property color _Color 1 0.5 0 1
@property float _Gloss 0.25
@property texture _MainTex grey
@vertex
void main() { gl_Position = vec4(tr_Position, 1.0); }
@fragment
out vec4 o; void main() { o = _Color; }
)";

class MaterialTest : public engine_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    shader = Shader::Parse(kShader, "Test/Lit");
    ASSERT_NE(shader, nullptr);
  }
  void TearDown() override {
    Material::ClearRegistry();
    EngineTest::TearDown();
  }
  std::shared_ptr<Shader> shader;
};

TEST_F(MaterialTest, ShaderHeaderNamesPropertiesAndState) {
  EXPECT_EQ(shader->Name(), "Test/Lit");
  EXPECT_EQ(shader->RenderQueue(), 2450);
  EXPECT_EQ(shader->Blend(), engine::BlendMode::Alpha);
  ASSERT_EQ(shader->Properties().size(), 3u);
  EXPECT_EQ(shader->FindProperty("_MainTex")->defaultTexture, "grey");
  EXPECT_NE(shader->VertexSource().find("gl_Position"), std::string::npos);
  EXPECT_EQ(shader->FragmentSource().find("@"), std::string::npos);
}

TEST_F(MaterialTest, BadShaderHeadersAreRefusedWithAReason) {
  const std::pair<const char*, const char*> cases[] = {
      {"@property colour _C\n@vertex\nx\n@fragment\ny\n", "colour"},
      {"@blend sometimes\n@vertex\nx\n@fragment\ny\n", "@blend"},
      {"@vertex\nx\n", "@fragment"},
      {"@property float _A\n@property float _A\n@vertex\nx\n@fragment\ny\n", "twice"},
      {"@vertex\nx\n@queue 3\n@fragment\ny\n", "after the GLSL"},
  };
  for (const auto& [text, why] : cases) {
    std::string error;
    EXPECT_EQ(Shader::Parse(text, "bad", &error), nullptr) << text;
    EXPECT_NE(error.find(why), std::string::npos) << error;
  }
}

TEST_F(MaterialTest, PropertiesReadBackWithShaderDefaults) {
  Material m(shader, "m");
  EXPECT_EQ(m.GetColor("_Color"), Color(1, 0.5f, 0, 1));
  EXPECT_FLOAT_EQ(m.GetFloat("_Gloss"), 0.25f);
  EXPECT_FLOAT_EQ(m.GetFloat("_Unknown"), 0.0f);
  m.SetColor("_ColorD", Color(0.1f, 0.2f, 0.3f, 1));
  m.SetFloat("_Ammount", 0.7f);
  m.SetVector("_Dir", engine::Vector4(1, 2, 3, 4));
  EXPECT_EQ(m.GetColor("_ColorD"), Color(0.1f, 0.2f, 0.3f, 1));
  EXPECT_FLOAT_EQ(m.GetFloat("_Ammount"), 0.7f);
  EXPECT_EQ(m.GetVector("_Dir"), engine::Vector4(1, 2, 3, 4));
  EXPECT_TRUE(m.HasProperty("_Gloss"));
  EXPECT_TRUE(m.HasProperty("_Ammount"));
  EXPECT_FALSE(m.HasProperty("_Nothing"));
  EXPECT_EQ(m.RenderQueue(), 2450);
  m.SetRenderQueue(3001);
  EXPECT_EQ(m.RenderQueue(), 3001);
}

TEST_F(MaterialTest, TextureOffsetsAndScalesArePerTextureProperty) {
  Material m(shader, "m");
  auto tex = std::make_shared<engine::Texture>(4, 4, "t");
  m.SetTextureOffset("_MainTex", {0.5f, 0.25f});
  m.SetTexture("_MainTex", tex);
  m.SetTextureOffset("_AltTex", {0.1f, 0});
  m.SetTextureScale("_MainTex", {2, 3});
  EXPECT_EQ(m.GetTexture("_MainTex"), tex);
  EXPECT_EQ(m.GetTextureOffset("_MainTex"), engine::Vector2(0.5f, 0.25f)) << "a new texture keeps the offset";
  EXPECT_EQ(m.GetTextureScale("_MainTex"), engine::Vector2(2, 3));
  EXPECT_EQ(m.GetTextureOffset("_AltTex"), engine::Vector2(0.1f, 0));
  EXPECT_EQ(m.GetTexture("_AltTex"), nullptr);
}

TEST_F(MaterialTest, SharedByNameAndChangedForEveryUser) {
  auto general = std::make_shared<Material>(shader, "General");
  Material::Register("General", general);
  auto* a = engine::GameObject::Create("a")->AddComponent<engine::MeshRenderer>();
  auto* b = engine::GameObject::Create("b")->AddComponent<engine::MeshRenderer>();
  a->SetSharedMaterial(Material::Find("General"));
  b->SetSharedMaterial(Material::Find("General"));
  Material::Find("General")->SetColor("_Color", Color(0, 1, 0, 1));
  EXPECT_EQ(a->GetSharedMaterial()->GetColor("_Color"), Color(0, 1, 0, 1));
  EXPECT_EQ(b->GetSharedMaterial().get(), general.get());
  EXPECT_EQ(Material::Find("Nope"), nullptr);
}

TEST_F(MaterialTest, OverridesAreReadableAndLeaveTheSharedMaterialAlone) {
  auto shared = std::make_shared<Material>(shader, "Pickup");
  auto* a = engine::GameObject::Create("a")->AddComponent<engine::MeshRenderer>();
  auto* b = engine::GameObject::Create("b")->AddComponent<engine::MeshRenderer>();
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);
  engine::MaterialPropertyBlock block;
  a->GetPropertyBlock(block);
  block.SetFloat("_Gloss", 0.9f);
  a->SetPropertyBlock(block);
  block.Clear();
  engine::MaterialPropertyBlock back;
  a->GetPropertyBlock(back);
  EXPECT_FLOAT_EQ(back.GetFloat("_Gloss"), 0.9f);
  EXPECT_FLOAT_EQ(shared->GetFloat("_Gloss"), 0.25f);
  EXPECT_FALSE(b->HasPropertyBlock());
  a->SetPropertyBlock(engine::MaterialPropertyBlock());
  EXPECT_FALSE(a->HasPropertyBlock()) << "an empty block removes the overrides";
}

TEST_F(MaterialTest, PerRendererCopiesHaveTheirOwnValuesAndQueue) {
  auto shared = std::make_shared<Material>(shader, "Props");
  shared->SetFloat("_Gloss", 0.5f);
  auto* a = engine::GameObject::Create("a")->AddComponent<engine::MeshRenderer>();
  auto* b = engine::GameObject::Create("b")->AddComponent<engine::MeshRenderer>();
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);
  engine::Material* own = a->GetMaterial();
  ASSERT_NE(own, shared.get());
  EXPECT_EQ(a->GetMaterial(), own) << "one copy per renderer";
  EXPECT_FLOAT_EQ(own->GetFloat("_Gloss"), 0.5f);
  own->SetRenderQueue(3001);
  own->SetFloat("_Gloss", 1.0f);
  EXPECT_EQ(shared->RenderQueue(), 2450);
  EXPECT_FLOAT_EQ(b->GetSharedMaterial()->GetFloat("_Gloss"), 0.5f);
  EXPECT_EQ(own->Name(), "Props (Instance)");
  a->SetSharedMaterial(shared);
  EXPECT_FALSE(a->HasOwnMaterials());
}

TEST_F(MaterialTest, ShaderSwapKeepsValuesAndIsReadByName) {
  Material m(shader, "Background");
  m.SetFloat("_Ammount", 1.0f);
  auto other = Shader::Parse("@property float _Ammount 0\n@vertex\nv\n@fragment\nf\n", "Test/Lerped");
  m.SetShader(other);
  EXPECT_EQ(m.ShaderName(), "Test/Lerped");
  EXPECT_FLOAT_EQ(m.GetFloat("_Ammount"), 1.0f);
  EXPECT_EQ(m.RenderQueue(), engine::render_queue::kGeometry);
  m.EnableKeyword("FOG_ON");
  EXPECT_TRUE(m.IsKeywordEnabled("FOG_ON"));
  m.DisableKeyword("FOG_ON");
  EXPECT_FALSE(m.IsKeywordEnabled("FOG_ON"));
}

TEST_F(MaterialTest, MaterialFilesAreRead) {
  const auto doc = nlohmann::json::parse(R"({"renderQueue": 3000, "colors": {"_Color": [1, 0, 0]},
      "floats": {"_Alpha": 0.5, "_Bad": "x"}, "offsets": {"_MainTex": [0, 0.5]}, "keywords": ["A"]})");
  auto m = Material::FromJson(doc, "HudForeground");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->RenderQueue(), 3000);
  EXPECT_EQ(m->GetColor("_Color"), Color(1, 0, 0, 1));
  EXPECT_FLOAT_EQ(m->GetFloat("_Alpha"), 0.5f);
  EXPECT_FALSE(m->HasProperty("_Bad"));
  EXPECT_EQ(m->GetTextureOffset("_MainTex"), engine::Vector2(0, 0.5f));
  EXPECT_TRUE(m->IsKeywordEnabled("A"));
  EXPECT_EQ(Material::FromJson(nlohmann::json::array(), "x"), nullptr);
}

}  // namespace

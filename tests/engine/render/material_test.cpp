// Materials: shared by name, properties by name with the shader's defaults, copies per renderer,
// per-renderer overrides that leave the shared material alone, shader swaps and keywords.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/log_faults.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

using engine::Color;
using engine::Material;
using engine::Shader;

// Checks shader headers, material values, the name registry and the ways renderers vary a
// material, with one small shader text that SetUp parses afresh for each test. A value set on a
// material stands before the shader's default, even through a shader swap. Renderers point at one
// shared material, lay a property block over it, or get a copy of their own from GetMaterial. The
// last tests read materials from JSON and from files below a package folder, where a refusal gives
// null and a log line.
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
  // The registry is static, so a material registered in one test would still be found by name in
  // the next. It is cleared before the base class tears down, the reverse of the order in SetUp.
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
  // Each text breaks one rule of the header, and its partner is a word the reason must hold. The
  // fourth declares _A on two lines, so its reason must say "twice".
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
  // Set before there is a texture, so the test fails if SetTexture puts the offset back to its
  // default. _AltTex goes further: it gets an offset and no texture at all, and its texture reads
  // as null.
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
  // Read, change, write back: SetPropertyBlock replaces the renderer's whole set, as the empty
  // block at the end shows, so overrides set earlier last only if they are read into the block
  // first.
  a->GetPropertyBlock(block);
  block.SetFloat("_Gloss", 0.9f);
  a->SetPropertyBlock(block);
  // Emptied after it was handed over, which shows that the renderer keeps its own copy: the 0.9 is
  // still there when read into a second block.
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
  // The first call makes the copy and the next returns the same pointer. The copy starts with the
  // values the shared material has by then, so _Gloss is 0.5 and not the shader's 0.25.
  engine::Material* own = a->GetMaterial();
  ASSERT_NE(own, shared.get());
  EXPECT_EQ(a->GetMaterial(), own) << "one copy per renderer";
  EXPECT_FLOAT_EQ(own->GetFloat("_Gloss"), 0.5f);
  own->SetRenderQueue(3001);
  own->SetFloat("_Gloss", 1.0f);
  EXPECT_EQ(shared->RenderQueue(), 2450);
  EXPECT_FLOAT_EQ(b->GetSharedMaterial()->GetFloat("_Gloss"), 0.5f);
  EXPECT_EQ(own->Name(), "Props (Instance)");
  // Assigning a shared material drops the renderer's copy, even when it is the same one as before,
  // so the pointer in own is not used past this line.
  a->SetSharedMaterial(shared);
  EXPECT_FALSE(a->HasOwnMaterials());
}

TEST_F(MaterialTest, ShaderSwapKeepsValuesAndIsReadByName) {
  Material m(shader, "Background");
  m.SetFloat("_Ammount", 1.0f);
  // This header has no @shader and no @queue line. The name then comes from the second argument
  // and the queue is kGeometry, which the material takes over because it has no queue of its own.
  // The new default of 0 for _Ammount does not replace the 1 set earlier.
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
  // No shader is named here, and the material is still accepted. A colour of three numbers gets an
  // alpha of 1, so [1, 0, 0] reads back as (1, 0, 0, 1).
  const auto doc = nlohmann::json::parse(R"({"renderQueue": 3000, "colors": {"_Color": [1, 0, 0]},
      "floats": {"_Alpha": 0.5}, "offsets": {"_MainTex": [0, 0.5]}, "keywords": ["A"]})");
  auto m = Material::FromJson(doc, "HudForeground");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->RenderQueue(), 3000);
  EXPECT_EQ(m->GetColor("_Color"), Color(1, 0, 0, 1));
  EXPECT_FLOAT_EQ(m->GetFloat("_Alpha"), 0.5f);
  EXPECT_EQ(m->GetTextureOffset("_MainTex"), engine::Vector2(0, 0.5f));
  EXPECT_TRUE(m->IsKeywordEnabled("A"));
}

// A material file that holds anything it cannot use is refused whole, with its reason.
TEST_F(MaterialTest, ADamagedMaterialIsRefusedWholeWithItsReason) {
  struct Case {
    const char* json;
    const char* reason;
  };
  // Reasons are matched in part, so some rows give only the end of the text. Size counts as well
  // as kind: 99999999999 is whole but too large for a 32-bit int, and 1e300 is a valid JSON number
  // but no finite float, so both are refused. So are an empty property name and an unknown member
  // such as "color" for "colors".
  const Case cases[] = {
      {R"([])", "not a JSON object"},
      {R"({"shader": 3})", "\"shader\" must be a shader name"},
      {R"({"renderQueue": "2000"})", "\"renderQueue\" must be a whole number"},
      {R"({"renderQueue": 1.5})", "\"renderQueue\" must be a whole number"},
      {R"({"renderQueue": 99999999999})", "\"renderQueue\" must be a whole number"},
      {R"({"colors": [1, 0, 0]})", "\"colors\" must be an object of property names"},
      {R"({"colors": {"_Color": [1, 0]}})", "colors \"_Color\": [1,0] is not 3 or 4 numbers"},
      {R"({"colors": {"_Color": [1, 0, 0, 1, 1]}})", "is not 3 or 4 numbers"},
      {R"({"colors": {"_Color": [1, 0, 1e300]}})", "is not 3 or 4 numbers"},
      {R"({"vectors": {"_V": []}})", "is not 1 to 4 numbers"},
      {R"({"floats": {"_Alpha": "x"}})", "floats \"_Alpha\": \"x\" is not a number"},
      {R"({"floats": {"_Alpha": -1e300}})", "is not a number"},
      {R"({"floats": {"": 1}})", "floats \"\": 1 is not a number"},
      {R"({"textures": {"_MainTex": 5}})", "is not a texture name"},
      {R"({"offsets": {"_MainTex": [0]}})", "is not 2 to 4 numbers"},
      {R"({"scales": {"_MainTex": {"x": 1}}})", "is not 2 to 4 numbers"},
      {R"({"keywords": "FOG_ON"})", "\"keywords\" must be an array of names"},
      {R"({"keywords": ["FOG_ON", 1]})", "\"keywords\" must be an array of names, not 1"},
      {R"({"color": {"_Color": [1, 0, 0]}})", "\"color\" is not a member of a material"},
  };
  for (const Case& c : cases) {
    testing_support::LogCapture log;
    EXPECT_EQ(Material::FromJson(nlohmann::json::parse(c.json), "Bad"), nullptr) << c.json;
    EXPECT_EQ(log.Lines().size(), 1u) << c.json;
    const std::string line = log.Lines().empty() ? "" : log.Texts().front();
    // rfind with a start of 0 can match only at the front, so the line must begin with this text;
    // the reason below may stand anywhere in it.
    EXPECT_EQ(line.rfind("RNDR: ERROR: the material \"Bad\" is refused: ", 0), 0u) << c.json << "\n" << line;
    EXPECT_NE(line.find(c.reason), std::string::npos) << c.json << "\n" << line;
  }
}

// A damaged material file in the package: every renderer that asks for it goes without it, and the file is
// named once in the log, with the count of the other askers at the end.
TEST_F(MaterialTest, ADamagedMaterialFileIsLoggedOnceHoweverOftenItIsAsked) {
  testing_support::TempFolder folder("material-files");
  const auto file = folder.Write("Materials/Cracked.asset", R"({"floats": {"_Gloss": [1]}})");
  folder.Write("Materials/Whole.asset", R"({"floats": {"_Gloss": 1}})");
  auto& resources = engine::Resources::Instance();
  const auto previous = resources.Folder(engine::ResourceRoot::Package);
  resources.SetFolder(engine::ResourceRoot::Package, folder.Path());
  testing_support::LogCapture log;
  // The first of the 500 lookups logs the fault and the other 499 are only counted; for Missing it
  // is one and two. That makes two lines in all, since Whole loads without one.
  for (int i = 0; i < 500; ++i) EXPECT_EQ(Material::Find("Cracked"), nullptr);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Material::Find("Missing"), nullptr);
  ASSERT_NE(Material::Find("Whole"), nullptr);
  EXPECT_EQ(log.Count("RNDR: ERROR: the material file " + file.string() + " is refused: floats \"_Gloss\""), 1u);
  EXPECT_EQ(log.Count("there is no material \"Missing\""), 1u);
  EXPECT_EQ(log.Lines().size(), 2u) << testing::PrintToString(log.Texts());
  // Writes the counts held back so far. It comes after the check for exactly two lines, because it
  // adds lines of its own.
  engine::LogFileFaultRepeats();
  EXPECT_TRUE(log.Contains(file.string() + ": the same fault came 499 more times"));
  EXPECT_TRUE(log.Contains("Materials/Missing: the same fault came 2 more times"));
  resources.SetFolder(engine::ResourceRoot::Package, previous);
}

// A cleared registry forgets the names it refused too: a package read next that holds the file gives its
// material.
TEST_F(MaterialTest, AClearedRegistryLooksARefusedNameUpAgain) {
  testing_support::TempFolder folder("material-files");
  auto& resources = engine::Resources::Instance();
  const auto previous = resources.Folder(engine::ResourceRoot::Package);
  resources.SetFolder(engine::ResourceRoot::Package, folder.Path());
  {
    testing_support::LogCapture log;
    EXPECT_EQ(Material::Find("Late"), nullptr);
  }
  // The order matters: the file is written only after the name has been refused, and the registry
  // is cleared before the second lookup, so that lookup has to go to the folder again.
  folder.Write("Materials/Late.asset", R"({"floats": {"_Gloss": 1}})");
  resources.SetFolder(engine::ResourceRoot::Package, folder.Path());
  Material::ClearRegistry();
  EXPECT_NE(Material::Find("Late"), nullptr) << "the name refused before the registry was cleared";
  resources.SetFolder(engine::ResourceRoot::Package, previous);
}

}  // namespace

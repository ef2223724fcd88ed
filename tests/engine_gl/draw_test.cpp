// Drawing through OpenGL: what lands in the frame's pixels for a scene with fog, materials from the
// package's shaders, per-renderer overrides, a full-screen pass, text and particles.
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/application.h"
#include "engine/backend/sdl/gl_device.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/render/render_device.h"
#include "engine/render/camera.h"
#include "engine/render/image_effect.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_capture.h"
#include "engine/render/shader.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine_gl/hidden_window.h"

namespace {

using engine::Color;
using engine::Vector3;

constexpr int kWidth = 90;    // logical screen and window, pixels
constexpr int kHeight = 160;

// Multiplies the picture by a colour: a full-screen pass reading "_Color" and "_Ammount" by name.
class TintEffect : public engine::ImageEffectBase {
 public:
  Color tint{1, 1, 1, 1};
  void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override {
    engine::Material* m = GetEffectMaterial();
    if (!m) {
      engine::Graphics::Blit(source, destination);
      return;
    }
    m->SetColor("_Color", tint);
    m->SetFloat("_Ammount", 1.0f);
    engine::Graphics::Blit(source, destination, m);
  }
};

class DrawTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { engine_gl_test::OpenHiddenWindow("Draw", kWidth, kHeight, s_scene, s_backend); }
  static void TearDownTestSuite() { engine_gl_test::CloseHiddenWindow(s_scene, s_backend); }

  void SetUp() override {
    ASSERT_TRUE(s_backend->Ok()) << "no OpenGL 3.3 context under this display";
    engine::RenderSettings::Reset();
    auto* camObject = engine::GameObject::Create("Main Camera");
    camObject->SetTag("MainCamera");
    camera = camObject->AddComponent<engine::Camera>();
    camera->backgroundColor = Color(0, 0, 0, 1);
    camera->farClipPlane = 200.0f;
  }
  void TearDown() override {
    s_scene->Clear();
    engine::RenderSettings::Reset();
  }

  engine::MeshRenderer* Box(const std::string& name, Vector3 at, Vector3 size, std::shared_ptr<engine::Material> m) {
    auto* o = engine::GameObject::Create(name);
    o->GetTransform()->SetPosition(at);
    auto* r = o->AddComponent<engine::MeshRenderer>();
    r->SetPrimitive(engine::PrimitiveType::Box, size);
    r->SetSharedMaterial(std::move(m));
    return r;
  }
  static std::shared_ptr<engine::Material> Colored(const Color& c, const char* shader = "Unlit/Color") {
    auto m = engine::Material::Create(shader, "test");
    m->SetColor("_Color", c);
    return m;
  }
  // Draws one frame and answers its pixels.
  std::shared_ptr<engine::Texture> DrawFrame() {
    std::shared_ptr<engine::Texture> frame;
    engine::ScreenCapture::CaptureAtEndOfFrame([&](std::shared_ptr<engine::Texture> t) { frame = std::move(t); });
    s_backend->Step();
    return frame;
  }
  static void ExpectColor(const engine::Texture& t, int x, int y, const Color& expected, float eps = 0.03f) {
    const Color c = t.GetPixel(x, y);
    EXPECT_NEAR(c.r, expected.r, eps) << "at " << x << "," << y;
    EXPECT_NEAR(c.g, expected.g, eps) << "at " << x << "," << y;
    EXPECT_NEAR(c.b, expected.b, eps) << "at " << x << "," << y;
  }

  engine::Camera* camera = nullptr;
  static inline engine::Scene* s_scene = nullptr;
  static inline engine::sdl::SdlBackend* s_backend = nullptr;
};

TEST_F(DrawTest, RedBoxBeforeAFoggedColouredBackground) {
  engine::RenderSettings::SetFog(true);
  engine::RenderSettings::SetFogColor(Color(0.5f, 0.5f, 0.5f, 1));
  engine::RenderSettings::SetFogStartDistance(10);
  engine::RenderSettings::SetFogEndDistance(50);
  // A blue wall far beyond the fog's end, and a red box well before its start.
  Box("background", {0, 0, 120}, {400, 600, 1}, Colored(Color(0, 0, 1, 1)));
  Box("box", {0, 0, 5}, {1, 1, 1}, Colored(Color(1, 0, 0, 1)));
  auto frame = DrawFrame();
  ASSERT_NE(frame, nullptr);
  ASSERT_EQ(frame->Width(), kWidth);
  ASSERT_EQ(frame->Height(), kHeight);
  ExpectColor(*frame, kWidth / 2, kHeight / 2, Color(1, 0, 0, 1));
  ExpectColor(*frame, 1, 1, Color(0.5f, 0.5f, 0.5f, 1));
  ExpectColor(*frame, kWidth - 2, kHeight - 2, Color(0.5f, 0.5f, 0.5f, 1));

  // Halfway into the fog the wall is half its own colour and half the fog's: its front face is 30 units
  // in front of the camera at the centre of the screen, where the box was.
  engine::GameObject::Find("background")->GetTransform()->SetPosition({0, 0, 30.5f});
  engine::GameObject::Find("box")->SetActive(false);
  frame = DrawFrame();
  ASSERT_NE(frame, nullptr);
  ExpectColor(*frame, kWidth / 2, kHeight / 2, Color(0.25f, 0.25f, 0.75f, 1), 0.03f);
  // Fog grows with the distance from the camera, so the corners, farther away, are foggier.
  EXPECT_GT(frame->GetPixel(1, 1).r, frame->GetPixel(kWidth / 2, kHeight / 2).r + 0.05f);

  // Without fog, the wall's own colour.
  engine::RenderSettings::SetFog(false);
  frame = DrawFrame();
  ASSERT_NE(frame, nullptr);
  ExpectColor(*frame, 2, 2, Color(0, 0, 1, 1));
  ExpectColor(*frame, kWidth / 2, kHeight / 2, Color(0, 0, 1, 1));
}

TEST_F(DrawTest, ClearColourWhereNothingIsDrawnAndParkedObjectsStayAway) {
  camera->backgroundColor = Color(0, 1, 0, 1);
  Box("parked", {-1000, -1000, 0}, {1, 1, 1}, Colored(Color(1, 0, 0, 1)));
  auto frame = DrawFrame();
  ASSERT_NE(frame, nullptr);
  ExpectColor(*frame, kWidth / 2, kHeight / 2, Color(0, 1, 0, 1));
  EXPECT_EQ(engine::RenderPipeline::LastStats().renderersDrawn, 0);
}

TEST_F(DrawTest, APackageShaderReadsNamedPropertiesAndOverridesPerRenderer) {
  // Two boxes share one material; one of them overrides "_Color" for itself.
  auto shared = Colored(Color(1, 1, 0, 1));
  auto* left = Box("left", {-1.2f, 0, 6}, {1, 1, 1}, shared);
  Box("right", {1.2f, 0, 6}, {1, 1, 1}, shared);
  engine::MaterialPropertyBlock block;
  block.SetColor("_Color", Color(0, 1, 1, 1));
  left->SetPropertyBlock(block);
  auto frame = DrawFrame();
  ASSERT_NE(frame, nullptr);
  const Vector3 l = camera->WorldToScreenPoint({-1.2f, 0, 6}), r = camera->WorldToScreenPoint({1.2f, 0, 6});
  ExpectColor(*frame, static_cast<int>(l.x), static_cast<int>(l.y), Color(0, 1, 1, 1));
  ExpectColor(*frame, static_cast<int>(r.x), static_cast<int>(r.y), Color(1, 1, 0, 1));

  // The lit shader reads "_ColorD" and "_AllPower": at power 0 the box is black.
  auto lit = engine::Material::Create("Lit/Diffuse", "lit");
  ASSERT_NE(lit->GetShader(), nullptr);
  lit->SetColor("_ColorD", Color(1, 1, 1, 1));
  lit->SetFloat("_AllPower", 0.0f);
  left->SetPropertyBlock(engine::MaterialPropertyBlock());
  left->SetSharedMaterial(lit);
  frame = DrawFrame();
  ASSERT_NE(frame, nullptr);
  ExpectColor(*frame, static_cast<int>(l.x), static_cast<int>(l.y), Color(0, 0, 0, 1));
}

// A texture of one texel is drawn with its colour instead of being sampled: the same pixels as sampling it, the
// colour it has now after it is changed, and a texture of more texels sampled as before.
TEST_F(DrawTest, ATextureOfOneTexelShowsItsColourAsSamplingItDoes) {
  auto* device = static_cast<engine::sdl::GlDevice*>(engine::ActiveRenderDevice());
  ASSERT_NE(device, nullptr);
  auto texel = std::make_shared<engine::Texture>(1, 1, "one texel");
  texel->SetPixel(0, 0, Color(1.0f, 0.5f, 0.25f, 1.0f));
  texel->Apply();
  auto one = engine::Material::Create("Unlit/Texture", "one texel");
  one->SetTexture("_MainTex", texel);
  one->SetColor("_Color", Color(1.0f, 1.0f, 0.5f, 1.0f));
  // Two texels, red and blue: sampled, whatever the shortcuts (the whole pictures compared below hold it).
  auto pair = std::make_shared<engine::Texture>(2, 1, "two texels");
  pair->SetPixel(0, 0, Color(1, 0, 0, 1));
  pair->SetPixel(1, 0, Color(0, 0, 1, 1));
  pair->Apply();
  auto two = engine::Material::Create("Unlit/Texture", "two texels");
  two->SetTexture("_MainTex", pair);
  Box("one", {-1.2f, 0, 6}, {1, 1, 1}, one);
  Box("two", {1.2f, 0, 6}, {1, 1, 1}, two);
  const Vector3 l = camera->WorldToScreenPoint({-1.2f, 0, 6});
  const int lx = static_cast<int>(l.x), ly = static_cast<int>(l.y);

  struct Case {
    bool shortcuts;
    Color texel;
  };
  const Case cases[] = {{false, Color(1.0f, 0.5f, 0.25f, 1)}, {true, Color(1.0f, 0.5f, 0.25f, 1)},
                        {true, Color(0.2f, 1.0f, 0.6f, 1)}};
  std::shared_ptr<engine::Texture> sampled;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shortcuts ? "shortcuts on" : "shortcuts off");
    texel->SetPixel(0, 0, c.texel);
    texel->Apply();
    device->SetQuadShortcuts(c.shortcuts);
    device->TakeCounters();
    auto frame = DrawFrame();
    const auto counters = device->TakeCounters();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(counters.plainTexelDraws, c.shortcuts ? 1 : 0) << "the one-texel box only";
    ExpectColor(*frame, lx, ly, Color(c.texel.r, c.texel.g, c.texel.b * 0.5f, 1), 0.01f);
    if (!sampled) {
      sampled = frame;
    } else if (c.texel.g == 0.5f) {
      // The whole picture as sampling drew it, to the level.
      for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
          ASSERT_EQ(frame->GetPixel(x, y), sampled->GetPixel(x, y)) << "at " << x << "," << y;
        }
      }
    }
  }
  device->SetQuadShortcuts(true);
}

TEST_F(DrawTest, AFullScreenPassOnTheCameraTintsThePicture) {
  camera->backgroundColor = Color(1, 1, 1, 1);
  auto* effect = camera->GetGameObject()->AddComponent<TintEffect>();
  effect->shaderName = "Engine/Tint";
  effect->tint = Color(0, 1, 0, 1);
  DrawFrame();  // the effect checks its support when it starts
  ASSERT_TRUE(effect->Enabled());
  auto frame = DrawFrame();
  ASSERT_NE(frame, nullptr);
  ExpectColor(*frame, kWidth / 2, kHeight / 2, Color(0, 1, 0, 1));
  EXPECT_EQ(engine::RenderPipeline::LastStats().imageEffects, 1);

  // An effect whose shader does not exist switches itself off, and the picture is drawn untouched.
  auto* broken = camera->GetGameObject()->AddComponent<TintEffect>();
  broken->shaderName = "Engine/NoSuchShader";
  effect->SetEnabled(false);
  frame = DrawFrame();
  EXPECT_FALSE(broken->Enabled());
  frame = DrawFrame();
  ASSERT_NE(frame, nullptr);
  ExpectColor(*frame, kWidth / 2, kHeight / 2, Color(1, 1, 1, 1));
}

TEST_F(DrawTest, ScreenshotsAreThePixelsAsPng) {
  camera->backgroundColor = Color(0.2f, 0.4f, 0.6f, 1);
  Box("box", {0, 0, 5}, {1, 1, 1}, Colored(Color(1, 0, 0, 1)));
  auto frame = DrawFrame();
  ASSERT_NE(frame, nullptr);
  const std::string png = engine::ScreenCapture::EncodePng(*frame);
  ASSERT_EQ(png.substr(1, 3), "PNG");
  auto decoded = engine::Texture::FromEncoded(png, "shot");
  ASSERT_NE(decoded, nullptr);
  EXPECT_EQ(decoded->Width(), kWidth);
  ExpectColor(*decoded, kWidth / 2, kHeight / 2, Color(1, 0, 0, 1), 0.01f);
  ExpectColor(*decoded, 0, kHeight - 1, Color(0.2f, 0.4f, 0.6f, 1), 0.01f);
}

TEST_F(DrawTest, TextAndParticlesLeaveMarksOnTheFrame) {
  camera->backgroundColor = Color(0, 0, 0, 1);
  auto* text = engine::GameObject::Create("label")->AddComponent<engine::TextMesh>();
  text->GetTransform()->SetPosition({0, 1.5f, 6});
  text->SetFontSize(32);
  text->SetCharacterSize(2.0f);
  text->SetText("HELLO");
  text->SetColor(Color(1, 1, 1, 1));
  auto* sparks = engine::GameObject::Create("sparks");
  sparks->GetTransform()->SetPosition({0, -2, 8});
  auto* ps = sparks->AddComponent<engine::ParticleSystem>();
  ps->SetSharedMaterial(Colored(Color(1, 0.5f, 0, 1), "Particles/Alpha"));
  ps->startSpeed = 0.5f;
  ps->startSize = 0.6f;
  ps->Emit(20);
  auto frame = DrawFrame();
  ASSERT_NE(frame, nullptr);
  int lit = 0, orange = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Color c = frame->GetPixel(x, y);
      if (y > kHeight / 2 && c.r > 0.5f && c.g > 0.5f && c.b > 0.5f) ++lit;
      if (y < kHeight / 2 && c.r > 0.3f && c.b < 0.1f) ++orange;
    }
  }
  EXPECT_GT(text->TextTexture() ? 1 : 0, 0) << "the font rendered the text";
  EXPECT_GT(lit, 10) << "white letters above the centre";
  EXPECT_GT(orange, 10) << "particles below the centre";
}

}  // namespace

// The camera depth texture and where a frame's picture is drawn, read back from the pixels: an image
// effect that shows depth as grey, a transparent surface that reads the depth of what lies behind it,
// and frames drawn straight into the window compared with the frame image a capture reads.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/backend/sdl/gl_device.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/render/camera.h"
#include "engine/render/image_effect.h"
#include "engine/render/material.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_capture.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine_gl/hidden_window.h"

namespace {

using engine::Color;
using engine::Vector3;

constexpr int kWidth = 90;  // logical screen and window, pixels
constexpr int kHeight = 160;
constexpr float kFar = 100.0f;

// A full-screen pass through a package shader, "_Ammount" 1.
class PassEffect : public engine::ImageEffectBase {
 public:
  void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override {
    engine::Material* m = GetEffectMaterial();
    if (!m) return engine::Graphics::Blit(source, destination);
    m->SetFloat("_Ammount", 1.0f);
    m->SetColor("_Color", Color(0, 1, 0, 1));
    engine::Graphics::Blit(source, destination, m);
  }
};

// A transparent surface that shows, as grey, the linear depth of what the depth texture holds behind it.
constexpr const char* kDepthBehindShader = R"(@shader Test/DepthBehind
@queue 3000
@blend alpha
@zwrite off
@vertex
void main() { gl_Position = tr_ViewProjection * (tr_Model * vec4(tr_Position, 1.0)); }
@fragment
out vec4 o_color;
void main() {
  float d = texture(_CameraDepthTexture, gl_FragCoord.xy * tr_ScreenSize.zw).r;
  o_color = vec4(vec3(tr_Linear01Depth(d)), 1.0);
}
)";

class DepthTextureTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { engine_gl_test::OpenHiddenWindow("Depth", kWidth, kHeight, s_scene, s_backend); }
  static void TearDownTestSuite() { engine_gl_test::CloseHiddenWindow(s_scene, s_backend); }

  void SetUp() override {
    ASSERT_TRUE(s_backend->Ok()) << "no OpenGL 3.3 context under this display";
    engine::RenderSettings::Reset();
    auto* camObject = engine::GameObject::Create("Main Camera");
    camObject->SetTag("MainCamera");
    camera = camObject->AddComponent<engine::Camera>();
    camera->backgroundColor = Color(0, 0, 0, 1);
    camera->nearClipPlane = 0.5f;
    camera->farClipPlane = kFar;
  }
  void TearDown() override {
    s_scene->Clear();
    engine::RenderSettings::Reset();
  }

  static engine::sdl::GlDevice* Gl() { return dynamic_cast<engine::sdl::GlDevice*>(engine::ActiveRenderDevice()); }

  engine::MeshRenderer* Box(const std::string& name, Vector3 at, Vector3 size, std::shared_ptr<engine::Material> m) {
    auto* o = engine::GameObject::Create(name);
    o->GetTransform()->SetPosition(at);
    auto* r = o->AddComponent<engine::MeshRenderer>();
    r->SetPrimitive(engine::PrimitiveType::Box, size);
    r->SetSharedMaterial(std::move(m));
    return r;
  }
  static std::shared_ptr<engine::Material> Colored(const Color& c) {
    auto m = engine::Material::Create("Unlit/Color", "test");
    m->SetColor("_Color", c);
    return m;
  }
  // A red box whose front face is 4.5 in front of the camera, before a blue wall whose front face is at
  // 59.5; the wall leaves the screen's corners empty.
  void NearBoxFarWall() {
    Box("box", {0, 0, 5}, {1, 1, 1}, Colored(Color(1, 0, 0, 1)));
    Box("wall", {0, 0, 60}, {20, 20, 1}, Colored(Color(0, 0, 1, 1)));
  }
  PassEffect* AddPass(const char* shader) {
    auto* effect = camera->GetGameObject()->AddComponent<PassEffect>();
    effect->shaderName = shader;
    return effect;
  }
  // Draws one frame and answers its pixels.
  std::shared_ptr<engine::Texture> DrawFrame() {
    std::shared_ptr<engine::Texture> frame;
    engine::ScreenCapture::CaptureAtEndOfFrame([&](std::shared_ptr<engine::Texture> t) { frame = std::move(t); });
    s_backend->Step();
    return frame;
  }
  float GreyAt(const engine::Texture& frame, const Vector3& world) const {
    const Vector3 p = camera->WorldToScreenPoint(world);
    return frame.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y)).r;
  }

  engine::Camera* camera = nullptr;
  static inline engine::Scene* s_scene = nullptr;
  static inline engine::sdl::SdlBackend* s_backend = nullptr;
};

TEST_F(DepthTextureTest, AnEffectSeesLinearDepthOnlyWhileTheSwitchIsOn) {
  NearBoxFarWall();
  auto* effect = AddPass("Engine/DepthView");
  camera->depthTexture = true;
  DrawFrame();  // the effect checks its support when it starts
  ASSERT_TRUE(effect->Enabled());
  auto frame = DrawFrame();
  ASSERT_NE(frame, nullptr);
  const auto on = engine::RenderPipeline::LastStats();
  EXPECT_EQ(on.depthPasses, 1);
  // Depth along the view axis over the far plane: the box's face, the wall's face, nothing at all.
  EXPECT_NEAR(GreyAt(*frame, {0, 0, 4.5f}), 4.5f / kFar, 0.015f);
  EXPECT_NEAR(GreyAt(*frame, {7, 7, 59.5f}), 59.5f / kFar, 0.015f);
  EXPECT_NEAR(frame->GetPixel(1, 1).r, 1.0f, 0.01f);
  EXPECT_NEAR(frame->GetPixel(kWidth - 2, kHeight - 2).r, 1.0f, 0.01f);

  // Switched off, the next frame draws no depth pass and the effect reads far everywhere: nothing of the
  // last frame's depth is left bound.
  camera->depthTexture = false;
  frame = DrawFrame();
  ASSERT_NE(frame, nullptr);
  const auto off = engine::RenderPipeline::LastStats();
  EXPECT_EQ(off.depthPasses, 0);
  EXPECT_EQ(on.batches, 2 * off.batches) << "the depth pass draws the two opaque boxes once more, and only then";
  EXPECT_EQ(off.renderersDrawn, on.renderersDrawn);
  EXPECT_NEAR(GreyAt(*frame, {0, 0, 4.5f}), 1.0f, 0.01f);
  EXPECT_NEAR(GreyAt(*frame, {7, 7, 59.5f}), 1.0f, 0.01f);
}

TEST_F(DepthTextureTest, ShadersDrawnAfterTheOpaqueObjectsReadTheirDepthAndTransparentOnesAreNotInIt) {
  NearBoxFarWall();
  camera->depthTexture = true;
  auto shader = engine::Shader::Parse(kDepthBehindShader, "Test/DepthBehind");
  ASSERT_NE(shader, nullptr);
  // A transparent pane 2 in front of the camera over the whole view: it shows the depth behind it.
  Box("pane", {0, 0, 2}, {10, 10, 0.01f}, std::make_shared<engine::Material>(shader, "pane"));
  auto frame = DrawFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_NEAR(GreyAt(*frame, {0, 0, 4.5f}), 4.5f / kFar, 0.015f) << "the box behind the pane, not the pane";
  EXPECT_NEAR(GreyAt(*frame, {7, 7, 59.5f}), 59.5f / kFar, 0.015f);
  EXPECT_NEAR(frame->GetPixel(1, 1).r, 1.0f, 0.01f);

  // A second camera drawn after it with the switch off: its shaders read far, not the first one's depth.
  auto* second = engine::GameObject::Create("Second Camera")->AddComponent<engine::Camera>();
  second->depth = 1;
  second->clearFlags = engine::CameraClearFlags::Depth;
  second->farClipPlane = kFar;
  camera->cullingMask = 1u << 0;
  second->cullingMask = 1u << 5;
  auto* pane = engine::GameObject::Find("pane");
  pane->SetLayer(5);
  frame = DrawFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_NEAR(GreyAt(*frame, {0, 0, 4.5f}), 1.0f, 0.01f);
  EXPECT_EQ(engine::RenderPipeline::LastStats().depthPasses, 1);
}

// Where a frame is drawn: straight into the window when its first drawing covers the whole window and
// nothing reads it afterwards, else into the frame image. Either way the picture is the same.
TEST_F(DepthTextureTest, FramesDrawnStraightIntoTheWindowHoldTheSamePicture) {
  auto* gl = Gl();
  ASSERT_NE(gl, nullptr);
  Box("box", {0, 0, 5}, {1, 1, 1}, Colored(Color(1, 0, 0, 1)));
  auto* tint = AddPass("Engine/Tint");
  DrawFrame();
  ASSERT_TRUE(tint->Enabled());
  struct Case {
    const char* name;
    bool effect;
    engine::CameraClearFlags clear;
    bool capturePending;
    bool inWindow;
    Color centre, corner;
  };
  const Case cases[] = {
      // The frame's own clear colour, tinted green by the effect.
      {"last pass of an effect chain", true, engine::CameraClearFlags::SolidColor, false, true, {0, 0, 0, 1}, {0, 0.5f, 0, 1}},
      {"a camera clearing the screen", false, engine::CameraClearFlags::SolidColor, false, true, {1, 0, 0, 1}, {1, 0.5f, 1, 1}},
      {"a capture pending", true, engine::CameraClearFlags::SolidColor, true, false, {0, 0, 0, 1}, {0, 0.5f, 0, 1}},
      // Clearing depth only keeps the frame before (white): the frame image holds it, the window may not.
      {"a camera clearing depth only", false, engine::CameraClearFlags::Depth, false, false, {1, 0, 0, 1}, {1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tint->SetEnabled(c.effect);
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(1, 1, 1, 1);
    DrawFrame();  // a white frame first, unlike the one drawn next
    camera->clearFlags = c.clear;
    camera->backgroundColor = Color(1, 0.5f, 1, 1);
    std::shared_ptr<engine::Texture> captured;
    if (c.capturePending) {
      engine::ScreenCapture::CaptureAtEndOfFrame([&](std::shared_ptr<engine::Texture> t) { captured = std::move(t); });
    }
    engine::RenderPipeline::RenderFrame(gl);
    EXPECT_EQ(gl->DrawsInWindow(), c.inWindow);
    if (c.capturePending) {
      EXPECT_NE(captured, nullptr);
    }
    engine::Texture picture(1, 1);
    ASSERT_TRUE(gl->ReadScreen(picture));
    ASSERT_EQ(picture.Width(), kWidth);
    for (const auto& [x, y, expected] : {std::tuple{kWidth / 2, kHeight / 2, c.centre}, std::tuple{1, 1, c.corner},
                                         std::tuple{kWidth - 2, kHeight - 2, c.corner}}) {
      const Color got = picture.GetPixel(x, y);
      EXPECT_NEAR(got.r, expected.r, 0.02f) << x << "," << y;
      EXPECT_NEAR(got.g, expected.g, 0.02f) << x << "," << y;
      EXPECT_NEAR(got.b, expected.b, 0.02f) << x << "," << y;
    }
    s_backend->Step();  // presents and goes on as a normal frame
  }
}

}  // namespace

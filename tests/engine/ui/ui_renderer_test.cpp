// The widget batches reach the render device in render-queue order, with 3D renderers placed in the UI
// drawn among them by their materials' queues.

#include "engine/ui/ui_renderer.h"

#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/render_device.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/resources/resources.h"
#include "ui_fixture.h"

namespace engine_test {
namespace {

// A device that writes down what it is asked to draw.
class RecordingDevice : public engine::RenderDevice {
 public:
  int Width() const override { return 540; }
  int Height() const override { return 960; }
  void BeginCamera(const engine::CameraFrame& frame) override { frames.push_back(frame); }
  void Draw(const engine::DrawBatch& batch) override { queues.push_back(batch.material->RenderQueue()); meshes.push_back(batch.mesh); }
  void Blit(engine::Texture*, engine::RenderTexture*, const engine::Material*) override {}
  bool ReadScreen(engine::Texture&) override { return false; }
  std::vector<engine::CameraFrame> frames;
  std::vector<int> queues;
  std::vector<const engine::Mesh*> meshes;
};

class UIRendererTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
    engine::UIRenderer::Reset();
  }
  void TearDown() override {
    engine::UIRenderer::Reset();
    UITest::TearDown();
  }
};

TEST_F(UIRendererTest, PreviewDrawsBetweenTheBatchesItsQueueNames) {
  auto* low = MakePanel("Shop", 1);
  auto* high = MakePanel("Popup", 2);
  auto* card = MakeButton("card", low->GetTransform(), {0, 0})->GetComponent<engine::UISprite>();
  MakeButton("popup", high->GetTransform(), {0, 300});
  // A ball preview meant to show over the card and under the pop-up.
  auto* preview = engine::GameObject::Create("ball_preview", low->GetTransform())->AddComponent<engine::MeshRenderer>();
  preview->SetPrimitive(engine::PrimitiveType::Sphere, {100, 100, 100});
  auto shader = engine::Shader::Parse(
      "@shader Test/Plain\n@vertex\nvoid main() { gl_Position = vec4(0.0); }\n@fragment\nout vec4 o;\nvoid main() { o = vec4(1.0); }\n",
      "Test/Plain");
  ASSERT_NE(shader, nullptr);
  auto material = std::make_shared<engine::Material>(shader, "preview");
  preview->SetSharedMaterial(material);
  Frame();
  material->SetRenderQueue(card->RenderQueue() + 1);
  RecordingDevice device;
  int sent = engine::UIRenderer::Draw(&device);
  EXPECT_EQ(sent, 3);
  EXPECT_EQ(device.queues, (std::vector<int>{3000, 3001, 3001}));
  EXPECT_EQ(device.meshes[1], preview->GetMesh().get()) << "the preview follows the card's batch";
  ASSERT_EQ(device.frames.size(), 1u);
  EXPECT_FALSE(device.frames[0].clearColorBuffer) << "widgets draw over the 3D frame";

  // Without a device nothing is drawn.
  EXPECT_EQ(engine::UIRenderer::Draw(nullptr), 0);
}

}  // namespace
}  // namespace engine_test

/*
 * Checks the record that compares a design aspect ratio with the screen's, and the helpers that
 * edit a material's texture offset through a renderer or a transform. The ratio test feeds screen
 * sizes in through the device facts. The renderer tests hang one material on a mesh renderer in
 * the fixture's scene, edit the offset and read it back, then cover shared materials, missing
 * objects and what gets logged.
 */
#include <memory>

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/handle.h"
#include "scene_fixture.h"
#include "support/log_capture.h"
#include "util/scene/aspect_ratio.h"
#include "util/scene/smart_renderer.h"

namespace scene_test {
namespace {

using engine::Vector2;

// Starts from a copy of the current facts so that just the size changes; the fixture's device
// reset undoes it after the test.
void SetScreen(int width, int height) {
  engine::DeviceFacts facts = engine::Device::Facts();
  facts.screenWidth = width;
  facts.screenHeight = height;
  engine::Device::Set(facts);
}

void ExpectUV(Vector2 actual, Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-6f);
  EXPECT_NEAR(actual.y, expected.y, 1e-6f);
}

using AspectRatioTest = SceneTest;

TEST_F(AspectRatioTest, ComparesTheDesignRatioWithTheScreen) {
  struct Case {
    int width, height;
    float current, divider, multiplier;
  };
  // On the taller screen current is 1080 / 2340 = 0.461538, the divider is 0.5625 / 0.461538 =
  // 1.21875 and the multiplier is its inverse, 0.820513.
  for (const Case& c : {Case{1080, 1920, 0.5625f, 1.0f, 1.0f}, Case{1080, 2340, 0.461538f, 1.21875f, 0.820513f}}) {
    SetScreen(c.width, c.height);
    const AspectRatio ratio(0.5625f);
    EXPECT_FLOAT_EQ(ratio.desired(), 0.5625f);
    EXPECT_NEAR(ratio.current(), c.current, 1e-5f);
    EXPECT_NEAR(ratio.divider(), c.divider, 1e-5f);
    EXPECT_NEAR(ratio.multiplier(), c.multiplier, 1e-5f);
  }
  // Read once: a later change of screen does not reach a record already made.
  AspectRatio ratio(0.5625f);
  // The record above was made while the loop's last screen, 1080 by 2340, was still set, so it
  // goes on answering 0.461538.
  SetScreen(1080, 1920);
  EXPECT_NEAR(ratio.current(), 0.461538f, 1e-5f);
  // The setter replaces the one stored value; a recomputed divider would be 0.5625 / 1.0 = 0.5625,
  // yet 1.21875 remains.
  ratio.current(1.0f);
  EXPECT_FLOAT_EQ(ratio.current(), 1.0f);
  EXPECT_NEAR(ratio.divider(), 1.21875f, 1e-5f) << "nothing keeps the values consistent";
}

class SmartRendererTest : public SceneTest {
 protected:
  // The base set-up has to come first because Node creates its object in the active scene. The two
  // offset coordinates differ so that a mix-up of u and v shows.
  void SetUp() override {
    SceneTest::SetUp();
    material = std::make_shared<engine::Material>(nullptr, "Scrolling");
    material->SetTextureOffset("_MainTex", Vector2(0.2f, 0.7f));
    drawn = Node("Drawn");
    renderer = drawn->GetGameObject()->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(material);
  }
  std::shared_ptr<engine::Material> material;
  engine::Transform* drawn = nullptr;
  engine::MeshRenderer* renderer = nullptr;
};

// The steps form a chain, each starting from the offset the previous one left, so inserting or
// reordering calls changes the later expectations.
TEST_F(SmartRendererTest, OffsetEditsKeepTheOtherCoordinate) {
  SmartRenderer::SetU(renderer, 0.5f);
  ExpectUV(SmartRenderer::GetUV(renderer), Vector2(0.5f, 0.7f));
  SmartRenderer::ShiftV(renderer, 0.1f);
  ExpectUV(SmartRenderer::GetUV(renderer), Vector2(0.5f, 0.8f));
  // The vector's x is added to u, 0.5 + 0.25 = 0.75, while its y replaces v.
  SmartRenderer::SetVShiftU(renderer, Vector2(0.25f, 0.0f));
  ExpectUV(SmartRenderer::GetUV(renderer), Vector2(0.75f, 0.0f));
  // Here the roles swap: x replaces u, and y is added to the v of 0 left by the step before.
  SmartRenderer::SetUShiftV(renderer, Vector2(0.1f, 0.3f));
  ExpectUV(SmartRenderer::GetUV(renderer), Vector2(0.1f, 0.3f));
  SmartRenderer::ShiftUV(renderer, Vector2(0.1f, 0.1f));
  ExpectUV(SmartRenderer::GetUV(renderer), Vector2(0.2f, 0.4f));
  SmartRenderer::ShiftU(renderer, -0.2f);
  SmartRenderer::SetV(renderer, 0.9f);
  ExpectUV(SmartRenderer::GetUV(renderer), Vector2(0.0f, 0.9f));
  SmartRenderer::SetUV(renderer, Vector2(0.3f, 0.6f));
  // Reading from the material itself shows that the edits land on the shared material and not on a
  // copy owned by the renderer.
  ExpectUV(material->GetTextureOffset("_MainTex"), Vector2(0.3f, 0.6f));
  // Another texture property is kept apart.
  SmartRenderer::SetUV(renderer, Vector2(0.5f, 0.5f), "_DetailTex");
  ExpectUV(SmartRenderer::GetUV(renderer, "_DetailTex"), Vector2(0.5f, 0.5f));
  ExpectUV(SmartRenderer::GetUV(renderer), Vector2(0.3f, 0.6f));
}

TEST_F(SmartRendererTest, TransformFormsUseTheOwnObjectsRendererOnly) {
  SmartRenderer::SetV(drawn, 0.4f);
  ExpectUV(SmartRenderer::GetUV(drawn), Vector2(0.2f, 0.4f));

  engine::Transform* holder = Node("Holder");
  drawn->SetParent(holder);
  // A child's renderer does not count.
  ExpectUV(SmartRenderer::GetUV(holder), Vector2(0.0f, 0.0f));
  // The holder has no renderer of its own, so this edit goes nowhere and the child's u stays 0.2.
  SmartRenderer::SetU(holder, 0.9f);
  ExpectUV(SmartRenderer::GetUV(drawn), Vector2(0.2f, 0.4f));
  EXPECT_EQ(SmartRenderer::GetRenderer(holder), renderer) << "GetRenderer searches the subtree";
  EXPECT_EQ(SmartRenderer::GetRenderer(drawn), renderer);
}

TEST_F(SmartRendererTest, RenderersSharingAMaterialScrollTogether) {
  engine::Transform* twin = Node("Twin");
  auto* twinRenderer = twin->GetGameObject()->AddComponent<engine::MeshRenderer>();
  twinRenderer->SetSharedMaterial(material);
  // The shift is made once on the common material, so the twin reads 0.2 + 0.3 = 0.5.
  SmartRenderer::ShiftU(renderer, 0.3f);
  ExpectUV(SmartRenderer::GetUV(twinRenderer), Vector2(0.5f, 0.7f));
}

TEST_F(SmartRendererTest, MissingAndDestroyedObjectsNeverPassAsPresent) {
  // A handle is kept because a raw pointer could not be asked about the object once it is
  // destroyed.
  engine::Handle<engine::Transform> gone(Node("Gone"));
  EXPECT_TRUE(SmartRenderer::DoesExist(gone));
  engine::Object::DestroyImmediate(gone->GetGameObject());
  EXPECT_FALSE(SmartRenderer::DoesExist(gone));
  EXPECT_FALSE(SmartRenderer::DoesExist(static_cast<engine::Renderer*>(nullptr)));

  testing_support::LogCapture log;
  ExpectUV(SmartRenderer::GetUV(static_cast<engine::Renderer*>(nullptr)), Vector2(0.0f));
  SmartRenderer::SetUV(static_cast<engine::Transform*>(gone), Vector2(1.0f));
  EXPECT_TRUE(log.Lines().empty()) << "the texture operations never log";

  EXPECT_EQ(SmartRenderer::GetRenderer(nullptr), nullptr);
  EXPECT_TRUE(log.Contains("Error NUL"));
  EXPECT_TRUE(log.Contains("componentTransform"));
  // Emptied so that the next checks see just the lines logged by the failed search below.
  log.Clear();
  EXPECT_EQ(SmartRenderer::GetRenderer(Node("Bare")), nullptr);
  EXPECT_TRUE(log.Contains("Error UFD - unable to find a"));
  EXPECT_TRUE(log.Contains("using search-name 'Bare'"));
}

}  // namespace
}  // namespace scene_test

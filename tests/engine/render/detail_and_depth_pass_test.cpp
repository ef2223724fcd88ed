// What the frame's drawing hands a device: coarser sphere versions for spheres drawn small (and the
// outline they keep), and the depth pass of a camera with the depth-texture switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "support/engine_fixture.h"

namespace {

using engine::Vector3;

// Records what it is asked to draw, and in which pass.
class RecordingDevice : public engine::RenderDevice {
 public:
  // The mesh is kept by address, since the tests ask which mesh object was drawn, while the
  // material's name is copied so that the record does not depend on the material.
  struct Call {
    const engine::Mesh* mesh;
    std::string material;
    int count;
    bool depthPass;
  };
  int Width() const override { return 540; }
  int Height() const override { return 960; }
  void BeginCamera(const engine::CameraFrame&) override {}
  void Draw(const engine::DrawBatch& batch) override {
    // The pass is taken from the flag that BeginDepthPass and EndDepthPass switch. If the pipeline
    // left the pass open, later colour draws would be recorded as depth draws.
    calls.push_back({batch.mesh, batch.material->Name(), batch.count, inDepthPass});
  }
  void BeginDepthPass(const engine::CameraFrame& frame) override {
    inDepthPass = true;
    depthFrames.push_back(frame);
  }
  void EndDepthPass() override { inDepthPass = false; }
  void DropDepthTexture() override { ++drops; }
  void Blit(engine::Texture*, engine::RenderTexture*, const engine::Material*) override {}
  bool ReadScreen(engine::Texture&) override { return true; }
  std::vector<Call> calls;
  std::vector<engine::CameraFrame> depthFrames;
  bool inDepthPass = false;
  int drops = 0;
};

class DetailAndDepthPassTest : public engine_test::EngineTest {
 protected:
  // The far plane at 500 keeps the most distant spheres, at 400, inside the view, so that they are
  // collected and not culled.
  void SetUp() override {
    EngineTest::SetUp();
    auto* o = engine::GameObject::Create("Main Camera");
    o->SetTag("MainCamera");
    camera = o->AddComponent<engine::Camera>();
    camera->farClipPlane = 500.0f;
  }
  engine::MeshRenderer* Add(const std::string& name, engine::PrimitiveType type, Vector3 at, Vector3 size,
                            std::shared_ptr<engine::Material> m) {
    auto* o = engine::GameObject::Create(name);
    o->GetTransform()->SetPosition(at);
    auto* r = o->AddComponent<engine::MeshRenderer>();
    r->SetPrimitive(type, size);
    r->SetSharedMaterial(std::move(m));
    return r;
  }
  // The queue decides which passes a material takes part in: below, 2000 and 2450 are drawn into
  // the depth pass and 3000 is not.
  static std::shared_ptr<engine::Material> Plain(const std::string& name, int queue = 2000) {
    auto m = std::make_shared<engine::Material>(nullptr, name);
    m->SetRenderQueue(queue);
    return m;
  }
  engine::Camera* camera = nullptr;
};

// How far inside the round outline a sphere mesh of that radius falls: the deepest edge midpoint.
float OutlineDeficit(const engine::Mesh& mesh, float radius) {
  float worst = 0.0f;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    for (int e = 0; e < 3; ++e) {
      // The modulo closes the triangle: for e = 2 the edge runs from the third corner back to the
      // first.
      const Vector3 a = mesh.positions[mesh.indices[i + e]], b = mesh.positions[mesh.indices[i + (e + 1) % 3]];
      if (a == b) continue;  // the pole's degenerate edges
      // The corners lie on the sphere and the mesh is centred on the origin, so an edge is deepest
      // at its midpoint. On a unit sphere, an edge spanning 45 degrees has its midpoint at
      // cos(22.5°) = 0.924, a deficit of about 0.076.
      worst = std::max(worst, radius - glm::length((a + b) * 0.5f));
    }
  }
  return worst;
}

TEST_F(DetailAndDepthPassTest, SpheresDrawnSmallUseFewerTrianglesAndKeepTheirOutlineWithinHalfAPixel) {
  const float pixelHeight = 960.0f;
  const Vector3 size(2, 2, 2);  // radius 1
  auto* sphere = Add("sphere", engine::PrimitiveType::Sphere, {0, 0, 5}, size, Plain("m"));
  // Equal sizes share one mesh, so this is the very object the renderer holds, and comparing
  // addresses tells whether the full version was drawn.
  const auto full = engine::Mesh::Primitive(engine::PrimitiveType::Sphere, size);
  ASSERT_FALSE(full->CoarserVersions().empty());

  struct Case {
    float distance;
    bool orthographic;
    float orthographicSize;
  };
  // The perspective distances must stay in ascending order, because each triangle count is
  // compared with the one before it.
  const Case cases[] = {{3, false, 0}, {20, false, 0}, {45, false, 0}, {80, false, 0}, {150, false, 0}, {400, false, 0},
                        {50, true, 10}, {50, true, 60}, {50, true, 400}};
  // One above the full count, so the first case passes even when it draws the full mesh.
  size_t lastTriangles = full->indices.size() + 1;
  for (const Case& c : cases) {
    SCOPED_TRACE("distance " + std::to_string(c.distance) + (c.orthographic ? " orthographic" : ""));
    camera->orthographic = c.orthographic;
    camera->orthographicSize = c.orthographicSize;
    sphere->GetTransform()->SetPosition({0, 0, c.distance});
    // The pixel height is passed in because the choice of version depends on how large the sphere
    // appears, not on distance alone.
    const auto items = engine::RenderPipeline::Collect(*camera, nullptr, pixelHeight);
    ASSERT_EQ(items.size(), 1u);
    const engine::Mesh* drawn = items[0].mesh;
    ASSERT_NE(drawn, nullptr);
    // Pixels per world unit at the sphere's distance.
    const float perUnit = c.orthographic
                              ? pixelHeight / (2.0f * c.orthographicSize)
                              : pixelHeight / (2.0f * c.distance * std::tan(glm::radians(camera->fieldOfView) * 0.5f));
    // A coarser version only while its corners stay within half a pixel of the round outline.
    if (drawn != full.get()) {
      // The deficit in world units times pixels per unit gives pixels. At orthographic size 10
      // that is 960 / 20 = 48 pixels per unit, so a coarser mesh may fall short by only about
      // 0.01; at size 400 it is 1.2, which allows about 0.42.
      EXPECT_LE(OutlineDeficit(*drawn, 1.0f) * perUnit, 0.5f + 1e-3f);
    }
    // Orthographic cases are left out because distance does not change the size drawn there.
    if (!c.orthographic) {
      EXPECT_LE(drawn->indices.size(), lastTriangles) << "a farther sphere never gets more triangles";
      lastTriangles = drawn->indices.size();
    }
    // The renderer's own mesh stays the full one whatever is drawn.
    EXPECT_EQ(sphere->GetMesh(), full);
  }
  // The orthographic cases did not touch the count, so it still belongs to the perspective sphere
  // at 400.
  EXPECT_EQ(lastTriangles, full->CoarserVersions().back().mesh->indices.size()) << "far spheres are the coarsest";

  // Close by, the full sphere.
  camera->orthographic = false;
  sphere->GetTransform()->SetPosition({0, 0, 3});
  // The same sphere was drawn coarse before, so this also shows that the choice is made afresh and
  // does not stick.
  EXPECT_EQ(engine::RenderPipeline::Collect(*camera, nullptr, pixelHeight)[0].mesh, full.get());
}

TEST_F(DetailAndDepthPassTest, NearAndFarSpheresOfOneMaterialDrawAsSeparateBatchesOfTheirOwnMesh) {
  RecordingDevice device;
  auto shared = Plain("shared");
  const Vector3 size(1, 1, 1);
  for (int i = 0; i < 3; ++i) Add("near", engine::PrimitiveType::Sphere, {i - 1.0f, 0, 4}, size, shared);
  // These share material and size with the near ones, so only the version picked for their
  // distance can separate the two groups.
  for (int i = 0; i < 2; ++i) Add("far", engine::PrimitiveType::Sphere, {i * 20.0f - 10, 0, 300}, size, shared);
  engine::RenderPipeline::RenderFrame(&device);
  const auto full = engine::Mesh::Primitive(engine::PrimitiveType::Sphere, size);
  // A batch holds a single mesh, so the draws must be split by the version chosen and not by the
  // mesh the renderers share.
  ASSERT_EQ(device.calls.size(), 2u);
  int nearCount = 0, farCount = 0;
  for (const auto& call : device.calls) {
    // Any mesh other than the full one counts as far; which coarser version was picked does not
    // matter here.
    if (call.mesh == full.get()) nearCount += call.count;
    else farCount += call.count;
  }
  EXPECT_EQ(nearCount, 3);
  EXPECT_EQ(farCount, 2);
}

TEST_F(DetailAndDepthPassTest, TheDepthPassDrawsTheOpaqueBatchesFirstAndOnlyWhileTheSwitchIsOn) {
  RecordingDevice device;
  // Both planes are set by hand so that the depth frame's values, checked below, can be traced to
  // this camera.
  camera->nearClipPlane = 0.5f;
  camera->farClipPlane = 80.0f;
  Add("opaque", engine::PrimitiveType::Box, {0, 0, 5}, {1, 1, 1}, Plain("opaque"));
  Add("cutout", engine::PrimitiveType::Box, {1, 0, 5}, {1, 1, 1}, Plain("cutout", 2450));
  Add("glass", engine::PrimitiveType::Box, {-1, 0, 5}, {1, 1, 1}, Plain("glass", 3000));

  // The first frame runs with the switch untouched and serves as the baseline: three plain draws
  // and no depth pass.
  engine::RenderPipeline::RenderFrame(&device);
  EXPECT_EQ(engine::RenderPipeline::LastStats().depthPasses, 0);
  EXPECT_TRUE(device.depthFrames.empty());
  EXPECT_EQ(device.drops, 1) << "a camera without the switch leaves its shaders no depth";
  EXPECT_EQ(device.calls.size(), 3u);

  // Only the draws are cleared. The list of depth frames was just checked to be empty, so the
  // single entry expected below must come from the second frame.
  device.calls.clear();
  camera->depthTexture = true;
  engine::RenderPipeline::RenderFrame(&device);
  EXPECT_EQ(engine::RenderPipeline::LastStats().depthPasses, 1);
  ASSERT_EQ(device.depthFrames.size(), 1u);
  EXPECT_FLOAT_EQ(device.depthFrames[0].nearClip, 0.5f);
  EXPECT_FLOAT_EQ(device.depthFrames[0].farClip, 80.0f);
  // The viewport covers the whole recording device, 540 by 960.
  EXPECT_EQ(device.depthFrames[0].viewportPixels, engine::Vector4(0, 0, 540, 960));
  std::vector<std::string> order;
  for (const auto& call : device.calls) order.push_back(std::string(call.depthPass ? "depth " : "") + call.material);
  // Glass appears only once: a depth written for it would hide what should show through. The two
  // depth draws come before any colour draw, so that shaders can read the finished depth.
  const std::vector<std::string> expected = {"depth opaque", "depth cutout", "opaque", "cutout", "glass"};
  EXPECT_EQ(order, expected);
  // The device received five draws, but the count is of renderers, so the two depth draws add
  // nothing to it.
  EXPECT_EQ(engine::RenderPipeline::LastStats().renderersDrawn, 3) << "the depth pass draws no renderer twice";
}

}  // namespace

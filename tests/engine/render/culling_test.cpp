// What a camera collects: culling by frustum and layer, parked objects, switched-off renderers, the
// order by render queue, and batching of equal meshes and materials.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/trail_renderer.h"
#include "support/engine_fixture.h"

namespace {

using engine::Vector3;

// Records the batches it is given instead of drawing.
class RecordingDevice : public engine::RenderDevice {
 public:
  int Width() const override { return 90; }
  int Height() const override { return 160; }
  void BeginCamera(const engine::CameraFrame&) override { ++cameras; }
  // Only the instance count is kept, a plain number that stays valid after the frame's own arrays
  // are gone.
  void Draw(const engine::DrawBatch& batch) override { batches.push_back(batch.count); }
  void Blit(engine::Texture*, engine::RenderTexture*, const engine::Material*) override { ++blits; }
  bool ReadScreen(engine::Texture&) override { return true; }
  int cameras = 0;
  int blits = 0;
  std::vector<int> batches;
};

class CullingTest : public engine_test::EngineTest {
 protected:
  // The base fixture is set up before any object is created. The far plane at 100 is what puts a
  // cube at z 150 out of view.
  void SetUp() override {
    EngineTest::SetUp();
    auto* o = engine::GameObject::Create("Main Camera");
    o->SetTag("MainCamera");
    camera = o->AddComponent<engine::Camera>();
    camera->farClipPlane = 100.0f;
    opaque = std::make_shared<engine::Material>(nullptr, "opaque");
  }
  // Without a material of its own a cube gets the shared one, so cubes are alike to the batching
  // unless a test makes them differ.
  engine::MeshRenderer* Cube(const std::string& name, Vector3 at, std::shared_ptr<engine::Material> m = nullptr) {
    auto* o = engine::GameObject::Create(name);
    o->GetTransform()->SetPosition(at);
    auto* r = o->AddComponent<engine::MeshRenderer>();
    r->SetSharedMaterial(m ? m : opaque);
    return r;
  }
  // Gives one name per collected item, in drawing order, so a renderer with two materials is
  // listed twice.
  std::vector<std::string> Seen() {
    std::vector<std::string> out;
    for (const auto& item : engine::RenderPipeline::Collect(*camera)) out.push_back(item.renderer->Name());
    return out;
  }
  engine::Camera* camera = nullptr;
  std::shared_ptr<engine::Material> opaque;
};

TEST_F(CullingTest, ParkedHiddenAndOffRenderersAreNotDrawn) {
  Cube("ahead", {0, 0, 10});
  Cube("behind", {0, 0, -10});
  // This cube is only placed far away, without a call to Park(), so culling still has to look at
  // it.
  Cube("parked", {-1000, -1000, 0});
  auto* hiddenRow = Cube("hidden", {100000, 0, 10});
  Cube("too far", {0, 0, 150});
  Cube("switched off", {0, 1, 10})->SetEnabled(false);
  Cube("inactive", {0, -1, 10})->GetGameObject()->SetActive(false);
  EXPECT_EQ(Seen(), (std::vector<std::string>{"ahead"}));
  engine::RenderStats stats;
  engine::RenderPipeline::Collect(*camera, &stats);
  // Of the seven cubes, the switched-off and the inactive one are never considered, which leaves
  // 5. Behind, parked, hidden and too far are then culled, which makes 4 and leaves "ahead".
  EXPECT_EQ(stats.renderersConsidered, 5);
  EXPECT_EQ(stats.renderersCulled, 4);
  // Brought back in front of the camera, the hidden object is drawn again.
  hiddenRow->GetTransform()->SetPosition({1, 0, 10});
  EXPECT_EQ(Seen().size(), 2u);
}

// A pool's parking group far from the view, holding one parked copy with a renderer of its own and one
// on a child.
class ParkingTest : public CullingTest {
 protected:
  void SetUp() override {
    CullingTest::SetUp();
    group = engine::GameObject::Create("parking")->GetTransform();
    group->SetPosition({-1000, -1000, 0});
    copy = Cube("copy", {0, 0, 0});
    child = Cube("child", {0, 0, 0});
    child->GetTransform()->SetParent(copy->GetTransform(), false);
    copy->GetTransform()->SetParent(group, false);
    // Parking comes last because a later move or change of parent would undo it. The one call
    // covers the child too, since it hangs under the copy.
    copy->GetTransform()->Park();
    Cube("ahead", {0, 0, 10});
  }
  // The renderers the frame's culling looked a
  int Considered() {
    engine::RenderStats stats;
    engine::RenderPipeline::Collect(*camera, &stats);
    return stats.renderersConsidered;
  }
  engine::Transform* group = nullptr;
  engine::MeshRenderer* copy = nullptr;
  engine::MeshRenderer* child = nullptr;
};

TEST_F(ParkingTest, AParkedSubtreeIsNotLookedAtUntilItIsTakenOrMoved) {
  EXPECT_EQ(Considered(), 1) << "only the renderer in view is looked at";
  EXPECT_TRUE(copy->Parked());
  EXPECT_TRUE(child->Parked());
  EXPECT_FALSE(copy->IsVisible());
  struct Case {
    const char* name;
    std::function<void()> change;
    std::vector<std::string> seen;  // by the camera afterwards
    // Tells a parked renderer from one that is merely out of view: both are missing from `seen`,
    // but only the one out of view is counted here.
    int considered;
  };
  const Case cases[] = {
      {"parked again: nothing changes", [this] { copy->GetTransform()->Park(); }, {"ahead"}, 1},
      {"its parent parked too, then it is unparked: still under a parked group",
       [this] {
         // Unparking the copy is not enough while an ancestor is parked, so the count stays at 1.
         group->Park();
         copy->GetTransform()->Unpark();
       },
       {"ahead"}, 1},
      {"lent: unparked and placed", [this] {
         // The child sits at local zero under the copy, so placing the copy brings both into view:
         // 3 considered with "ahead".
         copy->GetTransform()->Unpark();
         copy->GetTransform()->SetPosition({0, 0, 12});
       }, {"ahead", "copy", "child"}, 3},
      {"moved where it stands parked: its own pose change unparks it",
       [this] { copy->GetTransform()->SetPosition({0, 0, 12}); }, {"ahead", "copy", "child"}, 3},
      {"given another parent where it stands", [this] { copy->GetTransform()->SetParent(nullptr, true); }, {"ahead"}, 3},
      {"its child taken out of it", [this] {
         // Only the child leaves the parked subtree; the copy stays behind uncounted, hence 2 and
         // not 3.
         child->GetTransform()->SetParent(nullptr, false);
         child->GetTransform()->SetPosition({0, 0, 12});
       }, {"ahead", "child"}, 2},
      {"an object put under it, and one switched on under it",
       [this] {
         // The guest keeps its world position in front of the camera, so only its place under a
         // parked parent can keep it from being drawn.
         Cube("guest", {0, 0, 12})->GetTransform()->SetParent(child->GetTransform(), true);
         // Switching a renderer or its object off and on must not bring it back among those
         // considered while it is still parked.
         child->SetEnabled(false);
         child->SetEnabled(true);
         child->GetGameObject()->SetActive(false);
         child->GetGameObject()->SetActive(true);
         // This object is created directly under the parked copy and gets its renderer afterwards,
         // a different route from moving a finished object there.
         auto* added = engine::GameObject::Create("added", copy->GetTransform());
         added->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(opaque);
       },
       {"ahead"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The test framework has already set up the fixture for the first case; the others rebuild it
    // by hand. The lambdas capture `this` and read `copy`, `child` and `group` when called, so
    // they see the objects of the current round.
    if (&c != &cases[0]) {
      TearDown();
      SetUp();
    }
    c.change();
    EXPECT_EQ(Seen(), c.seen);
    EXPECT_EQ(Considered(), c.considered);
  }
}

TEST_F(ParkingTest, AParkedRendererIsNotPreparedButATrailKeepsItsRecord) {
  auto* trail = engine::GameObject::Create("trail", child->GetTransform())->AddComponent<engine::TrailRenderer>();
  trail->SetSharedMaterial(opaque);
  EXPECT_FALSE(trail->Parked()) << "a trail records where it stood whether or not it is parked";
  RecordingDevice device;
  // A whole frame is rendered because the trail records its position as part of it: one frame, one
  // position.
  engine::RenderPipeline::RenderFrame(&device);
  EXPECT_EQ(trail->PositionCount(), 1);
  // "ahead" and the trail are considered; the copy and child around the trail stay parked.
  EXPECT_EQ(Considered(), 2);
}

TEST_F(CullingTest, ABoxReachingIntoTheViewIsKept) {
  auto* wide = Cube("wide", {27, 0, 10});  // reaches from x 2 to 52; the view ends near x 3
  // The centre, x 27, is far outside the view, so culling by position instead of by bounds would
  // lose this box.
  wide->SetPrimitive(engine::PrimitiveType::Box, Vector3(50, 1, 1));
  EXPECT_EQ(Seen(), (std::vector<std::string>{"wide"}));
}

TEST_F(CullingTest, LayersOutsideTheCullingMaskAreSkipped) {
  Cube("ui", {0, 0, 10})->GetGameObject()->SetLayer(5);
  Cube("world", {0, 0, 12});
  // Clears the bit of layer 5 and leaves the others set, so "world" is still drawn.
  camera->cullingMask = ~(1u << 5);
  EXPECT_EQ(Seen(), (std::vector<std::string>{"world"}));
}

TEST_F(CullingTest, OrderIsByQueueThenOpaqueFrontToBackAndTransparentBackToFront) {
  auto glass = std::make_shared<engine::Material>(nullptr, "glass");
  glass->SetRenderQueue(engine::render_queue::kTransparent);
  auto sky = std::make_shared<engine::Material>(nullptr, "sky");
  sky->SetRenderQueue(engine::render_queue::kBackground);
  Cube("glass far", {0, 0, 30}, glass);
  Cube("opaque far", {0, 0, 20});
  Cube("glass near", {0, 0, 8}, glass);
  Cube("opaque near", {0, 0, 5});
  Cube("sky", {0, 0, 90}, sky);
  // The sky is farthest but its queue puts it first. Opaque objects go near to far (5, 20) so that
  // depth testing can reject hidden pixels; glass goes far to near (30, 8) because blending needs
  // what lies behind it drawn already.
  EXPECT_EQ(Seen(), (std::vector<std::string>{"sky", "opaque near", "opaque far", "glass far", "glass near"}));
}

TEST_F(CullingTest, EqualMeshesAndMaterialsShareADrawOverridesSplitIt) {
  for (int i = 0; i < 6; ++i) Cube("tile" + std::to_string(i), {float(i % 3) - 1, 0, 10.0f + i});
  auto* tinted = Cube("tinted", {0, 1, 12});
  engine::MaterialPropertyBlock block;
  block.SetColor("_Color", engine::Color(1, 0, 0, 1));
  // The tinted cube shares its material with the tiles, so the property block alone must keep it
  // out of their batch.
  tinted->SetPropertyBlock(block);
  auto other = std::make_shared<engine::Material>(nullptr, "other");
  Cube("other", {0, -1, 12}, other);
  RecordingDevice device;
  const auto stats = engine::RenderPipeline::RenderFrame(&device);
  EXPECT_EQ(stats.renderersDrawn, 8);
  // Six tiles in one draw, the tinted cube and the one with another material in a draw each: 6 + 1
  // + 1 = 8 renderers in 3 batches.
  EXPECT_EQ(stats.batches, 3);
  std::vector<int> sizes = device.batches;
  // The order of the batches is not under test here, so the sizes are sorted before comparing.
  std::sort(sizes.begin(), sizes.end());
  EXPECT_EQ(sizes, (std::vector<int>{1, 1, 6}));
  EXPECT_TRUE(tinted->IsVisible());
}

TEST_F(CullingTest, SeveralMaterialsDrawOnePassEach) {
  auto* r = Cube("two looks", {0, 0, 10});
  r->SetSharedMaterials({opaque, std::make_shared<engine::Material>(nullptr, "rim")});
  // One renderer yields two items, one per material.
  EXPECT_EQ(Seen().size(), 2u);
}

}  // namespace

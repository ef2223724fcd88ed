// The widget batches reach the render device in render-queue order, with 3D renderers placed in the UI
// drawn among them by their materials' queues.

#include "engine/ui/ui_renderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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


// Each mesh sent holds exactly its draw call's quads, two triangles each, the rows of the image flipped.
void ExpectMeshesMatchTheDrawList(const RecordingDevice& device, const std::string& when) {
  const auto& list = engine::UISystem::DrawList();
  ASSERT_EQ(device.meshes.size(), list.size()) << when;
  for (size_t i = 0; i < list.size(); ++i) {
    const auto& vertices = list[i]->Vertices();
    const engine::Mesh& mesh = *device.meshes[i];
    ASSERT_EQ(mesh.positions.size(), vertices.size()) << when << ", draw call " << i;
    ASSERT_EQ(mesh.indices.size(), vertices.size() / 4 * 6) << when << ", draw call " << i;
    for (size_t v = 0; v < vertices.size(); ++v) {
      EXPECT_EQ(mesh.positions[v], vertices[v].position) << when << ", draw call " << i << ", vertex " << v;
      EXPECT_EQ(mesh.colors[v], vertices[v].color) << when << ", draw call " << i << ", vertex " << v;
      EXPECT_EQ(mesh.uvs[v], engine::Vector2(vertices[v].uv.x, 1.0f - vertices[v].uv.y)) << when;
    }
  }
}

// A frame in which nothing was laid out sends the meshes as they are (their GPU copies stay), and every
// kind of change still reaches the mesh of the draw call it changed, whichever slot that call now takes.
TEST_F(UIRendererTest, MeshesAreRefilledOnlyWhenTheirDrawCallsVerticesChanged) {
  auto* back = MakePanel("Back", 1);
  auto* front = MakePanel("Front", 2);
  auto* card = MakeButton("card", back->GetTransform(), {0, 0})->GetComponent<engine::UISprite>();
  auto* badge = MakeButton("badge", front->GetTransform(), {0, 300})->GetComponent<engine::UISprite>();
  struct Case {
    const char* change;
    std::function<void()> apply;
    bool meshesChange;
  };
  const std::vector<Case> cases = {
      {"nothing", [] {}, false},
      {"the card moved", [&] { card->GetTransform()->SetLocalPosition({40, 10, 0}); }, true},
      {"the badge recoloured", [&] { badge->SetColor(engine::Color(1, 0, 0, 1)); }, true},
      {"the card resized", [&] { card->SetSize(260, 120); }, true},
      {"nothing again", [] {}, false},
      // The back panel's call leaves the list: the front panel's call moves into the first mesh.
      {"the back panel hidden", [&] { back->GetGameObject()->SetActive(false); }, true},
      {"the back panel shown again", [&] { back->GetGameObject()->SetActive(true); }, true},
  };
  RecordingDevice first;
  Frame();
  engine::UIRenderer::Draw(&first);
  ExpectMeshesMatchTheDrawList(first, "the first frame");
  // The meshes live between frames: their versions say whether they were filled (and sent) again.
  auto versions = [](const std::vector<const engine::Mesh*>& meshes) {
    std::vector<uint64_t> out;
    for (const engine::Mesh* mesh : meshes) out.push_back(mesh->Version());
    return out;
  };
  std::vector<const engine::Mesh*> previous = first.meshes;
  for (const Case& c : cases) {
    const std::vector<uint64_t> before = versions(previous);
    c.apply();
    Frame();
    RecordingDevice device;
    engine::UIRenderer::Draw(&device);
    ExpectMeshesMatchTheDrawList(device, c.change);
    if (c.meshesChange) {
      EXPECT_NE(versions(previous), before) << c.change << ": a mesh must be filled again";
    } else {
      EXPECT_EQ(versions(previous), before) << c.change << ": no mesh is filled again";
    }
    previous = device.meshes;
  }
}

}  // namespace
// The 3D renderers drawn with the widgets are, at every frame, exactly those under the interface's root,
// in the scene's order, however they came there or left: through a group the toolkit never reads, taken
// out again, disabled, a second one added, destroyed.
TEST_F(UIRendererTest, TheRenderersDrawnAreThoseUnderTheRootAtEachFrame) {
  auto* panel = MakePanel("Shop", 1);
  MakeButton("card", panel->GetTransform(), {0, 0});
  auto shader = engine::Shader::Parse(
      "@shader Test/Plain\n@vertex\nvoid main() { gl_Position = vec4(0.0); }\n@fragment\nout vec4 o;\nvoid main() { o = vec4(1.0); }\n",
      "Test/Plain");
  ASSERT_NE(shader, nullptr);
  auto material = std::make_shared<engine::Material>(shader, "model");
  auto makeModel = [&](const std::string& name, engine::Transform* parent, float size) {
    auto* model = engine::GameObject::Create(name, parent)->AddComponent<engine::MeshRenderer>();
    model->SetPrimitive(engine::PrimitiveType::Box, {size, size, size});
    model->SetSharedMaterial(material);
    return model;
  };
  // A group out of the interface holding a model, and one model inside it from the start.
  auto* group = engine::GameObject::Create("group");
  auto* first = makeModel("first", group->GetTransform(), 50);
  auto* inside = makeModel("inside", panel->GetTransform(), 60);
  engine::MeshRenderer* second = nullptr;
  struct Step {
    const char* change;
    std::function<void()> apply;
    std::function<std::vector<const engine::Mesh*>()> drawn;  // the models' meshes, in order
  };
  auto meshOf = [](engine::MeshRenderer* r) { return static_cast<const engine::Mesh*>(r->GetMesh().get()); };
  const std::vector<Step> steps = {
      {"nothing", [] {}, [&] { return std::vector{meshOf(inside)}; }},
      {"the group moved under the panel", [&] { group->GetTransform()->SetParent(panel->GetTransform()); },
       [&] { return std::vector{meshOf(first), meshOf(inside)}; }},
      {"nothing again", [] {}, [&] { return std::vector{meshOf(first), meshOf(inside)}; }},
      {"the first model disabled", [&] { first->SetEnabled(false); }, [&] { return std::vector{meshOf(inside)}; }},
      // Enabled again, it comes after the one that stayed, as the scene's list now has them.
      {"the first model enabled again", [&] { first->SetEnabled(true); },
       [&] { return std::vector{meshOf(inside), meshOf(first)}; }},
      {"its material list emptied", [&] { first->SetSharedMaterials({}); }, [&] { return std::vector{meshOf(inside)}; }},
      {"its material back", [&] { first->SetSharedMaterial(material); },
       [&] { return std::vector{meshOf(inside), meshOf(first)}; }},
      {"the group taken out to the scene's top", [&] { group->GetTransform()->SetParent(nullptr); },
       [&] { return std::vector{meshOf(inside)}; }},
      {"a second model made in the group", [&] { second = makeModel("second", group->GetTransform(), 70); },
       [&] { return std::vector{meshOf(inside)}; }},
      {"the second model moved under the panel", [&] { second->GetTransform()->SetParent(panel->GetTransform()); },
       [&] { return std::vector{meshOf(inside), meshOf(second)}; }},
      {"the model inside destroyed", [&] { engine::Object::DestroyImmediate(inside->GetGameObject()); },
       [&] { return std::vector{meshOf(second)}; }},
  };
  for (const Step& step : steps) {
    step.apply();
    Frame();
    RecordingDevice device;
    engine::UIRenderer::Draw(&device);
    std::vector<const engine::Mesh*> models;
    for (const engine::Mesh* mesh : device.meshes) {
      if (mesh->Name() != "UI draw call") models.push_back(mesh);
    }
    EXPECT_EQ(models, step.drawn()) << step.change;
  }
}

}  // namespace engine_test

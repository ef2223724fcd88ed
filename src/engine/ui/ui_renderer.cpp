#include "engine/ui/ui_renderer.h"

#include <fmt/format.h>

#include "engine/app/application.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/renderer_list_changes.h"
#include "engine/render/render_device.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/scene/parent_changes.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

// The GPU-side copy of a toolkit image: a texture of the render layer, refreshed when the image changes.
struct ImageTexture : UIImage::GpuData {
  std::shared_ptr<Texture> texture;
  uint64_t version = 0;
};

struct State {
  std::shared_ptr<Shader> shader;
  bool shaderTried = false;
  std::shared_ptr<Shader> plainShader;  // draw calls outside clipped panels; the clipping shader when missing
  bool plainShaderTried = false;
  std::vector<std::shared_ptr<Mesh>> meshes;
  std::vector<std::shared_ptr<Material>> materials;
  // The vertices each mesh was last filled from: a draw call that brings the same ones again (a frame in
  // which nothing was laid out) leaves its mesh, and the mesh's GPU copy, as they are.
  std::vector<std::vector<UIVertex>> filledFrom;
};

State& Drawing() {
  static State state;
  return state;
}

std::shared_ptr<Shader> WidgetShader() {
  State& s = Drawing();
  if (!s.shaderTried) {
    s.shaderTried = true;
    auto text = Resources::Instance().Load<TextAsset>("UI/Widget");
    std::string error;
    if (text) s.shader = Shader::Parse(text->Text(), "UI/Widget", &error);
    if (!s.shader) {
      LogError(fmt::format(
          "UIKT: ERROR: the widget shader \"UI/Widget\" is missing or bad {0}; widgets are not drawn",
          error));
      Application::FailStart(text ? "the widget shader UI/Widget is damaged: " + error : "the widget shader UI/Widget is missing");
    }
  }
  return s.shader;
}

// The shader of draw calls outside any clipped panel: the same picture without the clipping work per
// pixel. Without it (an older package) they take the clipping shader, which draws them the same.
std::shared_ptr<Shader> PlainWidgetShader() {
  State& s = Drawing();
  if (!s.plainShaderTried) {
    s.plainShaderTried = true;
    auto text = Resources::Instance().Load<TextAsset>("UI/WidgetPlain");
    std::string error;
    if (text) s.plainShader = Shader::Parse(text->Text(), "UI/WidgetPlain", &error);
    if (!s.plainShader) LogWarning("UIKT: the widget shader \"UI/WidgetPlain\" is missing or bad; UI/Widget draws every widget");
  }
  return s.plainShader ? s.plainShader : s.shader;
}

std::shared_ptr<Texture> TextureOf(UIImage& image) {
  auto& slot = image.Gpu();
  auto* cached = dynamic_cast<ImageTexture*>(slot.get());
  if (!cached) {
    auto fresh = std::make_unique<ImageTexture>();
    cached = fresh.get();
    slot = std::move(fresh);
  }
  // The upload copy's pixels are dropped once the GPU holds them; they are sent again when the GPU copy is
  // lost (a new GL context).
  const bool uploaded = cached->texture && (cached->texture->HasPixels() || cached->texture->GpuCopyCurrent());
  if (uploaded && cached->version == image.Version()) return cached->texture;
  const int width = image.Width(), height = image.Height();
  const auto& src = image.Pixels();
  const size_t stride = static_cast<size_t>(width) * 4;
  // The render layer keeps rows bottom first; the toolkit's images are top first.
  std::vector<UIImage::Region> changes;
  if (uploaded && cached->texture->Width() == width && cached->texture->Height() == height &&
      image.ChangesSince(cached->version, changes)) {
    // Only the changed rectangles (a label's new text in the text atlas) are copied and sent.
    std::vector<uint8_t> rows;
    for (const UIImage::Region& r : changes) {
      const size_t rowBytes = static_cast<size_t>(r.width) * 4;
      rows.resize(rowBytes * r.height);
      for (int y = 0; y < r.height; ++y) {
        std::copy_n(&src[static_cast<size_t>(r.y + y) * stride + static_cast<size_t>(r.x) * 4], rowBytes,
                    &rows[static_cast<size_t>(r.height - 1 - y) * rowBytes]);
      }
      cached->texture->WriteRegion({r.x, height - r.y - r.height, r.width, r.height}, rows.data(), rowBytes);
    }
    cached->version = image.Version();
    return cached->texture;
  }
  if (!cached->texture || cached->texture->Width() != width || cached->texture->Height() != height) {
    cached->texture = std::make_shared<Texture>(width, height, image.Name());
    cached->texture->SetWrap(TextureWrap::Clamp);
    // The image is kept once in memory, its GPU copy once made; later changes (a text atlas taking new
    // words) send only their rectangles.
    cached->texture->SetReleasePixelsAfterUpload(true);
  }
  std::vector<uint8_t> rows(src.size());
  for (int y = 0; y < height; ++y) {
    std::copy_n(&src[static_cast<size_t>(y) * stride], stride, &rows[static_cast<size_t>(height - 1 - y) * stride]);
  }
  cached->texture->SetPixelData(std::move(rows));
  cached->version = image.Version();
  // A package image is read again from its file if its GPU copy is lost, so its pixels need not stay.
  image.ForgetPackagePixels();
  return cached->texture;
}

// Where the interface pass's eye stands in front of the interface, for the shaders that light by it.
constexpr float kEyeDistance = 100000.0f;

// The interface pass's own light for the 3D renderers in the tree: mostly from the viewer, a little from
// above and the right, over an ambient of its own, so a model shows its front lit and its lower half
// shaded, never black, whatever the world's light and ambient are (the world's light comes from above and
// in front of the run's camera, which leaves every face of a front view turned down in the ambient alone).
const Vector3 kInterfaceLight = glm::normalize(Vector3(0.25f, 0.45f, -0.86f));
constexpr Color kInterfaceAmbient{0.42f, 0.42f, 0.45f, 1.0f};

}  // namespace

namespace {

// The enabled renderers under the interface's root, in the order of Renderer::All(). The scene's other
// renderers (thousands: a run's pooled pieces wait enabled in their parking group) are not looked at
// again while neither that list nor any transform's parent changed since the last search.
const std::vector<Renderer*>& RenderersUnder(const Transform* root) {
  static struct {
    const Transform* root = nullptr;
    uint64_t listChanges = 0, parentChanges = 0;
    bool known = false;
    std::vector<Renderer*> found;
  } kept;
  const uint64_t list = RendererListChanges(), parents = ParentChanges();
  if (!kept.known || kept.root != root || kept.listChanges != list || kept.parentChanges != parents) {
    kept.found.clear();
    for (Renderer* r : Renderer::All()) {
      if (r->GetTransform()->IsChildOf(root)) kept.found.push_back(r);
    }
    kept.root = root;
    kept.listChanges = list;
    kept.parentChanges = parents;
    kept.known = true;
  }
  return kept.found;
}

}  // namespace

int UIRenderer::Draw(RenderDevice* device) {
  if (!device) return 0;
  UICamera* camera = UICamera::Main();
  if (!camera || !camera->IsActiveAndEnabled()) return 0;
  auto shader = WidgetShader();
  if (!shader) return 0;
  UISystem::Update();
  const auto& list = UISystem::DrawList();


  UIRect view = camera->ViewRect();
  CameraFrame frame;
  Vector2 centre = view.Center();
  // The pass looks along +z like the 3D cameras (the view flips z for GL), so the 3D renderers in the tree
  // show the side a world camera sees, nearest faces over farther ones; the eye stands far in front, so
  // the shaders' direction to the eye is the view's for every pixel, as for any orthographic view.
  frame.position = {centre.x, centre.y, -kEyeDistance};
  frame.view = glm::scale(Matrix4(1.0f), Vector3(1, 1, -1)) * glm::translate(Matrix4(1.0f), Vector3(-centre.x, -centre.y, 0));
  frame.projection = glm::ortho(-view.Width() * 0.5f, view.Width() * 0.5f, -view.Height() * 0.5f, view.Height() * 0.5f,
                                -200000.0f, 200000.0f);
  frame.clearColorBuffer = false;
  frame.clearDepth = true;
  frame.viewportPixels = {0, 0, static_cast<float>(device->Width()), static_cast<float>(device->Height())};
  frame.lightDirection = kInterfaceLight;
  frame.ambient = kInterfaceAmbient;
  frame.fog = false;
  device->BeginCamera(frame);

  State& s = Drawing();
  static const Matrix4 identity(1.0f);

  // 3D renderers placed in the UI tree (previews, effects) join the widget batches by render queue; at
  // an equal queue the renderer draws first, so a queue one above a widget's puts it over that widget and
  // under whatever the toolkit draws next.
  struct Item {
    int queue;
    int order;
    const UIDrawCall* call;
    Renderer* renderer;
    int material;
  };
  std::vector<Item> items;
  items.reserve(list.size());
  for (size_t i = 0; i < list.size(); ++i) items.push_back({list[i]->RenderQueue(), static_cast<int>(i), list[i], nullptr, 0});
  const Transform* rootTransform = camera->Root() ? camera->Root()->GetTransform() : nullptr;
  if (rootTransform) {
    int order = static_cast<int>(items.size());
    for (Renderer* r : RenderersUnder(rootTransform)) {
      if (!r->ShouldDraw()) continue;
      const auto& materials = r->GetSharedMaterials();
      for (int m = 0; m < static_cast<int>(materials.size()); ++m) {
        if (materials[m]) items.push_back({materials[m]->RenderQueue(), order++, nullptr, r, m});
      }
    }
  }
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    return (a.call != nullptr) < (b.call != nullptr);
  });

  int sent = 0;
  size_t slot = 0;
  for (const Item& item : items) {
    if (item.renderer) {
      auto mesh = item.renderer->DrawMesh();
      if (!mesh) continue;
      Matrix4 model = item.renderer->DrawMatrix();
      const MaterialProperties* overrides =
          item.renderer->HasPropertyBlock() ? &item.renderer->PropertyBlock().Properties() : nullptr;
      device->Draw(DrawBatch{mesh.get(), item.renderer->GetSharedMaterials()[item.material].get(), overrides, &model, 1});
      ++sent;
      continue;
    }
    const UIDrawCall* call = item.call;
    if (!call->Image() || call->Vertices().empty()) continue;
    size_t i = slot++;
    if (s.meshes.size() <= i) {
      s.meshes.push_back(std::make_shared<Mesh>("UI draw call"));
      s.materials.push_back(std::make_shared<Material>(shader, "UI draw call"));
      s.filledFrom.emplace_back();
    }
    Mesh& mesh = *s.meshes[i];
    const auto& vertices = call->Vertices();
    std::vector<UIVertex>& filledFrom = s.filledFrom[i];
    const bool same = filledFrom.size() == vertices.size() &&
                      std::memcmp(filledFrom.data(), vertices.data(), vertices.size() * sizeof(UIVertex)) == 0;
    if (!same) {
      filledFrom.assign(vertices.begin(), vertices.end());
      mesh.ClearVertices();
      for (const UIVertex& v : vertices) {
        mesh.positions.push_back(v.position);
        mesh.uvs.push_back({v.uv.x, 1.0f - v.uv.y});
        mesh.colors.push_back(v.color);
        mesh.normals.push_back({0, 0, -1});
      }
      for (uint32_t q = 0; q + 3 < vertices.size(); q += 4) {
        for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(q + k);
      }
      mesh.RecalculateBounds();
      mesh.MarkChanged();
    }
    Material& material = *s.materials[i];
    material.SetShader(call->IsClipped() ? shader : PlainWidgetShader());
    material.SetTexture("_MainTex", TextureOf(*call->Image()));
    if (call->IsClipped()) {
      const UIRect& r = call->ClipRect();
      material.SetVector("_ClipRect", {r.xMin, r.yMin, r.xMax, r.yMax});
      material.SetVector("_ClipSoftness", {call->ClipSoftness().x, call->ClipSoftness().y, 0, 0});
    } else {
      material.SetVector("_ClipRect", {-1e6f, -1e6f, 1e6f, 1e6f});
      material.SetVector("_ClipSoftness", {0, 0, 0, 0});
    }
    material.SetRenderQueue(call->RenderQueue());
    DrawBatch batch;
    batch.mesh = &mesh;
    batch.material = &material;
    batch.models = &identity;
    batch.count = 1;
    device->Draw(batch);
    ++sent;
  }
  device->EndCamera();
  return sent;
}

void UIRenderer::Reset() {
  State& s = Drawing();
  s.meshes.clear();
  s.materials.clear();
  s.filledFrom.clear();
  s.shader = nullptr;
  s.shaderTried = false;
  s.plainShader = nullptr;
  s.plainShaderTried = false;
}

}  // namespace engine

#include "engine/render/render_pipeline.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/debug_overlay.h"
#include "engine/render/image_effect.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_events.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_capture.h"
#include "engine/render/texture.h"
#include "engine/render/texture_loader.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

RenderDevice* g_device = nullptr;
RenderStats g_lastStats;

struct Frustum {
  Vector4 planes[6];  // inside when dot(plane.xyz, p) + plane.w >= 0
};

Frustum FrustumOf(const Matrix4& vp) {
  Frustum f;
  const glm::mat4 m = glm::transpose(vp);  // rows of vp as columns
  f.planes[0] = m[3] + m[0];
  f.planes[1] = m[3] - m[0];
  f.planes[2] = m[3] + m[1];
  f.planes[3] = m[3] - m[1];
  f.planes[4] = m[3] + m[2];
  f.planes[5] = m[3] - m[2];
  for (auto& p : f.planes) {
    const float len = glm::length(Vector3(p));
    if (len > 0) p /= len;
  }
  return f;
}

bool BoxInside(const Frustum& f, const Bounds& b) {
  for (const auto& p : f.planes) {
    const float r = b.extents.x * std::fabs(p.x) + b.extents.y * std::fabs(p.y) + b.extents.z * std::fabs(p.z);
    if (glm::dot(Vector3(p), b.center) + p.w < -r) return false;
  }
  return true;
}

constexpr int kTransparentFrom = 2500;

// Pixels per world unit at a distance in front of the camera, over `pixelHeight` pixels of viewport.
float PixelsPerUnit(const Camera& camera, float distance, float pixelHeight) {
  if (camera.orthographic) return pixelHeight / std::max(1e-4f, 2.0f * camera.orthographicSize);
  const float halfHeight = distance * std::tan(glm::radians(std::clamp(camera.fieldOfView, 0.01f, 179.0f)) * 0.5f);
  return pixelHeight / std::max(1e-6f, 2.0f * halfHeight);
}

// How many renderers ahead of the one culled its renderer, its object and its transform are fetched.
constexpr size_t kAheadRenderer = 24, kAheadObject = 16, kAheadTransform = 8;

// Asks for the first two cache lines of an object from memory (a renderer's table, flags, object and
// materials).
void FetchHead(const void* p) {
  __builtin_prefetch(p);
  __builtin_prefetch(static_cast<const char*>(p) + 64);
}

// Asks for the last two cache lines of an object, where the members culling reads lie (an object's
// layer, flags and transform; a transform's world matrix and its flag).
template <class T>
void FetchTail(const T* p) {
  const char* end = reinterpret_cast<const char*>(p) + sizeof(T);
  __builtin_prefetch(end - 1);
  __builtin_prefetch(end - 65);
}

std::vector<VisibleItem> CollectWith(const Camera& camera, const Frustum& frustum, RenderStats* stats, float pixelHeight) {
  std::vector<VisibleItem> items;
  const Vector3 eye = camera.GetTransform()->Position();
  const Vector3 forward = camera.GetTransform()->Forward();
  const std::vector<Renderer*>& all = Renderer::Drawn();
  const size_t count = all.size();
  for (size_t at = 0; at < count; ++at) {
    // The scene's renderers lie scattered in memory, and many of them are culled: each one's renderer, object and transform are asked
    // for from memory a few renderers ahead, so that the misses overlap instead of coming one by one.
    if (at + kAheadRenderer < count) FetchHead(all[at + kAheadRenderer]);
    if (at + kAheadObject < count) {
      if (const GameObject* ahead = all[at + kAheadObject]->GetGameObject()) FetchTail(ahead);
    }
    if (at + kAheadTransform < count) {
      if (const GameObject* ahead = all[at + kAheadTransform]->GetGameObject()) FetchTail(ahead->GetTransform());
    }
    Renderer* r = all[at];
    if (!r->ShouldDraw() || !camera.SeesLayer(r->GetGameObject()->Layer())) continue;
    if (stats) ++stats->renderersConsidered;
    const Bounds b = r->WorldBounds();
    if (!BoxInside(frustum, b)) {
      if (stats) ++stats->renderersCulled;
      continue;
    }
    const float distance = glm::dot(b.center - eye, forward);
    const auto drawMesh = r->DrawMesh();
    const Mesh* mesh = drawMesh.get();
    if (mesh && !mesh->CoarserVersions().empty() && (camera.orthographic || distance > camera.nearClipPlane)) {
      const float radius = std::max({b.extents.x, b.extents.y, b.extents.z});
      mesh = mesh->ForScreenRadius(radius * PixelsPerUnit(camera, distance, pixelHeight));
    }
    const auto& materials = r->GetSharedMaterials();
    for (int i = 0; i < static_cast<int>(materials.size()); ++i) {
      if (!materials[i]) continue;
      items.push_back(VisibleItem{r, i, materials[i]->RenderQueue(), distance, mesh});
    }
  }
  std::sort(items.begin(), items.end(), [](const VisibleItem& a, const VisibleItem& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.renderer->SortingOrder() != b.renderer->SortingOrder()) return a.renderer->SortingOrder() < b.renderer->SortingOrder();
    if (a.queue >= kTransparentFrom) {
      if (a.distance != b.distance) return a.distance > b.distance;
      return a.renderer->InstanceId() < b.renderer->InstanceId();
    }
    const Material* ma = a.renderer->GetSharedMaterials()[a.materialIndex].get();
    const Material* mb = b.renderer->GetSharedMaterials()[b.materialIndex].get();
    if (ma->Id() != mb->Id()) return ma->Id() < mb->Id();
    const uint64_t ia = a.mesh ? a.mesh->Id() : 0, ib = b.mesh ? b.mesh->Id() : 0;
    if (ia != ib) return ia < ib;
    // Renderers without overrides go first, so the ones that can share a draw stay together.
    const bool oa = a.renderer->HasPropertyBlock(), ob = b.renderer->HasPropertyBlock();
    if (oa != ob) return ob;
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.renderer->InstanceId() < b.renderer->InstanceId();
  });
  return items;
}

// Draws items[0, count) as batches. A depth pass draws the same batches again without counting the
// renderers as drawn.
void DrawItems(RenderDevice& device, const std::vector<VisibleItem>& items, size_t count, RenderStats& stats,
               bool depthPass = false) {
  static std::vector<Matrix4> models;
  size_t i = 0;
  while (i < count) {
    const VisibleItem& first = items[i];
    Renderer* r = first.renderer;
    const Mesh* mesh = first.mesh;
    const Material* material = r->GetSharedMaterials()[first.materialIndex].get();
    const MaterialProperties* overrides = r->HasPropertyBlock() ? &r->PropertyBlock().Properties() : nullptr;
    models.clear();
    models.push_back(r->DrawMatrix());
    if (!depthPass) r->SetVisibleForFrame(true);
    size_t j = i + 1;
    for (; j < count; ++j) {
      Renderer* o = items[j].renderer;
      if (items[j].queue != first.queue) break;
      if (o->GetSharedMaterials()[items[j].materialIndex].get() != material) break;
      if (items[j].mesh != mesh) break;
      const MaterialProperties* oo = o->HasPropertyBlock() ? &o->PropertyBlock().Properties() : nullptr;
      if ((oo == nullptr) != (overrides == nullptr)) break;
      if (oo && !oo->SameValues(*overrides)) break;
      models.push_back(o->DrawMatrix());
      if (!depthPass) o->SetVisibleForFrame(true);
    }
    if (mesh && !mesh->indices.empty()) {
      device.Draw(DrawBatch{mesh, material, overrides, models.data(), static_cast<int>(models.size())});
      ++stats.batches;
    }
    if (!depthPass) stats.renderersDrawn += static_cast<int>(j - i);
    i = j;
  }
}

}  // namespace

RenderDevice* ActiveRenderDevice() { return g_device; }
void SetActiveRenderDevice(RenderDevice* device) { g_device = device; }

bool RenderPipeline::InFrustum(const Camera& camera, const Bounds& bounds) {
  return BoxInside(FrustumOf(camera.ViewProjectionMatrix()), bounds);
}

std::vector<VisibleItem> RenderPipeline::Collect(const Camera& camera, RenderStats* stats, float pixelHeight) {
  return CollectWith(camera, FrustumOf(camera.ViewProjectionMatrix()), stats,
                     pixelHeight > 0 ? pixelHeight : camera.PixelHeight());
}

const RenderStats& RenderPipeline::LastStats() { return g_lastStats; }

RenderStats RenderPipeline::RenderFrame(RenderDevice* device, bool finish) {
  RenderStats stats;
  if (device) device->BeginFrame();
  RenderEvents::RunPending();
  TextureLoader::Update();
  // Copy: preparing a renderer may not enable or disable others, but be safe against it. The copy's
  // storage is kept from frame to frame (thousands of renderers).
  static std::vector<Renderer*> renderers;
  // A parked renderer is neither prepared nor looked at (it stays not visible).
  renderers.assign(Renderer::Drawn().begin(), Renderer::Drawn().end());
  for (Renderer* r : renderers) {
    r->SetVisibleForFrame(false);
    r->PrepareDraw();
  }
  for (Camera* camera : Camera::AllCameras()) {
    ++stats.cameras;
    // Sizes on screen in the pixels the camera draws (the logical screen's without a device).
    float pixelHeight = 0.0f;
    if (device) {
      RenderTexture* target = camera->TargetTexture();
      pixelHeight = camera->viewport.w * static_cast<float>(target ? target->Height() : device->Height());
    }
    auto items = Collect(*camera, &stats, pixelHeight);
    std::vector<ImageEffect*> effects;
    for (ImageEffect* e : camera->GetComponents<ImageEffect>()) {
      if (e->IsActiveAndEnabled()) effects.push_back(e);
    }
    if (!device) {
      for (const auto& item : items) item.renderer->SetVisibleForFrame(true);
      stats.renderersDrawn += static_cast<int>(items.size());
      continue;
    }
    const bool runEffects = !effects.empty() && device->SupportsImageEffects();
    std::shared_ptr<RenderTexture> offscreen;
    CameraFrame frame;
    frame.view = camera->ViewMatrix();
    frame.projection = camera->ProjectionMatrix();
    frame.position = camera->GetTransform()->Position();
    frame.clearColor = camera->backgroundColor;
    frame.clearColorBuffer = camera->clearFlags == CameraClearFlags::SolidColor;
    frame.clearDepth = camera->clearFlags != CameraClearFlags::Nothing;
    frame.nearClip = std::max(1e-4f, camera->nearClipPlane);
    frame.farClip = std::max(frame.nearClip + 1e-3f, camera->farClipPlane);
    frame.orthographic = camera->orthographic;
    frame.ambient = RenderSettings::AmbientLight();
    frame.target = camera->TargetTexture();
    const float tw = frame.target ? frame.target->Width() : device->Width();
    const float th = frame.target ? frame.target->Height() : device->Height();
    frame.viewportPixels = Vector4(camera->viewport.x * tw, camera->viewport.y * th, camera->viewport.z * tw,
                                   camera->viewport.w * th);
    if (camera->depthTexture) {
      // The opaque items lead the sorted list; the transparent ones write no depth of their own.
      const size_t opaque = static_cast<size_t>(
          std::partition_point(items.begin(), items.end(), [](const VisibleItem& v) { return v.queue < kTransparentFrom; }) -
          items.begin());
      device->BeginDepthPass(frame);
      DrawItems(*device, items, opaque, stats, true);
      device->EndDepthPass();
      ++stats.depthPasses;
    } else {
      device->DropDepthTexture();
    }
    if (runEffects) {
      offscreen = RenderTexture::GetTemporary(static_cast<int>(tw), static_cast<int>(th), true);
      frame.target = offscreen.get();
      // The effects read the whole image, so the first clear covers all of it.
      frame.clearColorBuffer = true;
    }
    device->BeginCamera(frame);
    DrawItems(*device, items, items.size(), stats);
    device->EndCamera();
    if (runEffects) {
      std::shared_ptr<RenderTexture> source = offscreen;
      for (size_t k = 0; k < effects.size(); ++k) {
        const bool last = k + 1 == effects.size();
        std::shared_ptr<RenderTexture> dest =
            last ? nullptr : RenderTexture::GetTemporary(static_cast<int>(tw), static_cast<int>(th), false);
        effects[k]->OnRenderImage(source.get(), last ? camera->TargetTexture() : dest.get());
        ++stats.imageEffects;
        RenderTexture::ReleaseTemporary(source);
        source = dest;
      }
    }
  }
  if (finish) FinishFrame(device);
  g_lastStats = stats;
  return stats;
}

void RenderPipeline::FinishFrame(RenderDevice* device) {
  if (device) device->DrawOverlayText(DebugOverlay::Lines());
  ScreenCapture::ServePending(device);
}

}  // namespace engine

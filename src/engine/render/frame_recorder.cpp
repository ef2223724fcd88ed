#include "engine/render/frame_recorder.h"

#include <cstring>

#include "engine/render/material.h"
#include "engine/render/material_properties.h"
#include "engine/render/mesh.h"
#include "engine/render/render_settings.h"
#include "engine/render/screen_capture.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {

namespace {

constexpr uint64_t kPrime = 0x100000001b3ULL;
constexpr uint64_t kSeed = 0xcbf29ce484222325ULL;
// Changed mesh data fingerprinted in one frame at most; a frame with more is simply drawn.
constexpr size_t kMeshBytesPerFrame = 4u << 20;

// A 64-bit fingerprint, eight bytes at a time.
uint64_t MixBytes(uint64_t h, const void* bytes, size_t size) {
  const auto* p = static_cast<const unsigned char*>(bytes);
  while (size >= 8) {
    uint64_t word;
    std::memcpy(&word, p, 8);
    h = (h ^ word) * kPrime;
    h ^= h >> 29;
    p += 8;
    size -= 8;
  }
  uint64_t tail = 0;
  std::memcpy(&tail, p, size);
  h = (h ^ tail ^ (static_cast<uint64_t>(size) << 56)) * kPrime;
  return h ^ (h >> 31);
}

template <class T>
uint64_t MixVector(uint64_t h, const std::vector<T>& values) {
  const uint64_t n = values.size();
  h = MixBytes(h, &n, sizeof n);
  return values.empty() ? h : MixBytes(h, values.data(), values.size() * sizeof(T));
}

}  // namespace

void FrameRecorder::BeginFrame() {
  m_commands.clear();
  m_models.clear();
  m_textures.clear();
  m_meshPrints.swap(m_lastMeshPrints);
  m_meshPrints.clear();
  m_print = kSeed;
  m_moving = false;
  m_hashedBytes = 0;
  // A capture reads this frame's own picture, so it is drawn as it comes.
  m_live = ScreenCapture::HasPending();
  m_device.BeginFrame();
}

void FrameRecorder::Mix(const void* bytes, size_t size) { m_print = MixBytes(m_print, bytes, size); }

void FrameRecorder::MixFrame(const CameraFrame& f) {
  MixValue(f.view);
  MixValue(f.projection);
  MixValue(f.position);
  MixValue(f.clearColor);
  MixValue(f.viewportPixels);
  MixValue(f.nearClip);
  MixValue(f.farClip);
  MixValue(f.lightDirection);
  MixValue(f.ambient);
  const uint8_t flags = (f.clearColorBuffer ? 1 : 0) | (f.clearDepth ? 2 : 0) | (f.orthographic ? 4 : 0);
  MixValue(flags);
}

void FrameRecorder::MixProperties(const MaterialProperties& properties) {
  MixValue(static_cast<uint64_t>(properties.Items().size()));
  for (const MaterialProperty& p : properties.Items()) {
    Mix(p.name.data(), p.name.size());
    MixValue(static_cast<int>(p.kind));
    MixValue(p.value);
    MixValue(p.scaleOffset);
    const Texture* texture = p.texture.get();
    MixValue(texture);
    if (texture) {
      MixValue(texture->Version());
      m_textures.push_back(p.texture);
    }
  }
}

bool FrameRecorder::MixMesh(const Mesh& mesh) {
  MeshPrint print;
  auto last = m_lastMeshPrints.find(mesh.Id());
  if (last != m_lastMeshPrints.end() && last->second.version == mesh.Version()) {
    print = last->second;
  } else if (auto seen = m_meshPrints.find(mesh.Id()); seen != m_meshPrints.end() && seen->second.version == mesh.Version()) {
    print = seen->second;
  } else {
    const size_t bytes = mesh.positions.size() * sizeof(Vector3) + mesh.normals.size() * sizeof(Vector3) +
                         mesh.uvs.size() * sizeof(Vector2) + mesh.colors.size() * sizeof(Color) +
                         mesh.indices.size() * sizeof(uint32_t);
    m_hashedBytes += bytes;
    if (m_hashedBytes > kMeshBytesPerFrame) return false;
    uint64_t h = kSeed;
    h = MixVector(h, mesh.positions);
    h = MixVector(h, mesh.normals);
    h = MixVector(h, mesh.uvs);
    h = MixVector(h, mesh.colors);
    h = MixVector(h, mesh.indices);
    print = MeshPrint{mesh.Version(), h};
  }
  m_meshPrints[mesh.Id()] = print;
  MixValue(print.print);
  return true;
}

bool FrameRecorder::ReadsTime(const Shader& shader) {
  auto it = m_shaderReadsTime.find(shader.Id());
  if (it == m_shaderReadsTime.end()) {
    const bool reads = shader.VertexSource().find("tr_Time") != std::string::npos ||
                       shader.FragmentSource().find("tr_Time") != std::string::npos;
    it = m_shaderReadsTime.emplace(shader.Id(), reads).first;
  }
  return it->second;
}

void FrameRecorder::BeginCamera(const CameraFrame& frame) {
  // A camera drawing into a texture feeds later passes the fingerprint does not follow.
  if (frame.target) GoLive();
  if (m_live) {
    m_device.BeginCamera(frame);
    return;
  }
  MixValue(Kind::BeginCamera);
  MixFrame(frame);
  Command c{Kind::BeginCamera};
  c.frame = frame;
  m_commands.push_back(std::move(c));
}

void FrameRecorder::Draw(const DrawBatch& batch) {
  if (m_live) {
    m_device.Draw(batch);
    return;
  }
  MixValue(Kind::Draw);
  if (batch.mesh && !MixMesh(*batch.mesh)) {
    GoLive();
    m_device.Draw(batch);
    return;
  }
  if (const Material* material = batch.material) {
    const Shader* shader = material->GetShader().get();
    MixValue(shader ? shader->Id() : uint64_t{0});
    if (shader && ReadsTime(*shader)) m_moving = true;
    for (const std::string& keyword : material->Keywords()) Mix(keyword.data(), keyword.size() + 1);
    MixProperties(material->Properties());
  } else {
    MixValue(uint64_t{0});
  }
  MixValue(batch.overrides != nullptr);
  if (batch.overrides) MixProperties(*batch.overrides);
  MixValue(batch.count);
  Command c{Kind::Draw};
  c.batch = batch;
  c.firstModel = m_models.size();
  if (batch.models && batch.count > 0) {
    Mix(batch.models, sizeof(Matrix4) * static_cast<size_t>(batch.count));
    m_models.insert(m_models.end(), batch.models, batch.models + batch.count);
  }
  m_commands.push_back(std::move(c));
}

void FrameRecorder::EndCamera() {
  if (m_live) {
    m_device.EndCamera();
    return;
  }
  MixValue(Kind::EndCamera);
  m_commands.push_back(Command{Kind::EndCamera});
}

void FrameRecorder::BeginDepthPass(const CameraFrame& frame) {
  GoLive();
  m_device.BeginDepthPass(frame);
}

void FrameRecorder::EndDepthPass() {
  GoLive();
  m_device.EndDepthPass();
}

void FrameRecorder::DropDepthTexture() {
  if (m_live) {
    m_device.DropDepthTexture();
    return;
  }
  MixValue(Kind::DropDepthTexture);
  m_commands.push_back(Command{Kind::DropDepthTexture});
}

void FrameRecorder::Blit(Texture* source, RenderTexture* destination, const Material* material) {
  GoLive();
  m_device.Blit(source, destination, material);
}

bool FrameRecorder::ReadScreen(Texture& into) {
  GoLive();
  return m_device.ReadScreen(into);
}

void FrameRecorder::DrawOverlayText(const std::vector<std::string>& lines) {
  if (m_live) {
    m_device.DrawOverlayText(lines);
    return;
  }
  MixValue(Kind::Overlay);
  for (const std::string& line : lines) Mix(line.data(), line.size() + 1);
  Command c{Kind::Overlay};
  c.lines = lines;
  m_commands.push_back(std::move(c));
}

void FrameRecorder::GoLive() {
  if (m_live) return;
  Replay();
  m_live = true;
}

void FrameRecorder::Replay() {
  for (Command& c : m_commands) {
    switch (c.kind) {
      case Kind::BeginCamera: m_device.BeginCamera(c.frame); break;
      case Kind::Draw:
        c.batch.models = c.batch.count > 0 && c.batch.models ? m_models.data() + c.firstModel : c.batch.models;
        m_device.Draw(c.batch);
        break;
      case Kind::EndCamera: m_device.EndCamera(); break;
      case Kind::DropDepthTexture: m_device.DropDepthTexture(); break;
      case Kind::Overlay: m_device.DrawOverlayText(c.lines); break;
    }
  }
  m_commands.clear();
  m_models.clear();
}

bool FrameRecorder::EndFrame() {
  if (m_live) {
    m_onScreen = false;
    m_shownTextures.clear();
    return true;
  }
  // What every shader reads besides its material: the fog, the ambient light and the size drawn to.
  MixValue(RenderSettings::Fog());
  MixValue(RenderSettings::FogColor());
  MixValue(RenderSettings::FogStartDistance());
  MixValue(RenderSettings::FogEndDistance());
  MixValue(RenderSettings::AmbientLight());
  MixValue(m_device.Width());
  MixValue(m_device.Height());
  if (m_onScreen && !m_moving && m_print == m_shownPrint) {
    m_commands.clear();
    m_models.clear();
    m_textures.clear();
    return false;
  }
  Replay();
  m_onScreen = !m_moving;
  m_shownPrint = m_print;
  m_shownTextures.swap(m_textures);
  m_textures.clear();
  return true;
}

}  // namespace engine

#pragma once
// Keeps a still picture on screen without drawing it again. The window backend draws each frame into a
// FrameRecorder, which stands between the frame's drawing and the real device: it records the frame's
// cameras and batches together with a fingerprint of everything they would draw (the cameras, the model
// matrices, the mesh data, the materials' shaders, keywords and values, the textures and their versions,
// the fog and ambient light, the debug overlay, the device size). At the end of the frame, a frame whose
// fingerprint equals the one on screen is not sent at all, so a still menu costs the game's update and no
// drawing; any other frame is replayed into the device in the order it was recorded.
//
// What the fingerprint cannot vouch for is drawn at once and never kept: a camera drawing into a texture,
// a depth pass, a full-screen pass, a screen capture, and a shader that reads the time (tr_Time) makes its
// frame one that is always drawn. Meshes are fingerprinted by their data, whose fingerprint is kept per
// mesh while its version stays; a frame with more changed mesh data than a few megabytes is drawn without
// being fingerprinted.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/render_device.h"

namespace engine {

class MaterialProperties;

class FrameRecorder final : public RenderDevice {
 public:
  explicit FrameRecorder(RenderDevice& device) : m_device(device) {}

  // The frame drawn next is sent whatever it shows (the window was exposed, resized or changed).
  void Invalidate() { m_onScreen = false; }

  // Ends the frame: replays it into the device unless it shows what is on screen already. Answers
  // whether the device drew this frame (the backend presents it then, and keeps showing the last one
  // otherwise).
  bool EndFrame();

  // RenderDevice
  void BeginFrame() override;
  int Width() const override { return m_device.Width(); }
  int Height() const override { return m_device.Height(); }
  void BeginCamera(const CameraFrame& frame) override;
  void Draw(const DrawBatch& batch) override;
  void EndCamera() override;
  void BeginDepthPass(const CameraFrame& frame) override;
  void EndDepthPass() override;
  void DropDepthTexture() override;
  void Blit(Texture* source, RenderTexture* destination, const Material* material) override;
  bool ReadScreen(Texture& into) override;
  bool SupportsImageEffects() const override { return m_device.SupportsImageEffects(); }
  bool Prepare(Shader& shader) override { return m_device.Prepare(shader); }
  void DrawOverlayText(const std::vector<std::string>& lines) override;

 private:
  enum class Kind { BeginCamera, Draw, EndCamera, DropDepthTexture, Overlay };
  struct Command {
    Kind kind;
    CameraFrame frame;  // BeginCamera
    DrawBatch batch;    // Draw; its models are m_models[firstModel, firstModel + count)
    size_t firstModel = 0;
    std::vector<std::string> lines;  // Overlay
  };
  struct MeshPrint {
    uint64_t version = 0;
    uint64_t print = 0;
  };

  // From here on the frame goes straight to the device (what was recorded first), and is not kept.
  void GoLive();
  void Replay();
  void Mix(const void* bytes, size_t size);
  template <class T>
  void MixValue(const T& value) {
    Mix(&value, sizeof value);
  }
  void MixFrame(const CameraFrame& frame);
  void MixProperties(const MaterialProperties& properties);
  // False when the mesh data could not be fingerprinted within the frame's budget.
  bool MixMesh(const Mesh& mesh);
  bool ReadsTime(const Shader& shader);

  RenderDevice& m_device;
  std::vector<Command> m_commands;
  std::vector<Matrix4> m_models;
  uint64_t m_print = 0;
  bool m_live = false;      // this frame goes straight to the device
  bool m_moving = false;    // this frame cannot be kept (it reads the time)
  size_t m_hashedBytes = 0;  // changed mesh data fingerprinted this frame
  bool m_onScreen = false;  // the device shows the frame of m_shownPrint
  uint64_t m_shownPrint = 0;
  // What the fingerprints rest on stays alive, so a new texture cannot take an old one's address.
  std::vector<std::shared_ptr<Texture>> m_textures, m_shownTextures;
  std::unordered_map<uint64_t, MeshPrint> m_meshPrints, m_lastMeshPrints;  // by mesh id
  std::unordered_map<uint64_t, bool> m_shaderReadsTime;                    // by shader id
};

}  // namespace engine

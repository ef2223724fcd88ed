#pragma once
// The OpenGL 3.3 core drawing device (through libepoxy). A frame draws into the frame image, an offscreen
// image of the logical screen's shape whose size is the window's fitted area times the render scale;
// Present scales it into the window with black bars where the shapes differ, so resizing the window or
// going full screen never changes what the game sees. When no scaling is needed (the frame is the
// window's size), a frame whose first drawing covers the whole picture (a camera clearing all of it, or
// the last full-screen pass of an image-effect chain) draws straight into the window instead and saves
// that copy; frames with a capture pending keep to the frame image, which the capture reads. A frame
// asked to keep its picture (KeepPicture) draws into the frame image too, which then holds it for the
// next frame to redraw in part (ClipTo); where the window system can show rectangles of the back buffer
// (X with GLX_MESA_copy_sub_buffer) and no vertical sync is waited for, the kept picture is the window's
// back buffer itself, never swapped, and a frame drawn in part shows only its rectangles.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/frame_recorder.h"
#include "engine/render/render_device.h"

namespace engine {

class Shader;

namespace sdl {

class GlDevice final : public RenderDevice, public KeptPicture {
 public:
  GlDevice();
  ~GlDevice() override;
  GlDevice(const GlDevice&) = delete;
  GlDevice& operator=(const GlDevice&) = delete;

  // The window drawable's size, as the window system has it: a frame is drawn straight into the window,
  // or kept there and shown by rectangles, only while the window is the frame's size.
  void SetWindowSize(int width, int height);
  // Sets the frame image's size (made again when it changes).
  void SetFrameSize(int width, int height);
  // Draws the frame image into the window's drawable of that size, fitted into `fit` (x, y, w, h).
  void Present(int drawableWidth, int drawableHeight, const Vector4& fit);

  int Width() const override { return m_width; }
  int Height() const override { return m_height; }
  void BeginFrame() override;
  void BeginCamera(const CameraFrame& frame) override;
  void Draw(const DrawBatch& batch) override;
  void EndCamera() override;
  void BeginDepthPass(const CameraFrame& frame) override;
  void EndDepthPass() override;
  void DropDepthTexture() override;
  void Blit(Texture* source, RenderTexture* destination, const Material* material) override;
  bool ReadScreen(Texture& into) override;
  bool SupportsImageEffects() const override { return true; }
  bool Prepare(Shader& shader) override;
  void DrawOverlayText(const std::vector<std::string>& lines) override;
  // Whether this frame's picture went straight into the window's framebuffer rather than the frame image
  // (until Present): the window is the frame's size, the frame's first drawing covered all of it and no
  // capture was pending then.
  bool DrawsInWindow() const;

  // KeptPicture
  bool KeepPicture(bool keep) override;
  void ClipTo(const Vector4* rect) override;
  bool SavePart(int slot, const Vector4& rect) override;
  void RestorePart(int slot, const Vector4& from, const Vector4& rect) override;
  // Whether the last Present showed the frame by copying its redrawn rectangles into the window, keeping
  // the back buffer: the window is then not to be swapped.
  bool PresentedInPlace() const;
  // The picture the last presented frame kept (bottom row first), where it is kept; false when none is.
  bool ReadKeptPicture(Texture& into);

  // Draw calls and triangles sent since the last call (the benchmark reads them), and the texture
  // uploads: whole textures, changed rectangles, and the pixel bytes both sent.
  struct Counters {
    int drawCalls = 0;
    int64_t triangles = 0;
    int textureUploads = 0;
    int textureRegionUploads = 0;
    int64_t textureBytes = 0;
    int plainQuads = 0;    // widget quads drawn with their one texel colour instead of sampling
    int quadsLeftOut = 0;  // blended widget quads transparent at every vertex, not drawn
    int quadsOutsideClip = 0;  // widget quads left out of a clipped redraw, all their pixels outside it
    int plainTexelDraws = 0;   // draws whose _MainTex is one texel, drawn with its colour instead of sampling
  };
  Counters TakeCounters();
  // Widget quads (shaders marked @tinted) drawn without sampling where their texels are one colour, and
  // left out where they are transparent, and other draws whose _MainTex is a single texel drawn with its
  // colour: the same pixels with less work. On by default; tests compare.
  void SetQuadShortcuts(bool on);

  struct Impl;

 private:
  std::unique_ptr<Impl> m_impl;
  int m_width = 1;
  int m_height = 1;
};

}  // namespace sdl
}  // namespace engine

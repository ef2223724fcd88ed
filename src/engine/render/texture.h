#pragma once
// Textures: RGBA pixels kept in memory, uploaded to the GPU by the window backend when they change.
//
// A texture is made from a PNG (or another stb_image format) in the package, created empty and written in
// place, or filled from a file: at once (LoadImage, TextureLoader::FillNow) or over later frames by handle
// (TextureLoader::FillOverFrames, engine/render/texture_loader.h). Textures are shared by shared_ptr; the GPU copy follows `Version()`.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/types.h"
#include "engine/render/region_log.h"

namespace engine {

enum class TextureWrap { Repeat, Clamp };
enum class TextureFilter { Point, Bilinear };

class Texture {
 public:
  // An empty RGBA texture, every pixel transparent black. Sizes below 1 become 1.
  Texture(int width, int height, std::string name = "Texture");
  virtual ~Texture();

  // Decodes an image file's bytes (PNG, JPEG, TGA, BMP, GIF); null (logged) when they are not an image.
  static std::shared_ptr<Texture> FromEncoded(std::string_view bytes, std::string name);
  // The texture at a package path (without extension), decoded once and cached by path; null (logged)
  // when missing. Its pixels are not kept: they are decoded from the package again when they are read,
  // written or sent to the GPU (and dropped once the GPU holds them); a write makes the texture its own,
  // kept in memory from then on.
  static std::shared_ptr<Texture> Load(std::string_view path);
  // A 1x1 texture of one colour, shared ("white", "black", "grey", "bump" name the shader defaults).
  static std::shared_ptr<Texture> Builtin(std::string_view name);

  const std::string& Name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  int Width() const { return m_width; }
  int Height() const { return m_height; }

  // Replaces the pixels from decoded image bytes; false (logged, pixels kept) when they are not an image.
  bool LoadImage(std::string_view encodedBytes);
  // Pixels, bottom row first, 4 bytes each (r, g, b, a).
  const std::vector<uint8_t>& Pixels() const {
    RestorePixels();
    return m_pixels;
  }
  // Resizes (dropping the pixels) or writes pixels in place; out-of-range writes are ignored.
  void Resize(int width, int height);
  void SetPixel(int x, int y, const Color& color);
  Color GetPixel(int x, int y) const;
  // Copies (or takes) raw RGBA bytes in; a length other than width x height x 4 is refused (logged).
  bool SetPixelData(const std::vector<uint8_t>& rgba);
  bool SetPixelData(std::vector<uint8_t>&& rgba);

  // A texture whose pixels only feed its GPU copy (a widget image's upload copy) may let the window backend
  // drop them once they are uploaded, so a picture is not kept twice in memory: its owner sends the pixels
  // whole again before any later change, or when the GPU copy is gone (GpuData::Current). Off by default.
  void SetReleasePixelsAfterUpload(bool release) { m_releaseAfterUpload = release; }
  bool ReleasesPixelsAfterUpload() const { return m_releaseAfterUpload; }
  // Drops the pixels in memory (the size stays); reads answer transparent black and writes are ignored
  // until SetPixelData, Resize or LoadImage gives it pixels again, except rectangle writes (WriteRegion)
  // into a texture that releases its pixels after upload: those are held until its GPU copy has them.
  void ReleasePixels();
  // True also for a package texture whose pixels were dropped: reading them decodes them again.
  bool HasPixels() const { return !m_pixels.empty() || !m_packagePath.empty(); }
  // Marks the pixels changed so the GPU copy is updated before the next draw.
  void Apply() { ++m_version; }
  uint64_t Version() const { return m_version; }

  // A rectangle of pixels, x and y from the bottom-left as the pixels lie.
  struct Region {
    int x = 0, y = 0, width = 0, height = 0;
  };
  // Copies rows of RGBA pixels (bottom row first, `stride` bytes apart) into a rectangle and marks only
  // that rectangle changed, so the GPU copy updates just it (a text atlas taking one new word). The part
  // outside the texture is left out.
  void WriteRegion(const Region& region, const uint8_t* rgba, size_t stride);
  // The rectangles written since the GPU copy of `version` was made, when every change since then was
  // such a write; false when the whole texture must be sent again.
  bool RegionsSince(uint64_t version, std::vector<Region>& out) const;

  // Rectangles written since the pixels were released after upload (a text atlas kept once, on the GPU,
  // taking new words): each with its rows, packed, bottom row first. `PendingSince` is the version the
  // GPU copy must be at for these writes to bring it up to date; DropPendingWrites says they were sent.
  struct PendingWrite {
    Region region;
    std::vector<uint8_t> rows;
  };
  const std::vector<PendingWrite>& PendingWrites() const { return m_pending; }
  uint64_t PendingSince() const { return m_pendingSince; }
  void DropPendingWrites();

  TextureWrap Wrap() const { return m_wrap; }
  void SetWrap(TextureWrap wrap) { m_wrap = wrap; ++m_version; }
  TextureFilter Filter() const { return m_filter; }
  void SetFilter(TextureFilter filter) { m_filter = filter; ++m_version; }

  // How many textures live and the bytes of their pixels kept in memory: what a test holds a screen's
  // texture store to.
  struct StoreStats {
    int count = 0;
    size_t bytes = 0;
  };
  static StoreStats Live();

  // A number that names this texture to native code (the render-event hook hands it on); never 0.
  uint64_t NativeHandle() const { return m_handle; }
  static Texture* FromNativeHandle(uint64_t handle);

  // The backend's GPU object, kept here so the texture and its GPU copy go away together.
  struct GpuData {
    virtual ~GpuData() = default;
    // False when the copy was lost (its GL context is gone) and must be made again from the pixels.
    virtual bool Current() const { return true; }
  };
  std::unique_ptr<GpuData>& Gpu() { return m_gpu; }
  // Whether a GPU copy of the latest pixels is there.
  bool GpuCopyCurrent() const { return m_gpu && m_gpu->Current(); }

  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

 protected:
  std::string m_name;
  int m_width = 1;
  int m_height = 1;
  mutable std::vector<uint8_t> m_pixels;
  uint64_t m_version = 1;
  TextureWrap m_wrap = TextureWrap::Repeat;
  TextureFilter m_filter = TextureFilter::Bilinear;
  uint64_t m_handle = 0;
  std::unique_ptr<GpuData> m_gpu;
  bool m_releaseAfterUpload = false;

 private:
  // A package texture whose pixels were dropped decodes them again from its file.
  void RestorePixels() const {
    if (m_pixels.empty() && !m_packagePath.empty()) RestoreFromPackage();
  }
  void RestoreFromPackage() const;
  // Pixels about to be changed: from now on the texture keeps its own (no longer the package's).
  void MakeOwnPixels();
  // Pixels about to be replaced whole: the same, without reading the file again.
  void ForgetPackage();

  std::string m_packagePath;  // set while the pixels are the package file's, dropped after upload
  RegionLog<Region, 32> m_regionChanges;  // the latest writes
  std::vector<PendingWrite> m_pending;
  uint64_t m_pendingSince = 0;
};

// An image the GPU draws into: a camera's target or a full-screen pass's source and destination. Its
// pixels live on the GPU: materials and texture widgets show it from there, and the drawn frame is read
// back into a Texture by a capture (engine/render/screen_capture.h).
class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height, bool withDepth = true, std::string name = "RenderTexture");
  bool HasDepth() const { return m_depth; }

  // Temporary images for image-effect chains, reused by size.
  static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, bool withDepth = false);
  static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);

 private:
  bool m_depth;
};

}  // namespace engine

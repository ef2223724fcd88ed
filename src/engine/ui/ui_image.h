#pragma once
// The pixels the widget toolkit draws from: sprite atlases, textures of texture widgets and the shared
// text atlas. RGBA, 4 bytes a pixel, top row first (the order image files and rasterised text come in);
// the window backend uploads an image again whenever its version changes.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/types.h"
#include "engine/render/region_log.h"

namespace engine {

class Texture;

class UIImage {
 public:
  // A transparent image; sizes below 1 become 1.
  UIImage(int width, int height, std::string name = "UIImage");

  // Decodes PNG, JPEG, TGA, BMP or GIF bytes; null (logged) when they are not an image.
  static std::shared_ptr<UIImage> FromEncoded(std::string_view bytes, std::string name);
  // The image at a package path (a texture resource, without extension), decoded once and cached; null
  // (logged) when missing. Its pixels may be dropped once the GPU holds them (ForgetPackagePixels): they
  // are decoded from the package again when they are read; a write makes the image its own, kept in
  // memory from then on.
  static std::shared_ptr<UIImage> Load(std::string_view path);
  // A copy of a render texture's pixels (downloaded pictures, captures), for texture widgets.
  static std::shared_ptr<UIImage> FromTexture(const Texture& texture);
  // A 1x1 opaque white image, shared.
  static std::shared_ptr<UIImage> White();

  UIImage(const UIImage&) = delete;
  UIImage& operator=(const UIImage&) = delete;
  ~UIImage();

  // How many images live and the bytes of their pixels: what a test holds a screen's pictures to.
  struct StoreStats {
    int count = 0;
    size_t bytes = 0;
  };
  static StoreStats Live();

  const std::string& Name() const { return m_name; }
  int Width() const { return m_width; }
  int Height() const { return m_height; }
  const std::vector<uint8_t>& Pixels() const {
    RestorePixels();
    return m_pixels;
  }
  // The pixels to write: the image keeps its own copy from then on.
  std::vector<uint8_t>& MutablePixels() {
    MakeOwnPixels();
    return m_pixels;
  }
  // Drops the pixels of a package image that was not written to (they are read again from the package
  // when needed): its GPU copy is then the only one kept. Other images keep theirs.
  void ForgetPackagePixels();
  // Drops the pixels (all transparent) and takes the new size.
  void Resize(int width, int height);
  void SetPixel(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
  // The pixel at (x, y) from the top-left; transparent black outside the image.
  Color GetPixel(int x, int y) const;
  // Marks the pixels changed.
  void Touch() { ++m_version; }
  uint64_t Version() const { return m_version; }

  // A rectangle of pixels from the top-left.
  struct Region {
    int x = 0, y = 0, width = 0, height = 0;
  };
  // Marks only a rectangle changed (written through MutablePixels), so the GPU copy updates just it.
  void Touch(const Region& region);
  // The rectangles changed since `version` when each change since then was such a rectangle, at most a
  // few of them (more are merged into their bounding box); false when the whole image must be sent.
  bool ChangesSince(uint64_t version, std::vector<Region>& out) const;

  // The window backend's GPU copy, kept here so the image and its copy go away together.
  struct GpuData {
    virtual ~GpuData() = default;
  };
  std::unique_ptr<GpuData>& Gpu() { return m_gpu; }

 private:
  void RestorePixels() const {
    if (m_pixels.empty() && !m_packagePath.empty()) RestoreFromPackage();
  }
  void RestoreFromPackage() const;
  void MakeOwnPixels() {
    RestorePixels();
    m_packagePath.clear();
  }

  std::string m_name;
  int m_width;
  int m_height;
  mutable std::vector<uint8_t> m_pixels;
  mutable std::string m_packagePath;  // set while the pixels are the package file's
  uint64_t m_version = 1;
  RegionLog<Region, 64> m_regionChanges;  // the latest rectangles
  std::unique_ptr<GpuData> m_gpu;
};

}  // namespace engine

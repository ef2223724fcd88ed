/*
 * Holds pictures as four bytes per pixel, red, green, blue, alpha, with the top row first, made
 * from encoded bytes, a package path, a texture or nothing. Images loaded by path can drop their
 * pixels and decode them again from the package when needed. Changes are tracked by m_version:
 * Touch records a rectangle for each step, and ChangesSince hands back those rectangles so that a
 * reader can refresh only the parts that changed.
 */
#include "engine/ui/ui_image.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <unordered_set>

#include "engine/log.h"
#include "engine/render/picture_bounds.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"

// The decoder is compiled privately into this file so it never clashes with another user of stb_image.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wshadow"
#endif
#include <stb/stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace engine {

namespace {

// Kept for the whole process (never destroyed), so images held by other statics can still leave it at exit.
std::unordered_set<const UIImage*>& LiveImages() {
  static auto* images = new std::unordered_set<const UIImage*>;
  return *images;
}

}  // namespace

// Sizes below 1 become 1, so the buffer is never empty at creation. It is sized from the clamped
// members, which therefore have to be declared before m_pixels in the class.
UIImage::UIImage(int width, int height, std::string name)
    : m_name(std::move(name)), m_width(std::max(1, width)), m_height(std::max(1, height)),
      m_pixels(static_cast<size_t>(m_width) * m_height * 4, 0) {
  LiveImages().insert(this);
}

UIImage::~UIImage() { LiveImages().erase(this); }

UIImage::StoreStats UIImage::Live() {
  StoreStats stats;
  for (const UIImage* image : LiveImages()) {
    ++stats.count;
    // Counts capacity, the memory really held, rather than the bytes in use.
    stats.bytes += image->m_pixels.capacity();
  }
  return stats;
}

std::shared_ptr<UIImage> UIImage::FromEncoded(std::string_view bytes, std::string name) {
  int w = 0, h = 0, channels = 0;
  // The decoder takes its length as an int, so a larger size could not be passed on.
  if (bytes.size() > static_cast<size_t>(INT32_MAX)) {
    LogError(fmt::format("UIKT: ERROR: \"{0}\" is not decoded: its file is larger than 2 GB", name));
    return nullptr;
  }
  // Reads only the header, so a picture with refused dimensions is turned away before the decoder
  // allocates its pixels. If the header cannot be read, the full decode below fails and reports
  // the reason.
  if (stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &w, &h,
                            &channels)) {
    if (const std::string why = PictureSizeRefusal(w, h); !why.empty()) {
      LogError(fmt::format("UIKT: ERROR: \"{0}\" is not decoded: {1}", name, why));
      return nullptr;
    }
  }
  // The last argument asks for four channels whatever the file holds, which the copy below relies
  // on.
  stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                                        &w, &h, &channels, 4);
  if (!data) {
    LogError(fmt::format("UIKT: ERROR: \"{0}\" is not an image ({1})", name, stbi_failure_reason()));
    return nullptr;
  }
  auto image = std::make_shared<UIImage>(w, h, std::move(name));
  std::copy(data, data + static_cast<size_t>(w) * h * 4, image->m_pixels.begin());
  stbi_image_free(data);
  return image;
}

std::shared_ptr<UIImage> UIImage::Load(std::string_view path) {
  // Weak pointers let an image die with its last holder; while it lives, every load of that path
  // shares it. An expired entry is overwritten by the next successful load, and failures are not
  // stored, so they are tried again.
  static std::map<std::string, std::weak_ptr<UIImage>, std::less<>> cache;
  auto it = cache.find(path);
  if (it != cache.end()) {
    if (auto live = it->second.lock()) return live;
  }
  auto asset = Resources::Instance().Load<TextureAsset>(path);
  if (!asset) return nullptr;
  auto image = FromEncoded(asset->Bytes(), std::string(path));
  if (!image) return nullptr;
  cache[std::string(path)] = image;
  // The file is at hand whenever the pixels are needed again, so a drawn image keeps only its GPU copy.
  image->m_packagePath = std::string(path);
  return image;
}

void UIImage::ForgetPackagePixels() {
  // Without a package path the pixels could not be read back, so they are kept.
  if (m_packagePath.empty()) return;
  // Swapping with an empty vector gives the memory back, whereas clear() would keep the capacity.
  std::vector<uint8_t>().swap(m_pixels);
}

void UIImage::RestoreFromPackage() const {
  auto asset = Resources::Instance().Load<TextureAsset>(m_packagePath);
  int w = 0, h = 0, channels = 0;
  stbi_uc* data = asset ? stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(asset->Bytes().data()),
                                                static_cast<int>(asset->Bytes().size()), &w, &h, &channels, 4)
                        : nullptr;
  // The size must still match, because the pixel index is computed from m_width and m_height,
  // which stay as they are.
  if (data && w == m_width && h == m_height) {
    m_pixels.assign(data, data + static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
    return;
  }
  if (data) stbi_image_free(data);
  // The file changed or went away since: the image stays as it is drawn, transparent in memory.
  LogError(fmt::format("UIKT: ERROR: the pixels of \"{0}\" cannot be read again from the package", m_packagePath));
  m_pixels.assign(static_cast<size_t>(m_width) * m_height * 4, 0);
  // With the path gone, ForgetPackagePixels no longer discards this buffer.
  m_packagePath.clear();
}

std::shared_ptr<UIImage> UIImage::FromTexture(const Texture& texture) {
  auto image = std::make_shared<UIImage>(texture.Width(), texture.Height(), texture.Name());
  const auto& src = texture.Pixels();  // bottom row first
  const size_t stride = static_cast<size_t>(image->m_width) * 4;
  // A texture with too few bytes gives a transparent image of the right size.
  if (src.size() < stride * image->m_height) return image;
  for (int y = 0; y < image->m_height; ++y) {
    // Flips the rows: with a height of 3, row 0 is copied from source row 2.
    std::copy_n(&src[static_cast<size_t>(image->m_height - 1 - y) * stride], stride, &image->m_pixels[y * stride]);
  }
  return image;
}

std::shared_ptr<UIImage> UIImage::White() {
  // One image is shared by all callers, so writing to it would change it for each of them.
  static std::shared_ptr<UIImage> white = [] {
    auto image = std::make_shared<UIImage>(1, 1, "White");
    image->SetPixel(0, 0, 255, 255, 255, 255);
    return image;
  }();
  return white;
}

void UIImage::Resize(int width, int height) {
  // The new content no longer matches the file, so the path is cleared to stop the pixels being
  // dropped and reloaded from it.
  m_packagePath.clear();
  m_width = std::max(1, width);
  m_height = std::max(1, height);
  m_pixels.assign(static_cast<size_t>(m_width) * m_height * 4, 0);
  ++m_version;
}

void UIImage::SetPixel(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
  MakeOwnPixels();
  // In an image 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
  uint8_t* p = &m_pixels[(static_cast<size_t>(y) * m_width + x) * 4];
  p[0] = r;
  p[1] = g;
  p[2] = b;
  p[3] = a;
}

void UIImage::Touch(const Region& region) {
  // Clips to the image: x -2 with width 5 becomes x 0 with width 3. A rectangle wholly outside
  // leaves the version unchanged.
  const int x0 = std::max(region.x, 0), y0 = std::max(region.y, 0);
  const int x1 = std::min(region.x + region.width, m_width), y1 = std::min(region.y + region.height, m_height);
  if (x0 >= x1 || y0 >= y1) return;
  m_regionChanges.Add(++m_version, {x0, y0, x1 - x0, y1 - y0});
}

bool UIImage::ChangesSince(uint64_t version, std::vector<Region>& out) const {
  // Every version after `version` must be a recorded rectangle; a plain Touch or a resize leaves a gap.
  if (!m_regionChanges.Since(version, m_version, out)) return false;
  constexpr size_t kMostRegions = 8;
  if (out.size() > kMostRegions) {
    Region box = out.front();
    for (const Region& r : out) {
      // The far edges are taken before box.x and box.y move, since they depend on the old origin.
      // Merging (0, 0, 4, 4) with (10, 2, 5, 5) gives (0, 0, 15, 7).
      const int x1 = std::max(box.x + box.width, r.x + r.width), y1 = std::max(box.y + box.height, r.y + r.height);
      box.x = std::min(box.x, r.x);
      box.y = std::min(box.y, r.y);
      box.width = x1 - box.x;
      box.height = y1 - box.y;
    }
    out.assign(1, box);
  }
  return true;
}

Color UIImage::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) return {0, 0, 0, 0};
  // Dropped pixels have to be back in memory before the buffer is indexed.
  RestorePixels();
  const uint8_t* p = &m_pixels[(static_cast<size_t>(y) * m_width + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

}  // namespace engine

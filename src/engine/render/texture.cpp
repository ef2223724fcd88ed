/*
 * Keeps each texture's RGBA bytes and a version number that rises when they are replaced, so that
 * a GPU copy made at an older version can be told apart. Whole replacements raise the version
 * alone, while rectangle writes also record where they landed. Pixels may be dropped from memory:
 * a texture loaded from the package decodes them again on demand, and one that releases after
 * upload queues later rectangles instead. A registry of raw pointers, entered on construction and
 * left on destruction, serves lookups by handle and the memory totals.
 */
#include "engine/render/texture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <unordered_map>

#include <stb/stb_image.h>

#include "engine/log.h"
#include "engine/render/picture_bounds.h"
#include "engine/resources/resources.h"

namespace engine {

namespace {

// Holds plain pointers that keep nothing alive; the constructor and destructor keep it in step
// with the textures that exist.
std::unordered_map<uint64_t, Texture*>& Handles() {
  static std::unordered_map<uint64_t, Texture*> handles;
  return handles;
}

// Counts up from 1 and does not reuse a number, so the handle of a destroyed texture finds nothing
// rather than a newer texture.
uint64_t NextHandle() {
  static uint64_t next = 1;
  return next++;
}

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Decodes into RGBA with the bottom row first, as GL and the pixel accessors read it.
bool DecodeImage(std::string_view bytes, int& w, int& h, std::vector<uint8_t>& out, std::string& refusal) {
  if (bytes.empty()) return false;
  // stb_image takes the length as an int, so a longer buffer could not be described to it.
  if (bytes.size() > static_cast<size_t>(INT32_MAX)) {
    refusal = "its file is larger than 2 GB";
    return false;
  }
  int channels = 0;
  // Reads the size from the header alone, so a picture refused for its size costs no pixel memory.
  // When the header can't be read, the full decode below is left to fail.
  if (stbi_info_from_memory(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()), &w,
                            &h, &channels)) {
    refusal = PictureSizeRefusal(w, h);
    if (!refusal.empty()) return false;
  }
  // stb_image gives the top row first by default; this per-thread setting turns the rows over. The
  // final 4 in the load call asks for four channels whatever the file has, which the copy's w * h
  // * 4 relies on.
  stbi_set_flip_vertically_on_load_thread(1);
  unsigned char* data = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                              static_cast<int>(bytes.size()), &w, &h, &channels, 4);
  if (!data) return false;
  out.assign(data, data + static_cast<size_t>(w) * h * 4);
  stbi_image_free(data);
  return true;
}

}  // namespace

// The buffer is sized from the members, already raised to at least 1, and not from the arguments.
// This depends on the width and height being declared before the pixels in the class.
Texture::Texture(int width, int height, std::string name)
    : m_name(std::move(name)), m_width(std::max(1, width)), m_height(std::max(1, height)),
      m_pixels(static_cast<size_t>(m_width) * m_height * 4, 0), m_handle(NextHandle()) {
  Handles()[m_handle] = this;
}

Texture::~Texture() { Handles().erase(m_handle); }

// Sums capacity and not size, because that is the memory really held. A texture with released
// pixels still counts as one, adding only the rows waiting in its pending writes.
Texture::StoreStats Texture::Live() {
  StoreStats stats;
  for (const auto& [handle, texture] : Handles()) {
    ++stats.count;
    stats.bytes += texture->m_pixels.capacity();
    for (const auto& write : texture->m_pending) stats.bytes += write.rows.capacity();
  }
  return stats;
}

Texture* Texture::FromNativeHandle(uint64_t handle) {
  auto it = Handles().find(handle);
  return it == Handles().end() ? nullptr : it->second;
}

// An empty refusal means the decoder itself failed, so its own reason is logged instead.
std::shared_ptr<Texture> Texture::FromEncoded(std::string_view bytes, std::string name) {
  int w = 0, h = 0;
  std::vector<uint8_t> pixels;
  std::string refusal;
  if (!DecodeImage(bytes, w, h, pixels, refusal)) {
    if (!refusal.empty()) {
      LogError(fmt::format("RNDR: ERROR: \"{0}\" is not decoded: {1}", name, refusal));
    } else {
      LogError(fmt::format("RNDR: ERROR: \"{0}\" is not an image that can be read ({1})", name, stbi_failure_reason()));
    }
    return nullptr;
  }
  auto texture = std::make_shared<Texture>(w, h, std::move(name));
  texture->m_pixels = std::move(pixels);
  return texture;
}

// The cache holds weak pointers: a path is shared while someone owns its texture and decoded anew
// after the last owner lets go. Failures are not cached, so a later call tries again.
std::shared_ptr<Texture> Texture::Load(std::string_view path) {
  static std::map<std::string, std::weak_ptr<Texture>, std::less<>> cache;
  if (auto it = cache.find(path); it != cache.end()) {
    if (auto alive = it->second.lock()) return alive;
  }
  auto asset = Resources::Instance().Load<TextureAsset>(path);
  if (!asset) return nullptr;
  auto texture = FromEncoded(asset->Bytes(), std::string(path));
  if (!texture) return nullptr;
  cache[std::string(path)] = texture;
  // The file is at hand whenever the pixels are needed: many textures are loaded and never drawn (every
  // world's backgrounds), and a drawn one keeps only its GPU copy.
  texture->m_packagePath = std::string(path);
  // The decode above was needed to learn the size; the pixels can go now, as the path is enough to
  // bring them back.
  texture->m_releaseAfterUpload = true;
  texture->ReleasePixels();
  return texture;
}

// Const because plain reads trigger it. The version stays put, since the pixels are meant to be
// those already drawn. A file whose size has changed is refused, as the buffer must match the
// width and height held here.
void Texture::RestoreFromPackage() const {
  auto* self = const_cast<Texture*>(this);
  int w = 0, h = 0;
  std::vector<uint8_t> pixels;
  std::string refusal;
  auto asset = Resources::Instance().Load<TextureAsset>(m_packagePath);
  if (asset && DecodeImage(asset->Bytes(), w, h, pixels, refusal) && w == m_width && h == m_height) {
    m_pixels = std::move(pixels);
    return;
  }
  // The file changed or went away since: the texture stays as it is drawn, transparent in memory.
  LogError(fmt::format("RNDR: ERROR: the pixels of \"{0}\" cannot be read again from the package", m_packagePath));
  m_pixels.assign(static_cast<size_t>(m_width) * m_height * 4, 0);
  // Without a path the next read does not try the file and log again, and with the flag off the
  // transparent pixels stay in memory.
  self->m_packagePath.clear();
  self->m_releaseAfterUpload = false;
}

// The order matters: restoring needs the path that forgetting clears.
void Texture::MakeOwnPixels() {
  RestorePixels();
  ForgetPackage();
}

// The early return leaves alone a release flag that the owner of a non-package texture has set.
void Texture::ForgetPackage() {
  if (m_packagePath.empty()) return;
  m_packagePath.clear();
  m_releaseAfterUpload = false;
}

// A name not listed gives white and is cached under that name. The map owns its textures for the
// life of the program, and a write to one shows for everybody who shares it.
std::shared_ptr<Texture> Texture::Builtin(std::string_view name) {
  static std::map<std::string, std::shared_ptr<Texture>, std::less<>> builtins;
  if (auto it = builtins.find(name); it != builtins.end()) return it->second;
  Color c(1, 1, 1, 1);
  if (name == "black") c = Color(0, 0, 0, 1);
  else if (name == "grey" || name == "gray") c = Color(0.5f, 0.5f, 0.5f, 1);
  else if (name == "bump") c = Color(0.5f, 0.5f, 1, 1);
  else if (name == "clear") c = Color(0, 0, 0, 0);
  auto texture = std::make_shared<Texture>(1, 1, std::string(name));
  texture->SetPixel(0, 0, c);
  builtins.emplace(std::string(name), texture);
  return texture;
}

// Decodes into locals, so a failure leaves the size, pixels and version as they were. On success
// the texture takes the picture's size, and queued rectangles are discarded because they belonged
// to the old content.
bool Texture::LoadImage(std::string_view encodedBytes) {
  int w = 0, h = 0;
  std::vector<uint8_t> pixels;
  std::string refusal;
  if (!DecodeImage(encodedBytes, w, h, pixels, refusal)) {
    if (!refusal.empty()) {
      LogError(fmt::format("RNDR: ERROR: the picture given to the texture \"{0}\" is not decoded: {1}", m_name, refusal));
    } else {
      LogError(fmt::format("RNDR: ERROR: the bytes given to the texture \"{0}\" are not an image", m_name));
    }
    return false;
  }
  ForgetPackage();
  m_width = w;
  m_height = h;
  m_pixels = std::move(pixels);
  m_pending.clear();
  Apply();
  return true;
}

void Texture::Resize(int width, int height) {
  ForgetPackage();
  m_width = std::max(1, width);
  m_height = std::max(1, height);
  m_pixels.assign(static_cast<size_t>(m_width) * m_height * 4, 0);
  m_pending.clear();
  Apply();
}

// Does not raise the version: call Apply after a batch of writes. In a texture 4 pixels wide, (1,
// 2) starts at byte (2 * 4 + 1) * 4 = 36.
void Texture::SetPixel(int x, int y, const Color& color) {
  MakeOwnPixels();
  if (x < 0 || y < 0 || x >= m_width || y >= m_height || m_pixels.empty()) return;
  uint8_t* p = &m_pixels[(static_cast<size_t>(y) * m_width + x) * 4];
  p[0] = ToByte(color.r);
  p[1] = ToByte(color.g);
  p[2] = ToByte(color.b);
  p[3] = ToByte(color.a);
}

// Coordinates outside are moved to the nearest edge, so x = -3 reads column 0, whereas SetPixel
// ignores them.
Color Texture::GetPixel(int x, int y) const {
  RestorePixels();
  if (m_pixels.empty()) return Color(0, 0, 0, 0);
  x = std::clamp(x, 0, m_width - 1);
  y = std::clamp(y, 0, m_height - 1);
  const uint8_t* p = &m_pixels[(static_cast<size_t>(y) * m_width + x) * 4];
  return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f);
}

// The temporary copy selects the overload below, which does the length check and takes the buffer
// over.
bool Texture::SetPixelData(const std::vector<uint8_t>& rgba) { return SetPixelData(std::vector<uint8_t>(rgba)); }

bool Texture::SetPixelData(std::vector<uint8_t>&& rgba) {
  const size_t size = static_cast<size_t>(m_width) * m_height * 4;
  if (rgba.size() != size) {
    LogError(fmt::format("RNDR: ERROR: {0} bytes given to the texture \"{1}\" of {2}x{3}, which takes {4}", rgba.size(), m_name,
                         m_width, m_height, size));
    return false;
  }
  ForgetPackage();
  m_pixels = std::move(rgba);
  m_pending.clear();
  Apply();
  return true;
}

// Swapping with an empty vector gives the memory back; clear() would keep the capacity.
void Texture::ReleasePixels() {
  std::vector<uint8_t>().swap(m_pixels);
  DropPendingWrites();
}

// Later queued writes build on the version current at this moment, so it is recorded as their
// base.
void Texture::DropPendingWrites() {
  std::vector<PendingWrite>().swap(m_pending);
  m_pendingSince = m_version;
}

// Clips the rectangle, then offsets the source by what was cut. With x = -2 and width 5 on a wide
// enough texture, columns 0 to 2 are written and each source row is read from 2 * 4 = 8 bytes in.
void Texture::WriteRegion(const Region& region, const uint8_t* rgba, size_t stride) {
  const int x0 = std::max(region.x, 0), y0 = std::max(region.y, 0);
  const int x1 = std::min(region.x + region.width, m_width), y1 = std::min(region.y + region.height, m_height);
  if (x0 >= x1 || y0 >= y1 || !rgba) return;
  const size_t rowBytes = static_cast<size_t>(x1 - x0) * 4;
  // A package texture gets its pixels back here, so the area around the rectangle survives, and it
  // takes the in-memory path below.
  MakeOwnPixels();
  if (m_pixels.empty()) {
    // Kept on the GPU only: the rectangle waits for the backend's next upload.
    if (!m_releaseAfterUpload) return;
    PendingWrite write{{x0, y0, x1 - x0, y1 - y0}, std::vector<uint8_t>(rowBytes * static_cast<size_t>(y1 - y0))};
    for (int y = y0; y < y1; ++y) {
      const uint8_t* src = rgba + static_cast<size_t>(y - region.y) * stride + static_cast<size_t>(x0 - region.x) * 4;
      std::copy_n(src, rowBytes, &write.rows[static_cast<size_t>(y - y0) * rowBytes]);
    }
    m_pending.push_back(std::move(write));
    // The rectangle is recorded under the version it creates; raising the version without
    // recording it would make RegionsSince ask for the whole texture.
    m_regionChanges.Add(++m_version, {x0, y0, x1 - x0, y1 - y0});
    return;
  }
  for (int y = y0; y < y1; ++y) {
    const uint8_t* src = rgba + static_cast<size_t>(y - region.y) * stride + static_cast<size_t>(x0 - region.x) * 4;
    std::copy_n(src, rowBytes, &m_pixels[(static_cast<size_t>(y) * m_width + x0) * 4]);
  }
  m_regionChanges.Add(++m_version, {x0, y0, x1 - x0, y1 - y0});
}

bool Texture::RegionsSince(uint64_t version, std::vector<Region>& out) const {
  // Every version after `version` must be one recorded write; any other change (Apply, a new wrap, a
  // resize) leaves a version without a rectangle.
  return m_regionChanges.Since(version, m_version, out);
}

// Its pixels live on the GPU only: no copy of them is kept in memory.
RenderTexture::RenderTexture(int width, int height, bool withDepth, std::string name)
    : Texture(width, height, std::move(name)), m_depth(withDepth) {
  // The base constructor has filled a full-size buffer, which is freed here.
  ReleasePixels();
}

namespace {
// Owns its images and does not shrink: it grows to the largest number of each size and depth kind
// in use at once.
std::vector<std::pair<std::shared_ptr<RenderTexture>, bool>>& TemporaryPool() {
  static std::vector<std::pair<std::shared_ptr<RenderTexture>, bool>> pool;  // texture, in use
  return pool;
}
}  // namespace

// A reused image is handed out without being reset here, so don't count on blank content.
std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, bool withDepth) {
  for (auto& [texture, inUse] : TemporaryPool()) {
    if (!inUse && texture->Width() == width && texture->Height() == height && texture->HasDepth() == withDepth) {
      inUse = true;
      return texture;
    }
  }
  auto texture = std::make_shared<RenderTexture>(width, height, withDepth, "Temporary");
  TemporaryPool().emplace_back(texture, true);
  return texture;
}

// Matches by pointer, so an image from outside the pool is ignored. After release the next
// GetTemporary may hand it to someone else.
void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
  for (auto& [t, inUse] : TemporaryPool()) {
    if (t == texture) inUse = false;
  }
}

}  // namespace engine

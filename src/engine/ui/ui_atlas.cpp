#include "engine/ui/ui_atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/resources/resources.h"
#include "engine/ui/ui_types.h"

namespace engine {

namespace {

std::map<std::string, std::shared_ptr<UIAtlas>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<UIAtlas>, std::less<>> cache;
  return cache;
}

// Signed distance from a point to a rounded rectangle centred at the origin (negative inside).
float RoundedBoxDistance(float px, float py, float halfW, float halfH, float radius) {
  float qx = std::fabs(px) - (halfW - radius);
  float qy = std::fabs(py) - (halfH - radius);
  float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Paints a shape into a rectangle of the image: alpha(distance) gives each pixel's coverage. The shape
// lies one pixel inside the rectangle, so the rectangle's outermost rows and columns stay transparent:
// a sprite's quad edge then always samples transparent texels, and a filtered, enlarged shape fades out
// evenly on every side (a shape that touched its rectangle, or the image's edge, showed a hard, flat
// edge there - the top of a large circle looked cut off).
template <class Alpha>
void Paint(UIImage& image, int x0, int y0, int w, int h, float radius, Alpha alpha) {
  constexpr int kRim = 1;
  const float innerW = static_cast<float>(w - 2 * kRim), innerH = static_cast<float>(h - 2 * kRim);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      float a = 0.0f;
      if (x >= kRim && y >= kRim && x < w - kRim && y < h - kRim) {
        float px = x - kRim + 0.5f - innerW * 0.5f, py = y - kRim + 0.5f - innerH * 0.5f;
        float d = RoundedBoxDistance(px, py, innerW * 0.5f, innerH * 0.5f, std::min(radius, std::min(innerW, innerH) * 0.5f));
        a = std::clamp(alpha(d), 0.0f, 1.0f);
      }
      image.SetPixel(x0 + x, y0 + y, 255, 255, 255, static_cast<uint8_t>(std::lround(a * 255.0f)));
    }
  }
}

std::shared_ptr<UIAtlas> MakeBuiltin() {
  auto image = std::make_shared<UIImage>(256, 192, "Builtin");
  auto atlas = std::make_shared<UIAtlas>("Builtin", image);
  // Shapes keep a transparent gap of a few pixels between them and from the image's edges, so filtering
  // never bleeds one into another.
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) image->SetPixel(x, y, 255, 255, 255, 255);
  }
  atlas->AddSprite({"white", 2, 2, 4, 4, 0, 0, 0, 0});  // opaque to past its edges: square, hard sides
  Paint(*image, 12, 4, 64, 64, 22.0f, [](float d) { return 0.5f - d; });
  atlas->AddSprite({"round", 12, 4, 64, 64, 26, 26, 26, 26});
  Paint(*image, 80, 4, 64, 64, 32.0f, [](float d) { return 0.5f - d; });
  atlas->AddSprite({"circle", 80, 4, 64, 64, 0, 0, 0, 0});
  Paint(*image, 148, 4, 96, 96, 40.0f, [](float d) {
    float t = std::clamp((-d) / 24.0f, 0.0f, 1.0f);  // fades in over 24 pixels inside the edge
    return t * t * (3.0f - 2.0f * t);
  });
  atlas->AddSprite({"shadow", 148, 4, 96, 96, 44, 44, 44, 44});
  Paint(*image, 12, 74, 64, 64, 22.0f, [](float d) { return std::min(0.5f - d, d + 4.5f); });
  atlas->AddSprite({"frame", 12, 74, 64, 64, 26, 26, 26, 26});
  image->Touch();
  return atlas;
}

bool ReadInts(const nlohmann::json& array, int* out, int count) {
  if (!array.is_array() || static_cast<int>(array.size()) != count) return false;
  for (int i = 0; i < count; ++i) {
    if (!array[i].is_number()) return false;
    out[i] = array[i].get<int>();
  }
  return true;
}

}  // namespace

UIAtlas::UIAtlas(std::string name, std::shared_ptr<UIImage> image) : m_name(std::move(name)), m_image(std::move(image)) {
  if (!m_image) m_image = UIImage::White();
}

std::shared_ptr<UIAtlas> UIAtlas::Builtin() {
  auto& cache = Cache();
  auto it = cache.find("Builtin");
  if (it != cache.end()) return it->second;
  auto atlas = MakeBuiltin();
  cache["Builtin"] = atlas;
  return atlas;
}

std::shared_ptr<UIAtlas> UIAtlas::Load(std::string_view path) {
  if (path.empty() || path == "Builtin") return Builtin();
  auto& cache = Cache();
  auto it = cache.find(path);
  if (it != cache.end()) return it->second;
  auto data = Resources::Instance().Load<DataAsset>(path);
  if (!data) return nullptr;
  const auto& doc = data->Data();
  if (!doc.is_object() || !doc.contains("texture") || !doc["texture"].is_string() || !doc.contains("sprites") ||
      !doc["sprites"].is_object()) {
    LogError(fmt::format("UIKT: ERROR: the atlas \"{0}\" needs a \"texture\" path and a \"sprites\" object", path));
    return nullptr;
  }
  auto image = UIImage::Load(doc["texture"].get<std::string>());
  if (!image) return nullptr;
  auto atlas = std::make_shared<UIAtlas>(std::string(path), image);
  for (const auto& [name, entry] : doc["sprites"].items()) {
    int rect[4] = {0, 0, 0, 0}, border[4] = {0, 0, 0, 0};
    if (!entry.is_object() || !ReadInts(entry.value("rect", nlohmann::json()), rect, 4) ||
        (entry.contains("border") && !ReadInts(entry["border"], border, 4))) {
      LogWarning(fmt::format(
          "UIKT: the sprite \"{0}\" of the atlas \"{1}\" needs \"rect\": [x, y, w, h] and an optional \"border\": [l, "
          "b, r, t]; left out",
          name, path));
      continue;
    }
    atlas->AddSprite({name, rect[0], rect[1], rect[2], rect[3], border[0], border[1], border[2], border[3]});
  }
  cache[std::string(path)] = atlas;
  return atlas;
}

void UIAtlas::ClearCache() { Cache().clear(); }

const UISpriteData* UIAtlas::GetSprite(std::string_view name) const {
  auto it = m_sprites.find(name);
  return it == m_sprites.end() ? nullptr : &it->second;
}

void UIAtlas::AddSprite(UISpriteData sprite) {
  std::string key = sprite.name;
  m_sprites[key] = std::move(sprite);
  UIChanges::Note();  // a sprite that named a missing one draws from now on
}

}  // namespace engine

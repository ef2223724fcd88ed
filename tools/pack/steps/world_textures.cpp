// Draws the world textures into the package: one set of eight pictures per colour theme (the flat ball,
// the safe, fragile, breaking, moving and auto-moving tiles, the dangers and the backdrop), the packaged
// fragile and backdrop fallbacks, and a show picture and a thumbnail per world. Every picture is drawn
// from the theme catalogue and a few patterns, so a theme's textures always match its colours.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "pack_step.h"
#include "render/look/color_set.h"
#include "render/look/world_texture_names.h"
#include "track/level_designer.h"

#include <stb/stb_image_write.h>

namespace {

using Value = SmartColor::Value;

struct Picture {
  int width, height;
  std::vector<uint8_t> rgba;
  Picture(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w * h * 4), 0) {}
  void Set(int x, int y, const Value& c) {
    uint8_t* p = &rgba[static_cast<size_t>((y * width + x) * 4)];
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(std::lround(std::clamp(c[i], 0.0f, 1.0f) * 255.0f));
  }
};

Value Mix(const Value& a, const Value& b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
Value Opaque(Value c) {
  c.a = 1.0f;
  return c;
}
float Luma(const Value& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }
// A light, readable tile colour from a theme colour.
Value Pale(const Value& c, float toWhite) { return Opaque(Mix(c, Value(1, 1, 1, 1), toWhite)); }
float Hash(int x, int y, int seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(seed) * 2147483647u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

constexpr int kSize = 64;

// The bevelled tile face every tile kind starts from: a border darker than the face.
float Bevel(int x, int y) {
  const int edge = std::min(std::min(x, y), std::min(kSize - 1 - x, kSize - 1 - y));
  return edge < 3 ? 0.7f : (edge < 5 ? 0.85f : 1.0f);
}

Picture SafeTile(const ColorSet& t) {
  Picture p(kSize, kSize);
  const Value face = Pale(t.GuiMidAlt->Get(), 0.55f);
  const Value line = Pale(t.Primary->Get(), 0.2f);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      Value c = face * Bevel(x, y);
      // A faint inner square tells the safe face at a glance.
      const int edge = std::min(std::min(x, y), std::min(kSize - 1 - x, kSize - 1 - y));
      if (edge == 12 || edge == 13) c = Mix(c, line, 0.5f);
      c.a = 1.0f;
      p.Set(x, y, c);
    }
  return p;
}

Picture CrackedTile(const ColorSet& t, bool breaking) {
  Picture p(kSize, kSize);
  const Value face = breaking ? Value(1.0f, 0.55f, 0.2f, 1) : Pale(Mix(t.Secondary->Get(), Value(1, 0.8f, 0.35f, 1), 0.6f), 0.3f);
  const Value crack = breaking ? Value(0.5f, 0.05f, 0.0f, 1) : Value(0.25f, 0.15f, 0.1f, 1);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // Three crack lines radiating from near the centre.
      const float dx = x - 30.0f, dy = y - 34.0f;
      const float a = std::atan2(dy, dx);
      const float r = std::sqrt(dx * dx + dy * dy);
      bool cracked = false;
      for (float ray : {0.4f, 2.3f, -1.9f}) {
        const float wobble = 0.12f * std::sin(r * 0.5f);
        if (std::fabs(std::remainder(a - ray - wobble, 6.2831853f)) * r < 1.2f) cracked = true;
      }
      Value c = cracked ? crack : face * Bevel(x, y);
      c.a = cracked ? 1.0f : (breaking ? 1.0f : 0.82f);
      p.Set(x, y, c);
    }
  return p;
}

Picture MoverTile(const ColorSet& t, bool automatic) {
  Picture p(kSize, kSize);
  const Value face = Pale(Mix(t.EnergyLow->Get(), Value(0.2f, 0.6f, 1, 1), 0.6f), 0.25f);
  const Value arrow = Value(1, 1, 1, 1);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      Value c = face * Bevel(x, y);
      // Chevrons pointing sideways: one for a mover, two for an auto-mover.
      const int cx = x - (automatic ? 18 : 28);
      const int dy = std::abs(y - 32);
      for (int k = 0; k < (automatic ? 2 : 1); ++k) {
        const int d = cx - k * 20 - (16 - dy);
        if (dy < 16 && d >= 0 && d < 6) c = arrow;
      }
      c.a = 1.0f;
      p.Set(x, y, c);
    }
  return p;
}

// The dangers' texture is light, so the danger's own material gives its colour; the same texture also
// shows on lasers, portals, particles and the trail, each in its own material colour.
Picture DangerTile(const ColorSet& t) {
  Picture p(kSize, kSize);
  const Value light = Pale(Mix(Value(1, 1, 1, 1), t.EnemySpec->Get(), 0.25f), 0.5f);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // Soft diagonal bands mark a danger's faces.
      Value c = ((x + y) / 10) % 2 == 0 ? light : light * 0.82f;
      c = c * Bevel(x, y);
      c.a = 1.0f;
      p.Set(x, y, c);
    }
  return p;
}

Picture BallPicture(const ColorSet& t) {
  Picture p(kSize, kSize);
  const Value diffuse = Opaque(t.BallDiff->Get());
  const Value spec = Opaque(t.BallSpec->Get());
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float dx = (x - 31.5f) / 30.0f, dy = (y - 31.5f) / 30.0f;
      const float r2 = dx * dx + dy * dy;
      if (r2 > 1.0f) {
        p.Set(x, y, Value(0, 0, 0, 0));
        continue;
      }
      const float z = std::sqrt(1.0f - r2);
      const float light = std::max(0.0f, -0.4f * dx - 0.5f * dy + 0.75f * z);
      const float highlight = std::pow(std::max(0.0f, light), 24.0f);
      Value c = diffuse * (0.35f + 0.75f * light) + spec * highlight;
      c.a = 1.0f;
      p.Set(x, y, c);
    }
  return p;
}

Picture Backdrop(const ColorSet& t, int seed) {
  Picture p(kSize, kSize * 2);
  const Value top = Opaque(t.Camera->Get());
  const Value bottom = Opaque(Mix(t.ForegroundFog->Get(), t.Camera->Get(), 0.35f));
  const bool night = Luma(top) < 0.35f;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const float v = static_cast<float>(y) / (p.height - 1);
      Value c = Mix(top, bottom, v * v);
      // Night skies get stars, day skies soft bands of cloud.
      if (night && Hash(x, y, seed) > 0.985f) c = Mix(c, Value(1, 1, 1, 1), 0.8f);
      if (!night) c = Mix(c, Value(1, 1, 1, 1), 0.08f * std::max(0.0f, std::sin(y * 0.3f + x * 0.05f + seed)));
      c.a = 1.0f;
      p.Set(x, y, c);
    }
  return p;
}

// A world card: the world's backdrop with its safe tiles running up the middle; the thumbnail is the same,
// smaller and greyed for a world whose content is not on the device yet.
Picture WorldCard(const ColorSet& t, int world, bool thumbnail) {
  const int w = thumbnail ? 48 : 128, h = thumbnail ? 48 : 128;
  Picture sky = Backdrop(t, world);
  Picture tile = SafeTile(t);
  Picture p(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint8_t* s = &sky.rgba[static_cast<size_t>(((y * sky.height / h) * sky.width + x * sky.width / w) * 4)];
      Value c(s[0] / 255.0f, s[1] / 255.0f, s[2] / 255.0f, 1);
      // A track narrowing toward the horizon.
      const float v = static_cast<float>(y) / h;
      const float half = 0.08f + 0.3f * v;
      const float u = (static_cast<float>(x) / w - 0.5f) / half;
      if (v > 0.35f && std::fabs(u) < 1.0f) {
        const int tx = static_cast<int>((u * 0.5f + 0.5f) * 5 * kSize) % kSize;
        const int ty = static_cast<int>(1.0f / (v + 0.05f) * 40.0f) % kSize;
        const uint8_t* q = &tile.rgba[static_cast<size_t>((ty * kSize + tx) * 4)];
        c = Value(q[0] / 255.0f, q[1] / 255.0f, q[2] / 255.0f, 1);
      }
      if (thumbnail) c = Opaque(Mix(c, Value(Luma(c), Luma(c), Luma(c), 1), 0.6f));
      p.Set(x, y, c);
    }
  return p;
}

// The film grain the camera's overlay lays over the picture: grey noise around the level that leaves the
// picture's brightness as it was.
Picture FilmGrain() {
  Picture p(kSize, kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float v = 0.625f + 0.2f * (Hash(x, y, 99) - 0.5f) + 0.05f * (Hash(x / 4, y / 4, 7) - 0.5f);
      p.Set(x, y, Value(v, v, v, 1));
    }
  return p;
}

class WorldTexturesStep : public pack::PackStep {
 public:
  const char* Name() const override { return "world textures"; }
  bool Claims(const std::string&) const override { return false; }
  bool Build(const pack::StepContext&, const std::string&) override { return true; }

  bool Finish(const pack::StepContext& context) override {
    const auto& themes = color_sets::Catalogue();
    bool ok = true;
    auto write = [&](const std::string& path, const Picture& picture) {
      const std::filesystem::path file = context.packageDir / (path + ".png");
      std::filesystem::create_directories(file.parent_path());
      if (!stbi_write_png(file.string().c_str(), picture.width, picture.height, 4, picture.rgba.data(), picture.width * 4)) {
        context.errors->push_back(fmt::format("world textures: could not write {0}", file.string()));
        ok = false;
      }
    };
    for (int i = 0; i < color_sets::Count; ++i) {
      const ColorSet& t = *themes[static_cast<size_t>(i)];
      using K = world_textures::Kind;
      write(world_textures::Path(K::BallQuad, i), BallPicture(t));
      write(world_textures::Path(K::General, i), SafeTile(t));
      write(world_textures::Path(K::Fragile, i), CrackedTile(t, false));
      write(world_textures::Path(K::FragileActive, i), CrackedTile(t, true));
      write(world_textures::Path(K::Mover, i), MoverTile(t, false));
      write(world_textures::Path(K::MoverAuto, i), MoverTile(t, true));
      write(world_textures::Path(K::Enemy, i), DangerTile(t));
      write(world_textures::Path(K::Background, i), Backdrop(t, i));
    }
    write("Base/Texture/Fragile1", CrackedTile(*themes[0], false));
    write("Base/Texture/Background1", Backdrop(*themes[0], 0));
    write("Base/Texture/default_world", WorldCard(*themes[0], 0, true));
    write("Base/Texture/Overlay/FilmGrain", FilmGrain());
    for (int world = 1; world <= world_textures::kWorlds; ++world) {
      const ColorSet& t = *themes[static_cast<size_t>(LevelDesigner::GetStartingThemeIndexFor(world - 1))];
      write(world_textures::ShowPath(world), WorldCard(t, world, false));
      write(world_textures::ThumbnailPath(world), WorldCard(t, world, true));
    }
    // The level set's fallback picture: the newest world's card under an evening-orange glow.
    {
      const ColorSet& t = *themes[static_cast<size_t>(LevelDesigner::GetStartingThemeIndexFor(world_textures::kWorlds - 1))];
      Picture card = WorldCard(t, world_textures::kWorlds, false);
      for (int y = 0; y < card.height; ++y)
        for (int x = 0; x < card.width; ++x) {
          const uint8_t* s = &card.rgba[static_cast<size_t>((y * card.width + x) * 4)];
          const Value c(s[0] / 255.0f, s[1] / 255.0f, s[2] / 255.0f, 1);
          card.Set(x, y, Opaque(Mix(c, Value(1.0f, 0.5f, 0.1f, 1), 0.35f * (1.0f - static_cast<float>(y) / card.height))));
        }
      write("Base/Texture/halloween_world", card);
    }
    return ok;
  }
};

const pack::RegisterStep<WorldTexturesStep> kRegistered;

}  // namespace

// Draws the skins' theme textures into the package: the sound ball's three equaliser faces
// ("Base/Role/jueseqiu_yinxiang", "...1", "...2": green, magenta and pink bars) and the floating ball's two
// balloon faces ("Base/Role/shengjiachong01", "02"). Each is a small picture of stripes and bars in the
// colours of the theme it is shown in, so the skin changes look visibly when the world's theme changes.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "pack_step.h"

#include <stb/stb_image_write.h>

namespace {

constexpr int kSize = 32;

struct Rgb {
  uint8_t r, g, b;
};

std::vector<uint8_t> Equaliser(Rgb bar, Rgb back) {
  std::vector<uint8_t> rgba(kSize * kSize * 4);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const int column = x / 4;
      const int height = 8 + (column * 7 % 5) * 5;
      const bool lit = (x % 4) != 3 && y < height;
      const Rgb c = lit ? bar : back;
      uint8_t* p = &rgba[static_cast<size_t>((y * kSize + x) * 4)];
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
      p[3] = 255;
    }
  }
  return rgba;
}

std::vector<uint8_t> Stripes(Rgb a, Rgb b) {
  std::vector<uint8_t> rgba(kSize * kSize * 4);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const Rgb c = ((x + y) / 6) % 2 ? a : b;
      uint8_t* p = &rgba[static_cast<size_t>((y * kSize + x) * 4)];
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
      p[3] = 255;
    }
  }
  return rgba;
}

class RoleTexturesStep : public pack::PackStep {
 public:
  const char* Name() const override { return "role textures"; }
  bool Claims(const std::string&) const override { return false; }
  bool Build(const pack::StepContext&, const std::string&) override { return true; }

  bool Finish(const pack::StepContext& context) override {
    bool ok = true;
    auto write = [&](const std::string& path, const std::vector<uint8_t>& rgba) {
      const std::filesystem::path file = context.packageDir / (path + ".png");
      std::filesystem::create_directories(file.parent_path());
      if (!stbi_write_png(file.string().c_str(), kSize, kSize, 4, rgba.data(), kSize * 4)) {
        context.errors->push_back(fmt::format("role textures: could not write {0}", file.string()));
        ok = false;
      }
    };
    const Rgb dark{30, 20, 40};
    write("Base/Role/jueseqiu_yinxiang", Equaliser({167, 255, 0}, dark));
    write("Base/Role/jueseqiu_yinxiang1", Equaliser({255, 32, 230}, dark));
    write("Base/Role/jueseqiu_yinxiang2", Equaliser({248, 86, 165}, dark));
    write("Base/Role/shengjiachong01", Stripes({90, 210, 120}, {250, 250, 140}));
    write("Base/Role/shengjiachong02", Stripes({120, 160, 250}, {250, 250, 250}));
    return ok;
  }
};

const pack::RegisterStep<RoleTexturesStep> kRegistered;

}  // namespace

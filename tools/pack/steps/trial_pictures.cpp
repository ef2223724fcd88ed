// Draws the trial levels' pictures into the package at the paths their Levels_LevelExperience rows name: the
// trial screen's picture (`level_icon_path`), a five-column track running into the distance under a sky in the
// world's hue, and the celebration picture (`redeem_level_icon_path`), the same track under a golden burst.
// The hue follows the world number as the world tables' colours do, so each trial world looks its own.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "pack_step.h"

#include <stb/stb_image_write.h>

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 200;
constexpr float kPi = 3.14159265f;

struct Rgb {
  float r, g, b;
};

Rgb Hsv(float h, float s, float v) {
  const float i = std::floor(h * 6.0f);
  const float f = h * 6.0f - i;
  const float p = v * (1 - s), q = v * (1 - f * s), t = v * (1 - (1 - f) * s);
  switch (static_cast<int>(i) % 6) {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    default: return {v, p, q};
  }
}

Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// The track and sky of a world; with `burst`, golden rays from the horizon.
std::vector<uint8_t> Picture(int world, bool burst) {
  const float hue = std::fmod(static_cast<float>(world - 1) * 0.61803398875f, 1.0f);
  const Rgb skyTop = Hsv(hue, 0.75f, 0.35f), skyLow = Hsv(std::fmod(hue + 0.08f, 1.0f), 0.55f, 0.95f);
  const Rgb tileA = Hsv(hue, 0.25f, 1.0f), tileB = Hsv(hue, 0.5f, 0.8f), gold{1.0f, 0.82f, 0.35f};
  const float horizon = kHeight * 0.42f;
  std::vector<uint8_t> rgba(static_cast<size_t>(kWidth * kHeight * 4));
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      Rgb c = Mix(skyTop, skyLow, std::clamp(static_cast<float>(y) / horizon, 0.0f, 1.0f));
      if (burst) {
        const float angle = std::atan2(static_cast<float>(y) - horizon, static_cast<float>(x) - kWidth / 2.0f);
        if (std::fmod(angle / (2 * kPi) * 24.0f + 24.0f, 2.0f) < 1.0f) c = Mix(c, gold, 0.35f);
      }
      if (y > horizon) {
        // Depth 0 at the horizon to 1 at the bottom; the track narrows with it.
        const float depth = (static_cast<float>(y) - horizon) / (kHeight - horizon);
        const float half = 20.0f + depth * 150.0f;
        const float u = (static_cast<float>(x) - kWidth / 2.0f) / half;
        if (std::abs(u) <= 1.0f) {
          const int column = std::min(4, static_cast<int>((u + 1.0f) * 2.5f));
          const int row = static_cast<int>(1.0f / std::max(depth, 0.02f) * 3.0f);
          c = (column + row) % 2 ? tileA : tileB;
          const float edge = std::abs(std::fmod((u + 1.0f) * 2.5f, 1.0f) - 0.5f);
          if (edge > 0.45f) c = Mix(c, skyTop, 0.6f);
        }
      }
      uint8_t* p = &rgba[static_cast<size_t>((y * kWidth + x) * 4)];
      p[0] = static_cast<uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255.0f);
      p[1] = static_cast<uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255.0f);
      p[2] = static_cast<uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255.0f);
      p[3] = 255;
    }
  }
  return rgba;
}

std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream in(line);
  for (std::string cell; std::getline(in, cell, '\t');) cells.push_back(cell);
  return cells;
}

class TrialPicturesStep : public pack::PackStep {
 public:
  const char* Name() const override { return "trial pictures"; }
  bool Claims(const std::string&) const override { return false; }
  bool Build(const pack::StepContext&, const std::string&) override { return true; }

  bool Finish(const pack::StepContext& context) override {
    const std::filesystem::path source = context.contentDir / "Base/ExcelData/Levels_LevelExperience.tsv";
    std::ifstream in(source);
    if (!in) return true;  // a content folder without the trial table has no trial pictures
    std::string line;
    std::getline(in, line);
    const std::vector<std::string> header = Cells(line);
    const auto column = [&header](const char* name) {
      return static_cast<size_t>(std::find(header.begin(), header.end(), name) - header.begin());
    };
    const size_t levelAt = column("level"), iconAt = column("level_icon_path"), redeemAt = column("redeem_level_icon_path");
    bool ok = true;
    const auto write = [&](const std::string& path, const std::vector<uint8_t>& rgba) {
      const std::filesystem::path file = context.packageDir / (path + ".png");
      std::filesystem::create_directories(file.parent_path());
      if (!stbi_write_png(file.string().c_str(), kWidth, kHeight, 4, rgba.data(), kWidth * 4)) {
        context.errors->push_back(fmt::format("trial pictures: could not write {0}", file.string()));
        ok = false;
      }
    };
    while (std::getline(in, line)) {
      const std::vector<std::string> cells = Cells(line);
      if (cells.size() < header.size() || levelAt >= cells.size()) continue;
      int world = 0;
      try {
        world = std::stoi(cells[levelAt]);
      } catch (const std::exception&) {
        continue;  // the table's own check names the row
      }
      if (iconAt < cells.size() && !cells[iconAt].empty()) write(cells[iconAt], Picture(world, false));
      if (redeemAt < cells.size() && !cells[redeemAt].empty()) write(cells[redeemAt], Picture(world, true));
    }
    return ok;
  }
};

const pack::RegisterStep<TrialPicturesStep> kRegistered;

}  // namespace

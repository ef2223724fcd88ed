// Draws the leaderboards' flag pictures and packs them as the flag archive "Leaderboard/guoqi.zip" (one
// "<code>.png" per code of the country table), and the built-in picture "Leaderboard/default" of players
// without a country. The table below gives each code a simple flag: bands (horizontal or vertical,
// repeated to `count` stripes) and one emblem (a disc, a canton, a centred or a Nordic cross). A code of
// the country table without a row fails the build, so the archive always holds every country.

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/archive/zip_archive.h"
#include "pack_step.h"

#include <stb/stb_image_write.h>

namespace {

// Draw and DrawDefault size and scan their buffers by these two values, Put indexes with kWidth
// and Png hands both to the encoder, so they can only change together for the whole unit. Emblem
// sizes follow from them, but the globe of DrawDefault uses fixed pixel radii and would not scale.
constexpr int kWidth = 120;
constexpr int kHeight = 80;

// A new kind needs its own case in the switch of Draw; without one the bands would show unchanged.
enum class Emblem { None, Disc, SmallDisc, Canton, Cross, Nordic };

struct Flag {
  const char* code;
  // Draw tests only for 'h'; anything else gives vertical bands.
  char direction;  // 'h' bands top to bottom, 'v' left to right
  // Colours are 0xRRGGBB without alpha. At least one is required, because Draw takes the stripe
  // number modulo the size of this list.
  std::vector<uint32_t> bands;
  int count;  // stripes; the bands repeat to fill them
  Emblem emblem;
  // Not read when the emblem is None, which is why those rows hold 0.
  uint32_t emblemColour;
};

const std::vector<Flag>& Flags() {
  using E = Emblem;
  // Built on the first call and kept until the program ends, so Finish can hold pointers to its
  // elements. If a code appeared twice, the later row would win in the map Finish builds.
  static const std::vector<Flag> flags = {
      {"US", 'h', {0xB22234, 0xFFFFFF}, 13, E::Canton, 0x3C3B6E}, {"GB", 'h', {0x012169}, 1, E::Cross, 0xC8102E},
      {"CA", 'v', {0xD80621, 0xFFFFFF, 0xD80621}, 3, E::SmallDisc, 0xD80621}, {"AU", 'h', {0x00008B}, 1, E::Canton, 0xC8102E},
      {"DE", 'h', {0x000000, 0xDD0000, 0xFFCE00}, 3, E::None, 0}, {"FR", 'v', {0x0055A4, 0xFFFFFF, 0xEF4135}, 3, E::None, 0},
      {"ES", 'h', {0xAA151B, 0xF1BF00, 0xAA151B}, 3, E::None, 0}, {"IT", 'v', {0x009246, 0xFFFFFF, 0xCE2B37}, 3, E::None, 0},
      {"NL", 'h', {0xAE1C28, 0xFFFFFF, 0x21468B}, 3, E::None, 0}, {"BE", 'v', {0x000000, 0xFAE042, 0xED2939}, 3, E::None, 0},
      {"CH", 'h', {0xD52B1E}, 1, E::Cross, 0xFFFFFF}, {"AT", 'h', {0xED2939, 0xFFFFFF, 0xED2939}, 3, E::None, 0},
      {"SE", 'h', {0x006AA7}, 1, E::Nordic, 0xFECC00}, {"NO", 'h', {0xBA0C2F}, 1, E::Nordic, 0x00205B},
      {"DK", 'h', {0xC8102E}, 1, E::Nordic, 0xFFFFFF}, {"FI", 'h', {0xFFFFFF}, 1, E::Nordic, 0x003580},
      {"PL", 'h', {0xFFFFFF, 0xDC143C}, 2, E::None, 0}, {"PT", 'v', {0x006600, 0xFF0000}, 2, E::SmallDisc, 0xFFE000},
      {"IE", 'v', {0x169B62, 0xFFFFFF, 0xFF883E}, 3, E::None, 0}, {"RU", 'h', {0xFFFFFF, 0x0039A6, 0xD52B1E}, 3, E::None, 0},
      {"UA", 'h', {0x0057B7, 0xFFD700}, 2, E::None, 0}, {"TR", 'h', {0xE30A17}, 1, E::Disc, 0xFFFFFF},
      {"GR", 'h', {0x0D5EAF, 0xFFFFFF}, 9, E::Canton, 0x0D5EAF}, {"CZ", 'h', {0xFFFFFF, 0xD7141A}, 2, E::Canton, 0x11457E},
      {"HU", 'h', {0xCD2A3E, 0xFFFFFF, 0x436F4D}, 3, E::None, 0}, {"RO", 'v', {0x002B7F, 0xFCD116, 0xCE1126}, 3, E::None, 0},
      {"CN", 'h', {0xDE2910}, 1, E::Canton, 0xFFDE00}, {"TW", 'h', {0xFE0000}, 1, E::Canton, 0x000095},
      {"HK", 'h', {0xDE2910}, 1, E::Disc, 0xFFFFFF}, {"JP", 'h', {0xFFFFFF}, 1, E::Disc, 0xBC002D},
      {"KR", 'h', {0xFFFFFF}, 1, E::Disc, 0xCD2E3A}, {"IN", 'h', {0xFF9933, 0xFFFFFF, 0x138808}, 3, E::SmallDisc, 0x000080},
      {"ID", 'h', {0xFF0000, 0xFFFFFF}, 2, E::None, 0}, {"TH", 'h', {0xA51931, 0xF4F5F8, 0x2D2A4A, 0xF4F5F8, 0xA51931}, 5, E::None, 0},
      {"VN", 'h', {0xDA251D}, 1, E::SmallDisc, 0xFFFF00}, {"PH", 'h', {0x0038A8, 0xCE1126}, 2, E::Canton, 0xFFFFFF},
      {"MY", 'h', {0xCC0001, 0xFFFFFF}, 14, E::Canton, 0x010066}, {"SG", 'h', {0xEF3340, 0xFFFFFF}, 2, E::None, 0},
      {"SA", 'h', {0x006C35}, 1, E::SmallDisc, 0xFFFFFF}, {"AE", 'h', {0x00732F, 0xFFFFFF, 0x000000}, 3, E::Canton, 0xFF0000},
      {"EG", 'h', {0xCE1126, 0xFFFFFF, 0x000000}, 3, E::SmallDisc, 0xC09300}, {"MA", 'h', {0xC1272D}, 1, E::SmallDisc, 0x006233},
      {"ZA", 'h', {0xE03C31, 0xFFFFFF, 0x001489}, 3, E::Canton, 0x007749}, {"NG", 'v', {0x008751, 0xFFFFFF, 0x008751}, 3, E::None, 0},
      {"BR", 'h', {0x009C3B}, 1, E::Disc, 0xFFDF00}, {"MX", 'v', {0x006847, 0xFFFFFF, 0xCE1126}, 3, E::SmallDisc, 0x8C5A2B},
      {"AR", 'h', {0x74ACDF, 0xFFFFFF, 0x74ACDF}, 3, E::SmallDisc, 0xF6B40E}, {"CL", 'h', {0xFFFFFF, 0xD52B1E}, 2, E::Canton, 0x0039A6},
      {"CO", 'h', {0xFCD116, 0x003893, 0xCE1126}, 3, E::None, 0}, {"PE", 'v', {0xD91023, 0xFFFFFF, 0xD91023}, 3, E::None, 0},
      {"NZ", 'h', {0x00247D}, 1, E::Canton, 0xC8102E}, {"IL", 'h', {0x0038B8, 0xFFFFFF, 0x0038B8}, 3, E::SmallDisc, 0x0038B8},
  };
  return flags;
}

// Overwrites one pixel as R, G, B, A bytes. The narrowing casts keep the low eight bits of each
// shift, so 0xB22234 becomes B2, 22, 34. There is no bounds check: x must stay below kWidth and y
// below kHeight.
void Put(std::vector<uint8_t>& rgba, int x, int y, uint32_t colour) {
  uint8_t* p = &rgba[static_cast<size_t>((y * kWidth + x) * 4)];
  p[0] = static_cast<uint8_t>(colour >> 16);
  p[1] = static_cast<uint8_t>(colour >> 8);
  p[2] = static_cast<uint8_t>(colour);
  p[3] = 255;
}

std::vector<uint8_t> Draw(const Flag& flag) {
  std::vector<uint8_t> rgba(static_cast<size_t>(kWidth * kHeight * 4));
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // Integer division spreads the stripes over the whole side even when it does not divide
      // evenly. With 13 stripes on 80 rows, rows 0 to 6 give 0, row 7 gives 91 / 80 = 1 and row 79
      // gives 1027 / 80 = 12, so the result stays below count.
      const int along = flag.direction == 'h' ? y * flag.count / kHeight : x * flag.count / kWidth;
      // Two colours over 13 stripes alternate, and stripe 12 gets colour 0 again, the same as the
      // top one.
      uint32_t c = flag.bands[static_cast<size_t>(along) % flag.bands.size()];
      // The half pixel moves the sample to the pixel's centre, which keeps emblems symmetric:
      // columns 59 and 60 give -0.5 and 0.5.
      const float cx = x - kWidth / 2.0f + 0.5f, cy = y - kHeight / 2.0f + 0.5f;
      const float r = std::sqrt(cx * cx + cy * cy);
      // The emblem replaces the band colour before the pixel is written. At this size the discs
      // have radii of 24 and 12.8 pixels, and the canton covers the left 48 columns of the upper
      // 40 rows.
      switch (flag.emblem) {
        case Emblem::Disc: if (r < kHeight * 0.3f) c = flag.emblemColour; break;
        case Emblem::SmallDisc: if (r < kHeight * 0.16f) c = flag.emblemColour; break;
        case Emblem::Canton: if (x < kWidth * 2 / 5 && y < kHeight / 2) c = flag.emblemColour; break;
        // Each arm is 16 pixels thick, since the offsets -7.5 to 7.5 lie within the limit of 8.
        case Emblem::Cross: if (std::abs(cx) < kHeight * 0.1f || std::abs(cy) < kHeight * 0.1f) c = flag.emblemColour; break;
        case Emblem::Nordic:
          // The upright is measured from the left edge, not the centre: around 43.2, columns 36 to
          // 51 are filled. The horizontal arm stays centred.
          if (std::abs(x - kWidth * 0.36f) < kHeight * 0.1f || std::abs(cy) < kHeight * 0.1f) c = flag.emblemColour;
          break;
        case Emblem::None: break;
      }
      Put(rgba, x, y, c);
    }
  }
  return rgba;
}

// The picture of no country: a pale globe on slate.
std::vector<uint8_t> DrawDefault() {
  std::vector<uint8_t> rgba(static_cast<size_t>(kWidth * kHeight * 4));
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const float cx = x - kWidth / 2.0f + 0.5f, cy = y - kHeight / 2.0f + 0.5f;
      const float r = std::sqrt(cx * cx + cy * cy);
      // A ring between radii 24 and 30, plus a vertical and a horizontal line, each four pixels
      // wide (offsets -1.5 to 1.5), cut off at the outer radius.
      const bool globe = (r > 24 && r < 30) || (r < 30 && (std::abs(cx) < 2.5f || std::abs(cy) < 2.5f));
      Put(rgba, x, y, globe ? 0xE6ECF5 : 0x5A6A86);
    }
  }
  return rgba;
}

// Encodes in memory, so the same bytes can go to a loose file or into the archive. The input must
// be a full kWidth by kHeight RGBA buffer.
std::vector<uint8_t> Png(const std::vector<uint8_t>& rgba) {
  std::vector<uint8_t> out;
  stbi_write_png_to_func(
      [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::vector<uint8_t>*>(context);
        // Appending keeps the result right however many pieces the encoder delivers.
        bytes->insert(bytes->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
      },
      &out, kWidth, kHeight, 4, rgba.data(), kWidth * 4);
  return out;
}

// The codes of the country table, in its order (the "code" column of its tab-separated source).
std::vector<std::string> CountryCodes(const std::filesystem::path& source) {
  std::ifstream in(source);
  std::vector<std::string> codes;
  std::string line;
  // Negative until the header line has been read; afterwards the index of the "code" column.
  int column = -1;
  while (std::getline(in, line)) {
    std::vector<std::string> cells;
    std::stringstream split(line);
    for (std::string cell; std::getline(split, cell, '\t');) cells.push_back(cell);
    if (column < 0) {
      for (size_t i = 0; i < cells.size(); ++i) {
        if (cells[i] == "code") column = static_cast<int>(i);
      }
      // Only the first line can be the header. Without a "code" cell the result is empty, as for a
      // file that cannot be opened, and Finish reports both as a table without codes.
      if (column < 0) return {};
      continue;
    }
    // Rows too short to reach the column, or with an empty cell there, are skipped without a
    // message.
    if (static_cast<int>(cells.size()) > column && !cells[static_cast<size_t>(column)].empty())
      codes.push_back(cells[static_cast<size_t>(column)]);
  }
  return codes;
}

class FlagsStep : public pack::PackStep {
 public:
  const char* Name() const override { return "flags"; }
  // The pictures come from the table above and not from content files, so no file is claimed and
  // all the work happens in Finish.
  bool Claims(const std::string&) const override { return false; }
  bool Build(const pack::StepContext&, const std::string&) override { return true; }

  bool Finish(const pack::StepContext& context) override {
    const auto codes = CountryCodes(context.contentDir / "Base/ExcelData/CountryList_country.tsv");
    if (codes.empty()) {
      context.errors->push_back("flags: the country table has no codes");
      return false;
    }
    std::map<std::string, const Flag*> byCode;
    for (const Flag& flag : Flags()) byCode[flag.code] = &flag;
    const std::filesystem::path folder = context.packageDir / "Leaderboard";
    std::filesystem::create_directories(folder);
    {
      const auto png = Png(DrawDefault());
      std::ofstream out(folder / "default.png", std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    engine::ZipWriter zip(folder / "guoqi.zip");
    bool ok = zip.IsOpen();
    for (const std::string& code : codes) {
      const auto it = byCode.find(code);
      if (it == byCode.end()) {
        context.errors->push_back(fmt::format("flags: the country code {0} has no flag", code));
        // The loop goes on after a missing flag, so one run lists every code that lacks a row.
        ok = false;
        continue;
      }
      const auto png = Png(Draw(*it->second));
      // AddBytes stands before ok so that it still runs after an earlier failure; the other way
      // round, the && would skip it.
      ok = zip.AddBytes(code + ".png", png, {}) && ok;
    }
    // Close comes first for the same reason: the archive is closed even when ok is already false.
    // A missing flag has its own error line by then, so the writer's text is added only if there
    // is one.
    if (!zip.Close() || !ok) {
      if (!zip.Error().empty()) context.errors->push_back(fmt::format("flags: {0}", zip.Error()));
      return false;
    }
    return true;
  }
};

const pack::RegisterStep<FlagsStep> kRegistered;

}  // namespace

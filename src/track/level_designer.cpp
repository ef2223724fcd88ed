/*
 * Holds the fixed design of each world (length, speed curve, difficulty, segment rhythm, theme
 * list) and answers questions about it as a run progresses. One lazily built catalogue owns the
 * records, and the static calls on LevelDesigner pick the record of the world that RunView reports
 * and forward to it. The records also carry run state: flags for velocity and difficulty having
 * peaked, theme positions and the current rhythm period, which move forward as rows are queried.
 * Reset must therefore run before rows are counted from the start again, and InitWorldRhythms must
 * run before segments can be chosen by rhythm.
 */
#include "track/level_designer.h"

#include <cmath>
#include <string_view>

#include "app/core/debuger.h"
#include "app/device/device_quality_checker.h"
#include "runstate/run_state.h"
#include "track/segment_type.h"
#include "track/world_rhythm.h"
#include "util/math/math_utils.h"

namespace {

// One row of kWorlds. A row's position in the table decides its world, since no world number is
// stored, so inserting or removing a row in the middle shifts the later worlds against ThemeLists.
struct WorldRow {
  int goalLength;
  float startingVelocityPercent;
  // May exceed 1, as in world 50, which uses 1.1. Equal starting and top values mark the world as
  // having a static velocity.
  float maxVelocityPercent;
  // Multiplied by the goal length to find the row of top speed: world 5 has 1170 * 0.5, so it
  // peaks at row 585 and stays there for the second half.
  float worldPercentForMaxVelocity;
  float beatLength;
};

// The 53 worlds in world order: goal length, starting and top velocity as fractions of the global range,
// the fraction of the goal length at which the top velocity is reached, and the beat length in rows.
constexpr std::array<WorldRow, LevelDesigner::WorldCount> kWorlds = {{
    {500, 0.525f, 0.525f, 1.0f, 6.0f},  // world 1
    {650, 0.625f, 0.625f, 1.0f, 7.0f},  // world 2
    {805, 0.725f, 0.8f, 1.0f, 5.0f},  // world 3
    {970, 0.8f, 1.0f, 1.0f, 6.0f},  // world 4
    {1170, 0.85f, 1.0f, 0.5f, 6.0f},  // world 5
    {1095, 0.85f, 0.9f, 0.9f, 6.0f},  // world 6
    {1150, 0.85f, 0.9f, 0.9f, 6.0f},  // world 7
    {914, 0.895f, 0.9f, 0.85f, 6.0f},  // world 8
    {1118, 0.87f, 0.9f, 0.9f, 6.0f},  // world 9
    {1112, 0.8f, 0.9f, 1.0f, 6.0f},  // world 10
    {1136, 0.85f, 1.0f, 1.0f, 6.0f},  // world 11
    {1100, 0.8f, 0.9f, 1.0f, 6.0f},  // world 12
    {650, 0.625f, 0.625f, 1.0f, 7.0f},  // world 13
    {1043, 0.85f, 0.85f, 1.0f, 6.0f},  // world 14
    {1042, 0.875f, 0.875f, 1.0f, 7.0f},  // world 15
    {1035, 0.725f, 0.8f, 1.0f, 5.0f},  // world 16
    {1079, 0.875f, 0.875f, 1.0f, 7.0f},  // world 17
    {780, 0.65f, 0.65f, 1.0f, 7.0f},  // world 18
    {1022, 0.85f, 1.0f, 1.0f, 7.0f},  // world 19
    {946, 0.7f, 0.75f, 1.0f, 7.0f},  // world 20
    {1188, 0.85f, 0.875f, 1.0f, 7.0f},  // world 21
    {1070, 0.725f, 0.8f, 1.0f, 7.0f},  // world 22
    {1150, 0.85f, 0.9f, 0.9f, 6.0f},  // world 23
    {1040, 0.725f, 0.8f, 1.0f, 7.0f},  // world 24
    {1150, 0.85f, 0.85f, 0.85f, 6.0f},  // world 25
    {1150, 0.85f, 0.85f, 0.85f, 6.0f},  // world 26
    {1130, 0.8f, 0.8f, 0.85f, 6.0f},  // world 27
    {1142, 0.87f, 1.0f, 1.0f, 7.0f},  // world 28
    {1050, 0.725f, 0.8f, 0.85f, 6.0f},  // world 29
    {1142, 0.87f, 1.0f, 1.0f, 7.0f},  // world 30
    {969, 0.65f, 0.8f, 1.0f, 7.0f},  // world 31
    {1105, 0.85f, 0.9f, 1.0f, 7.0f},  // world 32
    {712, 0.6f, 0.7f, 1.0f, 7.0f},  // world 33
    {1130, 0.85f, 0.9f, 1.0f, 7.0f},  // world 34
    {728, 0.625f, 0.7f, 1.0f, 7.0f},  // world 35
    {456, 0.45f, 0.625f, 1.0f, 7.0f},  // world 36
    {1118, 0.87f, 0.9f, 0.9f, 6.0f},  // world 37
    {944, 0.625f, 0.625f, 1.0f, 7.0f},  // world 38
    {764, 0.725f, 0.8f, 0.9f, 6.0f},  // world 39
    {1100, 0.8f, 1.0f, 1.0f, 7.0f},  // world 40
    {845, 0.525f, 0.7f, 1.0f, 7.0f},  // world 41
    {1180, 0.87f, 0.9f, 0.9f, 6.0f},  // world 42
    {485, 0.625f, 0.625f, 1.0f, 7.0f},  // world 43
    {1154, 0.87f, 0.9f, 0.9f, 6.0f},  // world 44
    {511, 0.725f, 0.8f, 0.9f, 6.0f},  // world 45
    {1355, 0.725f, 0.8f, 0.9f, 6.0f},  // world 46
    {1145, 0.725f, 0.8f, 0.9f, 6.0f},  // world 47
    {1660, 0.6f, 0.7f, 1.0f, 7.0f},  // world 48
    {1021, 0.6f, 0.7f, 1.0f, 7.0f},  // world 49
    {1108, 0.9f, 1.1f, 1.0f, 7.0f},  // world 50
    {836, 0.725f, 0.9f, 1.0f, 7.0f},  // world 51
    {1100, 0.8f, 0.9f, 1.0f, 7.0f},  // world 52
    {840, 0.725f, 0.8f, 1.0f, 7.0f},  // world 53
}};

struct ThemeRow {
  int number;
  // Compared with the run's row plus RunView::StartOffset(), so it counts from the start of the
  // level and not from where the run began.
  int distance;
  // Views a string literal, which lives as long as the program. A view of a temporary string would
  // dangle, because these rows sit in static lists.
  std::string_view letters;
};
// The world number is only tested against 37 when the catalogue is built. The record's place in
// worldThemes comes from the order of the rows, so the rows have to stay in world order without
// gaps.
struct WorldThemeRow {
  int world;
  std::vector<ThemeRow> themes;
};

// The theme lists by world number: theme number, start row and the letters of the switches that are
// true (see Theme::FromLetters). Every theme's transition lasts 1.
const std::vector<WorldThemeRow>& ThemeLists() {
  // A function-local static is built on first call, which keeps the list usable from the
  // catalogue's constructor whenever that runs.
  static const std::vector<WorldThemeRow> lists = {
      {1, {{1, 0, "H"}, {2, 110, "H"}, {3, 212, "TH"}, {6, 317, "H"}, {1, 420, "H"}}},
      {2, {{2, 0, "H"}, {5, 123, "WGH"}, {4, 306, "H"}, {2, 551, "H"}}},
      {3, {{3, 0, "TH"}, {6, 153, "S"}, {6, 275, "H"}, {2, 420, "H"}, {3, 554, "TH"}, {5, 691, "WGH"}}},
      {4, {{4, 0, "H"}, {7, 236, "H"}, {2, 475, "H"}, {6, 598, "H"}, {7, 724, "H"}, {4, 850, "H"}}},
      {5, {{5, 0, "WGH"}}},
      {6, {{8, 0, "SBLF"}, {9, 75, "SBL"}, {8, 221, "SBLF"}, {9, 347, "HBL"}, {8, 356, "HBLF"}, {9, 366, "HBL"},
          {6, 809, "SBL"}, {9, 956, "HBL"}}},
      {7, {{10, 0, "PSBAER"}, {11, 388, "PHBAER"}, {11, 517, "PHBNAE"}, {10, 644, "PHBAER"}}},
      {8, {{14, 0, "TPSA"}, {12, 103, "TPHA"}, {13, 354, "PHAE"}, {14, 582, "TPSA"}, {12, 641, "TPHAE"},
          {13, 769, "TPSA"}}},
      {9, {{15, 0, "YPSBA"}, {16, 277, "YPHBCA"}, {15, 486, "WPHBA"}, {17, 737, "PHAE"}, {15, 909, "PHBA"}}},
      {10, {{18, 0, "PSBA"}, {19, 138, "PSBL"}, {21, 274, "PHBA"}, {18, 551, "PSBLA"}, {20, 831, "PSBA"},
          {18, 971, "PHBA"}}},
      {11, {{22, 0, "TPSA"}, {23, 196, "TPS"}, {23, 327, "TPS"}, {22, 590, "TPS"}, {22, 727, "TPS"}, {23, 862, "TPS"}}},
      {12, {{24, 0, "TPSA"}, {24, 180, "TPSA"}, {24, 332, "TPSA"}, {24, 552, "TPSA"}, {24, 840, "TPSA"}}},
      {13, {{6, 0, "H"}, {2, 166, "H"}, {6, 292, "H"}, {2, 398, "H"}, {6, 479, "H"}}},
      {14, {{25, 0, "PSA"}, {26, 160, "PSA"}, {25, 412, "PSA"}, {26, 666, "PSA"}, {25, 918, "PSA"}}},
      {15, {{27, 0, "S"}, {28, 134, "S"}, {27, 397, "S"}, {28, 529, "S"}, {27, 921, "S"}}},
      {16, {{29, 0, "PSBA"}, {29, 197, "PSBL"}, {3, 345, "TH"}, {29, 510, "PSBLA"}, {3, 725, "TH"}, {29, 897, "PHBA"}}},
      {17, {{30, 0, "S"}, {31, 168, "S"}, {30, 336, "S"}, {31, 546, "S"}, {30, 807, "S"}, {31, 952, "S"}}},
      {18, {{32, 0, "YS"}, {33, 126, "TS"}, {32, 354, "YS"}, {33, 472, "TYS"}, {32, 582, "YS"}}},
      {19, {{36, 0, "S"}, {34, 167, "S"}, {35, 308, "S"}, {36, 451, "S"}, {35, 572, "S"}, {34, 719, "S"},
          {36, 854, "S"}}},
      {20, {{35, 0, "S"}, {36, 135, "S"}, {34, 253, "S"}, {35, 373, "S"}, {34, 475, "S"}, {36, 590, "S"},
          {35, 709, "S"}}},
      {21, {{38, 0, "S"}, {37, 282, "S"}, {38, 440, "S"}, {37, 601, "S"}, {38, 761, "S"}, {37, 921, "S"}}},
      {22, {{37, 0, "S"}, {38, 282, "S"}, {37, 440, "S"}, {38, 601, "S"}, {37, 761, "S"}, {38, 921, "S"}}},
      {23, {{39, 0, "S"}, {40, 141, "S"}, {39, 281, "S"}, {40, 431, "S"}, {39, 571, "S"}, {40, 716, "S"},
          {39, 850, "S"}, {40, 1000, "S"}}},
      {24, {{40, 0, "S"}, {39, 141, "S"}, {40, 281, "S"}, {39, 431, "S"}, {40, 571, "S"}, {39, 716, "S"},
          {40, 850, "S"}, {39, 1000, "S"}}},
      {25, {{41, 0, "S"}, {42, 188, "S"}, {41, 327, "S"}, {42, 451, "S"}, {41, 574, "S"}, {42, 750, "S"},
          {41, 825, "S"}, {42, 982, "S"}}},
      {26, {{43, 0, "S"}, {44, 140, "S"}, {43, 294, "S"}, {44, 427, "S"}, {43, 598, "S"}, {44, 759, "S"},
          {43, 885, "S"}, {44, 1000, "S"}}},
      {27, {{42, 0, "S"}, {41, 156, "S"}, {42, 352, "S"}, {41, 444, "S"}, {42, 513, "S"}, {41, 705, "S"},
          {42, 859, "S"}, {41, 975, "S"}}},
      {28, {{45, 0, "S"}, {45, 103, "S"}, {46, 558, "S"}, {45, 885, "S"}, {45, 1000, "S"}}},
      {29, {{44, 0, "S"}, {43, 168, "S"}, {44, 294, "S"}, {43, 411, "S"}, {44, 641, "S"}, {43, 791, "S"},
          {44, 874, "S"}, {43, 1009, "S"}}},
      {30, {{47, 0, "S"}, {48, 121, "S"}, {49, 264, "S"}, {47, 411, "S"}, {48, 539, "S"}, {49, 796, "S"},
          {47, 1000, "S"}}},
      {31, {{49, 0, "S"}, {48, 121, "S"}, {49, 411, "S"}, {47, 556, "S"}, {49, 700, "S"}}},
      {32, {{50, 0, "S"}, {51, 295, "S"}, {50, 360, "S"}, {50, 321, "S"}, {51, 693, "S"}, {50, 776, "S"},
          {50, 990, "S"}}},
      {33, {{46, 0, "S"}, {45, 321, "S"}}},
      {34, {{52, 0, "GS"}, {53, 145, "GS"}, {52, 288, "GS"}, {53, 432, "GS"}, {52, 714, "GS"}}},
      {35, {{52, 0, "GS"}, {53, 162, "GS"}, {52, 327, "GS"}, {53, 401, "GS"}, {52, 557, "GS"}}},
      {36, {{54, 0, "H"}, {2, 145, "H"}, {16, 238, "H"}, {54, 339, "H"}}},
      {37, {}},  // chosen by the device tier, see WorldTheme(37)
      {38, {{51, 0, "S"}, {50, 186, "S"}, {51, 414, "S"}, {50, 527, "S"}}},
      {39, {{55, 0, "YPSBAR"}, {56, 56, "YPSBAR"}, {55, 252, "YPSBAR"}, {57, 368, "YPSBAR"}}},
      {40, {{58, 0, "GS"}, {59, 133, "GS"}, {58, 256, "GS"}, {59, 478, "GS"}, {58, 621, "GS"}, {59, 844, "GS"},
          {58, 1003, "GS"}}},
      {41, {{59, 0, "GS"}, {58, 174, "GS"}, {59, 290, "GS"}, {58, 468, "GS"}, {59, 651, "GS"}}},
      {42, {{60, 0, "S"}, {61, 140, "S"}, {60, 415, "S"}, {61, 676, "S"}, {60, 991, "S"}}},
      {43, {{61, 0, "S"}}},
      {44, {{62, 0, "S"}, {63, 142, "S"}, {62, 437, "S"}, {63, 734, "S"}, {62, 871, "S"}}},
      {45, {{63, 0, "S"}, {62, 98, "S"}, {63, 310, "S"}}},
      {46, {{64, 0, "S"}, {65, 184, "S"}, {64, 366, "S"}, {66, 563, "S"}, {65, 808, "S"}, {64, 1191, "S"}}},
      {47, {{67, 0, "S"}, {50, 164, "S"}, {65, 258, "S"}, {64, 523, "S"}, {65, 762, "S"}, {67, 969, "S"}}},
      {48, {{69, 0, "S"}, {70, 256, "S"}, {68, 440, "S"}, {70, 602, "S"}, {68, 779, "S"}, {69, 955, "S"},
          {70, 1235, "S"}}},
      {49, {{71, 0, "S"}, {65, 186, "S"}, {69, 361, "S"}, {71, 602, "S"}, {67, 784, "S"}, {71, 952, "S"}}},
      {50, {{72, 0, "S"}, {33, 179, "TS"}, {15, 319, "YPSBA"}, {72, 467, "S"}, {72, 553, "S"}, {60, 624, "S"},
          {57, 769, "YPSBAR"}, {34, 825, "S"}, {73, 916, "S"}, {72, 1010, "S"}}},
      {51, {{73, 0, "S"}, {18, 319, "PSBA"}, {72, 484, "S"}, {73, 643, "YPSBAR"}}},
      {52, {{74, 0, "S"}, {75, 284, "S"}, {75, 643, "S"}, {22, 751, "TPSA"}, {74, 970, "S"}}},
      {53, {{75, 0, "S"}}},
  };
  return lists;
}

// World 37 on devices of the High tier switches between themes 56 and 55 every few rows.
const std::vector<ThemeRow>& World37High() {
  static const std::vector<ThemeRow> list = {
      {57, 0, "YPSBAR"}, {56, 141, "YPSBAR"}, {55, 144, "YPSBAR"}, {56, 147, "YPSBAR"}, {55, 150, "YPSBAR"},
          {56, 153, "YPSBAR"}, {55, 157, "YPSBAR"}, {56, 159, "YPSBAR"}, {55, 161, "YPSBAR"}, {56, 164, "YPSBAR"},
          {55, 167, "YPSBAR"}, {56, 170, "YPSBAR"}, {55, 173, "YPSBAR"}, {56, 176, "YPSBAR"}, {55, 179, "YPSBAR"},
          {56, 193, "YPSBAR"}, {55, 256, "YPSBAR"}, {56, 291, "YPSBAR"}, {55, 302, "YPSBAR"}, {56, 326, "YPSBAR"},
          {55, 330, "YPSBAR"}, {56, 334, "YPSBAR"}, {55, 339, "YPSBAR"}, {56, 398, "YPSBAR"}, {55, 401, "YPSBAR"},
          {56, 418, "YPSBAR"}, {55, 556, "YPSBAR"}, {56, 628, "YPSBAR"}, {55, 660, "YPSBAR"}, {56, 695, "YPSBAR"},
          {55, 730, "YPSBAR"}, {56, 772, "YPSBAR"}, {57, 834, "YPSBA"}
  };
  return list;
}

// World 37 on the remaining tiers, with far fewer switches. Like the High list it opens with theme
// 57 at row 0 and closes with theme 57 at row 834, where the letter R is dropped.
const std::vector<ThemeRow>& World37Other() {
  static const std::vector<ThemeRow> list = {
      {57, 0, "YPSBAR"}, {56, 141, "YPSBAR"}, {55, 256, "YPSBAR"}, {56, 398, "YPSBAR"}, {55, 628, "YPSBAR"},
          {56, 772, "YPSBAR"}, {57, 834, "YPSBA"}
  };
  return list;
}

// Expands the compact rows into full Theme records in the same order, which matters because theme
// positions are indices into this result. An empty input gives an empty list, which
// WorldTheme::Initialise then fills with a fallback.
std::vector<LevelDesigner::Theme> BuildThemes(const std::vector<ThemeRow>& rows) {
  std::vector<LevelDesigner::Theme> out;
  out.reserve(rows.size());
  for (const ThemeRow& r : rows) out.push_back(LevelDesigner::Theme::FromLetters(r.number, r.distance, r.letters));
  return out;
}

// Maps 0 to 255 channels onto 0 to 1, so an alpha of 56 becomes about 0.22. Values outside that
// span are not clamped.
engine::Color Rgba(int r, int g, int b, int a) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
          static_cast<float>(a) / 255.0f};
}

using ColorTable = std::vector<std::pair<int, engine::Color>>;

// Searches for the exact key first, then for the default entry stored under -1, and ends with a
// default-constructed color if neither exists. Crown back color 5, for example, has no entry and
// yields the -1 color (208, 209, 211, 56). With duplicate keys the first entry wins.
engine::Color Lookup(const ColorTable& table, int key) {
  for (const auto& [k, c] : table) {
    if (k == key) return c;
  }
  for (const auto& [k, c] : table) {
    if (k == -1) return c;
  }
  return {};
}

}  // namespace

// Owner of the records that the static calls hand out by reference. The three per-world containers
// are indexed by zero-based world index and must keep WorldCount entries, because ClampedIndex
// checks against that constant and not against their sizes.
struct LevelDesigner::Catalogue {
  // The same bounds are written out again in ConfigureWorldData, which cannot read them from here,
  // so a change has to be made in both places.
  MathUtils::Range globalVelocityRange{3.75f, 8.0f};
  // The two crown tables are keyed by world number, while extendTileColor is keyed by theme
  // number.
  ColorTable crownBackData;
  ColorTable crownFrontData;
  ColorTable extendTileColor;
  std::vector<WorldData> worldData;
  // The pointers stay null until InitWorldRhythms fills them, which is why Reset and
  // GetSegmentChoice test them first.
  std::array<std::shared_ptr<WorldRhythm>, WorldCount> worldRhythms;
  std::vector<WorldTheme> worldThemes;

  Catalogue() {
    crownBackData = {{-1, Rgba(208, 209, 211, 56)},  {3, Rgba(255, 255, 255, 90)},  {16, Rgba(208, 209, 211, 56)},
                     {17, Rgba(208, 209, 211, 150)}, {18, Rgba(255, 255, 255, 90)}, {22, Rgba(255, 255, 255, 100)},
                     {25, Rgba(255, 255, 255, 100)}, {26, Rgba(255, 255, 255, 100)}, {29, Rgba(208, 209, 211, 145)},
                     {30, Rgba(255, 255, 255, 120)}, {31, Rgba(255, 255, 255, 120)}, {34, Rgba(69, 73, 81, 56)},
                     {37, Rgba(208, 209, 211, 90)},  {40, Rgba(255, 255, 255, 120)}, {45, Rgba(255, 255, 255, 120)},
                     {50, Rgba(255, 255, 255, 120)}, {51, Rgba(255, 255, 255, 120)}};
    crownFrontData = {{-1, Rgba(250, 177, 0, 255)}, {16, Rgba(250, 177, 0, 255)}, {17, Rgba(250, 177, 0, 255)}};
    extendTileColor = {{-1, Rgba(0, 162, 255, 255)}, {34, Rgba(0, 162, 255, 255)}, {35, Rgba(12, 246, 0, 255)},
                       {36, Rgba(200, 200, 200, 200)}, {50, Rgba(130, 68, 98, 255)}};
    // The name of a world is its one-based number as text, so index 0 is named "1". This
    // constructor overload takes no difficulty bounds, so these worlds get a fixed difficulty
    // equal to the current world index.
    worldData.reserve(WorldCount);
    for (int i = 0; i < WorldCount; ++i) {
      const WorldRow& w = kWorlds[static_cast<size_t>(i)];
      worldData.emplace_back(std::to_string(i + 1), w.goalLength, w.startingVelocityPercent, w.maxVelocityPercent,
                             w.worldPercentForMaxVelocity, w.beatLength);
    }
    worldThemes.reserve(WorldCount);
    for (const WorldThemeRow& row : ThemeLists()) {
      // The integer constructor picks the list for the device, so the empty row in ThemeLists
      // serves only to hold world 37's place. The device tier is read here once, and a later
      // change of tier does not alter the list.
      if (row.world == 37) {
        worldThemes.emplace_back(37);
      } else {
        worldThemes.emplace_back(BuildThemes(row.themes));
      }
    }
  }
};

// Builds the catalogue on first use and keeps it for the rest of the program. Nothing called from
// Catalogue's constructor may call C(), because entering the initialisation of a local static
// again while it is running is undefined behaviour.
LevelDesigner::Catalogue& LevelDesigner::C() {
  static Catalogue catalogue;
  return catalogue;
}

// Turns an index that is out of range into the nearest valid one and logs it under the caller's
// name, so the accessors below can index without further checks. With 53 worlds, -1 becomes 0 and
// 53 becomes 52.
int LevelDesigner::ClampedIndex(int worldIndex, const char* query) {
  if (worldIndex >= 0 && worldIndex < WorldCount) return worldIndex;
  const int clamped = worldIndex < 0 ? 0 : WorldCount - 1;
  Debuger::LogErrorFormat("LVLD: ERROR: {0} received world index {1} outside 0 to {2} - using world index {3}", query,
                          worldIndex, WorldCount - 1, clamped);
  return clamped;
}

std::string LevelDesigner::MaxDifficultyAsChar() { return segment_types::IntToChar(MaxDifficulty); }

const MathUtils::Range& LevelDesigner::GlobalVelocityRange() { return C().globalVelocityRange; }

engine::Color LevelDesigner::CrownBackColor(int worldNum) { return Lookup(C().crownBackData, worldNum); }
engine::Color LevelDesigner::CrownFrontColor(int worldNum) { return Lookup(C().crownFrontData, worldNum); }
// Reduces the theme number to a key of the table. Themes 50 and 51 share the entry of 50, 34 to 36
// have their own, and the rest fall to the default under -1.
engine::Color LevelDesigner::ExtendTileColorFor(int themeNumber) {
  int key = -1;
  if (themeNumber == 34 || themeNumber == 35 || themeNumber == 36) key = themeNumber;
  if (themeNumber == 50 || themeNumber == 51) key = 50;
  return Lookup(C().extendTileColor, key);
}

// Returns the stored record and not a copy, so the velocity and difficulty flags changed through
// it last until Reset.
LevelDesigner::WorldData& LevelDesigner::GetWorldData(int worldIndex) {
  return C().worldData[static_cast<size_t>(ClampedIndex(worldIndex, "GetWorldData"))];
}
LevelDesigner::WorldTheme& LevelDesigner::GetWorldTheme(int worldIndex) {
  return C().worldThemes[static_cast<size_t>(ClampedIndex(worldIndex, "GetWorldTheme"))];
}
// Gives a reference to the pointer itself, which may be null, and assigning through it replaces
// the rhythm of that world.
std::shared_ptr<LevelDesigner::WorldRhythm>& LevelDesigner::GetWorldRhythm(int worldIndex) {
  return C().worldRhythms[static_cast<size_t>(ClampedIndex(worldIndex, "GetWorldRhythm"))];
}
// Takes a one-based world number, unlike the accessors above. A 0 becomes index -1, which is
// logged and answered with the first world's name.
std::string LevelDesigner::GetName(int worldNum) { return GetWorldData(worldNum - 1).Name; }

// The world index is read from RunView on each call, so these forwards follow a change of world at
// once. Do not keep the returned reference across such a change, or it will go on describing the
// earlier world.
LevelDesigner::WorldData& LevelDesigner::CurrentWorldData() { return GetWorldData(RunView::WorldIndex()); }
int LevelDesigner::WorldLength() { return CurrentWorldData().Length; }
float LevelDesigner::WorldLengthAsFloat() { return CurrentWorldData().LengthAsFloat; }
bool LevelDesigner::WorldIsEndless() { return CurrentWorldData().IsEndless; }
bool LevelDesigner::WorldIsNotEndless() { return CurrentWorldData().IsNotEndless; }
bool LevelDesigner::RandomStart() { return CurrentWorldData().HasRandomStart; }
std::string LevelDesigner::WorldName() { return CurrentWorldData().Name; }
float LevelDesigner::VelocityMin() { return CurrentWorldData().VelocityMin(); }
float LevelDesigner::VelocityMax() { return CurrentWorldData().VelocityMax(); }
bool LevelDesigner::VelocityIsMaxed() { return CurrentWorldData().VelocityIsMaxed; }
bool LevelDesigner::VelocityIsNotMaxed() { return CurrentWorldData().VelocityIsNotMaxed(); }
float LevelDesigner::Acceleration() { return CurrentWorldData().Acceleration; }
float LevelDesigner::BeatLength() { return CurrentWorldData().BeatLength; }
float LevelDesigner::GetVelocity(int rowNum) { return CurrentWorldData().GetVelocity(rowNum); }
// Row numbers are passed on as given here. Only the two theme calls further down add
// RunView::StartOffset().
float LevelDesigner::TimeOf(int rowNum) { return CurrentWorldData().TimeOf(rowNum); }
int LevelDesigner::RowOf(int secondsPlayed) { return CurrentWorldData().RowOf(secondsPlayed); }

LevelDesigner::WorldTheme& LevelDesigner::CurrentWorldTheme() { return GetWorldTheme(RunView::WorldIndex()); }
int LevelDesigner::CurrentWorldThemeNumber() { return CurrentWorldTheme().CurrentWorldThemeNumber(); }
int LevelDesigner::CurrentWorldThemeIndex() { return CurrentWorldTheme().CurrentWorldThemeIndex(); }
int LevelDesigner::NextWorldThemeIndex() { return CurrentWorldTheme().NextWorldThemeIndex(); }
float LevelDesigner::CurrentWorldThemeTransition() { return CurrentWorldTheme().CurrentWorldTransition(); }
bool LevelDesigner::GenerateTrees() { return CurrentWorldTheme().GenerateTrees(); }
bool LevelDesigner::GenerateTowers() { return CurrentWorldTheme().GenerateTowers(); }
bool LevelDesigner::GenerateAltGround() { return CurrentWorldTheme().GenerateAltGround(); }
bool LevelDesigner::GeneratePyramids() { return CurrentWorldTheme().GeneratePyramids(); }
bool LevelDesigner::GeneratePalmTrees() { return CurrentWorldTheme().GeneratePalmTrees(); }
bool LevelDesigner::GenerateHammers() { return CurrentWorldTheme().GenerateHammers(); }
bool LevelDesigner::GenerateSlashers() { return CurrentWorldTheme().GenerateSlashers(); }
bool LevelDesigner::GenerateHammersAndSlashers() { return CurrentWorldTheme().GenerateHammersAndSlashers(); }
bool LevelDesigner::GenerateBuildings() { return CurrentWorldTheme().GenerateBuildings(); }
bool LevelDesigner::GenerateFloodLights() { return CurrentWorldTheme().GenerateFloodLights(); }
bool LevelDesigner::GenerateTeslas() { return CurrentWorldTheme().GenerateTeslas(); }
bool LevelDesigner::GenrateAltPalmTrees() { return CurrentWorldTheme().GenerateAltPalmTrees(); }
bool LevelDesigner::FilmGrainEffect() { return CurrentWorldTheme().FilmGrainEffect(); }
bool LevelDesigner::GreenMonitorEffect() { return CurrentWorldTheme().GreenMonitorEffect(); }
bool LevelDesigner::ColorMonitorEffect() { return CurrentWorldTheme().ColorMonitorEffect(); }
bool LevelDesigner::RetroEffect() { return CurrentWorldTheme().RetroEffect(); }

// Despite reading like a plain query, this moves the current theme position and reports true only
// on the call that moved it. Asking again for the same row returns false, so a single caller
// should consume the answer.
bool LevelDesigner::ShouldRecolorWorld(int currentRowNum) {
  return CurrentWorldTheme().ShouldChangeTheme(currentRowNum + RunView::StartOffset());
}

// Moves a second position, for rows being generated, independently of the one ShouldRecolorWorld
// moves. The two can therefore stand on different themes at the same time.
void LevelDesigner::TryChangeGeneratingTheme(int generatingRowNum) {
  CurrentWorldTheme().TryChangeGeneratingTheme(generatingRowNum + RunView::StartOffset());
}

namespace {
void LogStartingThemeRange(const char* query, const char* what, int value, int first, int last) {
  Debuger::LogErrorFormat(
      "LVLD: ERROR: {0} received an invalid {1} of {2} (valid range {3} to {4}) - returning starting theme 0", query,
      what, value, first, last);
}
}  // namespace

// Unlike the clamping accessors, this and the next method answer an invalid world with 0 instead
// of using a neighbouring world.
int LevelDesigner::GetStartingThemeIndexFor(int worldIndex) {
  if (worldIndex < 0 || worldIndex >= WorldCount) {
    LogStartingThemeRange("GetStartingThemeIndexFor", "world index", worldIndex, 0, WorldCount - 1);
    return 0;
  }
  return C().worldThemes[static_cast<size_t>(worldIndex)].StartingThemeIndex();
}

// The listed themes are numbered from 1, so the 0 returned for an invalid world matches none of
// them.
int LevelDesigner::GetStartingThemeNumberFor(int worldNumber) {
  if (worldNumber < 1 || worldNumber > WorldCount) {
    LogStartingThemeRange("GetStartingThemeNumberFor", "world number", worldNumber, 1, WorldCount);
    return 0;
  }
  return C().worldThemes[static_cast<size_t>(worldNumber - 1)].StartingThemeNumber();
}

// Treats its two arguments differently: an invalid world number gives 0, while an invalid index is
// clamped to the world's list. World 5 has a single theme, so index 3 is logged, becomes 0 and
// yields theme number 5.
int LevelDesigner::GetThemeNumberByWorldNumberAddIndex(int worldNumber, int index) {
  if (worldNumber < 1 || worldNumber > WorldCount) {
    LogStartingThemeRange("GetThemeNumberByWorldNumberAddIndex", "world number", worldNumber, 1, WorldCount);
    return 0;
  }
  const WorldTheme& list = C().worldThemes[static_cast<size_t>(worldNumber - 1)];
  // Never below 0, because WorldTheme::Initialise puts a fallback theme into an empty list.
  const int last = static_cast<int>(list.themes.size()) - 1;
  if (index < 0 || index > last) {
    const int clamped = index < 0 ? 0 : last;
    Debuger::LogErrorFormat(
        "LVLD: ERROR: GetThemeNumberByWorldNumberAddIndex received theme index {0} outside 0 to {1} for world {2} - "
        "using theme index {3}",
        index, last, worldNumber, clamped);
    index = clamped;
  }
  return list.themes[static_cast<size_t>(index)].WorldThemeNumber;
}

// Gives each world a new rhythm with a single period that holds only Level, so the choice by
// rhythm is Level at any time. As the only period is also the last, its time of 100 is never
// compared. Calling this again discards the earlier rhythms and their progress.
void LevelDesigner::InitWorldRhythms() {
  for (auto& rhythm : C().worldRhythms) {
    std::vector<Period> periods;
    periods.emplace_back(100, std::vector<SegmentType>{SegmentType::Level});
    // The list has to be moved, because Period owns its random list through a unique_ptr and
    // cannot be copied.
    rhythm = std::make_shared<WorldRhythm>(std::move(periods));
  }
}

// Picks the type from the debug override if one is set, otherwise from the world's rhythm at the
// time the row is reached. The difficulty is taken from the world's record in both cases, so an
// override changes the type alone.
SegmentID LevelDesigner::GetSegmentChoice(int segmentNum, int rowNum) {
  SegmentType type = SegmentType::Level;
  if (RunView::DebugSegmentType()) {
    type = *RunView::DebugSegmentType();
  } else {
    // The first segment counts as time 0 whatever its row, so it is chosen from the rhythm's
    // opening period after a reset.
    const float seconds = segmentNum == 0 ? 0.0f : TimeOf(rowNum);
    const std::shared_ptr<WorldRhythm>& rhythm = GetWorldRhythm(RunView::WorldIndex());
    if (rhythm) {
      // The rhythm reports a change of period through this flag, which has no use here but is a
      // required argument.
      bool nextPeriod = false;
      type = rhythm->ChooseSegmentType(seconds, nextPeriod);
    } else {
      Debuger::LogErrorFormat(
          "LVLD: ERROR: World {0} has no rhythm yet (InitWorldRhythms has not run) - choosing a Level segment",
          RunView::WorldNum());
    }
  }
  return SegmentID(type, CurrentWorldData().GetDifficulty(rowNum));
}

// Rewinds all worlds, not just the current one, so it stays correct if the world changes before
// the next run. The records, theme lists and rhythms themselves are kept.
void LevelDesigner::Reset() {
  Catalogue& c = C();
  for (WorldData& w : c.worldData) w.Reset();
  for (auto& rhythm : c.worldRhythms) {
    if (rhythm) rhythm->Reset();
  }
  for (WorldTheme& t : c.worldThemes) t.Reset();
}

// ---- WorldData ----

LevelDesigner::WorldData::WorldData(std::string name) {
  ConfigureWorldData(std::move(name), std::nullopt, 1.0f, 1.0f, 1.0f, 6.0f, std::nullopt, std::nullopt, std::nullopt);
}

LevelDesigner::WorldData::WorldData(std::string name, std::optional<int> goalLength, float startingVelocityPercent,
                                    float maxVelocityPercent, float worldPercentForMaxVelocity, float beatLength) {
  ConfigureWorldData(std::move(name), goalLength, startingVelocityPercent, maxVelocityPercent,
                     worldPercentForMaxVelocity, beatLength, std::nullopt, std::nullopt, std::nullopt);
}

// Difficulty bounds without a row for the maximum make GetDifficulty draw a random value from the
// range on each call.
LevelDesigner::WorldData::WorldData(std::string name, std::optional<int> goalLength, float startingVelocityPercent,
                                    float maxVelocityPercent, float worldPercentForMaxVelocity, float beatLength,
                                    int difficultyMin, int difficultyMax) {
  ConfigureWorldData(std::move(name), goalLength, startingVelocityPercent, maxVelocityPercent,
                     worldPercentForMaxVelocity, beatLength, difficultyMin, difficultyMax, std::nullopt);
}

// With the extra fraction, difficulty climbs from the minimum to the maximum along that part of
// the goal length instead of being drawn at random.
LevelDesigner::WorldData::WorldData(std::string name, std::optional<int> goalLength, float startingVelocityPercent,
                                    float maxVelocityPercent, float worldPercentForMaxVelocity, float beatLength,
                                    int difficultyMin, int difficultyMax, float worldPercentForMaxDifficulty) {
  ConfigureWorldData(std::move(name), goalLength, startingVelocityPercent, maxVelocityPercent,
                     worldPercentForMaxVelocity, beatLength, difficultyMin, difficultyMax, worldPercentForMaxDifficulty);
}

// Shared body of the constructors. Which optionals are present decides the mode: the goal length
// separates finite from endless worlds, and the difficulty arguments select fixed, random or
// variable, of which exactly one flag ends up true.
void LevelDesigner::WorldData::ConfigureWorldData(std::string name, std::optional<int> goalLength,
                                                  float startingVelocityPercent, float maxVelocityPercent,
                                                  float worldPercentForMaxVelocity, float beatLength,
                                                  std::optional<int> difficultyMin, std::optional<int> difficultyMax,
                                                  std::optional<float> worldPercentForMaxDifficulty) {
  IsNotEndless = goalLength.has_value();
  IsEndless = !IsNotEndless;
  HasRandomStart = IsEndless;
  Name = std::move(name);
  // An endless world stores -1. RowOfMaxVelocity then comes out negative for a positive fraction,
  // and GetVelocity answers that with the top velocity.
  Length = goalLength.value_or(-1);
  LengthAsFloat = static_cast<float>(Length);
  BeatLength = beatLength;
  // Compared with a tolerance because the inputs are floats. The flag lets TimeOf and RowOf use
  // plain constant speed and skip the formulas that need a difference between the two velocities.
  VelocityIsStatic = MathUtils::ApproximatelyEqual(startingVelocityPercent, maxVelocityPercent);
  // GlobalVelocityRange's bounds; the records are built while the catalogue itself is being built.
  const MathUtils::Range global(3.75f, 8.0f);
  velocity = MathUtils::Range(global.FromPercent(startingVelocityPercent), global.FromPercent(maxVelocityPercent));
  Acceleration = velocity.Average();
  // Plain rounding down: an endless world's -1 stays -1 here.
  RowOfMaxVelocity = static_cast<int>(std::floor(LengthAsFloat * worldPercentForMaxVelocity));
  // Both bounds are needed. If just one is given, it is ignored and the world falls back to fixed
  // difficulty.
  if (difficultyMin && difficultyMax) {
    difficulty = MathUtils::RangeInt(*difficultyMin, *difficultyMax);
    FixedDifficulty = false;
    if (worldPercentForMaxDifficulty) {
      RowOfMaxDifficultyAsFloat = LengthAsFloat * *worldPercentForMaxDifficulty;
      RowOfMaxDifficulty = static_cast<int>(std::floor(RowOfMaxDifficultyAsFloat));
      VariableDifficulty = true;
      RandomDifficulty = false;
    } else {
      VariableDifficulty = false;
      RandomDifficulty = true;
    }
    DifficultyIsMaxed = false;
  } else {
    FixedDifficulty = true;
    VariableDifficulty = false;
    RandomDifficulty = false;
    // Fixed difficulty counts as already at its maximum, and Reset restores the same value.
    DifficultyIsMaxed = true;
    difficulty.reset();
  }
  VelocityIsMaxed = false;
}

// Interpolates linearly from the starting velocity at row 0 to the top at RowOfMaxVelocity. In
// world 5 that row is 585: row 585 gives a fraction of exactly 1, and row 586 also sets
// VelocityIsMaxed. From then on each query gives the top velocity, even for an earlier row, until
// Reset. TimeOf and RowOf come through here for worlds whose velocity is not static, so they can
// set the flag too.
float LevelDesigner::WorldData::GetVelocity(int rowNum) {
  // The test for a row of 0 or less also protects the division below.
  if (VelocityIsMaxed || VelocityIsStatic || RowOfMaxVelocity <= 0) return velocity.Max();
  float p = static_cast<float>(rowNum) / static_cast<float>(RowOfMaxVelocity);
  if (p > 1.0f) VelocityIsMaxed = true;
  // Holds the fraction within 0 to 1, so negative rows give the starting velocity and rows past
  // the peak do not overshoot.
  p = p < 0.0f ? 0.0f : p > 1.0f ? 1.0f : p;
  return velocity.Min() + (velocity.Max() - velocity.Min()) * p;
}

// Converts a row into seconds, treating the velocity as rows per second that grows evenly from the
// start to the value at that row.
float LevelDesigner::WorldData::TimeOf(int rowNum) {
  if (rowNum <= 0) return 0.0f;
  if (VelocityIsStatic) return static_cast<float>(rowNum) / velocity.Max();
  const float v = GetVelocity(rowNum);
  const float minimum = velocity.Min();
  // From v² = u² + 2as, solved for a. With a start of 4 and a velocity of 6 at row 100, a is (36 -
  // 16) / 200 = 0.1, and the time below is (6 - 4) / 0.1 = 20 seconds.
  const float a = (v * v - minimum * minimum) / static_cast<float>(rowNum + rowNum);
  // If the velocity has not risen above the start, the formula below would divide by zero or by a
  // negative rate, so constant speed is used.
  if (a <= 0.0f) return static_cast<float>(rowNum) / minimum;
  return (v - minimum) / a;
}

// Estimates the row reached after a number of seconds by the distance formula s = ut + at²/2, then
// rounds down and adds a constant 3. At a static velocity of 6, 10 seconds give 60 and the result
// is 63.
int LevelDesigner::WorldData::RowOf(int secondsPlayed) {
  const float s = static_cast<float>(secondsPlayed);
  float d = 0.0f;
  if (VelocityIsStatic) {
    d = velocity.Max() * s;
  } else {
    const float t = TimeOf(Length);
    // Spreads the whole velocity gain over the time needed for the full length. An endless world
    // has a length of -1, for which TimeOf returns 0, so the rate becomes 0 and the distance grows
    // at the starting velocity alone.
    const float rate = t > 0.0f ? (velocity.Max() - velocity.Min()) / t : 0.0f;
    d = 0.5f * rate * s * s + velocity.Min() * s;
  }
  return static_cast<int>(std::floor(d)) + 3;
}

// Fixed worlds use the index of the world being played as their difficulty, not a value stored in
// this record. The order of the tests matters: random worlds must be answered before the variable
// curve, whose row fields are set only for variable difficulty.
int LevelDesigner::WorldData::GetDifficulty(int rowNum) {
  if (FixedDifficulty || !difficulty) return RunView::WorldIndex();
  if (RandomDifficulty) return difficulty->Random();
  if (DifficultyIsMaxed) return difficulty->Max();
  // With a length of 1000 and a fraction of 0.5 the peak is row 500, so row 250 asks for the value
  // at 0.5 of the range. For rows from 0 up, passing this test means the peak row is at least 1,
  // so the divisor is not zero.
  if (rowNum < RowOfMaxDifficulty) {
    return MathUtils::Floored(difficulty->FromPercent(static_cast<float>(rowNum) / RowOfMaxDifficultyAsFloat));
  }
  // Remembers the peak, so later calls return the maximum even for smaller rows until Reset clears
  // it.
  DifficultyIsMaxed = true;
  return difficulty->Max();
}

// Clears what GetVelocity and GetDifficulty have remembered. The configured values are left alone.
void LevelDesigner::WorldData::Reset() {
  VelocityIsMaxed = false;
  DifficultyIsMaxed = FixedDifficulty;
}

// ---- Theme ----

LevelDesigner::Theme::Theme(int themeTime, int worldThemeNumber, float transitionTime, bool useTrees, bool useTowers,
                            bool useAltGround, bool usePyramids, bool usePalmTrees, std::optional<bool> useSlashers,
                            bool useBuildings, bool useFloodLights, bool useFilmGrainEffect, bool useAltPalmTrees,
                            bool useTeslas, bool useRetroEffects, bool useGreenMonitorEffects,
                            bool useColorMonitorEffect)
    : WorldThemeNumber(worldThemeNumber),
      WorldThemeIndex(worldThemeNumber - 1),
      Distance(themeTime),
      TransitionTime(transitionTime),
      GenerateTrees(useTrees),
      GenerateTowers(useTowers),
      GenerateAltGround(useAltGround),
      GeneratePyramids(usePyramids),
      GeneratePalmTrees(usePalmTrees),
      GenerateHammers(useSlashers ? !*useSlashers : true),
      GenerateSlashers(useSlashers.value_or(false)),
      GenerateBuildings(useBuildings),
      GenerateFloodLights(useFloodLights),
      FilmGrainEffect(useFilmGrainEffect),
      GreenMonitorEffect(useGreenMonitorEffects),
      ColorMonitorEffect(useColorMonitorEffect),
      GenerateAltPalmTrees(useAltPalmTrees),
      GenerateTeslas(useTeslas),
      RetroEffect(useRetroEffects) {}

// Builds a theme from its compact notation: each letter turns one switch on, and switches without
// a letter stay off. The order of the letters has no effect and repeats do no harm. "TH", for
// example, gives trees and hammers.
LevelDesigner::Theme LevelDesigner::Theme::FromLetters(int worldThemeNumber, int distance, std::string_view letters) {
  Theme t(distance, worldThemeNumber, 1.0f);
  // The constructor turns hammers on when no choice about slashers is passed. Without this line a
  // theme marked "S" would have both hammers and slashers.
  t.GenerateHammers = false;
  // One row per switch letter.
  struct LetterSwitch {
    char letter;
    // A pointer to a member lets the loop below set the matching field by table lookup. A new
    // switch needs only another row in kLetters and its bool in Theme.
    bool Theme::*field;
  };
  static constexpr LetterSwitch kLetters[] = {
      {'T', &Theme::GenerateTrees},      {'W', &Theme::GenerateTowers},       {'G', &Theme::GenerateAltGround},
      {'Y', &Theme::GeneratePyramids},   {'P', &Theme::GeneratePalmTrees},    {'H', &Theme::GenerateHammers},
      {'S', &Theme::GenerateSlashers},   {'B', &Theme::GenerateBuildings},    {'L', &Theme::GenerateFloodLights},
      {'F', &Theme::FilmGrainEffect},    {'N', &Theme::GreenMonitorEffect},   {'C', &Theme::ColorMonitorEffect},
      {'A', &Theme::GenerateAltPalmTrees}, {'E', &Theme::GenerateTeslas},     {'R', &Theme::RetroEffect},
  };
  for (char c : letters) {
    bool known = false;
    for (const LetterSwitch& s : kLetters) {
      if (s.letter == c) {
        t.*(s.field) = true;
        known = true;
      }
    }
    // An unknown letter is reported and skipped, and the theme keeps the switches set by its other
    // letters.
    if (!known) Debuger::LogErrorFormat("LVLD: ERROR: unknown theme switch letter '{0}'", c);
  }
  return t;
}

// ---- WorldTheme ----

LevelDesigner::WorldTheme::WorldTheme(std::vector<Theme> worldThemes) : themes(std::move(worldThemes)) { Initialise(); }

// Another world number is logged but still gets world 37's list, so the object is usable either
// way.
LevelDesigner::WorldTheme::WorldTheme(int level) {
  if (level != 37) {
    Debuger::LogErrorFormat(
        "LVLD: ERROR: WorldTheme knows the device-dependent list of world 37 only, not of world {0} - building world "
        "37's list",
        level);
  }
  themes = BuildThemes(DeviceQualityChecker::QualityIsHigh() ? World37High() : World37Other());
  Initialise();
}

// Puts both positions on the first theme and guarantees at least one theme, which keeps
// themeIndexFinal at 0 or above for the indexing in At. An empty list becomes theme 1 from row 0
// with hammers.
void LevelDesigner::WorldTheme::Initialise() {
  if (themes.empty()) themes.push_back(Theme::FromLetters(1, 0, "H"));
  themeIndexCurrent = 0;
  themeIndexGenerating = 0;
  themeIndexFinal = static_cast<int>(themes.size()) - 1;
  // A list with one theme starts out final, so Walk returns at once and never looks for a
  // following entry.
  themeIndexCurrentIsFinal = themeIndexGeneratingIsFinal = themes.size() == 1;
}

// Restores the positions and flags that Initialise set up, without rebuilding the list.
void LevelDesigner::WorldTheme::Reset() {
  themeIndexCurrent = 0;
  themeIndexGenerating = 0;
  themeIndexCurrentIsFinal = themeIndexGeneratingIsFinal = themeIndexFinal == 0;
}

// Looks up a theme by its position in this world's list, not by theme number. A position outside
// the list is logged and moved to the nearest end.
const LevelDesigner::Theme& LevelDesigner::WorldTheme::At(int index) const {
  if (index < 0 || index > themeIndexFinal) {
    const int clamped = index < 0 ? 0 : themeIndexFinal;
    Debuger::LogErrorFormat("LVLD: ERROR: theme position {0} is outside 0 to {1} - using theme position {2}", index,
                            themeIndexFinal, clamped);
    index = clamped;
  }
  return themes[static_cast<size_t>(index)];
}

// Returns the zero-based index of the theme that follows, or that of the current theme when it is
// the last. In world 3, standing on the first entry, the next theme is number 6 and the result is
// 5.
int LevelDesigner::WorldTheme::NextWorldThemeIndex() const {
  if (themeIndexCurrent >= themeIndexFinal) return Current().WorldThemeIndex;
  return At(themeIndexCurrent + 1).WorldThemeIndex;
}

// Advances a position past each following theme whose start row has been reached and tells whether
// it moved. World 1 has starts at 0, 110, 212, 317 and 420: from position 0, row 215 steps over
// 110 and 212, stops before 317 and returns true at position 2. The position never moves back for
// a smaller row. Index and flag are passed in so that the current and the generating position can
// share this logic.
bool LevelDesigner::WorldTheme::Walk(const std::vector<Theme>& list, int finalIndex, int& index, bool& isFinal,
                                     int rowsIntoLevel) {
  if (isFinal || index < 0 || index >= finalIndex) return false;
  bool advanced = false;
  while (true) {
    // A start row equal to the given row counts as reached. Reading index + 1 stays in bounds,
    // because the checks on entry and the one below end the walk at the final index.
    if (list[static_cast<size_t>(index + 1)].Distance > rowsIntoLevel) return advanced;
    ++index;
    advanced = true;
    if (index == finalIndex) {
      isFinal = true;
      return true;
    }
  }
}

bool LevelDesigner::WorldTheme::ShouldChangeTheme(int rowsIntoLevel) {
  return Walk(themes, themeIndexFinal, themeIndexCurrent, themeIndexCurrentIsFinal, rowsIntoLevel);
}

void LevelDesigner::WorldTheme::TryChangeGeneratingTheme(int rowsIntoLevel) {
  Walk(themes, themeIndexFinal, themeIndexGenerating, themeIndexGeneratingIsFinal, rowsIntoLevel);
}

// ---- Rhythms ----

LevelDesigner::Period::Period(int periodTime, const std::vector<SegmentType>& periodChoices) : Time(periodTime) {
  if (periodChoices.size() == 1) {
    singleChoice = periodChoices.front();
  } else if (periodChoices.empty()) {
    singleChoice = SegmentType::Level;
  } else {
    choices = std::make_unique<ArrayUtils::WeightedListRandom<SegmentType>>(periodChoices);
  }
}

SegmentType LevelDesigner::Period::ChooseSegmentType() {
  // This test has to come first, because choices is null for a period with a single choice.
  if (singleChoice) return *singleChoice;
  return choices->GetRandomNext();
}

void LevelDesigner::Period::ClearPrevious() {
  if (!singleChoice && choices) choices->ClearPrevious();
}

// Makes sure there is at least one period, so that lastPeriod is a valid index. Reset comes last
// because it compares against lastPeriod.
LevelDesigner::WorldRhythm::WorldRhythm(std::vector<Period> rhythmPeriods) : periods(std::move(rhythmPeriods)) {
  if (periods.empty()) periods.emplace_back(100, std::vector<SegmentType>{SegmentType::Level});
  lastPeriod = static_cast<int>(periods.size()) - 1;
  Reset();
}

// Goes back to the first period and clears the previous picks of each period's random list. A
// rhythm with one period is in its last period from the start.
void LevelDesigner::WorldRhythm::Reset() {
  currentPeriod = 0;
  inLastPeriod = lastPeriod == 0;
  for (Period& p : periods) p.ClearPrevious();
}

// Moves to the period that covers the given time, then lets it choose. Each Time is an end point
// counted from the start of the level, not a duration. With times of 10, 25 and 40, second 30
// passes the first two and lands in the third. That one is the last, so its 40 is never checked
// and it runs on without end. Earlier times do not bring a passed period back; only Reset does.
SegmentType LevelDesigner::WorldRhythm::ChooseSegmentType(float secondsIntoLevel, bool& nextPeriod) {
  nextPeriod = false;
  while (!inLastPeriod && static_cast<float>(periods[static_cast<size_t>(currentPeriod)].Time) <= secondsIntoLevel) {
    ++currentPeriod;
    nextPeriod = true;
    // Ends the loop before currentPeriod can run past the list.
    if (currentPeriod == lastPeriod) inLastPeriod = true;
  }
  return periods[static_cast<size_t>(currentPeriod)].ChooseSegmentType();
}

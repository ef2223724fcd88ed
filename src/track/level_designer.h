#pragma once
// LevelDesigner: the fixed catalogue of the game's 53 worlds and the queries on the world being played.
// For every world it holds a design record (goal length, speed curve along the rows, beat length), a
// rhythm (filled at start-up) and a theme list; beside them the global velocity range every world's
// speeds are fractions of, and three small colour tables.
//
// Everything is built once, on the first use of any member, in this order: the velocity range, the
// colour tables, the 53 design records, the empty rhythms and the 53 theme lists. World 37's theme list
// depends on the device tier at that moment, so the tier must be settled before the catalogue is first
// used. The world being played is RunView::WorldIndex (world number - 1); an index outside 0..52 is
// logged and clamped instead of read out of range. Main thread only.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/types.h"
#include "track/segment_type.h"
#include "util/math/range.h"

class LevelDesigner {
 public:
  class WorldData;
  struct Theme;
  class WorldTheme;
  class WorldRhythm;
  class Period;

  static constexpr int WorldCount = 53;
  // The highest segment difficulty a level file may hold.
  static constexpr int MaxDifficulty = 53;
  // MaxDifficulty as a difficulty letter ("MAX").
  static std::string MaxDifficultyAsChar();

  // Rows per second; every world's velocities are fractions of this range (fractions above 1 are kept).
  static const MathUtils::Range& GlobalVelocityRange();

  // ---- Colour tables: the entry for the key, else the key -1 entry ----
  static engine::Color CrownBackColor(int worldNum);
  static engine::Color CrownFrontColor(int worldNum);
  // Key 34, 35 or 36 when the theme is that number, 50 for themes 50 and 51, -1 for any other theme.
  static engine::Color ExtendTileColorFor(int themeNumber);

  // ---- The catalogue ----
  static WorldData& GetWorldData(int worldIndex);
  static WorldTheme& GetWorldTheme(int worldIndex);
  // The rhythm slot of a world; empty until the start-up fills the rhythms.
  static std::shared_ptr<WorldRhythm>& GetWorldRhythm(int worldIndex);
  // Gives every world its own rhythm: one endless period whose only choice is a Level segment. Calling it
  // again replaces every rhythm with a fresh one.
  static void InitWorldRhythms();
  // The kind and difficulty of the next segment of the current world: segmentNum segments already
  // travelled, the new segment starting at rowNum. The kind is the debug segment type when set, else the
  // world's rhythm at the time of that row (0 s for the first segment); a world whose rhythm was never
  // filled answers Level.
  static SegmentID GetSegmentChoice(int segmentNum, int rowNum);
  // The name of world number worldNum (1..53).
  static std::string GetName(int worldNum);

  // ---- The current world ----
  static WorldData& CurrentWorldData();
  static int WorldLength();
  static float WorldLengthAsFloat();
  // Kept without a caller: one of the operations LevelDesigner offers; nothing in the game uses it yet.
  static bool WorldIsEndless();
  static bool WorldIsNotEndless();
  static bool RandomStart();
  static std::string WorldName();
  static float VelocityMin();
  static float VelocityMax();
  static bool VelocityIsMaxed();
  static bool VelocityIsNotMaxed();
  static float Acceleration();
  static float BeatLength();
  static float GetVelocity(int rowNum);
  static float TimeOf(int rowNum);
  static int RowOf(int secondsPlayed);

  // ---- The current world's themes ----
  static WorldTheme& CurrentWorldTheme();
  static int CurrentWorldThemeNumber();
  static int CurrentWorldThemeIndex();
  static int NextWorldThemeIndex();
  // Kept without a caller: one of the operations LevelDesigner offers; nothing in the game uses it yet.
  static float CurrentWorldThemeTransition();
  // Switches of the generating theme.
  static bool GenerateTrees();
  static bool GenerateTowers();
  static bool GenerateAltGround();
  static bool GeneratePyramids();
  static bool GeneratePalmTrees();
  static bool GenerateHammers();
  static bool GenerateSlashers();
  static bool GenerateHammersAndSlashers();
  static bool GenerateBuildings();
  static bool GenerateFloodLights();
  static bool GenerateTeslas();
  static bool GenrateAltPalmTrees();
  static bool FilmGrainEffect();
  static bool GreenMonitorEffect();
  static bool ColorMonitorEffect();
  static bool RetroEffect();
  // The ball reached currentRowNum (plus the run's start offset): whether the world must recolour.
  static bool ShouldRecolorWorld(int currentRowNum);
  // A row about to be built (plus the run's start offset) settles the generating theme.
  static void TryChangeGeneratingTheme(int generatingRowNum);

  // ---- Any world; a world outside the range is logged and answers 0 ----
  static int GetStartingThemeIndexFor(int worldIndex);
  static int GetStartingThemeNumberFor(int worldNumber);
  static int GetThemeNumberByWorldNumberAddIndex(int worldNumber, int index);

  // Puts the run state of every world back: the records, then the rhythms, then the theme lists.
  static void Reset();

 private:
  struct Catalogue;
  static Catalogue& C();
  static int ClampedIndex(int worldIndex, const char* query);
};

class LevelDesigner::WorldData {
 public:
  // An endless world: starting and top velocity 1, beat length 6.
  explicit WorldData(std::string name);
  WorldData(std::string name, std::optional<int> goalLength, float startingVelocityPercent, float maxVelocityPercent,
            float worldPercentForMaxVelocity, float beatLength);
  WorldData(std::string name, std::optional<int> goalLength, float startingVelocityPercent, float maxVelocityPercent,
            float worldPercentForMaxVelocity, float beatLength, int difficultyMin, int difficultyMax);
  WorldData(std::string name, std::optional<int> goalLength, float startingVelocityPercent, float maxVelocityPercent,
            float worldPercentForMaxVelocity, float beatLength, int difficultyMin, int difficultyMax,
            float worldPercentForMaxDifficulty);

  MathUtils::Range velocity{0.0f, 0.0f};
  std::optional<MathUtils::RangeInt> difficulty;
  std::string Name;
  int Length = -1;
  float LengthAsFloat = -1.0f;
  bool IsEndless = true;
  bool IsNotEndless = false;
  bool HasRandomStart = true;
  float BeatLength = 6.0f;
  int RowOfMaxVelocity = 0;
  bool FixedDifficulty = true;
  bool VariableDifficulty = false;
  bool RandomDifficulty = false;
  int RowOfMaxDifficulty = 0;
  float RowOfMaxDifficultyAsFloat = 0.0f;
  float Acceleration = 0.0f;
  // Run state: the velocity has reached its top and stays there until Reset.
  bool VelocityIsMaxed = false;
  bool VelocityIsStatic = false;
  bool DifficultyIsMaxed = true;

  float VelocityMin() const { return velocity.Min(); }
  float VelocityMax() const { return velocity.Max(); }
  bool VelocityIsNotMaxed() const { return !VelocityIsMaxed; }
  bool VelocityIsDynamic() const { return !VelocityIsStatic; }
  int DifficultyMin() const { return difficulty ? difficulty->Min() : 0; }
  int DifficultyMax() const { return difficulty ? difficulty->Max() : 0; }
  bool DifficultyIsNotMaxed() const { return !DifficultyIsMaxed; }

  // The velocity at a row: linear from the minimum at row 0 to the maximum at RowOfMaxVelocity; the first
  // row beyond sets VelocityIsMaxed.
  float GetVelocity(int rowNum);
  // The segment difficulty at a row: the world index for a fixed difficulty, a random one from the range,
  // or rising from the range's minimum at row 0 to its maximum at RowOfMaxDifficulty, where it stays.
  int GetDifficulty(int rowNum);
  // Seconds from row 0 to rowNum accelerating uniformly; a row at or below 0 answers 0.
  float TimeOf(int rowNum);
  // The row reached after whole seconds, rounded down, plus 3.
  int RowOf(int secondsPlayed);
  void Reset();

 private:
  void ConfigureWorldData(std::string name, std::optional<int> goalLength, float startingVelocityPercent,
                          float maxVelocityPercent, float worldPercentForMaxVelocity, float beatLength,
                          std::optional<int> difficultyMin, std::optional<int> difficultyMax,
                          std::optional<float> worldPercentForMaxDifficulty);
};

// One theme of a world's list: its look (number 1..75), the row from which it applies and its switches.
struct LevelDesigner::Theme {
  int WorldThemeNumber = 1;
  int WorldThemeIndex = 0;
  int Distance = 0;
  float TransitionTime = 1.0f;
  bool GenerateTrees = false;
  bool GenerateTowers = false;
  bool GenerateAltGround = false;
  bool GeneratePyramids = false;
  bool GeneratePalmTrees = false;
  bool GenerateHammers = true;
  bool GenerateSlashers = false;
  bool GenerateHammersAndSlashers = false;
  bool GenerateBuildings = false;
  bool GenerateFloodLights = false;
  bool FilmGrainEffect = false;
  bool GreenMonitorEffect = false;
  bool ColorMonitorEffect = false;
  bool GenerateAltPalmTrees = false;
  bool GenerateTeslas = false;
  bool RetroEffect = false;

  // The switches after transitionTime form a prefix of this order; a switch not given keeps its default.
  // Giving useSlashers also sets GenerateHammers to its opposite.
  Theme(int themeTime, int worldThemeNumber, float transitionTime, bool useTrees = false, bool useTowers = false,
        bool useAltGround = false, bool usePyramids = false, bool usePalmTrees = false,
        std::optional<bool> useSlashers = std::nullopt, bool useBuildings = false, bool useFloodLights = false,
        bool useFilmGrainEffect = false, bool useAltPalmTrees = false, bool useTeslas = false,
        bool useRetroEffects = false, bool useGreenMonitorEffects = false, bool useColorMonitorEffect = false);
  // A theme whose true switches are named by letters (T trees, W towers, G alternative ground, Y pyramids,
  // P palm trees, H hammers, S slashers, B buildings, L flood lights, F film grain, N green monitor,
  // C colour monitor, A alternative palm trees, E teslas, R retro); every other switch is false.
  static Theme FromLetters(int worldThemeNumber, int distance, std::string_view letters);
};

class LevelDesigner::WorldTheme {
 public:
  explicit WorldTheme(std::vector<Theme> worldThemes);
  // World 37's list for the device tier now; 37 is the only level this knows (any other is logged and
  // builds world 37's list).
  explicit WorldTheme(int level);

  std::vector<Theme> themes;
  int themeIndexCurrent = 0;
  int themeIndexGenerating = 0;
  int themeIndexFinal = 0;
  bool themeIndexCurrentIsFinal = false;
  bool themeIndexGeneratingIsFinal = false;

  void Reset();

  int CurrentWorldThemeNumber() const { return Current().WorldThemeNumber; }
  int CurrentWorldThemeIndex() const { return Current().WorldThemeIndex; }
  float CurrentWorldTransition() const { return Current().TransitionTime; }
  int NextWorldThemeIndex() const;

  int GeneratingWorldThemeNumber() const { return Generating().WorldThemeNumber; }
  int GeneratingWorldThemeIndex() const { return Generating().WorldThemeIndex; }
  bool GenerateTrees() const { return Generating().GenerateTrees; }
  bool GenerateTowers() const { return Generating().GenerateTowers; }
  bool GeneratePyramids() const { return Generating().GeneratePyramids; }
  bool GeneratePalmTrees() const { return Generating().GeneratePalmTrees; }
  bool GenerateAltGround() const { return Generating().GenerateAltGround; }
  bool GenerateHammers() const { return Generating().GenerateHammers; }
  bool GenerateSlashers() const { return Generating().GenerateSlashers; }
  bool GenerateHammersAndSlashers() const { return Generating().GenerateHammersAndSlashers; }
  bool GenerateBuildings() const { return Generating().GenerateBuildings; }
  bool GenerateFloodLights() const { return Generating().GenerateFloodLights; }
  bool GenerateTeslas() const { return Generating().GenerateTeslas; }
  bool GenerateAltPalmTrees() const { return Generating().GenerateAltPalmTrees; }
  bool FilmGrainEffect() const { return Generating().FilmGrainEffect; }
  bool GreenMonitorEffect() const { return Generating().GreenMonitorEffect; }
  bool ColorMonitorEffect() const { return Generating().ColorMonitorEffect; }
  bool RetroEffect() const { return Generating().RetroEffect; }

  int StartingThemeIndex() const { return themes.front().WorldThemeIndex; }
  int StartingThemeNumber() const { return themes.front().WorldThemeNumber; }

  // Moves the current position past every theme whose start row rowsIntoLevel has reached; true when it
  // moved.
  bool ShouldChangeTheme(int rowsIntoLevel);
  // The same walk for the generating position.
  void TryChangeGeneratingTheme(int rowsIntoLevel);

 private:
  void Initialise();
  const Theme& Current() const { return At(themeIndexCurrent); }
  const Theme& Generating() const { return At(themeIndexGenerating); }
  // A position outside the list (a bad restore) is logged and clamped.
  const Theme& At(int index) const;
  static bool Walk(const std::vector<Theme>& themes, int finalIndex, int& index, bool& isFinal, int rowsIntoLevel);
};

#pragma once
// The audio-stage recorder: an authoring aid that ties a world's music to its track rows. It reads the
// stage points (positions in the music) from the package text "line", notes the ball's row at the moment
// each stage point's time is reached after play starts, and on export writes the rows out as two row lists
// and as a 1700-line level-file body with a jump tile in the middle column of every noted row.
//
// The recorder is off: m_IsEnable starts false and nothing in the game sets it, so every operation returns
// at once without reading or writing anything. A developer turns it on by setting the switch in code.
//
// Stage-point text ("line"; WriteTxt writes the same layout, every line ended by "\r\n"):
//   max:<m_maxIndex>
//   audiolength:<m_audioLength in milliseconds>
//   indexscount:<m_indexsCount>
//   <one stage point per line, m_indexsCount lines>
// Lines may be separated by carriage returns and/or line feeds; empty lines are ignored. The labels are not
// checked: the three values are taken by position. A stage point p falls at p / m_maxIndex * m_audioLength
// milliseconds after the start of play.
//
// Bad input never stops the launch or the run: a missing "line" resource leaves no stage points; a header
// value that does not read as a whole number reads as 0 (logged); a text with fewer stage points than it
// announces keeps those it has (logged); a recorded row outside 0..1699 stays in the row lists but marks no
// line of the level body (logged).
//
// Output files, each replaced whole, in OutputFolder (empty: the working directory): "rowNum.txt" (each
// row), "rowNum2.txt" (1699 - each row) and "level<world number>.txt" (the body). Main thread only.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Tile;

struct AudioStageData {
  int32_t m_maxIndex = 0;
  int32_t m_audioLength = 0;
  int32_t m_indexsCount = 0;
  std::vector<int32_t> m_indexs;

  static AudioStageData ReadTxt(std::string_view info);
  static std::string WriteTxt(const AudioStageData& data);
};

class GetBallCurrentTileByAudio {
 public:
  static constexpr const char* kStageResource = "line";
  // Lines of the exported level body; line i stands for track row BodyLines - 1 - i.
  static constexpr int BodyLines = 1700;
  // Every 15th line of the body (from line 0) is a full-width start row.
  static constexpr int StartLineEvery = 15;

  // Wall-clock time of the start of play, in 100-nanosecond ticks.
  static inline int64_t StartTickets = 0;
  static inline std::optional<AudioStageData> m_audioStageData;
  // Position of the next stage point to wait for.
  static inline int32_t m_indexId = 0;
  // The recorded ball rows, one per passed stage point, in order.
  static inline std::vector<int32_t> m_rowNumList;
  static inline bool m_IsEnable = false;
  // Where the export writes; empty for the working directory.
  static inline std::filesystem::path OutputFolder;

  // At start-up: reads the stage points from the package.
  static void LoadMap();
  // At the first press of a run: a new recording from now.
  static void StartPlay();
  // Each time the ball's position is set, with the tile it is on: records at most one stage point.
  static void UpdateGetRowByTime(const Tile* currentTile);
  // At pause, at the end of play and at the trial level's end: writes the three files.
  static void ExportTileNumTxt();

  // The level body for these recorded rows (BodyLines lines, each ended by "\r\n").
  static std::string BuildLevelBody(const std::vector<int32_t>& rows);
  // Tests put the process back to its start through ProcessReset (tests/support/process_reset.h).
  friend struct ProcessReset;

 private:
  static int64_t NowTicks();
};

/*
 * Turns a world's level text into grids of tile codes and picks the grid the track continues with.
 * ReadBucket fetches the text, deciphers and measures it, and stores it in a BucketGroup; Load
 * then cuts it into one SegmentBucket per layer, the layer's position in the file being its
 * difficulty. Reading therefore has to come before loading, and CanBuildWorld tells afterwards
 * whether both gave enough to play. ChooseSegment leaves its pick in the shared ChosenType,
 * ChosenDifficulty and ChosenSegmentIndex, and the ChosenSegment queries look the grid up again
 * from those three. While a file is parsed, all segments share one row buffer, so they are filled
 * strictly one after another.
 */
#include "track/level_loader.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "app/core/debuger.h"
#include "engine/resources/resources.h"
#include "runstate/run_state.h"
#include "save/system_safety.h"
#include "track/grid_data.h"
#include "track/level_designer.h"
#include "track/segment_type.h"
#include "track/smart_board.h"
#include "track/tile_val.h"
#include "util/math/parse_utils.h"

namespace {

constexpr const char* kBucketFolder = "Buckets/";

// A level line with fewer cells than the file header names: the bucket, the line number, the cells found, the width.
constexpr char kShortLine[] =
    "LVLD: ERROR: problem reading buckets {0}'s textFile: level line number {1} has less tiles than its File Header "
    "describes({2} instead of expected {3})";

// What a structural code is stored as, and whether it opens a new segment at the next row.
struct MarkerRow {
  TileVal code;
  TileVal storedAs;
  bool startsSegment;
};
using V = TileVal;
// A marker is a normal tile that also carries structure: the grid receives only storedAs, so the
// start or end information survives nowhere but in the segment boundaries. A code missing from
// this table is treated as a stamp or a plain tile.
constexpr MarkerRow kMarkers[] = {
    {V::StartEmpty, V::Empty, true},
    {V::StartGround, V::Ground, true},
    {V::StartFragile, V::GroundFragile0, true},
    {V::StartJump, V::Jump, true},
    {V::StartSecondGroundTile, V::SecondGroundTile, true},
    {V::EndEmpty, V::Empty, false},
    {V::EndGround, V::Ground, false},
    {V::EndFragile, V::GroundFragile0, false},
    {V::EndJump, V::Jump, false},
};

// Plus raises the weight of the named world, Only shuts out the other worlds, and Not shuts out
// the named one. ApplyStamp holds the exact arithmetic.
enum class StampKind { Plus, Only, Not };
// The three stamp families: their Endless code (world 53, slot 52) and the five codes of worlds 1 to 5.
struct StampFamily {
  StampKind kind;
  TileVal endlessCode;
  // The family's five codes must be consecutive, because FindStamp gets the slot by subtraction.
  TileVal firstCode;
};
constexpr StampFamily kStamps[] = {
    {StampKind::Plus, V::StampPlusEndless, V::StampPlus1},
    {StampKind::Only, V::StampEndless, V::Stamp1},
    {StampKind::Not, V::StampNotEndless, V::StampNot1},
};

const MarkerRow* FindMarker(int code) {
  for (const MarkerRow& m : kMarkers) {
    if (static_cast<int>(m.code) == code) return &m;
  }
  return nullptr;
}

// The family and the slot a stamp names, or null.
const StampFamily* FindStamp(int code, int& slot) {
  for (const StampFamily& f : kStamps) {
    const int endless = static_cast<int>(f.endlessCode);
    const int first = static_cast<int>(f.firstCode);
    // The endless code lies outside the run of five, so it is tested by itself and mapped to the
    // last slot.
    if (code == endless) {
      slot = LevelLoader::WorldSlots - 1;
      return &f;
    }
    // With firstCode F, the code F + 2 gives slot 2, which is world 3, since slots are world
    // numbers minus 1.
    if (code >= first && code < first + 5) {
      slot = code - first;
      return &f;
    }
  }
  return nullptr;
}

// The views point into the given text, which must outlive them. A text ending in a line break
// yields a last empty line: "a\nb\n" gives "a", "b" and "". An empty text gives one empty line.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// Splits a data row at commas into at most RowWidth cells; answers the number of cells the row has.
int SplitCells(std::string_view line, std::array<std::string_view, LevelLoader::RowWidth>& cells) {
  int count = 0;
  size_t start = 0;
  while (true) {
    const size_t end = line.find(',', start);
    const std::string_view cell = line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // Cells past RowWidth are counted but not stored, so a row that is too long can't write beyond
    // the array and the caller still learns its true length.
    if (count < LevelLoader::RowWidth) cells[static_cast<size_t>(count)] = cell;
    ++count;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return count;
}

// The size of a level file as the bounds count it: data rows (lines of a layer with a comma), segments (a
// layer starts one, and a row holding a start marker ends one) and the rows of the longest segment. Counting stops once a
// bound is passed.
struct FileSize {
  int rows = 0;
  int segments = 0;
  int longestSegment = 0;
  bool Within() const {
    return rows <= LevelLoader::MaxFileRows && segments <= LevelLoader::MaxFileSegments &&
           longestSegment <= LevelLoader::MaxSegmentRows;
  }
};

// Walks the text with the same segment rule as NewTile, but without building anything, so an
// oversized file is refused before memory is spent on grids. A layer of 10 rows with a start
// marker in its 4th row counts as 10 rows and 2 segments of 4 and 6 rows, the longest being 6.
// Rows of zeros at the top of a layer are counted too, although Load drops them.
FileSize MeasureFile(std::string_view text) {
  FileSize size;
  int current = 0;
  auto close = [&] {
    // Nothing is counted when no row has arrived since the last close, as at the first layer or
    // when a marker sits in a layer's last row.
    if (current == 0) return;
    ++size.segments;
    size.longestSegment = std::max(size.longestSegment, current);
    current = 0;
  };
  bool inLayer = false;  // the header's and the tile sets' lines hold commas too
  std::array<std::string_view, LevelLoader::RowWidth> cells;
  for (std::string_view line : SplitLines(text)) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line == "[layer]") {
      close();
      inLayer = true;
      continue;
    }
    if (!inLayer || line.find(',') == std::string_view::npos) continue;
    ++size.rows;
    ++current;
    // SplitCells may answer more cells than the array holds, hence the cap before indexing.
    const int found = std::min(SplitCells(line, cells), LevelLoader::RowWidth);
    for (int c = 0; c < found; ++c) {
      int code = 0;
      // A cell that is no integer is passed over here; Load reports it with its position.
      if (!ParseUtils::CanParseToInt(cells[static_cast<size_t>(c)], true, &code)) continue;
      const MarkerRow* marker = FindMarker(code);
      if (marker && marker->startsSegment) {
        // The marker's row still belongs to the segment it ends, so the row is added to current
        // before the close. One marker is enough, and the rest of the row needs no look.
        close();
        break;
      }
    }
    // A segment still open is not yet in longestSegment. Setting it here lets Within fail at the
    // first row too many instead of at the segment's end.
    if (current > LevelLoader::MaxSegmentRows) size.longestSegment = current;
    if (!size.Within()) return size;
  }
  close();
  return size;
}

std::string JoinRow(const LevelLoader::Segment& s, int row) {
  std::string out;
  for (int c = 0; c < s.Columns(); ++c) {
    if (c > 0) out += ", ";
    out += std::to_string(s.Tile(row, c));
  }
  return out;
}

}  // namespace

// ---- Segment ----

std::vector<LevelLoader::Segment::Row>& LevelLoader::Segment::rowsList() {
  // One buffer serves every segment in turn; after clear() it keeps its capacity, so rows are
  // collected without a new allocation each time.
  static std::vector<Row> rows = [] {
    std::vector<Row> r;
    r.reserve(maxSegmentSize);
    return r;
  }();
  return rows;
}

// Creating a segment empties the shared row buffer. The previous segment must have copied its rows
// out by then, which is why NewSegment finalizes before it appends.
LevelLoader::Segment::Segment() { rowsList().clear(); }

void LevelLoader::Segment::NewRow() {
  // The row starts as zeros, so cells that are never reached, for example after an unreadable one,
  // stay empty tiles.
  rowsList().push_back(Row{});
  ++CurrentRow;
  CurrentTile = 0;
}

void LevelLoader::Segment::NewTile(int code) {
  auto& rows = rowsList();
  // A tile that arrives before the first row or beyond the row's width is dropped silently.
  if (CurrentRow < 0 || CurrentRow >= static_cast<int>(rows.size()) || CurrentTile >= RowWidth) return;
  rows[static_cast<size_t>(CurrentRow)][static_cast<size_t>(CurrentTile)] = code;
  ++CurrentTile;
  if (code != 0) IsEmpty = false;
}

// Copies the buffered rows into one flat array in which the tile at row r and column c sits at r *
// RowWidth + c. Must run before the next Segment is constructed.
void LevelLoader::Segment::FinalizeSegment() {
  const auto& rows = rowsList();
  Tiles.resize(rows.size() * RowWidth);
  for (size_t r = 0; r < rows.size(); ++r) std::copy(rows[r].begin(), rows[r].end(), Tiles.begin() + r * RowWidth);
}

// ---- SegmentBucket ----

LevelLoader::SegmentBucket::SegmentBucket(SegmentType bucketType, int difficulty)
    : ID(bucketType, difficulty), IsLevel(bucketType == SegmentType::Level), IsEnd(bucketType == SegmentType::End) {}

// Reads one layer as a small state machine and answers the line at which the next layer begins, or
// nothing when the file has no further text. The first layer passes through the header and tile
// set lines; a later one is given its start line and enters at the point where "[layer]" is
// expected. An unreadable cell or short row sets IsAborted, which stops the storing but not the
// scan, because the blank line that ends the layer must still be found for the next bucket.
std::optional<int> LevelLoader::SegmentBucket::Load(const std::vector<std::string_view>& fileLines,
                                                    std::optional<int> startAtLineNum) {
  FileSection section = FileSection::Start;
  size_t i = 0;
  if (startAtLineNum) {
    StartBucket();
    section = FileSection::TileSet;
    i = static_cast<size_t>(std::max(0, *startAtLineNum));
  }
  std::optional<size_t> lastLine;
  std::array<std::string_view, RowWidth> cells;
  for (; i < fileLines.size() && !lastLine; ++i) {
    const std::string_view line = fileLines[i];
    switch (section) {
      case FileSection::Start:
        if (line == "[header]") section = FileSection::Header;
        break;
      case FileSection::Header:
        if (line == "[tilesets]") {
          StartBucket();
          section = FileSection::TileSet;
        }
        break;
      case FileSection::TileSet:
        if (line == "[layer]") section = FileSection::TilesStart;
        break;
      case FileSection::TilesStart: {
        const size_t eq = line.find('=');
        const std::string_view key = line.substr(0, eq);
        if (key == "type") {
          type = eq == std::string_view::npos ? std::string() : std::string(line.substr(eq + 1));
        } else if (key == "data") {
          section = FileSection::TilesBlank;
        }
        break;
      }
      case FileSection::TilesBlank: {
        // Until the first row with a code, blank lines and lines without a comma are ignored, so
        // they can't end the layer.
        if (line.empty() || line.find(',') == std::string_view::npos) break;
        const int found = SplitCells(line, cells);
        if (found < RowWidth) {
          // lineNum is the index of the last stored row and starts at -1, so + 2 gives the 1-based
          // number of the row being read: 1 for the first. Skipped rows of zeros are not counted
          // in it.
          Debuger::LogFaultFormat(kShortLine, ID.ToString(), lineNum + 2, found, RowWidth);
          IsAborted = true;
          section = FileSection::Tiles;
          break;
        }
        bool anyCode = false;
        // The whole row is checked before it is stored, so a bad cell here leaves no half-filled
        // first row. NewTile parses the cells again afterwards.
        for (int c = 0; c < RowWidth && !IsAborted; ++c) {
          const int code = CanParseToTile(cells[static_cast<size_t>(c)]);
          if (code < 0) {
            LogUnconvertible(lineNum + 1, c, cells[static_cast<size_t>(c)]);
            IsAborted = true;
          } else if (code != 0) {
            anyCode = true;
          }
        }
        if (IsAborted) {
          section = FileSection::Tiles;
          break;
        }
        // Rows of zeros above the first row with a code are left out of the grid.
        if (!anyCode) break;
        section = FileSection::Tiles;
        NewLine();
        for (int c = 0; c < RowWidth; ++c) NewTile(cells[static_cast<size_t>(c)]);
        break;
      }
      case FileSection::Tiles: {
        // A blank line ends the layer. If the text stops without one, lastLine stays unset and no
        // next layer is reported.
        if (line.empty()) {
          lastLine = i;
          break;
        }
        if (line.find(',') == std::string_view::npos) break;
        const int found = SplitCells(line, cells);
        if (found < RowWidth) {
          // Only the fault that aborts the bucket is logged; later short rows of the same layer
          // stay quiet.
          if (!IsAborted) {
            Debuger::LogFaultFormat(kShortLine, ID.ToString(), lineNum + 2, found, RowWidth);
          }
          IsAborted = true;
          break;
        }
        NewLine();
        for (int c = 0; c < RowWidth; ++c) NewTile(cells[static_cast<size_t>(c)]);
        break;
      }
    }
  }

  std::optional<int> next;
  if (lastLine) {
    // Skips any further blank lines, so trailing ones at the end of the file don't produce an
    // extra bucket.
    for (size_t j = *lastLine + 1; j < fileLines.size(); ++j) {
      if (!fileLines[j].empty()) {
        next = static_cast<int>(j);
        break;
      }
    }
  }
  IsLoaded = true;
  EndBucket();
  return next;
}

void LevelLoader::SegmentBucket::StartBucket() {
  Segments.clear();
  segmentNum = lineNum = tileNum = -1;
  SegmentsTotal = 0;
  NewSegment();
}

void LevelLoader::SegmentBucket::NewSegment() {
  // The finished segment must take its rows and weights now: the next line constructs a Segment,
  // which empties the shared rows, and the flags below it are cleared.
  if (segmentNum != -1) FinalizeLastSegment();
  Segments.emplace_back();
  gapLength = 0;
  nextSegment = lineIsEmpty = segmentWeighted = segmentRestricted = false;
  ++segmentNum;
  ++SegmentsTotal;
}

// Opens a row, and a new segment first if the row before held a start marker. An empty row is
// counted only when its successor arrives, so four empty rows are reported on the fifth. The test
// for exactly 4 gives one report per gap, however long it grows.
void LevelLoader::SegmentBucket::NewLine() {
  if (lineIsEmpty) {
    ++gapLength;
    if (gapLength == 4) DebugImpossibleSegment("contained a gap of 4 or more tiles");
  }
  lineIsEmpty = true;
  if (IsAborted) return;
  if (nextSegment) NewSegment();
  ++lineNum;
  Segments.back().NewRow();
  tileNum = -1;
}

// Translates one cell and appends it to the current row. Markers become their plain tile, and
// stamps change the segment's weights and become 0, so a stamp's cell counts as empty for the gap
// check.
void LevelLoader::SegmentBucket::NewTile(std::string_view cell) {
  if (IsAborted || Segments.empty()) return;
  ++tileNum;
  int code = CanParseToTile(cell);
  if (code < 0) {
    LogUnconvertible(lineNum, tileNum, cell);
    IsAborted = true;
    return;
  }
  if (const MarkerRow* marker = FindMarker(code)) {
    // Only a flag is set, because the rest of this row still belongs to the current segment.
    // Several markers in one row therefore open just one segment.
    if (marker->startsSegment) nextSegment = true;
    code = static_cast<int>(marker->storedAs);
  } else {
    int slot = 0;
    if (FindStamp(code, slot)) {
      ApplyStamp(code);
      code = 0;
    }
  }
  if (lineIsEmpty && code != 0) {
    lineIsEmpty = false;
    gapLength = 0;
  }
  Segments.back().NewTile(code);
}

// Changes how likely each world is to get this segment. Stamps act in reading order, left to right
// and row by row, and the order matters: a Plus can't revive a slot that a Not has already set to
// 0.
void LevelLoader::SegmentBucket::ApplyStamp(int code) {
  int slot = 0;
  const StampFamily* family = FindStamp(code, slot);
  if (!family) return;
  // The weights may still hold an earlier segment's values, so the first stamp of a segment sets
  // them all to 1. Two Plus stamps for world 1 then give slot 0 the weight 3 and leave the others
  // at 1.
  if (!segmentWeighted) {
    segmentWeights.fill(1);
    segmentWeighted = true;
  }
  int& named = segmentWeights[static_cast<size_t>(slot)];
  switch (family->kind) {
    case StampKind::Plus:
      if (named != 0) ++named;
      break;
    case StampKind::Only:
      for (int k = 0; k < WorldSlots; ++k) {
        if (k == slot) continue;
        int& w = segmentWeights[static_cast<size_t>(k)];
        // If nothing has restricted the segment yet, every other slot drops to 0, even one raised
        // by a Plus. After a restriction only slots at exactly 1 drop, so a weight of 2 or more
        // stays.
        if (!segmentRestricted || w == 1) w = 0;
      }
      segmentRestricted = true;
      break;
    case StampKind::Not:
      named = 0;
      segmentRestricted = true;
      break;
  }
}

// Answers the tile code, or -1 for text that is no integer and for a number without a tile name.
// Callers treat any negative answer as unreadable and abort the bucket.
int LevelLoader::SegmentBucket::CanParseToTile(std::string_view cell) const {
  int value = 0;
  if (!ParseUtils::CanParseToInt(cell, true, &value)) return -1;
  if (!tile_vals::HasName(value)) {
    Debuger::LogFaultFormat("LVLD: ERROR: Bucket {0}, segment {1} contains an INVALID tile value of {2}", ID.ToString(),
                            segmentNum, value);
    return -1;
  }
  return value;
}

void LevelLoader::SegmentBucket::LogUnconvertible(int lineIndex, int cellIndex, std::string_view cell) const {
  Debuger::LogFaultFormat(
      "LVLD: ERROR: problem reading buckets {0}'s textFile: level line number {1}, tile {2} (Tiled Index '{3}, {4}') "
      "couldn't be converted to an integer(its value is '{5}')",
      ID.ToString(), lineIndex + 1, cellIndex + 1, cellIndex, lineIndex, cell);
}

void LevelLoader::SegmentBucket::DebugImpossibleSegment(const std::string& reason, const std::string& extra) const {
  // The checks run for every bucket, but only End buckets report what they find.
  if (!IsEnd) return;
  if (extra.empty()) {
    Debuger::LogFaultFormat("LVLD: ERROR: Bucket {0}{1} is impossible: {2}", ID.ToString(), segmentNum, reason);
  } else {
    Debuger::LogFaultFormat("LVLD: ERROR: Bucket {0}{1} is impossible: {2}\n  {3}", ID.ToString(), segmentNum, reason,
                            extra);
  }
}

void LevelLoader::SegmentBucket::FinalizeLastSegment() {
  if (Segments.empty()) return;
  Segment& s = Segments.back();
  s.FinalizeSegment();
  if (s.IsEmpty) {
    Debuger::LogFormat("LVLD: ERROR: Found empty segment in Bucket {0}, segment {1}", ID.ToString(), segmentNum);
  }
  // Row 3 must exist before it is read. Row 0 is the segment's far end, as the file lists rows
  // from the end backwards, so row 3 is the fourth from the end. A jump there or any tile in row 0
  // is enough to pass.
  if (s.Rows() > 3) {
    bool lastRowUsed = false;
    bool hasJump = false;
    for (int c = 0; c < s.Columns(); ++c) {
      if (s.Tile(0, c) != 0) lastRowUsed = true;
      const int code = s.Tile(3, c);
      if (code == static_cast<int>(TileVal::Jump) || code == static_cast<int>(TileVal::PickupJump)) hasJump = true;
    }
    if (!hasJump && !lastRowUsed) {
      DebugImpossibleSegment("did not have a final jump tile in the 4th row from the end",
                             fmt::format("4th row tiles: {0}", JoinRow(s, 3)));
    }
  }
  if (segmentWeighted) {
    s.Frequencies = segmentWeights;
    s.IsWeighted = true;
  }
}

void LevelLoader::SegmentBucket::EndBucket() {
  if (segmentNum != -1) FinalizeLastSegment();
  // A segment that never received a row has no grid to build from.
  std::erase_if(Segments, [](const Segment& s) { return s.Rows() == 0; });
  // Counted again after the erase, since the weights and the index range below must match the
  // segments that remain. A layer without stored rows ends with 0, which CanBuildWorld refuses.
  SegmentsTotal = static_cast<int>(Segments.size());
  CalculateWeights();
  if (IsLevel) {
    segmentIndex.emplace(SegmentsTotal, 0);
    if (RunView::DebugStart()) ApplyDeveloperStart();
  }
}

// Builds one random chooser per world slot, each holding every segment of the bucket. An unstamped
// segment has weight 1 everywhere, while a stamped one brings its own weight for each slot, 0
// included.
void LevelLoader::SegmentBucket::CalculateWeights() {
  segmentChoices.clear();
  segmentChoices.reserve(WorldSlots);
  // The choosers are created with a size of at least 1, even for an empty bucket.
  const int startingSize = std::max(1, SegmentsTotal);
  for (int k = 0; k < WorldSlots; ++k) segmentChoices.emplace_back(startingSize, 1);
  for (int i = 0; i < SegmentsTotal; ++i) {
    const Segment& s = Segments[static_cast<size_t>(i)];
    for (int k = 0; k < WorldSlots; ++k) {
      segmentChoices[static_cast<size_t>(k)].Add(i, s.IsWeighted ? s.Frequencies[static_cast<size_t>(k)] : 1);
    }
  }
}

// Finds the segment that contains the debug start row, going from the last segment to the first,
// the order in which a Level is played. With a last segment of 10 rows, the one before it of 20
// and a start of 25, the remainder becomes 15 and falls in the second, so StartOffset is 15.
void LevelLoader::SegmentBucket::ApplyDeveloperStart() {
  int remainder = *RunView::DebugStart();
  for (int i = SegmentsTotal - 1; i >= 0; --i) {
    const int rows = Segments[static_cast<size_t>(i)].Rows();
    if (remainder <= rows) {
      StartOffset = remainder;
      // ChooseSegment calls Descend before it reads Value, so the index is set one above the
      // wanted segment.
      segmentIndex.emplace(SegmentsTotal, i + 1);
      return;
    }
    remainder -= rows;
  }
  Debuger::Log("Debug value not dound, subbing in 0 as starting position for given values");
  segmentIndex.emplace(SegmentsTotal, 0);
}

const LevelLoader::Segment* LevelLoader::SegmentBucket::operator[](int index) const {
  if (index < 0 || index >= static_cast<int>(Segments.size())) {
    Debuger::LogFaultFormat("LVLD: ERROR: Bucket {0} has no segment {1} (it holds {2})", ID.ToString(), index,
                            Segments.size());
    return nullptr;
  }
  return &Segments[static_cast<size_t>(index)];
}

// Picks a segment of this bucket into the shared ChosenSegmentIndex. A debug number wins over
// everything; Level segments are taken in sequence, End uses its first, and other types draw by
// the current world's weights.
void LevelLoader::SegmentBucket::ChooseSegment() {
  if (!IsLoaded || Segments.empty()) {
    Debuger::LogFaultFormat("LVLD: ERROR: Attempt to ChooseSegment() of Bucket {0}, which has not yet been loaded!",
                            ID.ToString());
    return;
  }
  if (RunView::DebugSegmentNum()) {
    LevelLoader::ChosenSegmentIndex = *RunView::DebugSegmentNum();
  } else if (IsLevel) {
    if (segmentIndex) segmentIndex->Descend();
    LevelLoader::ChosenSegmentIndex = segmentIndex ? segmentIndex->Value() : 0;
  } else if (IsEnd) {
    LevelLoader::ChosenSegmentIndex = 0;
  } else {
    const int world = std::clamp(RunView::WorldIndex(), 0, WorldSlots - 1);
    LevelLoader::ChosenSegmentIndex = segmentChoices[static_cast<size_t>(world)].GetRandomNext();
  }
  // Covers all the ways above, including a debug number larger than this bucket, so the stored
  // index is valid for a non-empty bucket.
  if (LevelLoader::ChosenSegmentIndex < 0 || LevelLoader::ChosenSegmentIndex >= SegmentsTotal) {
    Debuger::LogFaultFormat("LVLD: ERROR: Segment index {0} is outside Bucket {1}'s {2} segments - using segment 0",
                            LevelLoader::ChosenSegmentIndex, ID.ToString(), SegmentsTotal);
    LevelLoader::ChosenSegmentIndex = 0;
  }
}

// Puts the sequence of a Level back to its start or clears what the random choosers remember. End
// keeps no state, since its choice is fixed.
void LevelLoader::SegmentBucket::Reset() {
  if (IsLevel) {
    if (segmentIndex) segmentIndex->Reset();
  } else if (!IsEnd) {
    for (auto& chooser : segmentChoices) chooser.ClearPrevious();
  }
}

// ---- BucketGroup ----

LevelLoader::BucketGroup::BucketGroup(SegmentType type, std::string bucketFile)
    : Type(type), BucketFile(std::move(bucketFile)) {}

// Answers the segment count of each difficulty, with -1 after the last layer: layers of 12 and 9
// segments give 12, 9, -1 and then zeros. If every slot is used there is no -1. Start has no file
// to parse and answers all zeros without becoming Loaded.
std::array<int, LevelLoader::MaxBuckets> LevelLoader::BucketGroup::Load() {
  std::array<int, MaxBuckets> result{};
  if (Type == SegmentType::Start) return result;
  int step = 0;
  try {
    step = 1;
    // These views point into BucketFile, so the text may be released only after the last bucket is
    // parsed.
    const std::vector<std::string_view> lines = SplitLines(BucketFile);
    step = 2;
    std::optional<int> next;
    for (int d = 0;; ++d) {
      if (d >= MaxBuckets) {
        Debuger::LogFaultFormat(
            "LVLD: ERROR: Encountered difficulty level {0} ({1}) segments in {2}'s SegmentBucket TextFile, which is "
            "above the maximum difficulty level specified in LevelDesigner of {3} ({4})",
            d, segment_types::IntToChar(d), segment_types::Name(Type), LevelDesigner::MaxDifficulty,
            LevelDesigner::MaxDifficultyAsChar());
        break;
      }
      segmentBuckets.push_back(std::make_unique<SegmentBucket>(Type, d));
      next = segmentBuckets.back()->Load(lines, d == 0 ? std::nullopt : next);
      result[static_cast<size_t>(d)] = segmentBuckets.back()->SegmentsTotal;
      if (!next) {
        if (d <= MaxBuckets - 2) result[static_cast<size_t>(d + 1)] = -1;
        break;
      }
    }
  } catch (const std::exception& e) {
    // Buckets finished before the exception are kept and the group still counts as Loaded; step
    // tells whether splitting or parsing failed.
    Debuger::LogFaultFormat("===>LoadLevel.Load==>{0}==>{1}", step, e.what());
  }
  // The lines of each bad cell or row are debug detail; one line says in every build that the file was read
  // in part.
  int aborted = 0;
  for (const auto& bucket : segmentBuckets) aborted += bucket->IsAborted ? 1 : 0;
  if (aborted > 0) {
    Debuger::LogFaultWarningFormat(
        "LVLD: WARNING: World {0}'s {1} file was read in part: {2} of its {3} layers stop at a cell or row that "
        "cannot be read, and only the segments before it are played",
        RunView::WorldNum(), segment_types::Name(Type), aborted, segmentBuckets.size());
  }
  Loaded = true;
  SegmentBucket::FinalizeReading();
  // The text is gone from here on. Loading again needs ReadBucket, which creates a new group.
  BucketFile.clear();
  BucketFile.shrink_to_fit();
  return result;
}

// Clamps the difficulty to the layers present: with 3 layers, a request for 7 gives layer 2 and a
// negative one gives layer 0. Null only if the group holds no bucket. The group keeps ownership,
// so the pointer ends with it.
LevelLoader::SegmentBucket* LevelLoader::BucketGroup::operator[](int segmentDifficulty) {
  if (segmentBuckets.empty()) return nullptr;
  const int last = static_cast<int>(segmentBuckets.size()) - 1;
  const int d = segmentDifficulty < 0 ? 0 : std::min(segmentDifficulty, last);
  return segmentBuckets[static_cast<size_t>(d)].get();
}

void LevelLoader::BucketGroup::Reset() {
  for (auto& bucket : segmentBuckets) bucket->Reset();
}

// ---- LevelLoader ----

std::map<SegmentType, std::unique_ptr<LevelLoader::BucketGroup>>& LevelLoader::buckets() {
  static std::map<SegmentType, std::unique_ptr<BucketGroup>> groups;
  return groups;
}

LevelLoader::BucketGroup* LevelLoader::Group(SegmentType type) {
  auto& groups = buckets();
  const auto it = groups.find(type);
  return it == groups.end() ? nullptr : it->second.get();
}

void LevelLoader::Clear() {
  buckets().clear();
  // With -1 in the remembered ids, the next ReadLevelBuckets and LoadLevelBuckets do their work
  // even for the same world.
  readBucketId = loadBucketId = m_startReadRowNumber = m_startLoadRowNumber = -1;
  ChosenType = SegmentType::Start;
  ChosenDifficulty = ChosenSegmentIndex = 0;
}

std::string LevelLoader::PathFor(SegmentType type, int worldNum) {
  // For the Level type and world 12 this gives "Buckets/Level12".
  return kBucketFolder + segment_types::Name(type) + std::to_string(worldNum);
}

void LevelLoader::StoreBucketText(SegmentType segmentType, std::string text) {
  buckets()[segmentType] = std::make_unique<BucketGroup>(segmentType, std::move(text));
}

// Replaces the stored group of one type with fresh text. The old group goes first, so any failure
// below leaves no group for the type, and CanBuildWorld then refuses the world instead of playing
// old data. Every exit after a successful load releases the asset.
void LevelLoader::ReadBucket(SegmentType segmentType, int worldNum, std::optional<int> rewriteFromRow) {
  engine::Resources& resources = engine::Resources::Instance();
  const std::string path = PathFor(segmentType, worldNum);
  if (buckets().erase(segmentType) > 0) resources.UnloadUnused();

  const auto asset = resources.Load<engine::TextAsset>(path);
  if (!asset) {
    Debuger::LogContentError(fmt::format(
        "LVLD: WARNING: Found NO buckets of type {0}\n  Directory searched: {1}\n  First name tried: {2}",
        segment_types::Name(segmentType), kBucketFolder, path));
    return;
  }
  std::string text(asset->Text());
  // Only Level files are stored enciphered; the others are used as they are.
  if (path.find("Level") != std::string::npos) {
    std::optional<std::string> plain = SystemSafety::StringDecryptByDES(text);
    if (!plain) {
      Debuger::LogContentError(fmt::format("LVLD: ERROR: {0} could not be deciphered; its buckets are not stored", path));
      resources.Release(path);
      resources.UnloadUnused();
      return;
    }
    text = std::move(*plain);
  }
  // Measured after deciphering, because the bounds apply to the plain rows, and before GridData or
  // a bucket builds anything from them.
  if (const FileSize size = MeasureFile(text); !size.Within()) {
    const std::string what = size.longestSegment > MaxSegmentRows ? fmt::format("a segment of more than {0} rows", MaxSegmentRows)
                             : size.rows > MaxFileRows             ? fmt::format("more than {0} rows", MaxFileRows)
                                                                   : fmt::format("more than {0} segments", MaxFileSegments);
    Debuger::LogFaultFormat(
        "LVLD: ERROR: {0} is refused: it holds {1} (a level file holds at most {2} rows, {3} segments and {4} rows "
        "in one segment)",
        path, what, MaxFileRows, MaxFileSegments, MaxSegmentRows);
    resources.Release(path);
    resources.UnloadUnused();
    return;
  }
  // Only Level text is rewritten. For another type the row is ignored and the file is stored as
  // read.
  if (rewriteFromRow && segmentType == SegmentType::Level) {
    GridData grid(text);
    if (grid.Refused()) {
      Debuger::LogContentError(fmt::format("LVLD: ERROR: {0} has a map header out of bounds; its buckets are not stored", path));
      resources.Release(path);
      resources.UnloadUnused();
      return;
    }
    grid.ClearRowsBelow(*rewriteFromRow);
    grid.Save(text);
  }
  StoreBucketText(segmentType, std::move(text));
  resources.Release(path);
  resources.UnloadUnused();
}

void LevelLoader::ReadBucketByType(SegmentType segmentType, int worldNum) {
  ReadBucket(segmentType, worldNum, std::nullopt);
}

void LevelLoader::ArchivingReadBucketByType(SegmentType segmentType, int worldNum, int startRowNumber) {
  ReadBucket(segmentType, worldNum, startRowNumber);
}

void LevelLoader::LoadBucketByType(SegmentType segmentType, int /*worldNum*/) {
  if (BucketGroup* group = Group(segmentType)) group->Load();
}

void LevelLoader::ReadLevelBuckets(bool isRead, int startRowNumber) {
  const int world = RunView::WorldNum();
  // The same world and start row are not read twice. This return also skips TryResetChoices, so
  // the choosers keep their position unless it is called separately.
  if (readBucketId == world && m_startReadRowNumber == startRowNumber) return;
  TryResetChoices();
  readBucketId = world;
  m_startReadRowNumber = startRowNumber;
  if (isRead) {
    ArchivingReadBucketByType(SegmentType::Level, world, startRowNumber);
    ArchivingReadBucketByType(SegmentType::End, world, 0);
  } else {
    ReadBucketByType(SegmentType::Level, world);
    ReadBucketByType(SegmentType::End, world);
  }
}

// Parses what ReadLevelBuckets stored, once per world and start row. A type whose text was not
// stored is passed over here and shows up in CanBuildWorld.
void LevelLoader::LoadLevelBuckets(bool /*isRead*/, int startRowNumber) {
  const int world = RunView::WorldNum();
  if (loadBucketId == world && m_startLoadRowNumber == startRowNumber) return;
  loadBucketId = world;
  m_startLoadRowNumber = startRowNumber;
  LoadBucketByType(SegmentType::Level, world);
  LoadBucketByType(SegmentType::End, world);
}

// To be asked after loading. Each Level layer needs a segment, because the difficulty may select
// any of them, while the End file is checked only for the layer that the current world would get.
bool LevelLoader::CanBuildWorld() {
  const int world = RunView::WorldNum();
  auto refuse = [world](SegmentType type, const char* why) {
    Debuger::LogFaultFormat("LVLD: ERROR: World {0} cannot be played: its {1} file ({2}) {3}", world,
                            segment_types::Name(type), PathFor(type, world), why);
    return false;
  };
  BucketGroup* level = Group(SegmentType::Level);
  if (!level || !level->Loaded) return refuse(SegmentType::Level, "was not found or not read");
  if (level->BucketCount() == 0) return refuse(SegmentType::Level, "yields no segment");
  for (const auto& bucket : level->segmentBuckets) {
    if (bucket->SegmentsTotal == 0) return refuse(SegmentType::Level, "has a layer without any segment");
  }
  BucketGroup* end = Group(SegmentType::End);
  if (!end || !end->Loaded) return refuse(SegmentType::End, "was not found or not read");
  SegmentBucket* endBucket = (*end)[RunView::WorldIndex()];
  if (!endBucket || endBucket->SegmentsTotal == 0) return refuse(SegmentType::End, "yields no segment for this world");
  return true;
}

void LevelLoader::TryResetChoices() {
  for (auto& [type, group] : buckets()) group->Reset();
}

// Settles type and difficulty, then lets the matching bucket pick the index. A random start takes
// the first segment even when a type is forced. End uses the world index as its difficulty, since
// its layers stand for worlds; other forced types use layer 0.
void LevelLoader::ChooseSegment(int segmentsTravelled, float /*segmentOffset*/, std::optional<SegmentType> forcedType) {
  SegmentID choice;
  if (segmentsTravelled == 0 && LevelDesigner::RandomStart()) {
    choice = SegmentID(SegmentType::Start, 0);
  } else if (forcedType == SegmentType::End) {
    choice = SegmentID(SegmentType::End, RunView::WorldIndex());
  } else if (forcedType) {
    choice = SegmentID(*forcedType, 0);
  } else {
    const int length = RunView::Board() ? RunView::Board()->Length : 0;
    choice = LevelDesigner::GetSegmentChoice(segmentsTravelled, length);
  }
  ChosenType = choice.Type;
  ChosenDifficulty = choice.Difficulty;
  BucketGroup* group = Group(ChosenType);
  SegmentBucket* bucket = group ? (*group)[ChosenDifficulty] : nullptr;
  if (!bucket) {
    Debuger::LogFaultFormat("LVLD: ERROR: No bucket of {0} has been read to choose a segment from", choice.ToString());
    // Type and difficulty have already changed here while the index is still the previous one;
    // ChosenSegment answers null as long as the bucket is missing.
    return;
  }
  bucket->ChooseSegment();
}

// Looks the segment up again on each call with the same clamping as the choice. The pointer
// belongs to the bucket and must not be kept across ReadBucket or Clear.
const LevelLoader::Segment* LevelLoader::ChosenSegment() {
  BucketGroup* group = Group(ChosenType);
  SegmentBucket* bucket = group ? (*group)[ChosenDifficulty] : nullptr;
  if (!bucket) return nullptr;
  return (*bucket)[ChosenSegmentIndex];
}

int LevelLoader::ChosenSegmentLength() {
  const Segment* s = ChosenSegment();
  return s ? s->Rows() : 0;
}

// The offset belongs to the bucket, so it is the same whichever of its segments is chosen.
int LevelLoader::ChosenSegmentStart() {
  BucketGroup* group = Group(ChosenType);
  SegmentBucket* bucket = group ? (*group)[ChosenDifficulty] : nullptr;
  return bucket ? bucket->StartOffset : 0;
}

int LevelLoader::ChosenSegmentBucketLength() {
  BucketGroup* group = Group(ChosenType);
  SegmentBucket* bucket = group ? (*group)[ChosenDifficulty] : nullptr;
  return bucket ? bucket->SegmentsTotal : 0;
}

#pragma once
// LevelLoader: reads a world's level files into segment buckets and chooses the segment the board builds
// next. All its state is class-level, shared by every run of the process and rewound at each run start.
//
// Files. World n has two text resources, "Buckets/Level<n>" (Base64 of DES-CBC ciphertext under the
// cipher settings' key and vector) and "Buckets/End<n>" (plain text). Each is a flat-text map export:
//   [header] / key=value lines / [tilesets] / tileset lines / then per bucket: [layer], "type=...",
//   "data=", data rows of comma-separated tile codes (five read per row), one empty line.
// Each layer is one bucket (difficulty = layer index); each bucket is a list of segments, split at the start
// markers (the row holding one is a segment's first row in play order). A file lists a segment from its last
// row in play order (top line) to its first (bottom line); the code grids keep file order.
//
// A file larger than the bounds below (rows, segments, rows of one segment) is refused whole when read.
// A malformed file never stops the game: a bad cell or a short row is logged and stops the storing of that
// bucket (its segments read so far stay), and reading goes on with the next layer; one warning per file
// says so in every build. Segments that received
// no row are dropped when their bucket ends. A world whose Level or End file is missing or yields no
// segment is refused (CanBuildWorld) instead of being indexed later.
//
// Main thread only; the parser shares one row list, so it reads one bucket at a time.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collections/weighted_list_random.h"
#include "track/segment_type.h"
#include "util/math/range.h"

class LevelLoader {
 public:
  static constexpr int RowWidth = 5;          // cells read from every data row
  static constexpr int WorldSlots = 53;       // per-world weight slots of a segment, slot k = world k + 1
  static constexpr int MaxBuckets = 54;       // difficulties 0..53
  static constexpr int maxSegmentSize = 100;  // rows the shared row list holds before it grows
  // What one level file may hold; a larger one is refused whole, with a log line, when it is read. The
  // longest world has 1,660 rows in 26 segments of at most 90 rows: the bounds leave ample room, and keep
  // a damaged or hostile file from holding the main thread while its world is entered.
  static constexpr int MaxFileRows = 20000;
  static constexpr int MaxFileSegments = 1000;
  static constexpr int MaxSegmentRows = 1000;

  class Segment;
  class SegmentBucket;
  class BucketGroup;

  // ---- Reading one file type of one world ----
  // Loads (and for a Level file deciphers) "Buckets/<type><worldNum>" and stores it, unparsed, under its type.
  static void ReadBucketByType(SegmentType segmentType, int worldNum);
  // The same, and for the Level type every row before startRowNumber is emptied first.
  static void ArchivingReadBucketByType(SegmentType segmentType, int worldNum, int startRowNumber);
  // Parses the group stored under the type (the world number is not used).
  static void LoadBucketByType(SegmentType segmentType, int worldNum);
  // Stores a group from a text already in hand (a plain file text), as reading does after deciphering.
  static void StoreBucketText(SegmentType segmentType, std::string text);

  // ---- The run controller's entry points ----
  // isRead false: a normal run start (startRowNumber 0); true: a checkpoint restart from that row. Both read
  // (and load) only when the world or the start row differs from the last time.
  static void ReadLevelBuckets(bool isRead, int startRowNumber);
  static void LoadLevelBuckets(bool isRead, int startRowNumber);
  // Whether the world's Level and End groups are loaded and each holds a segment; otherwise logs why and
  // answers false, and the run must not start.
  static bool CanBuildWorld();

  // ---- Segment choice ----
  // Decides the next segment: kind and difficulty (forced End, the world's rhythm), then the segment.
  static void ChooseSegment(int segmentsTravelled, float segmentOffset, std::optional<SegmentType> forcedType);
  // Rewinds the choice state of every stored bucket.
  static void Reset() { TryResetChoices(); }
  static void TryResetChoices();

  static inline SegmentType ChosenType = SegmentType::Start;
  static inline int ChosenDifficulty = 0;  // as asked; the group clamps it on every access
  static inline int ChosenSegmentIndex = 0;

  // The chosen segment itself; null (logged) when its group or segment is missing.
  static const Segment* ChosenSegment();
  static int ChosenSegmentLength();
  static int ChosenSegmentWidth() { return RowWidth; }
  static bool ChosenSegmentCanFlip() { return false; }
  static int ChosenSegmentStart();
  static int ChosenSegmentBucketLength();

  // ---- The stored groups ----
  static BucketGroup* Group(SegmentType type);
  // Forgets every group and the read and load gates; for tests.
  static void Clear();

  // Start values of the entry points' gates.
  static inline int readBucketId = -1;
  static inline int loadBucketId = -1;
  static inline int m_startReadRowNumber = -1;
  static inline int m_startLoadRowNumber = -1;

  // "Buckets/<type><worldNum>".
  static std::string PathFor(SegmentType type, int worldNum);

 private:
  static std::map<SegmentType, std::unique_ptr<BucketGroup>>& buckets();
  static void ReadBucket(SegmentType segmentType, int worldNum, std::optional<int> rewriteFromRow);
};

// One segment: a grid of tile codes, rows by five columns, row 0 = its topmost line in the file.
class LevelLoader::Segment {
 public:
  using Row = std::array<int, RowWidth>;

  Segment();

  std::vector<int> Tiles;  // rows × RowWidth, row-major
  std::array<int, WorldSlots> Frequencies{};
  int CurrentRow = -1;
  int CurrentTile = 0;
  bool IsEmpty = true;
  bool IsWeighted = false;

  int Rows() const { return static_cast<int>(Tiles.size()) / RowWidth; }
  int Columns() const { return RowWidth; }
  int Tile(int row, int column) const { return Tiles[static_cast<size_t>(row * RowWidth + column)]; }
  // Rows of the segment being read; meaningful only while it is.
  static int Length() { return static_cast<int>(rowsList().size()); }

  void NewRow();
  void NewTile(int code);
  // Copies the shared rows into Tiles.
  void FinalizeSegment();

  // The rows of the segment being read, shared by all segments.
  static std::vector<Row>& rowsList();
};

// One layer of a file: the segments of one difficulty.
class LevelLoader::SegmentBucket {
 public:
  enum class FileSection : int { Start = 0, Header = 1, TileSet = 2, TilesStart = 3, TilesBlank = 4, Tiles = 5 };

  SegmentBucket(SegmentType type, int difficulty);

  SegmentID ID;
  std::string type;  // the layer's "type=" value
  std::vector<ArrayUtils::WeightedListRandom<int>> segmentChoices;  // one per world index, built at bucket end
  std::optional<MathUtils::Index> segmentIndex;                     // Level buckets only
  int segmentNum = -1;
  int lineNum = -1;
  int tileNum = -1;
  bool nextSegment = false;
  bool lineIsEmpty = false;
  int gapLength = 0;
  bool segmentWeighted = false;
  bool segmentRestricted = false;
  std::array<int, WorldSlots> segmentWeights{};
  std::vector<Segment> Segments;
  int SegmentsTotal = 0;
  bool IsAborted = false;
  bool IsLoaded = false;
  bool IsLevel = false;
  bool IsEnd = false;
  int StartOffset = 0;

  // Parses one bucket from the line given (the top of the file when absent); answers the line at which
  // the next bucket starts, or nothing.
  std::optional<int> Load(const std::vector<std::string_view>& fileLines, std::optional<int> startAtLineNum = {});
  // The segment at an index; a bad index is logged and answers null.
  const Segment* operator[](int segmentIndex) const;
  // Sets LevelLoader::ChosenSegmentIndex from this bucket.
  void ChooseSegment();
  void Reset();
  static void FinalizeReading() { Segment::rowsList().clear(); }

 private:
  void StartBucket();
  void NewSegment();
  void NewLine();
  void NewTile(std::string_view cell);
  void FinalizeLastSegment();
  void EndBucket();
  void CalculateWeights();
  void ApplyDeveloperStart();
  void ApplyStamp(int code);
  // The cell as a tile code, or -1 (logged) when it is not a number or not a defined code.
  int CanParseToTile(std::string_view cell) const;
  void LogUnconvertible(int lineIndex, int cellIndex, std::string_view cell) const;
  void DebugImpossibleSegment(const std::string& reason, const std::string& extra = {}) const;
};

// The buckets of one file type.
class LevelLoader::BucketGroup {
 public:
  BucketGroup(SegmentType type, std::string bucketFile);

  SegmentType Type;
  std::string BucketFile;  // kept until Load runs
  std::vector<std::unique_ptr<SegmentBucket>> segmentBuckets;
  bool Loaded = false;

  // Parses every bucket of the text; answers each difficulty's segment count, -1 after the last bucket.
  std::array<int, MaxBuckets> Load();
  // The bucket at a difficulty, the last bucket when the difficulty is at or beyond the count; null when
  // the group holds none.
  SegmentBucket* operator[](int segmentDifficulty);
  int BucketCount() const { return static_cast<int>(segmentBuckets.size()); }
  void Reset();
};

// The level tables against the worlds they describe. Once every file is built, each row of
// Base/ExcelData/Levels_levelTable.tsv is held against its world's level files, music and checkpoints, and any
// disagreement fails the build with the world's number:
//   - `diamonds` is the number of gems the world's Level and End files build;
//   - a `crowns_type` 2 world (crowns drawn at random) has exactly ten crown-eligible tiles, the last two late
//     (in the final fifth of the world); any other world has `crowns` of them;
//   - `isbuild` is 1 exactly when the world's music is packaged (content/Music/Music<n>.mid);
// Only worlds whose Level file content/Buckets holds are judged (a test's content may hold a few), and the
// music only where content/Music exists.
//   - the world's `LevelDifficulty` in Levels_LevelAttribute.tsv is its measured difficulty (below), and that
//     table's row 1 names world 1;
//   - every checkpoint of Base/ScriptableObject/ArchivingScriptable.asset converts onto safe ground of the
//     world's board as the game builds it (the checkpoint's tile and the two rows after it).
// The measured difficulty: danger cells of the Level file per row of the goal length, times the world's top
// velocity, graded 1 to 6 by kGradeSteps (tools/levels/make_levels.py composes each world to its grade with the
// same steps).

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "ball/archiving_manager.h"
#include "ball/archiving_scriptable.h"
#include "ball/ball_sides.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "pack_step.h"
#include "run/game_manager.h"
#include "track/course_services.h"
#include "track/crown_lottery.h"
#include "track/crown_table.h"
#include "track/geometry_pools.h"
#include "track/level_constructor.h"
#include "track/level_designer.h"
#include "track/level_loader.h"
#include "track/smart_board.h"
#include "track/tile.h"
#include "track/tile_code_table.h"

namespace fs = std::filesystem;

namespace {

constexpr std::array<float, 5> kGradeSteps = {0.6f, 0.95f, 1.3f, 1.65f, 2.0f};
constexpr int kRandomCrowns = 10;
constexpr int kLateCrowns = 2;
constexpr float kLateFraction = 0.8f;  // "late": at or beyond this fraction of the goal length

std::optional<std::string> ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A tab-separated table source: rows of named cells, keyed by the "id" column.
using TableRow = std::map<std::string, std::string>;

std::map<int, TableRow> ReadTable(const fs::path& path, std::string* problem) {
  std::map<int, TableRow> rows;
  const std::optional<std::string> text = ReadText(path);
  if (!text) {
    *problem = "cannot be read";
    return rows;
  }
  std::istringstream lines(*text);
  std::string line;
  std::vector<std::string> header;
  auto split = [](const std::string& s) {
    std::vector<std::string> cells;
    size_t start = 0;
    for (size_t tab; (tab = s.find('\t', start)) != std::string::npos; start = tab + 1) cells.push_back(s.substr(start, tab - start));
    cells.push_back(s.substr(start));
    return cells;
  };
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    if (header.empty()) {
      header = split(line);
      continue;
    }
    const std::vector<std::string> cells = split(line);
    TableRow row;
    for (size_t i = 0; i < header.size() && i < cells.size(); ++i) row[header[i]] = cells[i];
    try {
      rows[std::stoi(row["id"])] = std::move(row);
    } catch (const std::exception&) {
      *problem = "has a row without a numeric id";
    }
  }
  return rows;
}

std::optional<int> Number(const TableRow& row, const std::string& column) {
  const auto it = row.find(column);
  if (it == row.end()) return std::nullopt;
  try {
    size_t used = 0;
    const int value = std::stoi(it->second, &used);
    if (used != it->second.size()) return std::nullopt;
    return value;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// The row a code builds its tile from (a copy code builds like the code it copies).
const TileCodeRow* Built(int code) {
  const TileCodeRow* row = tile_codes::Find(code);
  for (int guard = 0; row && row->form == TileCodeForm::Copy && guard < 4; ++guard) {
    row = tile_codes::Find(static_cast<int>(row->copyOf));
  }
  return row && row->form == TileCodeForm::Row ? row : nullptr;
}

bool IsGem(int code) {
  const TileCodeRow* row = Built(code);
  if (!row) return false;
  using P = tile_types::PickupType;
  return row->pickup == P::Big || row->pickup == P::BigFloater || row->pickup == P::BigSlider || row->pickup == P::AirBig;
}

bool IsCrownEligible(int code) {
  const TileCodeRow* own = tile_codes::Find(code);
  const TileCodeRow* row = Built(code);
  return (own && own->crownRule) || (row && row->crownRule);
}

bool IsDanger(int code) {
  const TileCodeRow* row = Built(code);
  return row && row->type == tile_types::Type::Enemy && row->danger != tile_types::DangerType::Null;
}

// A file's codes in play order (row 0 = the world's first row), every layer one after the other.
std::vector<LevelLoader::Segment::Row> PlayRows(SegmentType type, const std::string& text) {
  LevelLoader::BucketGroup group(type, text);
  group.Load();
  std::vector<LevelLoader::Segment::Row> rows;
  for (int d = 0; d < group.BucketCount(); ++d) {
    const auto& segments = group[d]->Segments;
    for (auto s = segments.rbegin(); s != segments.rend(); ++s) {
      for (int r = s->Rows() - 1; r >= 0; --r) {
        LevelLoader::Segment::Row row{};
        for (int c = 0; c < LevelLoader::RowWidth; ++c) row[static_cast<size_t>(c)] = s->Tile(r, c);
        rows.push_back(row);
      }
    }
    if (type == SegmentType::Level) break;  // a Level file holds one layer
  }
  return rows;
}

// Root objects for the board's tiles, nothing displayed.
class RootPools : public GeometryPools {
 public:
  engine::Transform* GetGeo(const PrefabID& key) const override {
    engine::GameObject* made = engine::GameObject::Create(key.ToString());
    if (key.prefabType == PrefabType::Root) made->AddComponent<Tile>();
    return made->GetTransform();
  }
  void GiveGeo(engine::Transform*, const PrefabID&, bool) const override {}
  void HoldGeo(engine::Transform*, bool) const override {}
  void DisplayStartingRows(int) const override {}
};

bool SafeGround(const Tile* tile) {
  return tile && !tile->CanKillBall() && tile->IsType(tile_types::Type::Ground) && !tile->IsFragile &&
         !tile->IsMobile() && !tile->IsSlider && !tile->IsSecondFloor && !tile->IsHidden && !tile->IsAirbourne;
}

// Builds the world's board segment by segment and answers, for each checkpoint row, the rows that are not
// safe ground at its column.
std::vector<std::string> CheckpointsOnBoard(int world, const std::string& level, const std::string& end,
                                            const std::vector<std::pair<int, int>>& checkpoints) {
  std::vector<std::string> problems;
  GameManager::Record().worldNumStored = world;
  LevelDesigner::Reset();
  LevelLoader::Clear();
  LevelLoader::StoreBucketText(SegmentType::Level, level);
  LevelLoader::StoreBucketText(SegmentType::End, end);
  LevelLoader::LoadBucketByType(SegmentType::Level, world);
  LevelLoader::LoadBucketByType(SegmentType::End, world);
  LevelLoader::Reset();
  auto scene = std::make_unique<engine::Scene>("Checkpoints");
  engine::Scene::SetActive(scene.get());
  RootPools pools;
  const GeometryPools* previous = GeometryPools::Install(&pools);
  {
    SmartBoard board;
    GameManager::Record().board = &board;
    board.Reset();
    size_t next = 0;
    for (int guard = 0; next < checkpoints.size() && guard < 400; ++guard) {
      const bool finished = board.WorldIsFinished;
      if (!finished) board.AddSegment(std::nullopt, false);
      while (next < checkpoints.size() && checkpoints[next].first + 2 < board.Length) {
        const auto [row, column] = checkpoints[next];
        for (int r = row; r <= row + 2; ++r) {
          if (!SafeGround(board.Get(r, column))) {
            problems.push_back(fmt::format("world {0}: checkpoint {1} (row {2}, column {3}) is not on safe ground: "
                                           "row {4} is not",
                                           world, next + 1, row, column, r));
            break;
          }
        }
        ++next;
      }
      if (finished) break;
    }
    for (; next < checkpoints.size(); ++next) {
      problems.push_back(fmt::format("world {0}: checkpoint {1} (row {2}) lies beyond the world's board", world,
                                     next + 1, checkpoints[next].first));
    }
    GameManager::Record().board = nullptr;
  }
  GeometryPools::Install(previous);
  LevelConstructor::mOutTileDanger.Clear();
  GameManager::Record().worldNumStored.reset();
  LevelLoader::Clear();
  LevelDesigner::Reset();
  scene.reset();
  engine::Scene::SetActive(nullptr);
  return problems;
}

class WorldTablesStep : public pack::PackStep {
 public:
  const char* Name() const override { return "world tables"; }
  bool Claims(const std::string&) const override { return false; }
  bool Build(const pack::StepContext&, const std::string&) override { return true; }

  bool Finish(const pack::StepContext& context) override {
    const fs::path tables = context.contentDir / "Base" / "ExcelData";
    std::string problem;
    const std::map<int, TableRow> levels = ReadTable(tables / "Levels_levelTable.tsv", &problem);
    if (!problem.empty()) return Fail(context, "Levels_levelTable.tsv " + problem);
    const std::map<int, TableRow> attributes = ReadTable(tables / "Levels_LevelAttribute.tsv", &problem);
    if (!problem.empty()) return Fail(context, "Levels_LevelAttribute.tsv " + problem);
    if (levels.empty()) return true;  // a content folder without the level tables has nothing to agree

    bool ok = true;
    auto fail = [&](std::string message) {
      context.errors->push_back(fmt::format("world tables: {0}", message));
      ok = false;
    };
    const auto first = attributes.find(1);
    if (first == attributes.end() || Number(first->second, "level") != 1) {
      fail("row 1 of Levels_LevelAttribute.tsv does not name world 1");
    }

    std::optional<ArchivingScriptable> layouts;
    if (const auto text = ReadText(context.contentDir / "Base" / "ScriptableObject" / "ArchivingScriptable.asset")) {
      std::string error;
      layouts = ArchivingScriptable::FromText(*text, &error);
      if (!layouts) fail(fmt::format("the checkpoint layouts do not read: {0}", error));
    }

    // The music is judged where the content has any (a test's content folder may leave it out).
    const bool hasMusic = fs::is_directory(context.contentDir / "Music");
    // This program lays the tracks without the game's shell, so it connects the track's doors itself:
    // the crown pool and the level table's crowns types, and what the tile rules ask of the ball.
    CrownLottery::Install(&CrownPoolForTrack());
    CrownLevels::Install(&LevelTableCrowns());
    CourseServices::Install(&BallSideForCourse());
    LevelDesigner::InitWorldRhythms();
    for (const auto& [world, row] : levels) {
      if (world < 1 || world > LevelDesigner::WorldCount) {
        fail(fmt::format("world {0}: Levels_levelTable.tsv has a row for a world the game does not have", world));
        continue;
      }
      const auto level = ReadText(context.contentDir / "Buckets" / fmt::format("Level{0}.txt", world));
      const auto end = ReadText(context.contentDir / "Buckets" / fmt::format("End{0}.txt", world));
      if (!level) continue;  // a content folder without the world's files (a test's) has nothing to agree
      if (hasMusic) {
        const bool music = fs::exists(context.contentDir / "Music" / fmt::format("Music{0}.mid", world));
        const std::optional<int> isbuild = Number(row, "isbuild");
        if (isbuild != (music ? 1 : 0)) {
          fail(fmt::format("world {0}: isbuild is {1} in Levels_levelTable.tsv, but its music is {2}packaged", world,
                           row.count("isbuild") ? row.at("isbuild") : "missing", music ? "" : "not "));
        }
      }
      if (!end) {
        fail(fmt::format("world {0}: content/Buckets has its Level file but no End file", world));
        continue;
      }
      const LevelDesigner::WorldData& data = LevelDesigner::GetWorldData(world - 1);
      const int goal = data.Length;
      const std::vector<LevelLoader::Segment::Row> levelRows = PlayRows(SegmentType::Level, *level);
      const std::vector<LevelLoader::Segment::Row> endRows = PlayRows(SegmentType::End, *end);

      int gems = 0;
      int dangers = 0;
      std::vector<int> crownRows;
      for (size_t r = 0; r < levelRows.size(); ++r) {
        for (int code : levelRows[r]) {
          gems += IsGem(code) ? 1 : 0;
          dangers += IsDanger(code) ? 1 : 0;
          if (IsCrownEligible(code)) crownRows.push_back(static_cast<int>(r));
        }
      }
      for (size_t r = 0; r < endRows.size(); ++r) {
        for (int code : endRows[r]) {
          gems += IsGem(code) ? 1 : 0;
          if (IsCrownEligible(code)) crownRows.push_back(static_cast<int>(levelRows.size() + r));
        }
      }

      const std::optional<int> diamonds = Number(row, "diamonds");
      if (diamonds != gems) {
        fail(fmt::format("world {0}: diamonds is {1} in Levels_levelTable.tsv, but its files build {2} gems", world,
                         diamonds ? std::to_string(*diamonds) : "missing", gems));
      }
      const std::optional<int> crownsType = Number(row, "crowns_type");
      const std::optional<int> crowns = Number(row, "crowns");
      if (crownsType == 2) {
        const int late = static_cast<int>(std::ceil(kLateFraction * static_cast<float>(goal)));
        int lateCount = 0;
        for (int r : crownRows) lateCount += r >= late ? 1 : 0;
        if (static_cast<int>(crownRows.size()) != kRandomCrowns) {
          fail(fmt::format("world {0}: crowns_type 2 draws its crowns from ten crown tiles, but its files build {1}",
                           world, crownRows.size()));
        } else if (crownRows[kRandomCrowns - kLateCrowns] < late) {
          fail(fmt::format("world {0}: crowns_type 2 wants its last two crown tiles late (from row {1}), but "
                           "only {2} stand there",
                           world, late, lateCount));
        }
      } else if (crowns && static_cast<int>(crownRows.size()) != *crowns) {
        fail(fmt::format("world {0}: crowns is {1} in Levels_levelTable.tsv, but its files build {2} crown tiles",
                         world, *crowns, crownRows.size()));
      }

      const float measure = goal > 0 ? static_cast<float>(dangers) / static_cast<float>(goal) * data.VelocityMax() : 0.0f;
      int grade = 1;
      for (float step : kGradeSteps) grade += measure >= step ? 1 : 0;
      const auto attribute = attributes.find(world);
      const std::optional<int> tableGrade =
          attribute == attributes.end() ? std::nullopt : Number(attribute->second, "LevelDifficulty");
      if (tableGrade != grade) {
        fail(fmt::format("world {0}: LevelDifficulty is {1} in Levels_LevelAttribute.tsv, but the world measures "
                         "{2} ({3} dangers in {4} rows at {5:.3f} rows a second: {6:.2f})",
                         world, tableGrade ? std::to_string(*tableGrade) : "missing", grade, dangers, goal,
                         data.VelocityMax(), measure));
      }

      if (layouts) {
        std::vector<std::pair<int, int>> checkpoints;
        for (const ArchivingScriptableData& entry : layouts->m_datas) {
          if (entry.m_levelNumber != world) continue;
          for (const auto& node : entry.m_nodes) {
            const engine::Vector3 at = ArchivingManager::ToTrackPosition(world, node.m_archivingPosition);
            checkpoints.emplace_back(static_cast<int>(std::floor(at.y)), static_cast<int>(std::floor(at.x)));
          }
        }
        for (std::string& p : CheckpointsOnBoard(world, *level, *end, checkpoints)) fail(std::move(p));
      }
    }
    return ok;
  }

 private:
  static bool Fail(const pack::StepContext& context, std::string message) {
    context.errors->push_back(fmt::format("world tables: {0}", message));
    return false;
  }
};

const pack::RegisterStep<WorldTablesStep> kRegistered;

}  // namespace

// Pool sizes from the real board: for every world whose level files the package holds, streams the board
// from its first row to its End segment the way a run does (the board built by the game's own construction,
// each row displayed 25 rows ahead of a ball that steps one row at a time) and counts what the tiles borrow.
//
// A pool lends in strict rotation, so a copy lent while the ball stood on row b comes round again after
// as many lends as the pool holds; by then its tile (25 rows ahead of b) must be well behind the ball.
// The size a key needs is therefore the most lends of it while the ball crosses any 36 rows, and the root
// pool needs the most cells the board holds at once (whole segments are built ahead). The scenery beside
// the track borrows from its pools too, one block a row for a ring of 31 rows, and changes theme where the
// world's look does: it runs along with the stream, the way the run drives it. Each is written with a
// margin, one line per world and key:  world,name,type,size  (names and types as numbers).
//
//   pool_sizes <package folder> <output file>
// The template generator (tools/templates/make_templates.py) reads the output into the pool lists.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/core/singleton.h"
#include "app/device/device_quality_checker.h"
#include "ball/ball_sides.h"
#include "data/local_model_manager.h"
#include "data/table_source.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "render/pools/buffer_manager.h"
#include "render/scenery/midground_manager.h"
#include "run/game_manager.h"
#include "track/course_services.h"
#include "track/crown_lottery.h"
#include "track/crown_table.h"
#include "track/geometry_pools.h"
#include "track/level_designer.h"
#include "track/level_loader.h"
#include "track/segment_tracker.h"
#include "track/smart_board.h"
#include "track/tile.h"
#include "util/math/randomizer.h"

namespace {

// A key as (type, name), ordered.
using Key = std::pair<int, int>;
Key KeyOf(const PrefabID& id) { return {static_cast<int>(id.prefabType), static_cast<int>(id.prefabName)}; }

constexpr int kWindowRows = BufferManager::RowsToBufferTotal;
constexpr double kMargin = 1.2;  // the lists hold a fifth more than the stream needed, and two at least
constexpr int kMaxRows = 20000;  // an endless world is measured over this many rows
constexpr int kSeeds[] = {35, 1, 2, 3, 4, 5, 6, 7};  // the run seed first

int WithMargin(int needed) { return std::max(2, static_cast<int>(std::ceil(needed * kMargin))); }

// The pieces that a run holds longer than the display's window: world 42's circles, whose tiles the board's
// segment shift hands back while their pieces still stand a few rows ahead of the ball, so the ring comes
// round to a piece still in sight (found by the world's replay with the track's animations bound). Their
// rings cover twice the window.
bool HeldLonger(const Key& key) {
  return key == Key{static_cast<int>(PrefabType::Enemy), static_cast<int>(PrefabName::EnemyLv42Circle)};
}

// Lends a fresh object for every key and notes the ball's row at each lend.
class CountingPools : public GeometryPools {
 public:
  engine::Transform* GetGeo(const PrefabID& key) const override {
    m_lends[KeyOf(key)].push_back(RunView::BallRowNum());
    engine::GameObject* made = engine::GameObject::Create(key.ToString());
    if (key.prefabType == PrefabType::Root) made->AddComponent<Tile>();
    return made->GetTransform();
  }
  void GiveGeo(engine::Transform*, const PrefabID&, bool) const override {}
  void HoldGeo(engine::Transform*, bool) const override {}
  void DisplayStartingRows(int number) const override { BufferManager::DisplayStartingRows(number); }

  // The most lends of each key while the ball crossed any window of rows.
  std::map<Key, int> Needs() const {
    std::map<Key, int> needs;
    for (const auto& [key, rows] : m_lends) {
      int best = 0;
      size_t first = 0;
      const int window = HeldLonger(key) ? 2 * kWindowRows : kWindowRows;
      for (size_t last = 0; last < rows.size(); ++last) {
        while (rows[last] - rows[first] >= window) ++first;
        best = std::max(best, static_cast<int>(last - first + 1));
      }
      needs[key] = best;
    }
    return needs;
  }

 private:
  mutable std::map<Key, std::vector<int>> m_lends;
};

int CellsHeld(const SmartBoard& board) {
  int cells = 0;
  for (int row = board.RowsShifted(); row < board.Length; ++row) {
    for (int column = 0; column < SmartBoard::Width; ++column) {
      if (board.Get(row, column)) ++cells;
    }
  }
  return cells;
}

// Streams one world; false when the package has no level files for it.
bool Measure(int world, std::map<Key, int>& needs) {
  GameManager::Record().worldNumStored = world;
  LevelDesigner::Reset();
  LevelLoader::Clear();
  LevelLoader::ReadLevelBuckets(false, 0);
  LevelLoader::LoadLevelBuckets(false, 0);
  LevelLoader::Reset();
  if (!LevelLoader::CanBuildWorld()) return false;

  auto scene = std::make_unique<engine::Scene>("Sizing");
  engine::Scene::SetActive(scene.get());
  CountingPools pools;
  const GeometryPools* previous = GeometryPools::Install(&pools);
  SmartBoard board;
  GameManager::Record().board = &board;
  GameManager::Record().ballRowNum = 0;
  board.Reset();
  // The scenery starts on the world's first theme and follows each change of the look.
  MidgroundManager::Initialize(LevelDesigner::GetStartingThemeNumberFor(world) - 1);
  int theme = LevelDesigner::CurrentWorldThemeIndex();
  int mostCells = CellsHeld(board);
  for (int ball = 0; board.RowIsWithinWorld(ball + BufferManager::RowsToBufferAhead) && ball < kMaxRows; ++ball) {
    GameManager::Record().ballRowNum = ball;
    GameManager::Record().ballTilePosition.y = static_cast<float>(ball);
    BufferManager::DisplayRow();
    if (LevelDesigner::CurrentWorldThemeIndex() != theme) {
      theme = LevelDesigner::CurrentWorldThemeIndex();
      MidgroundManager::StartGeneratingFor(theme);
    }
    MidgroundManager::UpdateMidground(static_cast<float>(ball));
    mostCells = std::max(mostCells, CellsHeld(board));
    board.UpdateCurrentSegment(ball);
    SegmentTracker::OnMoveForward();
  }
  MidgroundManager::TryClear();
  needs = pools.Needs();
  // A run shows the scenery of every theme of the world's list, also those the stream reaches only after
  // the finish, and the ring may fill all its slots with one block: each of their blocks gets a whole ring.
  for (const LevelDesigner::Theme& listed : LevelDesigner::CurrentWorldTheme().themes) {
    const int index = listed.WorldThemeIndex;
    if (index < 0 || index >= MidgroundManager::kThemes) continue;
    for (PrefabName block : MidgroundManager::blockData()[static_cast<size_t>(index)].Prefabs) {
      int& need = needs[KeyOf(PrefabID(PrefabType::Midground, block))];
      need = std::max(need, MidgroundManager::kSlots);
    }
  }
  needs[KeyOf(PrefabID(PrefabType::Root, PrefabName::Root))] = mostCells;
  GameManager::Record().board = nullptr;
  GameManager::Record().ballRowNum = 0;
  GameManager::Record().ballTilePosition = {};
  GeometryPools::Install(previous);
  LevelDesigner::Reset();
  engine::Scene::SetActive(nullptr);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: pool_sizes <package folder> <output file>\n");
    return 2;
  }
  engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, argv[1]);
  data::SetTableBytesLoader(nullptr);
  DeviceQualityChecker::DebugQuality = DeviceQualityChecker::Quality::High;
  DeviceQualityChecker::ResetCache();
  // This program lays the tracks without the game's shell, so it connects the track's doors itself:
  // the crown pool and the level table's crowns types, and what the tile rules ask of the ball.
  CrownLottery::Install(&CrownPoolForTrack());
  CrownLevels::Install(&LevelTableCrowns());
  CourseServices::Install(&BallSideForCourse());
  LevelDesigner::InitWorldRhythms();

  std::ofstream out(argv[2], std::ios::binary);
  if (!out) {
    std::fprintf(stderr, "pool_sizes: cannot write %s\n", argv[2]);
    return 1;
  }
  out << "# world,name,type,size: written by tools/sizing/pool_sizes from the streamed board\n";
  int measured = 0;
  for (int world = 1; world <= 53; ++world) {
    // Some tiles choose their look by a coin (a riser becomes one of two small trees in a tree theme), so one
    // stream sees only the sides its draws took: the world is streamed under several seeds, the run's own
    // first, and each key keeps the most any of them needed.
    std::map<Key, int> needs;
    bool found = false;
    for (int seed : kSeeds) {
      Randomizer::SeedRandom(seed);
      std::map<Key, int> one;
      if (!Measure(world, one)) break;
      found = true;
      for (const auto& [key, need] : one) needs[key] = std::max(needs[key], need);
    }
    if (!found) continue;
    ++measured;
    for (const auto& [key, need] : needs) {
      // The scenery ring clears a slot before it fills it again, so a block's pool never needs more copies
      // than the ring has slots, however many a window of rows lent (a new ring lends all its slots at once).
      const bool scenery = key.first == static_cast<int>(PrefabType::Midground);
      const int size = scenery ? std::min(WithMargin(need), MidgroundManager::kSlots) : WithMargin(need);
      out << world << ',' << key.second << ',' << key.first << ',' << size << '\n';
    }
    std::fprintf(stderr, "pool_sizes: world %d: %zu keys\n", world, needs.size());
  }
  if (measured == 0) {
    std::fprintf(stderr, "pool_sizes: the package at %s holds no level files\n", argv[1]);
    return 1;
  }
  return 0;
}

// Reading a long Level file (deciphering and parsing), and building world 1's segments on the board as the ball
// moves.

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "render/pools/buffer_manager.h"
#include "run/game_manager.h"
#include "save/system_safety.h"
#include "track/level_loader.h"
#include "track/segment_tracker.h"
#include "world_one_board.h"

namespace {

// A level of `rows` rows in segments of 40, with ground, fragile runs, gaps behind jumps, movers, pickups
// and risers, written as the map export writes it.
std::string LevelText(int rows) {
  std::string text = "[header]\nwidth=5\nheight=" + std::to_string(rows) +
                     "\ntilewidth=64\ntileheight=64\norientation=orthogonal\n[tilesets]\ntileset=t\n[layer]\n"
                     "type=Tile Layer 1\ndata=\n";
  for (int playRow = rows - 1; playRow >= 0; --playRow) {
    const int inSegment = playRow % 40;
    int row[5] = {1, 1, 1, 1, 1};
    if (inSegment == 0) row[2] = 182;
    else if (inSegment % 12 == 5) row[0] = row[1] = row[2] = row[3] = row[4] = 2;
    else if (inSegment % 12 == 6 || inSegment % 12 == 7) row[0] = row[1] = row[2] = row[3] = row[4] = 0;
    else if (inSegment % 9 == 3) row[1] = row[3] = 3;
    else if (inSegment % 7 == 2) row[playRow % 5] = 81;
    else if (inSegment % 11 == 4) row[4] = 63;
    else if (inSegment % 13 == 9) row[2] = 21;
    for (int code : row) text += std::to_string(code) + ",";
    text += "\n";
  }
  return text + "\n";
}

void BM_DecipherAndParseLevelFile(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  const std::string sealed = *SystemSafety::StringEncryptByDES(LevelText(rows));
  for (auto _ : state) {
    std::optional<std::string> plain = SystemSafety::StringDecryptByDES(sealed);
    LevelLoader::BucketGroup group(SegmentType::Level, std::move(*plain));
    benchmark::DoNotOptimize(group.Load());
  }
  state.counters["rows"] = rows;
}
BENCHMARK(BM_DecipherAndParseLevelFile)->Arg(1600)->Unit(benchmark::kMillisecond);

// World 1 from its start to its end as the ball reaches each row: the segments ahead built and each leading
// row displayed, with world 1's real pools, as a run does it.
void BM_BuildSegmentsAheadOfTheBall(benchmark::State& state) {
  if (!track_bench::WorldOneBoard::PackageBuilt()) {
    state.SkipWithError("no package in this build folder (build the package target)");
    return;
  }
  track_bench::WorldOneBoard world;
  int64_t built = 0;
  for (auto _ : state) {
    world.Restart();
    for (int ball = 0; world.board.RowIsWithinWorld(ball + BufferManager::RowsToBufferAhead) && ball < 5000; ++ball) {
      GameManager::Record().ballRowNum = ball;
      BufferManager::DisplayRow();
      world.board.UpdateCurrentSegment(ball);
      SegmentTracker::OnMoveForward();
      ++built;
    }
    state.PauseTiming();
    BufferManager::Reclaim(false);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(built);
  state.counters["rows_per_second"] = benchmark::Counter(static_cast<double>(built), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BuildSegmentsAheadOfTheBall)->Unit(benchmark::kMillisecond);

}  // namespace

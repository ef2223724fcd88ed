// Displaying world 1's rows as the ball reaches them: each tile of the leading row borrows its ground and
// addition, sets its switches, binds its sounds and its animation rig. Only the display is timed; building
// the segments ahead is not.

#include <benchmark/benchmark.h>

#include <chrono>

#include "render/pools/buffer_manager.h"
#include "run/game_manager.h"
#include "track/level_designer.h"
#include "track/segment_tracker.h"
#include "track/smart_board.h"
#include "support/targets.h"
#include "world_one_board.h"

namespace {

void BM_DisplayWorldOneRows(benchmark::State& state) {
  if (!track_bench::WorldOneBoard::PackageBuilt()) {
    state.SkipWithError("no package in this build folder (build the package target)");
    return;
  }
  track_bench::WorldOneBoard world;
  SmartBoard& board = world.board;
  int64_t rowsShown = 0;
  double displaySeconds = 0.0;
  for (auto _ : state) {
    world.Restart();
    double seconds = 0.0;
    for (int ball = 0; board.RowIsWithinWorld(ball + BufferManager::RowsToBufferAhead) && ball < 5000; ++ball) {
      GameManager::Record().ballRowNum = ball;
      // The leading row's segment is built untimed, as the row display does it; then the row is shown.
      const int row = BufferManager::GetLeadingRow();
      if (board.IsRowInvalid(row)) {
        LevelDesigner::TryChangeGeneratingTheme(row);
        board.AddSegment();
      }
      if (board.RowIsNotWithinWorld(row) || board.IsRowInvalid(row)) break;
      const auto start = std::chrono::steady_clock::now();
      BufferManager::TryAffectRow(row, false);
      seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      ++rowsShown;
      board.UpdateCurrentSegment(ball);
      SegmentTracker::OnMoveForward();
    }
    state.SetIterationTime(seconds);
    displaySeconds += seconds;
    BufferManager::Reclaim(false);
  }
  state.SetItemsProcessed(rowsShown);
  if (rowsShown > 0) bench_support::HoldTo(state, "us per row", 1e6 * displaySeconds / static_cast<double>(rowsShown), 100, "us");
  state.counters["rows"] = benchmark::Counter(static_cast<double>(rowsShown), benchmark::Counter::kAvgIterations);
  state.counters["us_per_row"] =
      benchmark::Counter(static_cast<double>(rowsShown), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DisplayWorldOneRows)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

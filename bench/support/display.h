#pragma once
// For the drawing benchmarks (they link the SDL backend): without a display that shows a window, the
// benchmark skips in one line instead of measuring a window that cannot be there.

#include <benchmark/benchmark.h>

#include "engine/backend/sdl/sdl_backend.h"
#include "support/targets.h"

namespace bench_support {

// True (and the benchmark skipped) when there is no display; call it first in the benchmark.
inline bool SkipWithoutADisplay(benchmark::State& state) {
  if (engine::sdl::SdlBackend::DisplayAvailable()) return false;
  SkipWithoutDisplay(state, "no display; run it under xvfb-run");
  return true;
}

}  // namespace bench_support

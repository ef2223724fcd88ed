// A run of a world in a 720 x 1280 window as the player sees it, without the 60 Hz cap (vsync off): the whole
// game booted, the world entered from the home page (a trial world unlocked, as its owner plays it), and the
// run played by the automatic player until it ends or 150 s have gone by. Reports what the peer comparison
// (peer_compare.sh) sets beside the peer: frames a second, the whole process's processor time per frame (the
// software renderer's threads included) and its resident memory during the run (mean and peak), with the
// frames run and whether the world was finished. One world per process: --benchmark_filter=/World1/ or
// /World47/. Run it under a display: xvfb-run -a -s "-screen 0 720x1280x24". TR_WHOLE_FRAMES=1 draws every
// frame whole (no frame redrawn only where it changed), for comparison; TR_SOUND=1 runs it with sound.
//
// Held: rss_mb_peak <= 180 during the run; fps at least four times the peer's and process CPU per frame at
// most 0.15 of the peer's are held by peer_compare.sh, which runs the peer beside it.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <malloc.h>
#include <unistd.h>

#include "engine/audio/audio_clip.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/render/display.h"
#include "engine/render/frame_recorder.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_image.h"
#include "support/run_driver.h"
#include "support/targets.h"
#include "window/enter_world.h"

namespace {

double ClockSeconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double ProcessSeconds() { return ClockSeconds(CLOCK_PROCESS_CPUTIME_ID); }
// The game thread's own processor time: the game, the draw lists and the GL calls made from it, without
// the software rasteriser's threads.
double GameThreadSeconds() { return ClockSeconds(CLOCK_THREAD_CPUTIME_ID); }

// Resident memory of this process in MB (0 when /proc cannot be read).
double ResidentMb() {
  long pages = 0, resident = 0;
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return 0.0;
  const bool read = std::fscanf(f, "%ld %ld", &pages, &resident) == 2;
  std::fclose(f);
  return read ? static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0.0;
}

constexpr int kMostFrames = 60 * 60 * 10;  // frames; stops a run that never ends
constexpr double kMostSeconds = 300.0;    // of wall time (world 1 takes 86 s of game time, world 47 165 s)
constexpr double kMostEntrySeconds = 60.0;  // of wall time for the boot to reach the home page

void BM_WindowRun(benchmark::State& state) {
  const int world = static_cast<int>(state.range(0));
  run_bench::PrepareProcess();
  engine::sdl::InstallDesktopServices();
  engine::Display::SetVSyncCount(0);
  auto previous = engine::SetPrefs(engine::MakeMemoryPrefStore());
  engine::Prefs().SetInt("UserConsent", 1);  // no consent pop-up over the home page
  bench_support::QuietLog();  // an error line still fails the benchmark
  engine::Scene& scene = *engine::Scene::Active();
  {
    engine::sdl::SdlSettings settings;
    settings.windowWidth = 720;
    settings.windowHeight = 1280;
    // TR_SOUND=1 opens the sound device (on a machine without a sound card, OpenAL Soft's file backend:
    // ALSOFT_DRIVERS=wave), to see what the music costs with a device that holds it.
    settings.sound = std::getenv("TR_SOUND") != nullptr;
    settings.uncapped = true;
    settings.reuseStillFrames = true;  // as the game runs
    engine::sdl::SdlBackend backend(scene, settings);
    if (backend.Recorder()) backend.Recorder()->SetPartialFrames(std::getenv("TR_WHOLE_FRAMES") == nullptr);
    const char* why = "";
    auto step = [&] { backend.Step(); };
    if (!backend.Ok()) {
      bench_support::SkipWithoutDisplay(state, "no OpenGL 3.3 window");
    } else if (!window_bench::EnterWorld(world, step, why, kMostEntrySeconds)) {
      state.SkipWithError(why);
    } else {
      run_driver::Driver driver;
      for (int i = 0; i < 60 && !RunView::GameStarted(); ++i) backend.Step();
      int frames = 0;
      double rssSum = 0.0, rssPeak = 0.0, cpu = 0.0, gameCpu = 0.0, wall = 0.0;
      int rssSamples = 0;
      double visited = 0.0, culled = 0.0;
      for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ProcessSeconds();
        const double gameCpuStart = GameThreadSeconds();
        while (!GameManager::GameOver && frames < kMostFrames &&
               std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < kMostSeconds) {
          backend.Step();
          visited += engine::RenderPipeline::LastStats().renderersConsidered;
          culled += engine::RenderPipeline::LastStats().renderersCulled;
          if (++frames % 30 == 0) {
            const double rss = ResidentMb();
            rssSum += rss;
            rssPeak = std::max(rssPeak, rss);
            ++rssSamples;
          }
        }
        cpu = ProcessSeconds() - cpuStart;
        gameCpu = GameThreadSeconds() - gameCpuStart;
        wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      }
      state.counters["frames"] = frames;
      state.counters["fps"] = frames / std::max(wall, 1e-9);
      state.counters["process_cpu_ms_per_frame"] = 1000.0 * cpu / std::max(frames, 1);
      state.counters["game_thread_cpu_ms_per_frame"] = 1000.0 * gameCpu / std::max(frames, 1);
      // What the draw's culling looks at each frame: the renderers it visits and those it culls.
      state.counters["renderers_visited"] = visited / std::max(frames, 1);
      state.counters["renderers_culled"] = culled / std::max(frames, 1);
      state.counters["rss_mb_mean"] = rssSum / std::max(rssSamples, 1);
      bench_support::HoldTo(state, "rss_mb_peak", rssPeak, 180.0, "MB");
      state.counters["finished"] = GameHud::worldJustCompleted ? 1.0 : 0.0;
      state.counters["progress_percent"] = FinishManager::ProgressPercentage;
      state.counters["home_steps"] = run_bench::homeSteps;
      state.counters["home_seconds"] = run_bench::homeSeconds;
      // Where the memory goes: the pixels the texture store and the widget toolkit's images keep in memory.
      const auto textures = engine::Texture::Live();
      const auto images = engine::UIImage::Live();
      state.counters["textures"] = textures.count;
      state.counters["texture_mb"] = static_cast<double>(textures.bytes) / (1024.0 * 1024.0);
      state.counters["ui_images"] = images.count;
      state.counters["ui_image_mb"] = static_cast<double>(images.bytes) / (1024.0 * 1024.0);
      // The sound clips and the samples they hold (a device that keeps its own copy holds the rest).
      const auto clips = engine::AudioClip::Live();
      state.counters["sound_clips"] = static_cast<double>(clips.count);
      state.counters["sound_clip_mb"] = static_cast<double>(clips.bytes) / (1024.0 * 1024.0);
      // The allocator's heap: what the program holds, and what it freed but the process still keeps.
      const struct mallinfo2 heap = mallinfo2();
      state.counters["heap_used_mb"] = static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
      state.counters["heap_free_kept_mb"] = static_cast<double>(heap.fordblks) / (1024.0 * 1024.0);
    }
  }
  scene.Clear();
  engine::SetPrefs(std::move(previous));
}
BENCHMARK(BM_WindowRun)->Name("BM_WindowRun/World1")->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowRun)->Name("BM_WindowRun/World47")->Arg(47)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

// The home page as it runs in a 720 x 1280 window: the whole game booted for a returning player, 600
// frames of the screen the start shows (the home page's logo page under the windows the start opens over
// it: the level set's tab and the pop-up that offers the last world), then, those windows closed, 600 of
// the logo page itself with its animations going (the ball, the boxes drifting behind it, the buttons'
// pulse) and 600 on the first world's card, the game's clock moving a 60th of a second a frame as at the
// window's cap. Frames are drawn as the game draws them (a frame that would
// show the picture already on screen is not drawn again, one that changed in part is redrawn only there).
// TR_WHOLE_FRAMES=1 draws every frame whole, for comparison. Reports the whole process's processor time per
// frame (the software renderer's threads included), the game thread's, and the wall time. Run it under a
// display: xvfb-run -a -s "-screen 0 720x1280x24".
//
// Held: each view's process CPU-ms per frame <= 12, under Xvfb's software GL.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

#include "anim/tile_animator.h"
#include "app/app_components.h"
#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "engine/backend/sdl/gl_device.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/render/render_device.h"
#include "engine/device/device.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/display.h"
#include "engine/render/frame_recorder.h"
#include "engine/render/render_components.h"
#include "engine/render/renderer.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/screen_capture.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/templates/instantiate.h"
#include "engine/time/clock.h"
#include "engine/ui/ui_template.h"
#include "support/targets.h"
#include "support/windowed_game.h"
#include "ui/home/login_view_module.h"

namespace {

double Seconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

constexpr int kFrames = 600;

// 600 frames of the home page at a key (0: the logo page), timed into counters named after the page.
// One frame of the game: its clock moves a 60th of a second first, as it does for a player at the window's
// 60 Hz cap (uncapped, frames come faster, and what moves with time would move less in each of them).
void Step(engine::sdl::SdlBackend& backend, engine::ManualClock& clock) {
  clock.Advance(1.0 / 60.0);
  backend.Step();
}

void TimePage(benchmark::State& state, engine::sdl::SdlBackend& backend, engine::ManualClock& clock, LoginViewModule& home,
              int key, const std::string& page) {
  home.MoveTo(key, false, 0.3f, false);
  for (int i = 0; i < 120; ++i) Step(backend, clock);
  auto* device = dynamic_cast<engine::sdl::GlDevice*>(engine::ActiveRenderDevice());
  if (device) device->TakeCounters();
  engine::FrameRecorder* recorder = backend.Recorder();
  if (recorder) recorder->TakeCounters();
  const auto start = std::chrono::steady_clock::now();
  const double processStart = Seconds(CLOCK_PROCESS_CPUTIME_ID), threadStart = Seconds(CLOCK_THREAD_CPUTIME_ID);
  for (int i = 0; i < kFrames; ++i) Step(backend, clock);
  const double process = Seconds(CLOCK_PROCESS_CPUTIME_ID) - processStart;
  const double thread = Seconds(CLOCK_THREAD_CPUTIME_ID) - threadStart;
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  bench_support::HoldTo(state, page + "_process_cpu_ms_per_frame", 1000.0 * process / kFrames, 12.0, "ms");
  state.counters[page + "_game_thread_ms_per_frame"] = 1000.0 * thread / kFrames;
  state.counters[page + "_wall_ms_per_frame"] = 1000.0 * wall / kFrames;
  // The scene's enabled renderers, which every frame's collection walks.
  state.counters[page + "_renderers"] = static_cast<double>(engine::Renderer::All().size());
  const engine::RenderStats& last = engine::RenderPipeline::LastStats();
  state.counters[page + "_cameras"] = last.cameras;
  state.counters[page + "_renderers_considered"] = last.renderersConsidered;
  state.counters[page + "_renderers_drawn"] = last.renderersDrawn;
  if (device) {
    const auto counters = device->TakeCounters();
    state.counters[page + "_draw_calls_per_frame"] = static_cast<double>(counters.drawCalls) / kFrames;
    state.counters[page + "_triangles_per_frame"] = static_cast<double>(counters.triangles) / kFrames;
    state.counters[page + "_plain_quads_per_frame"] = static_cast<double>(counters.plainQuads) / kFrames;
    state.counters[page + "_quads_left_out_per_frame"] = static_cast<double>(counters.quadsLeftOut) / kFrames;
    state.counters[page + "_quads_outside_clip_per_frame"] = static_cast<double>(counters.quadsOutsideClip) / kFrames;
  }
  if (recorder) {
    // Frames drawn whole and in part, and the share of the screen redrawn per frame drawn in part.
    const auto frames = recorder->TakeCounters();
    state.counters[page + "_whole_frames"] = frames.wholeFrames;
    state.counters[page + "_part_frames"] = frames.partFrames;
    const double screen = device ? static_cast<double>(device->Width()) * device->Height() : 1.0;
    state.counters[page + "_rects_per_part_frame"] =
        frames.partFrames > 0 ? static_cast<double>(frames.partRects) / frames.partFrames : 0.0;
    state.counters[page + "_draws_per_part_frame"] =
        frames.partFrames > 0 ? static_cast<double>(frames.partDraws) / frames.partFrames : 0.0;
    state.counters[page + "_part_screens_per_part_frame"] =
        frames.partFrames > 0 ? static_cast<double>(frames.partPixels) / screen / frames.partFrames : 0.0;
  }
  // TR_HOME_SHOTS=folder: the page's last frame as <folder>/home_<page>.png, to compare pictures before and
  // after a change of the drawing.
  if (const char* folder = std::getenv("TR_HOME_SHOTS")) {
    engine::ScreenCapture::CaptureToFile(std::string(folder) + "/home_" + page + ".png");
    Step(backend, clock);
  }
}

void BM_HomeRunning(benchmark::State& state) {
  bench_support::QuietLog();  // an error line still fails the benchmark
  engine::Display::SetVSyncCount(0);
  const bool wholeFrames = std::getenv("TR_WHOLE_FRAMES") != nullptr;
  {
    engine::sdl::SdlSettings settings;
    settings.windowWidth = 720;
    settings.windowHeight = 1280;
    settings.sound = false;
    settings.uncapped = true;
    settings.reuseStillFrames = true;  // as the game runs
    // Not a new player (the carousel starts on the logo page), who answered the consent question at an
    // earlier start: no consent pop-up.
    bench_support::WindowedGame game(settings, [] {
      engine::Prefs().SetString("AppVersion", "1.0.1");
      engine::Prefs().SetInt("UserConsent", 1);
    });
    engine::sdl::SdlBackend& backend = game.Backend();
    if (backend.Recorder()) backend.Recorder()->SetPartialFrames(!wholeFrames);
    if (!game.Ok()) {
      bench_support::SkipWithoutDisplay(state, "no OpenGL 3.3 window");
    } else {
      game.BootToHome();
      auto& views = Singleton<ViewModuleManager>::GetSingleton();
      auto* home = views.GetViewModule<LoginViewModule>(ViewsName::LoginViewModule);
      if (!home || !views.IsOpened(ViewsName::LoginViewModule)) {
        state.SkipWithError("the home screen did not open");
      } else {
        // The game's clock from here on: where the system's stands now, then a 60th of a second a frame.
        auto clock = std::make_shared<engine::ManualClock>();
        engine::Clock& system = engine::Clock::Current();
        clock->Advance(system.RealTime());
        clock->SetUtcNow(system.UtcNow());
        clock->SetLocalOffset(std::chrono::duration_cast<std::chrono::minutes>(system.LocalNow() - system.UtcNow()));
        const std::shared_ptr<engine::Clock> before = engine::Clock::Install(clock);
        for (auto _ : state) {
          // How many of the two windows the start opened (what the start view's figure is of).
          state.counters["start_windows_over_home"] = static_cast<double>(views.IsOpened(ViewsName::LevelSetViewModule)) +
                                                      static_cast<double>(views.IsOpened(ViewsName::LocalZindleViewModule));
          TimePage(state, backend, *clock, *home, 0, "start");
          views.CloseView(ViewsName::LocalZindleViewModule);
          views.CloseView(ViewsName::LevelSetViewModule);
          TimePage(state, backend, *clock, *home, 0, "logo");
          TimePage(state, backend, *clock, *home, 1, "card");
        }
        engine::Clock::Install(before);
      }
    }
  }
}

// One run per process: the game boots once, and its singletons live for the process.
BENCHMARK(BM_HomeRunning)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

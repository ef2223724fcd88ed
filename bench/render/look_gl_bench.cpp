// World 1's track drawn with the world look through OpenGL at 720 x 1280, vertical sync off, on the top
// tier's shaders. Run it under a display (xvfb-run -a -s "-screen 0 720x1280x24" ...); held to an
// average of 60 frames a second (16.7 ms a frame) on a quiet machine.
#include <benchmark/benchmark.h>

#include "app/app_components.h"
#include "app/device/device_quality_checker.h"
#include "engine/render/camera.h"
#include "engine/render/render_components.h"
#include "engine/render/render_settings.h"
#include "engine/scene/scene.h"
#include "gl_bench_window.h"
#include "render/look/material_manager.h"
#include "run/game_manager.h"
#include "support/world_one_track.h"
#include "support/display.h"
#include "support/targets.h"

namespace {

void BM_WorldOneTrackFrame(benchmark::State& state) {
  bench_support::HoldTimeTo(state, 16.7, "ms");
  if (bench_support::SkipWithoutADisplay(state)) return;
  engine::sdl::SdlSettings settings = engine_bench::UncappedWindow(720, 1280);
  RegisterGameComponents();
  engine::Scene scene("Bench");
  engine::Scene::SetActive(&scene);
  {
    engine::sdl::SdlBackend backend(scene, settings);
    if (!backend.Ok()) {
      state.SkipWithError("no OpenGL context");
      return;
    }
    auto* camera = engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    DeviceQualityChecker::DebugQuality = DeviceQualityChecker::Quality::High;
    DeviceQualityChecker::ResetCache();
    MaterialManager::isSetup = false;
    engine::GameObject::Create("MaterialManager")->AddComponent<MaterialManager>();
    engine::RenderSettings::SetFog(true);
    world_one::AimCamera();
    world_one::LayWorld(world_one::Rows());
    MaterialManager::Initialize(1);
    backend.Step();
    for (auto _ : state) backend.Step();
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    scene.Clear();
  }
  engine::Scene::SetActive(nullptr);
}
BENCHMARK(BM_WorldOneTrackFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

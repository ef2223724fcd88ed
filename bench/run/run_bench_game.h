#pragma once
// The whole game booted for a run benchmark: the boot scene on a backend, stepped to the home page, world 1
// entered through level entry (as the home page's Play does) and stepped up to the run waiting for its
// first press. Frame times are kept per frame; the counters report their mean, 99th percentile and worst.

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "anim/tile_animator.h"
#include "app/app_components.h"
#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "app/level/game_tools.h"
#include "engine/device/device.h"
#include "engine/prefs/pref_store.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_template.h"
#include "run/game_input.h"
#include "ball/finish_manager.h"
#include "run/game_hud.h"
#include "run/game_manager.h"
#include "support/targets.h"
#include "tests/support/real_track_sides.h"

namespace run_bench {

// The game's package, or another folder laid out as one.
inline void PrepareProcess(const std::string& package = TR_PACKAGE_DIR) {
  engine::Device::Set(engine::DeviceFacts::Headless(package));
  engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, package);
  testing_support::InstallAnimationSides();
  RegisterGameComponents();
}

// How long the last EnterWorldOne took to reach the home page: frames stepped and wall seconds.
inline int homeSteps = 0;
inline double homeSeconds = 0.0;

// Boots and enters world 1; false (with the reason in `why`) when a step does not come. The loading
// screen lasts a fixed span of game time (three seconds), which a headless run on its fixed clock covers in
// 180 frames; a window's frames follow the wall clock and, uncapped, a loading frame that shows nothing new
// takes well under a millisecond, so 3000 of them can pass before the loading ends. The home page is
// therefore waited for 3000 frames and, in a window, at least `atLeastSeconds` of wall time.
inline bool EnterWorldOne(const std::function<void()>& step, const char*& why, double atLeastSeconds = 0.0) {
  engine::UseTemplateScenes();
  engine::Scene::Active()->Load(engine::kBootSceneName);
  auto& views = Singleton<ViewModuleManager>::GetSingleton();
  const auto start = std::chrono::steady_clock::now();
  auto seconds = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
  int i = 0;
  for (; !views.IsOpened(ViewsName::LoginViewModule) && (i < 3000 || seconds() < atLeastSeconds); ++i) step();
  homeSteps = i;
  homeSeconds = seconds();
  if (!views.IsOpened(ViewsName::LoginViewModule)) {
    why = "the home page did not open";
    return false;
  }
  GameTools::EnterLevelInMenuByState(1);
  const double entered = seconds();
  for (int j = 0; !(GameManager::isInitialized && GameInput::m_isListen) &&
                  (j < 600 || seconds() - entered < atLeastSeconds);
       ++j) {
    step();
  }
  if (!GameManager::isInitialized) {
    why = "world 1 did not start";
    return false;
  }
  return true;
}

// The game's run state is class-wide and lives for the process: a run benchmark plays once per process
// (--benchmark_filter picks the case). True for the first case of a process; a later one fails by name
// instead of reporting figures of a game the earlier case left behind.
inline bool FirstPlayOfProcess(benchmark::State& state) {
  static bool played = false;
  if (played) {
    state.SkipWithError("one run benchmark per process: pick one with --benchmark_filter");
    return false;
  }
  played = true;
  return true;
}

// What a live run's frame logic is held to, in microseconds: its mean, its 99th percentile and its worst
// frame after set-up.
struct FrameTargets {
  double mean = 35.0;
  double p99 = 120.0;
  double worst = 1000.0;
};

// Mean, 99th percentile and worst of the frame times, in microseconds, each held to its target; the index
// of the worst frame and the number of frames as plain counters.
inline void ReportFrames(benchmark::State& state, std::vector<double> micros, const FrameTargets& targets = {}) {
  if (micros.empty()) return;
  double sum = 0.0;
  for (double m : micros) sum += m;
  state.counters["worst_frame"] = static_cast<double>(std::max_element(micros.begin(), micros.end()) - micros.begin());
  std::sort(micros.begin(), micros.end());
  const size_t p99 = std::min(micros.size() - 1, static_cast<size_t>(static_cast<double>(micros.size()) * 0.99));
  state.counters["frames"] = static_cast<double>(micros.size());
  bench_support::HoldTo(state, "mean_us", sum / static_cast<double>(micros.size()), targets.mean, "us");
  bench_support::HoldTo(state, "p99_us", micros[p99], targets.p99, "us");
  bench_support::HoldTo(state, "worst_us", micros.back(), targets.worst, "us");
}

}  // namespace run_bench

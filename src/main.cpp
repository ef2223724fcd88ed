// Tile Runner: picks a backend from the command line and starts the game.
//
//   tilerunner [--headless] [--frames N] [--dt SECONDS] [--input FILE] [--prefs memory|PATH] [--screenshot FILE]
//              [--start-time system|YYYY-MM-DDTHH:MM:SS]  (the virtual wall clock's start, UTC; default
//              2026-01-01T00:00:00 so that runs repeat)
//              [device options: --screen WxH --dpi N --memory MB --language NAME --network none|carrier|lan
//               --product NAME --app-id ID --package DIR --data DIR]
//
// A run without --headless opens the window when a display is there (--screenshot FILE writes the last
// frame drawn, or F12 in the window). A headless run started without --headless and without --frames
// (the play script's run without a display) stops after kDefaultPlayFrames frames so that it can say
// what happened; with --headless and no --frames it runs until the game or the input script quits.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "anim/tile_animator.h"
#include "app/app_components.h"
#include "app/run_report.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/render/render_components.h"
#include "engine/device/device.h"
#include "engine/input/scripted_input.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/scene.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_template.h"

#ifndef TR_PACKAGE_DIR
#define TR_PACKAGE_DIR "package"
#endif

namespace {

constexpr long long kDefaultPlayFrames = 600;  // frames; 10 s of game at the default 1/60 s

struct Options {
  bool headless = false;
  long long frames = -1;
  float dt = 1.0f / 60.0f;
  std::string inputFile;
  std::string screenshot;  // a PNG written after the last frame (window runs)
  std::string prefs;  // "memory", a path, or empty for the default store
  std::optional<engine::Clock::TimePoint> startTime;  // the virtual wall clock's start
};

void Usage() {
  std::fprintf(stderr,
               "usage: tilerunner [--headless] [--frames N] [--dt SECONDS] [--input FILE] [--prefs memory|PATH] [--screenshot FILE]\n"
               "                  [--start-time system|YYYY-MM-DDTHH:MM:SS]\n"
               "                  [--screen WxH] [--dpi N] [--memory MB] [--language NAME] [--network none|carrier|lan]\n"
               "                  [--product NAME] [--app-id ID] [--package DIR] [--data DIR]\n");
}

bool ParseArgs(int argc, char** argv, Options& opt, engine::DeviceFacts& facts) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    auto value = [&](std::string_view& out) {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "tilerunner: %s needs a value\n", argv[i]);
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string_view v;
    if (arg == "--headless") {
      opt.headless = true;
    } else if (arg == "--frames") {
      if (!value(v)) return false;
      const std::string text(v);
      char* end = nullptr;
      opt.frames = std::strtoll(text.c_str(), &end, 10);
      if (text.empty() || *end != '\0' || opt.frames < 0) {
        std::fprintf(stderr, "tilerunner: --frames wants a count of 0 or more, got \"%s\"\n", text.c_str());
        return false;
      }
    } else if (arg == "--dt") {
      if (!value(v)) return false;
      const std::string text(v);
      char* end = nullptr;
      opt.dt = std::strtof(text.c_str(), &end);
      if (text.empty() || *end != '\0' || !(opt.dt > 0.0f) || opt.dt > 10.0f) {
        std::fprintf(stderr, "tilerunner: --dt wants seconds per frame above 0 and at most 10, got \"%s\"\n", text.c_str());
        return false;
      }
    } else if (arg == "--start-time") {
      if (!value(v)) return false;
      opt.startTime = engine::ParseStartTime(v);
      if (!opt.startTime) {
        std::fprintf(stderr, "tilerunner: --start-time wants \"system\" or a UTC time like 2026-01-01T00:00:00, got \"%s\"\n",
                     std::string(v).c_str());
        return false;
      }
    } else if (arg == "--screenshot") {
      if (!value(v)) return false;
      opt.screenshot = v;
    } else if (arg == "--input") {
      if (!value(v)) return false;
      opt.inputFile = v;
    } else if (arg == "--prefs") {
      if (!value(v)) return false;
      opt.prefs = v;
    } else if (engine::Device::IsOption(arg)) {
      if (!value(v)) return false;
      std::string error;
      if (!engine::Device::ApplyOption(facts, arg, v, error)) {
        std::fprintf(stderr, "tilerunner: %s\n", error.c_str());
        return false;
      }
    } else if (arg == "--help" || arg == "-h") {
      Usage();
      std::exit(0);
    } else {
      std::fprintf(stderr, "tilerunner: unknown option \"%s\"\n", argv[i]);
      Usage();
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  engine::DeviceFacts facts = engine::DeviceFacts::Headless(TR_PACKAGE_DIR);
  if (!ParseArgs(argc, argv, opt, facts)) return 2;
  engine::Device::Set(facts);
  engine::SetPrefs(engine::OpenPrefStore(opt.prefs, engine::Device::PersistentDataFolder()));
  TileAnimator::InstallRegistry();  // the track registers and binds its animated tiles through it

  // A display opens the window; without one (or when the window cannot be made) the run is headless.
  bool window = !opt.headless && engine::sdl::SdlBackend::DisplayAvailable();
  if (!opt.headless && !window) std::printf("tilerunner: no display; running headless\n");

  std::unique_ptr<engine::ScriptedInput> script;
  if (!opt.inputFile.empty()) {
    std::vector<std::string> errors;
    script = std::make_unique<engine::ScriptedInput>(engine::ScriptedInput::Load(opt.inputFile, &errors));
    for (const auto& e : errors) std::fprintf(stderr, "tilerunner: %s: %s\n", opt.inputFile.c_str(), e.c_str());
  }

  engine::RegisterRenderComponents();
  engine::RegisterRenderFrameSystems();
  engine::RegisterUIComponents();
  RegisterAppComponents();
  engine::sdl::InstallDesktopServices();
  engine::Scene& scene = *engine::Scene::Active();
  uint64_t frames = 0;
  if (window) {
    engine::sdl::SdlSettings windowSettings;
    windowSettings.frames = opt.frames;
    windowSettings.screenshotFile = opt.screenshot;
    engine::sdl::SdlBackend backend(scene, windowSettings);
    window = backend.Ok();
    if (window) {
      engine::UseTemplateScenes();
      scene.Load(engine::kBootSceneName);
      if (script) backend.SetInputSource(script.get());
      frames = backend.Run();
    } else {
      std::printf("tilerunner: the window cannot be opened; running headless\n");
    }
  }
  if (!window) {
    if (!opt.headless && opt.frames < 0) opt.frames = kDefaultPlayFrames;
    if (!opt.screenshot.empty()) std::printf("tilerunner: nothing is drawn without a window, so no screenshot is written\n");
    engine::HeadlessSettings settings;
    settings.frameTime = opt.dt;
    settings.frames = opt.frames;
    settings.startTime = opt.startTime;
    // The backend's clock is in place before the boot scene's objects wake up and read it.
    engine::HeadlessBackend backend(scene, settings);
    engine::UseTemplateScenes();
    scene.Load(engine::kBootSceneName);
    if (script) backend.SetInputSource(script.get());

    frames = backend.Run();
  }
  std::printf("tilerunner: ran %llu frames, %d objects in the scene\n", static_cast<unsigned long long>(frames),
              scene.ObjectCount());
  for (const std::string& line : DescribeRun()) std::printf("tilerunner: %s\n", line.c_str());
  for (engine::GameObject* root : scene.RootObjects()) {
    std::printf("tilerunner:   %s (%d children)%s\n", root->Name().c_str(), root->ChildCount(),
                root->ActiveSelf() ? "" : " inactive");
  }
  scene.Clear();
  engine::SetPrefs(nullptr);  // closes the player's database
  return 0;
}

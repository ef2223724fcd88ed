// Tile Runner: reads the command line (tilerunner --help describes it), picks a backend and starts the game.
//
// A run without --headless opens the window when a display is there (--screenshot FILE writes the last
// frame drawn, or F12 in the window). A run without a window and without an input script (--headless, or
// the play script's run without a display) enters world 1 by its own touches, plays it to its end and stops
// a little after (after kDemoPlayFrames frames at most, or after --frames) so that it can say what happened
// in the run. With --input FILE the script's touches play instead; with --headless and no --frames that run
// lasts until the script or the game quits, or Ctrl-C. Paths on the command line are the user's, relative to
// the folder the command was run in.
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/demo_play_input.h"
#include "app/app_components.h"
#include "app/run_report.h"
#include "engine/app/application.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/device/device.h"
#include "engine/input/scripted_input.h"
#include "engine/log.h"
#include "engine/log_faults.h"
#include "engine/platform/ad_network.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/render_components.h"
#include "engine/scene/scene.h"
#include "engine/templates/instantiate.h"
#include "engine/time/started_clock.h"
#include "engine/ui/ui_template.h"
#include "net/network_settings.h"
#include "save/player_prefences.h"

#ifndef TR_PACKAGE_DIR
#define TR_PACKAGE_DIR "package"
#endif

namespace {

namespace fs = std::filesystem;

constexpr long long kDefaultPlayFrames = 600;  // frames; 10 s of game at the default 1/60 s
constexpr long long kDemoPlayFrames = 60 * 240;  // 4 min at most: the loading, a run of world 1 and its result
constexpr int kUsageError = 2;                 // a bad command line
constexpr int kRunError = 1;                   // the run could not do what was asked

struct Options {
  bool headless = false;
  bool uncapped = false;  // window runs: no frame-rate cap, for measuring what the machine reaches
  bool listObjects = false;  // the scene's top objects after the run, for debugging
  long long frames = -1;
  float dt = 1.0f / 60.0f;
  std::string inputFile;
  std::string screenshot;  // a PNG written after the last frame (window runs)
  std::string prefs;       // "memory", a path, or empty for the default store
  std::string startTime = "2026-01-01T00:00:00";
  bool startTimeGiven = false;  // the window keeps the real time unless a start time is asked for
};

constexpr const char* kInputScriptHelp =
    "Input scripts (--input FILE) are text, one event per line: the frame number (1 is the first frame) and "
    "the event; blank lines and lines starting with # are skipped. Positions are pixels of the --screen, "
    "origin bottom left, y up. Events: 'down F X Y', 'move F X Y', 'up F [X Y]', 'cancel F', 'tap F X Y' "
    "(down, then up the next frame), 'slide F X0 Y0 X1 Y1 N' (down, N frames of moves, up), 'key NAME "
    "down|up' (back, escape, space, return, left, right, up, down), 'back', 'mouse X Y', 'mousedown B', "
    "'mouseup B' (0 left, 1 right, 2 middle), 'pause', 'resume', 'blur', 'focus', and 'quit' (the run ends "
    "after that frame). F is a finger number. Example: '10 tap 0 540 960' taps the middle at frame 10. "
    "A bad line is reported with its number and skipped.";

std::string LanguageNames() {
  std::string names;
  for (int i = 0; i < static_cast<int>(engine::SystemLanguage::Unknown); ++i) {
    names += (i ? ", " : "") + std::string(engine::SystemLanguageName(static_cast<engine::SystemLanguage>(i)));
  }
  return names;
}

// A device option is checked and applied by the device's own rules, with their message.
void AddDeviceOption(CLI::App& app, engine::DeviceFacts& facts, const std::string& name, const std::string& what,
                     const std::string& shown) {
  app.add_option_function<std::string>(
         name,
         [&facts, name](const std::string& value) {
           std::string error;
           if (!engine::Device::ApplyOption(facts, name, value, error)) throw CLI::ValidationError(error);
         },
         what)
      ->type_name(shown);
}

// An input file must be a file that can be read; a folder or a missing file is refused up front.
std::string ReadableFile(const std::string& path) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (!fs::exists(status)) return fmt::format("\"{0}\" does not exist", path);
  if (fs::is_directory(status)) return fmt::format("\"{0}\" is a folder, not a file", path);
  if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    std::fclose(f);
    return {};
  }
  return fmt::format("\"{0}\" cannot be read", path);
}

// The package must be a folder the game can read: without it nothing can load.
std::string ReadablePackage(const std::string& path) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (!fs::exists(status)) return fmt::format("the package folder \"{0}\" does not exist", path);
  if (!fs::is_directory(status)) return fmt::format("the package folder \"{0}\" is a file, not a folder", path);
  fs::directory_iterator it(path, ec);
  if (ec) return fmt::format("the package folder \"{0}\" cannot be read: {1}", path, ec.message());
  return {};
}

// A screenshot's folder must exist, so the run does not end without the picture it was asked for.
std::string WritableTarget(const std::string& path) {
  std::error_code ec;
  const fs::path parent = fs::absolute(path, ec).parent_path();
  if (fs::is_directory(path, ec)) return fmt::format("\"{0}\" is a folder, not a file", path);
  if (!fs::is_directory(parent, ec)) return fmt::format("the folder \"{0}\" does not exist", parent.string());
  return {};
}

// A progress database the user names must be a file in a folder that exists: the game makes the folders of its
// own data folder, never those of a path typed by hand.
std::string PrefsTarget(const std::string& choice) {
  if (choice == "memory") return {};
  return WritableTarget(choice);
}

// The data folder is made when it is missing; a file in its place, or a folder that cannot be made, stops the
// game before it starts, since neither downloads nor the default progress database could be kept.
std::string UsableDataFolder(const std::string& path) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (fs::exists(status) && !fs::is_directory(status)) {
    return fmt::format("the data folder \"{0}\" is a file, not a folder", path);
  }
  if (!fs::exists(status)) {
    fs::create_directories(path, ec);
    if (ec || !fs::is_directory(path, ec)) {
      return fmt::format("the data folder \"{0}\" cannot be made: {1}", path,
                         ec ? ec.message() : std::string("it is not there after making it"));
    }
  }
  return {};
}

// Where a run's frame count came from: the player's --frames, or a run without a window's own limit.
enum class FrameLimit { None, Asked, DemoPlay, ScriptWithoutWindow };

// The run's last line says what ended it, so that a run stopped by a limit nobody typed says which.
std::string EndOfRun(uint64_t frames, long long limit, FrameLimit from, bool window, bool scriptQuit, bool demo) {
  if (limit >= 0 && frames >= static_cast<uint64_t>(limit)) {
    switch (from) {
      case FrameLimit::DemoPlay:
        return fmt::format("stopped after {0} frames, the most a run without a window plays by itself "
                           "(--frames COUNT sets another)",
                           frames);
      case FrameLimit::ScriptWithoutWindow:
        return fmt::format("stopped after {0} frames, the most an input script's run without a window plays "
                           "(--frames COUNT sets another; with --headless it runs until the script quits)",
                           frames);
      case FrameLimit::Asked:
      case FrameLimit::None: return fmt::format("stopped after {0} frames, as --frames asked", frames);
    }
  }
  if (scriptQuit) return "stopped at the input script's quit";
  if (window) return "stopped when the window was closed or the game quit";
  if (demo) return "stopped after world 1's run was over";
  return "stopped when the game quit";
}

// The signal that asked the run to end (0: none yet).
volatile std::sig_atomic_t g_interrupted = 0;
void OnInterrupt(int number) { g_interrupted = number; }

// Ctrl-C, a kill's SIGTERM and a closed terminal's SIGHUP all end the run the same orderly way, in the window
// and without one. Installed before anything else runs, so that the window library (which takes SIGINT and
// SIGTERM for itself only when nobody has) leaves them to the game.
void HandleEndSignals() {
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  for (int number : {SIGINT, SIGTERM, SIGHUP}) sigaction(number, &action, nullptr);
}

std::string StoppedBy(int number) {
  switch (number) {
    case SIGINT: return "Ctrl-C";
    case SIGTERM: return "SIGTERM";
    case SIGHUP: return "SIGHUP (the terminal closed)";
    default: return fmt::format("signal {0}", number);
  }
}

// The run ends on Ctrl-C (or SIGTERM, SIGHUP) after the frame in flight, so the report is still written and the
// progress saved.
class InterruptibleInput final : public engine::InputSource {
 public:
  void SetInner(engine::InputSource* inner) { m_inner = inner; }
  void Collect(uint64_t frame, std::vector<engine::InputEvent>& out) override {
    if (m_inner) m_inner->Collect(frame, out);
  }
  bool QuitRequested() const override { return g_interrupted || (m_inner && m_inner->QuitRequested()); }

 private:
  engine::InputSource* m_inner = nullptr;
};

// `lost`: the changes that could not be saved (the store's Finish).
void Report(uint64_t frames, engine::Scene& scene, bool listObjects, long long lost) {
  std::printf("tilerunner: ran %llu frames, %d objects in the scene\n", static_cast<unsigned long long>(frames),
              scene.ObjectCount());
  const std::string store = PlayerPrefences::Describe();
  const std::string problem = engine::Prefs().SaveProblem();
  if (lost > 0) {
    std::printf("tilerunner: progress: %lld changes were lost, not saved to %s: %s\n", lost, store.c_str(),
                problem.c_str());
  } else if (engine::Prefs().ProgressUnreadable()) {
    std::printf("tilerunner: progress: the saved progress could not be read (%s); this session was kept in memory "
                "only\n", problem.c_str());
  } else if (store == "memory") {
    std::printf("tilerunner: progress: kept in memory only; it is gone when the game ends\n");
  } else if (!problem.empty()) {
    std::printf("tilerunner: progress: kept in %s, read only: this session's changes were not saved (%s)\n",
                store.c_str(), problem.c_str());
  } else {
    std::printf("tilerunner: progress: kept in %s\n", store.c_str());
  }
  for (const std::string& line : DescribeRun()) std::printf("tilerunner: %s\n", line.c_str());
  if (!listObjects) return;
  for (engine::GameObject* root : scene.RootObjects()) {
    std::printf("tilerunner:   %s (%d children)%s\n", root->Name().c_str(), root->ChildCount(),
                root->ActiveSelf() ? "" : " inactive");
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The report is read as it comes, also through a pipe.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  HandleEndSignals();
  Options opt;
  engine::DeviceFacts facts = engine::DeviceFacts::Headless(TR_PACKAGE_DIR);

  CLI::App app("Tile Runner: a ball rolls along a track of tiles; steer it past the dangers to the finish.",
               "tilerunner");
  app.footer(kInputScriptHelp);
  app.get_formatter()->column_width(34);
  app.add_flag("--headless", opt.headless,
               "No window and no sound: a fixed frame time, for tests and scripts. Without --input it plays "
               "world 1 on its own to the finish and says how the run went");
  app.add_flag("--uncapped", opt.uncapped,
               "In the window, draw as many frames a second as the machine allows instead of at most 60 (for measuring)");
  app.add_option_function<std::string>(
         "--frames",
         [&opt](const std::string& text) {
           if (!CLI::detail::lexical_cast(text, opt.frames) || opt.frames < 0) {
             throw CLI::ValidationError(fmt::format("--frames wants a count of 0 or more, got \"{0}\"", text));
           }
         },
         fmt::format("Frames to run, then stop (default: in the window, until it is closed; without a window, "
                     "world 1's own play stops after {0} frames at most and an --input script's run after {1}, "
                     "or with --headless when the script quits)",
                     kDemoPlayFrames, kDefaultPlayFrames))
      ->type_name("COUNT");
  app.add_option_function<std::string>(
         "--dt",
         [&opt](const std::string& text) {
           if (!CLI::detail::lexical_cast(text, opt.dt) || !(opt.dt > 0.0f) || opt.dt > 10.0f) {
             throw CLI::ValidationError(
                 fmt::format("--dt wants seconds per frame above 0 and at most 10, got \"{0}\"", text));
           }
         },
         "Seconds per frame of a headless run, above 0 and at most 10 (default 1/60)")
      ->type_name("SECONDS");
  app.add_option("--input", opt.inputFile, "Play an input script (format below)")
      ->type_name("FILE")
      ->check(CLI::Validator([](std::string& path) { return ReadableFile(path); }, "", "readable file"));
  app.add_option("--prefs", opt.prefs,
                 "Where progress is kept: 'memory' (forgotten at the end) or a database file in a folder "
                 "that exists (default: prefs.sqlite in the data folder)")
      ->type_name("memory|PATH")
      ->check(CLI::Validator([](std::string& path) { return PrefsTarget(path); }, "", "memory or a file"));
  app.add_flag("--list-objects", opt.listObjects, "After the run, list the scene's top objects (for debugging)");
  app.add_option("--screenshot", opt.screenshot, "Write the last frame drawn to this PNG file (window runs)")
      ->type_name("FILE")
      ->check(CLI::Validator([](std::string& path) { return WritableTarget(path); }, "", "writable file"));
  app.add_option_function<std::string>(
         "--start-time",
         [&opt](const std::string& text) {
           std::string wanted;
           if (!engine::ParseStartTime(text, &wanted)) {
             throw CLI::ValidationError(fmt::format("--start-time wants {0}, got \"{1}\"", wanted, text));
           }
           opt.startTime = text;
           opt.startTimeGiven = true;
         },
         fmt::format("The game's wall clock at start, UTC, from {0} to {1}, so that runs repeat; 'system' for the "
                     "real time (default 2026-01-01T00:00:00 without a window; the real time in the window)",
                     engine::kEarliestStartTime, engine::kLatestStartTime))
      ->type_name("system|YYYY-MM-DDTHH:MM:SS");
  AddDeviceOption(app, facts, "--screen", "The phone's screen in pixels (default 1080x1920)", "WxH");
  AddDeviceOption(app, facts, "--dpi", "The screen's dots per inch, 0 for unknown (default 440)", "N");
  AddDeviceOption(app, facts, "--memory", "The phone's memory in megabytes (default 3072)", "MB");
  AddDeviceOption(app, facts, "--language",
                  "The phone's language (default English): " + LanguageNames() +
                      "; or a short code such as zh, ja, ar, ru, zh_TW",
                  "NAME");
  AddDeviceOption(app, facts, "--network", "The network the phone reaches (default lan)", "none|carrier|lan");
  AddDeviceOption(app, facts, "--product", "The product name; names the data folder (default tilerunner)", "NAME");
  AddDeviceOption(app, facts, "--app-id", "The app's identifier (default com.tilerunner.game)", "ID");
  AddDeviceOption(app, facts, "--package", "The game's package folder (default: the one this build made)", "DIR");
  AddDeviceOption(app, facts, "--data", "Where downloads and progress go (default $XDG_DATA_HOME/tilerunner)", "DIR");

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == 0) return app.exit(e);  // --help
    std::fprintf(stderr, "tilerunner: %s\nRun with --help for every option.\n", e.what());
    return kUsageError;
  }
  if (const std::string why = ReadablePackage(facts.packageFolder); !why.empty()) {
    std::fprintf(stderr, "tilerunner: %s\n", why.c_str());
    return kRunError;
  }
  engine::Device::Set(facts);
  const bool dataNamed = app.count("--data") > 0;
  if (const std::string why = UsableDataFolder(engine::Device::PersistentDataFolder()); !why.empty()) {
    std::fprintf(stderr, "tilerunner: %s%s\n", why.c_str(), dataNamed ? "" : "; name another with --data DIR");
    return kRunError;
  }
  if (opt.prefs.empty() || opt.prefs == "memory") {
    // The default database falls back to memory when it cannot be opened (said in the log and the report).
    engine::SetPrefs(engine::OpenPrefStore(opt.prefs, engine::Device::PersistentDataFolder()));
  } else if (auto store = engine::OpenPrefStoreFile(opt.prefs); store->Describe() != "memory") {
    engine::SetPrefs(std::move(store));
  } else {
    // A database the player named is never swapped for memory: the progress asked to be kept there would be lost.
    std::fprintf(stderr,
                 "tilerunner: the progress database \"%s\" cannot be used: %s; name another, or --prefs memory\n",
                 opt.prefs.c_str(), store->SaveProblem().c_str());
    return kRunError;
  }

  // A display opens the window; without one (or when the window cannot be made) the run is headless.
  bool window = !opt.headless && engine::sdl::SdlBackend::DisplayAvailable();
  if (!opt.headless && !window) std::printf("tilerunner: no display; running headless\n");
  // While the game has no real servers its settings name placeholder hosts: that is said once, here, and their
  // requests fail without a line each.
  if (!NetworkSettings::NamesARealHost()) {
    std::printf("tilerunner: playing offline: the game's servers are placeholders, so backups, leaderboards, "
                "gift codes and downloads end in their failure messages\n");
  }
  // In a window a rewarded video is the desktop's countdown overlay; headless no video is ever ready.
  engine::AdNetwork::SetAnswer(window ? engine::AdNetwork::Answer::Desktop : engine::AdNetwork::Answer::NeverReady);

  std::unique_ptr<engine::ScriptedInput> script;
  if (!opt.inputFile.empty()) {
    // The parser hands its errors over instead of logging them, so each bad line is reported once, here.
    std::vector<std::string> errors;
    script = std::make_unique<engine::ScriptedInput>(engine::ScriptedInput::Load(opt.inputFile, &errors));
    for (const auto& e : errors) std::fprintf(stderr, "tilerunner: %s: %s\n", opt.inputFile.c_str(), e.c_str());
  }
  // A run without a window and without a script plays world 1 on its own, so that it has a run to tell of.
  DemoPlayInput demoInput;
  InterruptibleInput input;
  input.SetInner(script.get());

  RegisterGameComponents();
  engine::sdl::InstallDesktopServices();
  engine::Scene& scene = *engine::Scene::Active();
  uint64_t frames = 0;
  bool screenshotMissing = false;
  FrameLimit frameLimit = opt.frames >= 0 ? FrameLimit::Asked : FrameLimit::None;
  bool demo = false, demoFramesOwn = false;
  if (window) {
    engine::sdl::SdlSettings windowSettings;
    windowSettings.frames = opt.frames;
    windowSettings.screenshotFile = opt.screenshot;
    windowSettings.reuseStillFrames = true;  // a still screen costs its update only
    windowSettings.uncapped = opt.uncapped;
    // A start time asked for sets the wall clock, which then runs at the real pace; the backend's frame timing
    // reads the same clock, so it goes in first.
    if (opt.startTimeGiven && opt.startTime != "system") {
      engine::Clock::Install(std::make_shared<engine::StartedClock>(*engine::ParseStartTime(opt.startTime)));
    }
    engine::sdl::SdlBackend backend(scene, windowSettings);
    window = backend.Ok();
    if (window) {
      engine::UseTemplateScenes();
      scene.Load(engine::kBootSceneName);
      backend.SetInputSource(&input);
      frames = backend.Run();
      screenshotMissing = !opt.screenshot.empty() && !backend.ScreenshotWritten();
    } else {
      std::printf("tilerunner: the window cannot be opened; running headless\n");
      engine::AdNetwork::SetAnswer(engine::AdNetwork::Answer::NeverReady);
    }
  }
  if (!window) {
    demo = !script;
    if (demo) input.SetInner(&demoInput);
    demoFramesOwn = demo && opt.frames < 0;
    if (opt.frames < 0 && (demo || !opt.headless)) {
      opt.frames = demo ? kDemoPlayFrames : kDefaultPlayFrames;
      frameLimit = demo ? FrameLimit::DemoPlay : FrameLimit::ScriptWithoutWindow;
    }
    if (opt.frames < 0) std::printf("tilerunner: running until the game quits (Ctrl-C ends the run)\n");
    if (!opt.screenshot.empty()) {
      std::fprintf(stderr, "tilerunner: nothing is drawn without a window, so no screenshot is written\n");
      screenshotMissing = true;
    }
    engine::HeadlessSettings settings;
    settings.frameTime = opt.dt;
    settings.frames = opt.frames;
    settings.startTime = engine::ParseStartTime(opt.startTime);
    // The backend's clock is in place before the boot scene's objects wake up and read it.
    engine::HeadlessBackend backend(scene, settings);
    engine::UseTemplateScenes();
    scene.Load(engine::kBootSceneName);
    backend.SetInputSource(&input);
    frames = backend.Run();
  }
  // A damaged or missing file is logged once in the run; how often it was met again is said here.
  engine::LogFileFaultRepeats();
  const long long lost = engine::Prefs().Finish();
  Report(frames, scene, opt.listObjects, lost);
  if (g_interrupted) {
    std::printf("tilerunner: stopped by %s\n", StoppedBy(g_interrupted).c_str());
  } else {
    const bool scriptQuit = script && script->QuitRequested();
    std::printf("tilerunner: %s\n", EndOfRun(frames, opt.frames, frameLimit, window, scriptQuit, demo).c_str());
  }
  // The demo that could not play its run says why, in a line: something it cannot put away stood in its
  // way, or its own frames ran out first. Frames the user asked for may end it before its run ends.
  std::string demoFailure;
  if (demo && !g_interrupted && !demoInput.Played() && (!demoInput.CouldNotPlay().empty() || demoFramesOwn)) {
    demoFailure = demoInput.WhatHeldIt();
    std::fprintf(stderr, "tilerunner: the demo could not play world 1: %s\n", demoFailure.c_str());
  }
  scene.Clear();
  engine::SetPrefs(nullptr);  // closes the player's database
  if (!engine::Application::StartFailure().empty()) return engine::Application::kStartFailedExitCode;
  if (!demoFailure.empty()) return kRunError;
  if (screenshotMissing) {
    std::fprintf(stderr, "tilerunner: the screenshot %s was not written\n", opt.screenshot.c_str());
    return kRunError;
  }
  if (lost > 0) return kRunError;
  return 0;
}

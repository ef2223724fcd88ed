// Frames of a world's run as the window draws them, to hold a change to drawing to the look it had: the same
// frames written by two builds, then compared pixel by pixel.
//
//   window_run_frames shots WORLD FOLDER   plays the world in a 720 x 1280 window on a fixed clock (each frame
//                                          a 60th of a second, the automatic player steering), writes five
//                                          of its frames as FOLDER/world<WORLD>_frame<N>.png and tells the
//                                          process's processor time a frame over them (the same frames in
//                                          every build: a like-for-like figure of what drawing them costs)
//   window_run_frames compare BEFORE AFTER for every picture of BEFORE that AFTER has too: the share of pixels
//                                          whose colour differs by more than 2 levels in a channel, and the
//                                          largest difference; exits 1 when a share passes 1 % or a picture
//                                          is missing or of another size
//   window_run_frames compare BEFORE AFTER MARKED
//                                          the same, and writes each AFTER picture to MARKED, dimmed, with
//                                          the pixels that differ by more than 2 levels in magenta
//
// The run follows the game's fixed clock, so two builds that draw alike write the same pictures. Run the shots
// under a display: xvfb-run -a -s "-screen 0 720x1280x24".

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "engine/backend/sdl/sdl_backend.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/display.h"
#include "engine/render/screen_capture.h"
#include "support/run_driver.h"
#include "window/enter_world.h"

namespace {

// The run's frames pictured: its start, and on through the first minute and a half (world 1 finishes
// after about 5,100 frames).
constexpr int kShotFrames[] = {60, 900, 1800, 3000, 4800};
constexpr double kMostEntrySeconds = 60.0;
constexpr int kLevels = 2;           // a channel may differ by this much and count as the same
constexpr double kMostShare = 0.01;  // of the pixels that may differ by more

double ProcessSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

std::string ShotName(int world, int frame) { return fmt::format("world{0}_frame{1}.png", world, frame); }

int Shots(int world, const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  run_bench::PrepareProcess();
  engine::sdl::InstallDesktopServices();
  engine::Display::SetVSyncCount(0);
  auto previous = engine::SetPrefs(engine::MakeMemoryPrefStore());
  engine::Prefs().SetInt("UserConsent", 1);  // no consent pop-up over the home page
  // The game's chatter stays out; its errors are shown.
  engine::SetLogSink([](engine::LogLevel level, std::string_view message, const void*) {
    if (level == engine::LogLevel::Error) std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
  });
  engine::Scene& scene = *engine::Scene::Active();
  int written = 0;
  {
    engine::sdl::SdlSettings settings;
    settings.windowWidth = 720;
    settings.windowHeight = 1280;
    settings.sound = false;
    settings.uncapped = true;
    settings.reuseStillFrames = true;  // as the game draws
    settings.frameTime = 1.0f / 60.0f;
    engine::sdl::SdlBackend backend(scene, settings);
    const char* why = "";
    auto step = [&] { backend.Step(); };
    if (!backend.Ok()) {
      std::fprintf(stderr, "window_run_frames: no OpenGL 3.3 window (run it under a display)\n");
    } else if (!window_bench::EnterWorld(world, step, why, 0.0, 600)) {
      std::fprintf(stderr, "window_run_frames: %s\n", why);
    } else {
      run_driver::Driver driver;
      for (int i = 0; i < 60 && !RunView::GameStarted(); ++i) backend.Step();
      int frame = 0;
      const double start = ProcessSeconds();
      for (const int shot : kShotFrames) {
        while (frame < shot - 1 && !GameManager::GameOver) {
          backend.Step();
          ++frame;
        }
        if (GameManager::GameOver) {
          std::fprintf(stderr, "window_run_frames: the run ended after %d frames\n", frame);
          break;
        }
        const std::string path = (folder / ShotName(world, shot)).string();
        bool ok = false;
        engine::ScreenCapture::CaptureToFile(path, [&](bool done) { ok = done; });
        backend.Step();
        ++frame;
        if (!ok) {
          std::fprintf(stderr, "window_run_frames: %s was not written\n", path.c_str());
          break;
        }
        std::printf("%s\n", path.c_str());
        ++written;
      }
      std::printf("world %d: %d frames, %.2f processor ms a frame\n", world, frame,
                  1000.0 * (ProcessSeconds() - start) / std::max(frame, 1));
    }
  }
  scene.Clear();
  engine::SetPrefs(std::move(previous));
  return written == static_cast<int>(std::size(kShotFrames)) ? 0 : 1;
}

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  bool Read(const std::string& path) {
    int channels = 0;
    unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 3);
    if (!pixels) return false;
    rgb.assign(pixels, pixels + static_cast<size_t>(width) * height * 3);
    stbi_image_free(pixels);
    return true;
  }
};

int Compare(const std::filesystem::path& before, const std::filesystem::path& after, const std::filesystem::path& marked) {
  std::vector<std::filesystem::path> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(before, error)) {
    if (entry.path().extension() == ".png") names.push_back(entry.path().filename());
  }
  std::sort(names.begin(), names.end());
  if (names.empty()) {
    std::fprintf(stderr, "window_run_frames: no pictures in %s\n", before.string().c_str());
    return 1;
  }
  bool held = true;
  std::printf("%-26s %12s %14s %10s\n", "picture", "pixels", "differing >2", "largest");
  for (const auto& name : names) {
    Picture a, b;
    if (!a.Read((before / name).string()) || !b.Read((after / name).string())) {
      std::printf("%-26s unreadable or missing\n", name.string().c_str());
      held = false;
      continue;
    }
    if (a.width != b.width || a.height != b.height) {
      std::printf("%-26s %dx%d against %dx%d\n", name.string().c_str(), a.width, a.height, b.width, b.height);
      held = false;
      continue;
    }
    const size_t pixels = static_cast<size_t>(a.width) * a.height;
    size_t differing = 0;
    int largest = 0;
    std::vector<unsigned char> marks = b.rgb;
    for (size_t p = 0; p < pixels; ++p) {
      int most = 0;
      for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(a.rgb[p * 3 + c] - b.rgb[p * 3 + c]));
      largest = std::max(largest, most);
      if (most > kLevels) ++differing;
      for (int c = 0; c < 3; ++c) {
        marks[p * 3 + c] = most > kLevels ? (c == 1 ? 0 : 255) : static_cast<unsigned char>(marks[p * 3 + c] / 3);
      }
    }
    if (!marked.empty()) {
      std::filesystem::create_directories(marked, error);
      stbi_write_png((marked / name).string().c_str(), b.width, b.height, 3, marks.data(), b.width * 3);
    }
    const double share = static_cast<double>(differing) / static_cast<double>(pixels);
    held = held && share <= kMostShare;
    std::printf("%-26s %12zu %13.3f%% %10d%s\n", name.string().c_str(), pixels, 100.0 * share, largest,
                share <= kMostShare ? "" : "  over 1 %");
  }
  return held ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  if (mode == "shots" && argc == 4) {
    const int world = std::atoi(argv[2]);
    if (world >= 1) return Shots(world, argv[3]);
  }
  if (mode == "compare" && (argc == 4 || argc == 5)) return Compare(argv[2], argv[3], argc == 5 ? argv[4] : "");
  std::fprintf(stderr, "usage: window_run_frames shots WORLD FOLDER | compare BEFORE AFTER [MARKED]\n");
  return 2;
}

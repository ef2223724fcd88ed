// The automatic player as a program: plays worlds headless from their start, on the fixed frame time and
// the run seed, steered by the planner through injected touches (tests/support/auto_player_run.h), and
// writes the touches of every finished run as a script in the engine's scripted-input format, one file a
// world (World<n>.txt), which the end-to-end tests replay. Each world is played in a process of its own,
// booted the way the replay test boots, so a trace replays under the same conditions it was recorded in.
//
//   autoplay [--human] [--checkpoints] [--jobs N] [--seed N] <package folder> <trace folder> [world ...]
//   autoplay --reach <file>
//
// Without worlds it plays all 53. --human plays with a quarter second's reaction and a noisy finger and
// writes no trace: it only tells which worlds it finishes. The exit status is 0 when every world finished.
// --checkpoints plays each world once for each of its checkpoints: up to the checkpoint, where the ball is
// killed and revived there as the checkpoint revive screen does it, then on to the finish; every revived run
// must finish without a kill held off by the revive's cushion. These runs roll the plain ball (no world's
// trial skin), so no skin holds the kill off. It writes no trace.
// --reach writes the table of what each tile code reaches beyond its own cell (tests/support/auto_player_reach.h),
// which the level generator reads: autoplay --reach tools/levels/reach.txt
// Build it in Release (cmake --build build/release --target autoplay) and record the traces anew with
//   build/release/tools/autoplay build/release/package tests/e2e/traces

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/device/device.h"
#include "engine/log.h"
#include "ball/archiving_manager.h"
#include "ball/ball.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "support/auto_player_game.h"
#include "support/auto_player_reach.h"
#include "support/auto_player_run.h"

namespace {

constexpr int kWorlds = 53;

struct Options {
  bool human = false;
  bool checkpoints = false;
  int jobs = 4;
  uint32_t seed = 1;
  std::string package, traces;
  std::vector<int> worlds;
};

// Plays one world in this process; answers the exit status (0 finished) and says how it went.
int PlayWorld(const Options& opt, int world) {
  // The game's own log lines (a headless run's sounds, the placeholder hosts) would bury the report.
  engine::SetLogSink([](engine::LogLevel, std::string_view, const void*) {});
  autoplay::GameSession game(engine::DeviceFacts::Headless(opt.package));
  if (!game.Loaded() || !game.StepUntil(autoplay::GameSession::HomeOpen, 60 * 10)) {
    std::printf("world %d: the home page never opened\n", world);
    return 1;
  }
  if (std::string why = game.PlayFromHome(); !why.empty()) {
    std::printf("world %d: %s\n", world, why.c_str());
    return 1;
  }
  if (world != 1) {
    if (std::string why = game.SwitchTo(world); !why.empty()) {
      std::printf("world %d: %s\n", world, why.c_str());
      return 1;
    }
  }
  autoplay::RunPlayer player(opt.human ? autoplay::HumanStyle(opt.seed + static_cast<uint32_t>(world)) : autoplay::Style{});
  const uint64_t start = game.Frames();
  const std::string ended = game.PlayToTheEnd();
  if (!GameHud::worldJustCompleted) {
    std::printf("world %d: not finished: %s, in column %d\n", world, ended.c_str(),
                static_cast<int>(std::floor(Ball::Position.x)));
    if (RunView::Board()) {
      // The board as it stood at the end, from a dozen rows before the ball's row to a few after.
      autoplay::Track track;
      const int row = GameManager::LastRun.row;
      const int from = std::max(0, row - 14);
      for (int r = 0; r < from; ++r) track.rows.emplace_back();
      for (int r = from; r <= row + 6 && r < RunView::Board()->Length; ++r) {
        track.rows.push_back(autoplay::RowOf(*RunView::Board(), r));
      }
      std::printf("%s", autoplay::Picture(track, from, static_cast<int>(track.rows.size()) - 1).c_str());
    }
    return 1;
  }
  if (player.AbsorbedFrames() > 0) {
    std::printf("world %d: finished, but a kill was held off at row %d\n", world, player.AbsorbedRow());
    return 1;
  }
  player.Lift();
  game.Steps(2);
  const uint64_t frames = game.Frames() - start;
  if (!opt.human) {
    const std::string path = fmt::format("{0}/World{1}.txt", opt.traces, world);
    std::ofstream out(path, std::ios::trunc);
    out << fmt::format("# World {0}: the automatic player's touches from the run's first press to the finish "
                       "({1} frames), recorded by tools/autoplay\n",
                       world, frames)
        << player.trace.Text();
    if (!out) {
      std::printf("world %d: %s cannot be written\n", world, path.c_str());
      return 1;
    }
  }
  std::printf("world %d: finished in %.1f s of game, %d column changes\n", world, static_cast<double>(frames) / 60.0,
              player.ColumnChanges());
  return 0;
}

// Plays one world from one of its checkpoints (index k) in this process (see --checkpoints); answers the exit
// status. A process each, as the boot's run state is class-wide and a second run would inherit the first's
// pop-ups.
int PlayFromCheckpoint(const Options& opt, int world, int k) {
  engine::SetLogSink([](engine::LogLevel, std::string_view, const void*) {});
  autoplay::GameSession game(engine::DeviceFacts::Headless(opt.package));
  if (!game.Loaded() || !game.StepUntil(autoplay::GameSession::HomeOpen, 60 * 10)) {
    std::printf("world %d: the home page never opened\n", world);
    return 1;
  }
  // The plain ball, so the kill before the revive is not held off by a world's trial skin.
  autoplay::GameSession::UsePlainSkin();
  if (std::string why = game.PlayFromHome(); !why.empty()) {
    std::printf("world %d: %s\n", world, why.c_str());
    return 1;
  }
  if (world != 1) {
    if (std::string why = game.SwitchTo(world); !why.empty()) {
      std::printf("world %d, checkpoint %d: %s\n", world, k + 1, why.c_str());
      return 1;
    }
  }
  {
    autoplay::RunPlayer player(opt.human ? autoplay::HumanStyle(opt.seed + static_cast<uint32_t>(world)) : autoplay::Style{});
    if (!game.StepUntil([] { return RunView::GameStarted(); }, 60 * 3)) {
      std::printf("world %d, checkpoint %d: the run never started\n", world, k + 1);
      return 1;
    }
    game.StepUntil([k] { return autoplay::GameSession::CheckpointReached() >= k || GameManager::GameOver; }, 60 * 400);
    if (GameManager::GameOver || autoplay::GameSession::CheckpointReached() != k) {
      std::printf("world %d, checkpoint %d: the run to it ended first\n", world, k + 1);
      return 1;
    }
    // A few rows past it, then the finger comes up: the revived run starts with a new press.
    game.Steps(20);
    player.Lift();
    game.Steps(2);
  }
  if (std::string why = game.DieAndReviveAtCheckpoint(); !why.empty()) {
    std::printf("world %d, checkpoint %d: %s\n", world, k + 1, why.c_str());
    return 1;
  }
  const int revivedRow = static_cast<int>(Ball::TilePosition.y);
  autoplay::RunPlayer player(opt.human ? autoplay::HumanStyle(opt.seed + static_cast<uint32_t>(world + k)) : autoplay::Style{});
  const std::string ended = game.PlayToTheEnd();
  if (!GameHud::worldJustCompleted) {
    std::printf("world %d, checkpoint %d (row %d): not finished: %s\n", world, k + 1, revivedRow, ended.c_str());
    return 1;
  }
  if (player.AbsorbedFrames() > 0) {
    std::printf("world %d, checkpoint %d (row %d): finished, but a kill was held off at row %d\n", world, k + 1,
                revivedRow, player.AbsorbedRow());
    return 1;
  }
  std::printf("world %d, checkpoint %d (row %d): finished\n", world, k + 1, revivedRow);
  return 0;
}

// The checkpoints of a world, read as the game reads them.
int CheckpointsOf(int world) {
  const auto checkpoints = ArchivingManager::GetArchivingDatasByLevelNumber(world);
  return checkpoints ? static_cast<int>(checkpoints->size()) : 0;
}

int Usage() {
  std::fprintf(stderr,
               "usage: autoplay [--human] [--checkpoints] [--jobs N] [--seed N] <package folder> <trace folder> [world ...]\n"
               "       autoplay --reach <file>\n");
  return 2;
}

int WriteReach(const std::string& path) {
  engine::SetLogSink([](engine::LogLevel, std::string_view, const void*) {});
  engine::Scene scene("Reach");
  engine::Scene::SetActive(&scene);
  const std::string text = autoplay::ReachTable();
  engine::Scene::SetActive(nullptr);
  std::ofstream out(path, std::ios::trunc);
  out << text;
  if (!out) {
    std::fprintf(stderr, "autoplay: %s cannot be written\n", path.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  Options opt;
  std::vector<std::string> free;
  if (argc == 3 && std::string(argv[1]) == "--reach") return WriteReach(argv[2]);
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--human") {
      opt.human = true;
    } else if (arg == "--checkpoints") {
      opt.checkpoints = true;
    } else if ((arg == "--jobs" || arg == "--seed") && i + 1 < argc) {
      char* end = nullptr;
      const long value = std::strtol(argv[++i], &end, 10);
      if (*end || value < 1 || value > 1000000) return Usage();
      if (arg == "--jobs") {
        opt.jobs = static_cast<int>(value);
      } else {
        opt.seed = static_cast<uint32_t>(value);
      }
    } else if (!arg.empty() && arg[0] == '-') {
      return Usage();
    } else {
      free.push_back(arg);
    }
  }
  if (free.size() < 2) return Usage();
  opt.package = free[0];
  opt.traces = free[1];
  for (size_t i = 2; i < free.size(); ++i) {
    char* end = nullptr;
    const long world = std::strtol(free[i].c_str(), &end, 10);
    if (*end || world < 1 || world > kWorlds) {
      std::fprintf(stderr, "autoplay: \"%s\" is not a world from 1 to %d\n", free[i].c_str(), kWorlds);
      return 2;
    }
    opt.worlds.push_back(static_cast<int>(world));
  }
  if (opt.worlds.empty()) {
    for (int w = 1; w <= kWorlds; ++w) opt.worlds.push_back(w);
  }

  // The runs: one per world, or with --checkpoints one per checkpoint of each world (k >= 0).
  std::vector<std::pair<int, int>> runs;
  for (const int world : opt.worlds) {
    if (!opt.checkpoints) {
      runs.emplace_back(world, -1);
      continue;
    }
    const pid_t reader = fork();  // the checkpoint asset is read in a child, so this process boots nothing
    if (reader == 0) {
      engine::SetLogSink([](engine::LogLevel, std::string_view, const void*) {});
      engine::Device::Set(engine::DeviceFacts::Headless(opt.package));
      engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, opt.package);
      _exit(std::min(CheckpointsOf(world), 250));
    }
    int status = 0;
    waitpid(reader, &status, 0);
    const int count = WIFEXITED(status) ? WEXITSTATUS(status) : 0;
    if (count == 0) std::printf("world %d: no checkpoints\n", world);
    for (int k = 0; k < count; ++k) runs.emplace_back(world, k);
  }
  // One child process per run, at most --jobs at once.
  std::map<pid_t, int> running;
  std::vector<int> failed;
  size_t next = 0;
  while (next < runs.size() || !running.empty()) {
    while (next < runs.size() && static_cast<int>(running.size()) < opt.jobs) {
      const auto [world, k] = runs[next++];
      std::fflush(stdout);
      const pid_t child = fork();
      if (child == 0) _exit(k >= 0 ? PlayFromCheckpoint(opt, world, k) : PlayWorld(opt, world));
      if (child < 0) {
        std::perror("autoplay: fork");
        return 1;
      }
      running[child] = world;
    }
    int status = 0;
    const pid_t done = wait(&status);
    if (done < 0) break;
    const auto it = running.find(done);
    if (it == running.end()) continue;
    if ((!WIFEXITED(status) || WEXITSTATUS(status) != 0) &&
        std::find(failed.begin(), failed.end(), it->second) == failed.end()) {
      failed.push_back(it->second);
    }
    running.erase(it);
  }
  if (failed.empty()) {
    std::printf("autoplay: all %zu worlds finished\n", opt.worlds.size());
    return 0;
  }
  std::string list;
  for (int w : failed) list += (list.empty() ? "" : ", ") + std::to_string(w);
  std::printf("autoplay: %zu of %zu worlds not finished: %s\n", failed.size(), opt.worlds.size(), list.c_str());
  return 1;
}

#pragma once
// One world's run replayed for a benchmark, as the world replay test plays it (tests/e2e/worlds_e2e_test.cpp):
// the whole game booted headless on the fixed 60 Hz clock with the track's animations bound, world 1 entered
// from its card on the home page, the trial worlds unlocked as the player who owns them plays them, a switch
// to the world, and the touches the automatic player kept for it (tests/e2e/traces/WorldN.txt) played from
// its first press. Each frame's whole step after the first press is timed; the run must reach the world's
// finish, or the replay answers why it did not. The run state is class-wide: one replay per process.

#include <chrono>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "app/app_components.h"
#include "ball/ball.h"
#include "run/game_hud.h"
#include "run/game_manager.h"
#include "support/auto_player_game.h"
#include "track/tile_danger_type.h"
#include "ui/home/level_information_data_module.h"
#include "ui/home/unlock_data_module.h"

namespace run_bench {

struct ReplayedRun {
  std::string error;             // empty when the world was played to its finish
  std::vector<double> micros;    // each frame's whole step after the first press, the run's last frame left out
  double endFrameMicros = 0.0;   // the frame that ends the run (the router opens the result screen in it)
  GameManager::RunSummary summary;
  uint64_t frames = 0;           // frames stepped from the first press to the run's end
  uint32_t path = 0;             // fingerprint of the ball's position after every frame of the run
  // Instructions each timed frame ran in this thread (user space), a measure the machine's load does not
  // move; empty where the processor's counters cannot be read.
  std::vector<uint64_t> instructions;
};

// Counts the instructions this thread runs in user space, through the processor's counter.
class InstructionCounter {
 public:
  InstructionCounter() {
    perf_event_attr attr{};
    attr.size = sizeof attr;
    attr.type = PERF_TYPE_HARDWARE;
    attr.config = PERF_COUNT_HW_INSTRUCTIONS;
    attr.exclude_kernel = 1;
    attr.exclude_hv = 1;
    m_fd = static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
    if (m_fd >= 0) ioctl(m_fd, PERF_EVENT_IOC_ENABLE, 0);
  }
  ~InstructionCounter() {
    if (m_fd >= 0) close(m_fd);
  }
  InstructionCounter(const InstructionCounter&) = delete;
  InstructionCounter& operator=(const InstructionCounter&) = delete;
  bool Ok() const { return m_fd >= 0; }
  uint64_t Read() const {
    uint64_t value = 0;
    if (m_fd < 0 || ::read(m_fd, &value, sizeof value) != static_cast<ssize_t>(sizeof value)) return 0;
    return value;
  }

 private:
  int m_fd = -1;
};

inline std::string TraceOf(int world) {
  std::ifstream in(std::string(TR_SOURCE_DIR) + "/tests/e2e/traces/World" + std::to_string(world) + ".txt");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// FNV-1a over the bytes of the ball's position: two replays that roll the ball the same way, frame by
// frame, give the same fingerprint.
inline void Fingerprint(uint32_t& hash, const engine::Vector3& p) {
  const float parts[3] = {p.x, p.y, p.z};
  unsigned char bytes[sizeof parts];
  std::memcpy(bytes, parts, sizeof parts);
  for (unsigned char b : bytes) hash = (hash ^ b) * 16777619u;
}

// One timed frame of the run. Kept out of line so that a profiler can count this frame alone
// (valgrind --tool=callgrind --collect-atstart=no --toggle-collect='run_bench::RunFrame*').
[[gnu::noinline]] inline double RunFrame(engine::HeadlessBackend& backend) {
  const auto start = std::chrono::steady_clock::now();
  backend.Step();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

inline ReplayedRun ReplayWorld(int world) {
  ReplayedRun run;
  run.path = 2166136261u;
  const std::string trace = TraceOf(world);
  if (trace.empty()) {
    run.error = fmt::format("world {0} has no recorded touches", world);
    return run;
  }
  // As the program: render events, texture fills and the sound clock run every frame, headless too.
  RegisterGameComponents();
  autoplay::GameSession game(engine::DeviceFacts::Headless(TR_PACKAGE_DIR));
  if (!game.Loaded()) {
    run.error = "the boot scene did not load";
    return run;
  }
  if (!game.StepUntil(autoplay::GameSession::HomeOpen, 60 * 10)) {
    run.error = "the home page never opened";
    return run;
  }
  if (std::string why = game.PlayFromHome(); !why.empty()) {
    run.error = why;
    return run;
  }
  // A trial world stops at its trial end on a fresh store: it is played as the player who owns it plays it.
  if (LevelInformationDataModule::Find(world) || UnlockDataModule::freeExperienceLevel.contains(world)) {
    UnlockDataModule::SetLockState(world, UnlockDataModule::eLockState::UNLOCK);
  }
  if (world != 1) {
    if (std::string why = game.SwitchTo(world); !why.empty()) {
      run.error = why;
      return run;
    }
  }
  std::vector<std::string> errors;
  autoplay::ScriptFromNow replay(engine::ScriptedInput::Parse(trace, &errors), game.Frames());
  if (!errors.empty()) {
    run.error = fmt::format("world {0}'s touches: {1}", world, errors.front());
    return run;
  }
  game.Backend().SetInputSource(&replay);
  if (game.StepUntil([] { return RunView::GameStarted(); }, 60)) {
    constexpr size_t kMaxFrames = 60u * 400u;
    run.micros.reserve(kMaxFrames);
    const InstructionCounter counter;
    if (counter.Ok()) run.instructions.reserve(kMaxFrames);
    while (!GameManager::GameOver && run.micros.size() < kMaxFrames) {
      const uint64_t before = counter.Read();
      run.micros.push_back(RunFrame(game.Backend()));
      if (counter.Ok()) run.instructions.push_back(counter.Read() - before);
      Fingerprint(run.path, Ball::Position);
    }
    run.frames = run.micros.size();
    if (GameManager::GameOver && !run.micros.empty()) {
      run.endFrameMicros = run.micros.back();
      run.micros.pop_back();
      if (!run.instructions.empty()) run.instructions.pop_back();
    }
  }
  game.Backend().SetInputSource(nullptr);
  run.summary = GameManager::LastRun;
  if (!RunView::GameStarted()) {
    run.error = "the run never started";
  } else if (!GameManager::GameOver) {
    run.error = fmt::format("world {0}'s run never ended", world);
  } else if (!GameHud::worldJustCompleted) {
    run.error = fmt::format("world {0} stopped early: row {1} at {2}%, killed by {3}", world, run.summary.row,
                            run.summary.percent,
                            danger_types::Name(static_cast<Tile::DangerType>(run.summary.danger)));
  }
  return run;
}

}  // namespace run_bench

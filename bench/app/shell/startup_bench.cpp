// From process start to the first drawn frame of the loading screen: the program runs one frame (the
// launcher's start-up, the menu state and the loading screen's opening all happen in it) and is timed from
// its spawn to its exit, so the figure is an upper bound that includes the teardown. Run under a display
// (xvfb-run) to time the window backend; without one the program falls back to the headless backend.

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

void BM_StartToFirstLoadingFrame(benchmark::State& state) {
  const std::string program = std::string(TR_BINARY_DIR) + "/src/tilerunner";
  std::vector<std::string> args = {program, "--prefs", "memory", "--frames", "1"};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", 0x1 /* O_WRONLY */, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 0x1, 0);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
      state.SkipWithError("tilerunner could not be started");
      break;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("tilerunner failed");
      break;
    }
    state.SetIterationTime(took.count());
  }
  posix_spawn_file_actions_destroy(&actions);
}
BENCHMARK(BM_StartToFirstLoadingFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

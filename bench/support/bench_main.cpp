// The main of every benchmark program. Beside Google Benchmark's own main it
// - counts the error lines each benchmark logs and reports that benchmark as an error run naming the first,
//   so a benchmark that measures a failure (tiles that do not display, a screen that does not open) never
//   passes for a figure;
// - fails the program, non-zero and by name, for such a benchmark and for one whose set-up failed
//   (state.SkipWithError), while a drawing benchmark without a display skips in one line;
// - leaves out the library's "Library was built as DEBUG" warning: it describes the distribution's build of
//   the library (assertions on), not ours (scripts/bench.sh says so once);
// - writes the held figures to the file named by TR_BENCH_HELD (one tab-separated row each: program,
//   benchmark, figure, value, target, unit, met), or prints them when it is not set.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/log.h"
#include "support/run_record.h"
#include "support/targets.h"

namespace bench_support {
namespace {

// Error lines printed per benchmark; the rest are counted.
constexpr int kErrorLinesShown = 3;

// A run's time per iteration in `unit`: its wall (or manual) time when the benchmark asked for that, and
// otherwise its thread's processor time, so that a machine shared with other work does not count the
// benchmark's waits for a core against it.
double RunTimeIn(const benchmark::BenchmarkReporter::Run& run, const std::string& unit) {
  double seconds = run.run_name.time_type.empty() ? run.GetAdjustedCPUTime() : run.GetAdjustedRealTime();
  switch (run.time_unit) {
    case benchmark::kNanosecond: seconds *= 1e-9; break;
    case benchmark::kMicrosecond: seconds *= 1e-6; break;
    case benchmark::kMillisecond: seconds *= 1e-3; break;
    case benchmark::kSecond: break;
  }
  if (unit == "ns") return seconds * 1e9;
  if (unit == "us" || unit == "µs") return seconds * 1e6;
  if (unit == "s") return seconds;
  return seconds * 1e3;
}

struct HeldRow {
  std::string benchmark;
  HeldFigure held;
  std::string status;  // "yes", "no", or "error" when the benchmark failed
};

struct Outcome {
  std::string benchmark;
  std::string message;
};

class HoldingReporter : public benchmark::BenchmarkReporter {
 public:
  explicit HoldingReporter(benchmark::BenchmarkReporter* inner) : inner_(inner) {}

  bool ReportContext(const Context& context) override {
    std::ostringstream captured;
    inner_->SetErrorStream(&captured);
    const bool go = inner_->ReportContext(context);
    inner_->SetErrorStream(&std::cerr);
    std::istringstream lines(captured.str());
    for (std::string line; std::getline(lines, line);) {
      if (line.find("Library was built as DEBUG") == std::string::npos) std::cerr << line << '\n';
    }
    return go;
  }

  void ReportRuns(const std::vector<Run>& reports) override {
    RunRecord record = TakeRunRecord();
    if (reports.empty()) return;
    std::vector<Run> runs = reports;
    const std::string name = runs.front().benchmark_name();
    std::string failure;
    if (record.errorLines > 0) {
      failure = record.errorLines == 1
                    ? fmt::format("logged an error: {0}", record.firstError)
                    : fmt::format("logged {0} error lines, the first: {1}", record.errorLines, record.firstError);
    } else if (!record.noDisplay.empty()) {
      inner_->GetOutputStream() << fmt::format("{0}: skipped, no display ({1})\n", name, record.noDisplay);
      skipped_.push_back({name, record.noDisplay});
      return;
    } else {
      for (const Run& run : runs) {
        if (run.error_occurred) {
          failure = run.error_message;
          break;
        }
      }
    }
    if (!failure.empty()) {
      for (Run& run : runs) {
        run.error_occurred = true;
        run.error_message = failure;
      }
      failed_.push_back({name, failure});
    }
    // The run's own time is that of its last repetition (aggregates follow the iterations).
    const Run* timed = nullptr;
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration) timed = &run;
    }
    for (HeldFigure held : record.held) {
      if (held.fromRunTime && timed) held.value = RunTimeIn(*timed, held.unit);
      held_.push_back({name, held, !failure.empty() ? "error" : held.Met() ? "yes" : "no"});
    }
    inner_->ReportRuns(runs);
  }

  void Finalize() override { inner_->Finalize(); }

  // Errors logged after the last benchmark (its clean-up, the program's end) fail the program too.
  void TakeLeftover() {
    RunRecord record = TakeRunRecord();
    if (record.errorLines > 0) failed_.push_back({"(after the last benchmark)", record.firstError});
  }

  const std::vector<HeldRow>& Held() const { return held_; }
  const std::vector<Outcome>& Failed() const { return failed_; }

 private:
  std::unique_ptr<benchmark::BenchmarkReporter> inner_;
  std::vector<HeldRow> held_;
  std::vector<Outcome> failed_;
  std::vector<Outcome> skipped_;
};

std::atomic<bool> quiet{false};

void InstallSink() {
  engine::SetLogSink([](engine::LogLevel level, std::string_view message, const void*) {
    if (level == engine::LogLevel::Error) {
      const int count = RecordErrorLine(std::string(message));
      if (count > kErrorLinesShown) return;
    } else if (quiet) {
      return;
    }
    std::fprintf(stderr, "[%s] %.*s\n", engine::LogLevelName(level), static_cast<int>(message.size()),
                 message.data());
  });
}

void WriteHeld(const std::string& program, const std::vector<HeldRow>& rows) {
  if (rows.empty()) return;
  if (const char* path = std::getenv("TR_BENCH_HELD"); path && *path) {
    std::ofstream out(path, std::ios::app);
    for (const HeldRow& row : rows) {
      out << fmt::format("{0}\t{1}\t{2}\t{3:.6g}\t{4:.6g}\t{5}\t{6}\n", program, row.benchmark, row.held.figure,
                         row.held.value, row.held.target, row.held.unit, row.status);
    }
    if (!out) std::fprintf(stderr, "could not write the held figures to %s\n", path);
    return;
  }
  std::printf("\nHeld figures (met when the value is at most its target):\n");
  for (const HeldRow& row : rows) {
    std::printf("  %s  %s: %.4g %s (target %.4g %s): %s\n", row.benchmark.c_str(), row.held.figure.c_str(),
                row.held.value, row.held.unit.c_str(), row.held.target, row.held.unit.c_str(), row.status.c_str());
  }
}

}  // namespace

void QuietLog() { quiet = true; }

}  // namespace bench_support

int main(int argc, char** argv) {
  using namespace bench_support;
  const std::string program = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "bench";
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  InstallSink();
  HoldingReporter reporter(benchmark::CreateDefaultDisplayReporter());
  const size_t ran = benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.TakeLeftover();
  benchmark::Shutdown();
  std::fflush(stdout);
  WriteHeld(program, reporter.Held());
  if (ran == 0) {
    std::fprintf(stderr, "%s: no benchmark matches the filter \"%s\"\n", program.c_str(),
                 benchmark::GetBenchmarkFilter().c_str());
    return 1;
  }
  for (const Outcome& failed : reporter.Failed()) {
    std::fprintf(stderr, "FAILED %s %s: %s\n", program.c_str(), failed.benchmark.c_str(), failed.message.c_str());
  }
  return reporter.Failed().empty() ? 0 : 1;
}

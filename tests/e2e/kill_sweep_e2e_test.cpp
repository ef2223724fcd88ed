// The program's first start killed at one write of its run's end: the play command's run of world 1 without
// a display, on a fresh progress file, killed by the store itself (TILERUNNER_PREFS_KILL_AT_WRITE) as the
// N-th write arrives, one process per write, then started again. Nothing saved before the kill may disappear
// at the restart, and no best score, gem, crown, games-played or unlock count may go down.
//
// The writes from the run's end (its first save of world 1's result) to the start's last write are
// counted by a first start of its own (TILERUNNER_PREFS_WRITE_LOG). The kills are every write of a check
// entry of a secured value (the moment a value and its check entry could part) and a seeded sample of the
// others, so that the whole test stays within about a minute; the seed and the numbers are printed, and
// TILERUNNER_KILL_SWEEP_SEED chooses the seed, TILERUNNER_KILL_SWEEP_ALL=1 kills at every write.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Kills in all: every check entry's write, then a sample of the others up to this many.
constexpr size_t kKills = 10;
// Processes run at once.
constexpr size_t kParallel = 4;

struct Row {
  int kind = -1;
  std::string value;  // as SQLite writes it as text
};
using Rows = std::map<std::string, Row>;

Rows ReadRows(const fs::path& file) {
  Rows rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &stmt, nullptr) == SQLITE_OK) {
      while (sqlite3_step(stmt) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
        rows[key ? key : ""] = Row{sqlite3_column_int(stmt, 1), value ? value : ""};
      }
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return rows;
}

struct Outcome {
  int status = -1;  // as waitpid gives it
  std::string output;
};

// Runs the game in `folder` (its progress file and data folder there), with the environment settings given.
Outcome RunGame(const fs::path& folder, const std::string& environment, const std::string& options) {
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY " + environment + " " + std::string(TR_BINARY_DIR) +
                              "/src/tilerunner --prefs '" + (folder / "prefs.sqlite").string() + "' --data '" +
                              (folder / "data").string() + "' " + options + " 2>&1";
  Outcome outcome;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return outcome;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) outcome.output.append(buffer, n);
  outcome.status = pclose(pipe);
  return outcome;
}

// The counts a restart must never lower: best percent, gems and crowns of each world, the best score and
// currency, the greatest row, the games played and the worlds unlocked or passed.
bool IsCount(const std::string& key) {
  const auto numbered = [&key](std::string_view prefix) {
    return key.size() > prefix.size() && key.compare(0, prefix.size(), prefix) == 0 &&
           key.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
  };
  const auto has = [&key](std::string_view part) { return key.find(part) != std::string::npos; };
  return numbered("P") || numbered("G") || numbered("CrownsX") || key == "MUS_VOL" || key == "SFX_VOL" ||
         key == "GRN" || key == "Game" || has("nlock") || has("Pass") || has("Count");
}

// A secured value's check entry: "S" + its key reversed + "K".
bool IsCheckEntry(const std::string& key) { return key.size() > 2 && key.front() == 'S' && key.back() == 'K'; }

struct Kill {
  long long write = 0;
  std::string key;  // the key whose write was killed
  std::vector<std::string> faults;
};

Kill KillAndRestart(const fs::path& folder, long long write, const std::string& key) {
  Kill kill{write, key, {}};
  fs::create_directories(folder);
  const Outcome killed = RunGame(folder, "TILERUNNER_PREFS_KILL_AT_WRITE=" + std::to_string(write), "");
  if (!WIFSIGNALED(killed.status) || WTERMSIG(killed.status) != SIGKILL) {
    // A pipe closed by popen reports the shell's status: a child killed by a signal is 128 + its number.
    if (!(WIFEXITED(killed.status) && WEXITSTATUS(killed.status) == 128 + SIGKILL)) {
      kill.faults.push_back("the start was not killed at this write; it ended with status " +
                            std::to_string(killed.status));
      return kill;
    }
  }
  const Rows before = ReadRows(folder / "prefs.sqlite");
  const Outcome restart = RunGame(folder, "", "--headless --frames 240");
  if (!WIFEXITED(restart.status) || WEXITSTATUS(restart.status) != 0) {
    kill.faults.push_back("the restart failed: " + restart.output.substr(0, 400));
  }
  const Rows after = ReadRows(folder / "prefs.sqlite");
  for (const auto& [name, row] : before) {
    const auto it = after.find(name);
    if (it == after.end()) {
      kill.faults.push_back("key " + name + " disappeared");
      continue;
    }
    if (row.kind == 0 && it->second.kind == 0 && IsCount(name) && std::stoll(it->second.value) < std::stoll(row.value)) {
      kill.faults.push_back(name + " went down from " + row.value + " to " + it->second.value);
    }
  }
  std::error_code ec;
  fs::remove_all(folder, ec);
  return kill;
}

TEST(KillSweep, AFirstStartKilledAtAnyWriteOfItsRunsEndLosesNothingAtTheRestart) {
  testing_support::TempFolder root("kill-sweep");
  const auto started = std::chrono::steady_clock::now();

  // The whole first start, counting its writes.
  const fs::path whole = root.Path() / "whole";
  fs::create_directories(whole);
  const fs::path writeLog = root.Path() / "writes.log";
  const Outcome first = RunGame(whole, "TILERUNNER_PREFS_WRITE_LOG='" + writeLog.string() + "'", "");
  ASSERT_TRUE(WIFEXITED(first.status) && WEXITSTATUS(first.status) == 0) << first.output.substr(0, 2000);
  ASSERT_NE(first.output.find("reached the finish"), std::string::npos) << "world 1's run did not reach its finish:\n"
                                                              << first.output.substr(0, 2000);
  std::vector<std::string> keys(1);  // keys[n]: the key of write n
  {
    std::ifstream in(writeLog);
    long long n = 0;
    std::string key;
    while (in >> n && in.get() == '\t' && std::getline(in, key)) {
      if (n != static_cast<long long>(keys.size())) break;
      keys.push_back(key);
    }
  }
  const long long last = static_cast<long long>(keys.size()) - 1;
  // The run's end: its first save of world 1's result (the completion streak, the best percent, gems or crowns).
  const std::set<std::string> resultKeys = {"Key_Continuity_Pass_Level_1", "P0", "G0", "CrownsX0"};
  long long runEnd = 0;
  for (long long n = 1; n <= last && runEnd == 0; ++n) {
    if (resultKeys.count(keys[static_cast<size_t>(n)])) runEnd = n;
  }
  ASSERT_GT(runEnd, 0) << "the start never saved world 1's best percent in " << last << " writes";

  // Every check entry's write, and a seeded sample of the rest.
  std::set<long long> chosen;
  std::vector<long long> others;
  const bool all = std::getenv("TILERUNNER_KILL_SWEEP_ALL") != nullptr;
  for (long long n = runEnd; n <= last; ++n) {
    if (all || IsCheckEntry(keys[static_cast<size_t>(n)])) {
      chosen.insert(n);
    } else {
      others.push_back(n);
    }
  }
  const char* seedText = std::getenv("TILERUNNER_KILL_SWEEP_SEED");
  const std::uint32_t seed = seedText ? static_cast<std::uint32_t>(std::strtoul(seedText, nullptr, 10))
                                      : static_cast<std::uint32_t>(std::random_device{}());
  std::mt19937 random(seed);
  std::shuffle(others.begin(), others.end(), random);
  for (size_t i = 0; i < others.size() && chosen.size() < kKills; ++i) chosen.insert(others[i]);
  std::ostringstream numbers;
  for (long long n : chosen) numbers << ' ' << n << '(' << keys[static_cast<size_t>(n)] << ')';
  std::printf("kill sweep: writes %lld to %lld are the run's end; seed %u; killing at%s\n", runEnd, last, seed,
              numbers.str().c_str());

  std::vector<long long> queue(chosen.begin(), chosen.end());
  std::vector<Kill> kills;
  for (size_t at = 0; at < queue.size(); at += kParallel) {
    std::vector<std::future<Kill>> running;
    for (size_t i = at; i < queue.size() && i < at + kParallel; ++i) {
      const long long n = queue[i];
      running.push_back(std::async(std::launch::async, [&root, n, &keys] {
        return KillAndRestart(root.Path() / ("kill-" + std::to_string(n)), n, keys[static_cast<size_t>(n)]);
      }));
    }
    for (auto& r : running) kills.push_back(r.get());
  }
  for (const Kill& kill : kills) {
    for (const std::string& fault : kill.faults) {
      ADD_FAILURE() << "killed at write " << kill.write << " (" << kill.key << "): " << fault;
    }
  }
  std::printf("kill sweep: %zu kills in %.1f s\n", kills.size(),
              std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
}

}  // namespace

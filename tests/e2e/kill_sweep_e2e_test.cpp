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
//
// A second start, on the progress the first one saved (kill_sweep_player), dies past world 1's first
// checkpoint, earns diamonds with videos, buys unlimited revives in the world with them, revives and
// finishes. It is killed at the writes of its grant and purchase: every check entry's write, the first and
// last write of every batch and the first write after it, and a seeded sample of the others (every one with
// TILERUNNER_KILL_SWEEP_ALL=1). Besides the checks of the first start, the diamonds must tell one story after
// the kill and after the restart: the balance, the spend and top-up totals and the bought-out mark are all as
// before the grants, all as after a number of whole grants, or all as after the purchase.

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
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "save/system_safety.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Kills in all: every check entry's write, then a sample of the others up to this many.
constexpr size_t kKills = 8;
// Kills of the second start beyond its check entries' and batch boundaries' writes.
constexpr size_t kSecondStartSample = 4;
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

// One write of the store's write log: its key, the outermost batch it came in (0 outside any) and the
// marks written before it (kill_sweep_player's "# NAME" lines).
struct Write {
  std::string key;
  long long batch = 0;
  std::set<std::string> marks;
};

// writes[n] is write n (writes[0] is empty).
std::vector<Write> ReadWriteLog(const fs::path& file) {
  std::vector<Write> writes(1);
  std::ifstream in(file);
  std::string line;
  std::set<std::string> marks;
  while (std::getline(in, line)) {
    if (line.rfind("# ", 0) == 0) {
      marks.insert(line.substr(2));
      continue;
    }
    std::istringstream fields(line);
    std::string number, key, batch;
    if (!std::getline(fields, number, '\t') || !std::getline(fields, key, '\t')) break;
    std::getline(fields, batch, '\t');
    if (std::stoll(number) != static_cast<long long>(writes.size())) break;
    writes.push_back({key, batch.empty() ? 0 : std::stoll(batch), std::move(marks)});
    marks.clear();
  }
  return writes;
}

struct Kill {
  long long write = 0;
  std::string key;  // the key whose write was killed
  std::vector<std::string> faults;
};

// The second start's program, on the progress file and data folder in `folder`.
Outcome RunSecondStart(const fs::path& folder, const std::string& environment) {
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY " + environment + " " + std::string(TR_BINARY_DIR) +
                              "/tests/e2e/kill_sweep_player '" + (folder / "prefs.sqlite").string() + "' '" +
                              (folder / "data").string() + "' 2>&1";
  Outcome outcome;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return outcome;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) outcome.output.append(buffer, n);
  outcome.status = pclose(pipe);
  return outcome;
}

// What a start is killed in: the first start (the play command's run) or the second one.
enum class Start { First, Second };

// Checks made of the rows after the kill and after the restart, beside the general ones; answers faults.
using RowCheck = std::function<std::vector<std::string>(const Rows& rows, const char* when)>;

Kill KillAndRestart(const fs::path& folder, long long write, const std::string& key, Start start = Start::First,
                    const RowCheck& check = nullptr) {
  Kill kill{write, key, {}};
  fs::create_directories(folder);
  const std::string environment = "TILERUNNER_PREFS_KILL_AT_WRITE=" + std::to_string(write);
  const Outcome killed = start == Start::First ? RunGame(folder, environment, "") : RunSecondStart(folder, environment);
  if (!WIFSIGNALED(killed.status) || WTERMSIG(killed.status) != SIGKILL) {
    // A pipe closed by popen reports the shell's status: a child killed by a signal is 128 + its number.
    if (!(WIFEXITED(killed.status) && WEXITSTATUS(killed.status) == 128 + SIGKILL)) {
      kill.faults.push_back("the start was not killed at this write; it ended with status " +
                            std::to_string(killed.status));
      return kill;
    }
  }
  const Rows before = ReadRows(folder / "prefs.sqlite");
  if (check) {
    for (std::string& fault : check(before, "after the kill")) kill.faults.push_back(std::move(fault));
  }
  const Outcome restart = RunGame(folder, "", "--headless --frames 240");
  if (!WIFEXITED(restart.status) || WEXITSTATUS(restart.status) != 0) {
    kill.faults.push_back("the restart failed: " + restart.output.substr(0, 400));
  }
  const Rows after = ReadRows(folder / "prefs.sqlite");
  if (check) {
    for (std::string& fault : check(after, "after the restart")) kill.faults.push_back(std::move(fault));
  }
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
  std::vector<std::string> keys;  // keys[n]: the key of write n
  for (const Write& w : ReadWriteLog(writeLog)) keys.push_back(w.key);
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
  size_t lost = 0;
  for (const Kill& kill : kills) {
    lost += kill.faults.empty() ? 0 : 1;
    for (const std::string& fault : kill.faults) {
      ADD_FAILURE() << "killed at write " << kill.write << " (" << kill.key << "): " << fault;
    }
  }
  std::printf("kill sweep: %zu kills, %zu lost something, in %.1f s\n", kills.size(), lost,
              std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
}

// The diamonds as the rows hold them: the balance (enciphered), the spend and top-up totals (plain decimal
// text) and world 1's bought-out mark.
struct Diamonds {
  long long balance = -1;
  long long consume = 0;
  long long bought = 0;
  bool boughtOut = false;
  bool operator==(const Diamonds&) const = default;
};

struct DiamondKeys {
  std::string balance, consume, bought, boughtOut;
};

std::string Show(const Diamonds& d) {
  return "balance " + std::to_string(d.balance) + ", spent " + std::to_string(d.consume) + ", topped up " +
         std::to_string(d.bought) + (d.boughtOut ? ", bought out" : ", not bought out");
}

Diamonds DiamondsOf(const Rows& rows, const DiamondKeys& keys) {
  Diamonds d;
  const auto number = [&rows](const std::string& key) -> long long {
    const auto it = rows.find(key);
    if (it == rows.end()) return 0;
    try {
      return std::stoll(it->second.value);
    } catch (...) {
      return -1;
    }
  };
  if (const auto it = rows.find(keys.balance); it != rows.end()) {
    const std::optional<std::string> plain = SystemSafety::StringDecryptByDES(it->second.value);
    d.balance = -2;  // not a count
    try {
      if (plain) d.balance = std::stoll(*plain);
    } catch (...) {
    }
  }
  d.consume = number(keys.consume);
  d.bought = number(keys.bought);
  d.boughtOut = number(keys.boughtOut) == 1;
  return d;
}

void CopyStart(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  for (const char* name : {"prefs.sqlite", "prefs.sqlite-wal"}) {
    if (fs::exists(from / name)) fs::copy_file(from / name, to / name);
  }
  if (fs::exists(from / "data")) fs::copy(from / "data", to / "data", fs::copy_options::recursive);
}

TEST(KillSweep, ASecondStartKilledAtAnyWriteOfItsGrantAndPurchaseLosesNothingAndNeverBuysByHalves) {
  testing_support::TempFolder root("kill-sweep-second");
  const auto started = std::chrono::steady_clock::now();

  // The first start's progress, then the whole second start on a copy of it, counting its writes.
  const fs::path first = root.Path() / "first";
  fs::create_directories(first);
  const Outcome firstRun = RunGame(first, "", "");
  ASSERT_TRUE(WIFEXITED(firstRun.status) && WEXITSTATUS(firstRun.status) == 0) << firstRun.output.substr(0, 2000);
  const fs::path whole = root.Path() / "whole";
  CopyStart(first, whole);
  const Rows startRows = ReadRows(whole / "prefs.sqlite");
  const fs::path writeLog = root.Path() / "writes.log";
  const Outcome second = RunSecondStart(whole, "TILERUNNER_PREFS_WRITE_LOG='" + writeLog.string() + "'");
  ASSERT_TRUE(WIFEXITED(second.status) && WEXITSTATUS(second.status) == 0) << second.output.substr(0, 4000);
  DiamondKeys keys;
  {
    const size_t at = second.output.find("kill_sweep_player: keys ");
    ASSERT_NE(at, std::string::npos) << second.output.substr(0, 2000);
    std::istringstream line(second.output.substr(at + 24));
    line >> keys.balance >> keys.consume >> keys.bought >> keys.boughtOut;
  }
  const std::vector<Write> writes = ReadWriteLog(writeLog);
  const long long last = static_cast<long long>(writes.size()) - 1;
  long long grant = 0, revived = last + 1, grants = 0;
  for (long long n = 1; n <= last; ++n) {
    grants += static_cast<long long>(writes[static_cast<size_t>(n)].marks.count("grant"));
    if (writes[static_cast<size_t>(n)].marks.count("grant") && grant == 0) grant = n;
    if (writes[static_cast<size_t>(n)].marks.count("revived") && revived > last) revived = n;
  }
  ASSERT_GT(grant, 0) << "the second start made no write from its grant on";
  ASSERT_LT(grant, revived);

  // The states the diamonds may be in: before the grants, after some whole grants, after the purchase.
  const Diamonds before = DiamondsOf(startRows, keys);
  const Diamonds end = DiamondsOf(ReadRows(whole / "prefs.sqlite"), keys);
  ASSERT_GT(grants, 0);
  const long long granted = end.bought - before.bought;
  const long long each = granted / grants;
  const long long price = before.balance + granted - end.balance;
  ASSERT_TRUE(each > 0 && each * grants == granted) << Show(before) << " / " << Show(end);
  ASSERT_GT(price, 0) << Show(before) << " / " << Show(end);
  ASSERT_TRUE(end.boughtOut) << Show(end);
  std::vector<Diamonds> stories;
  for (long long k = 0; k <= grants; ++k) {
    stories.push_back({before.balance + k * each, before.consume + k * each, before.bought + k * each, false});
  }
  ASSERT_EQ(end.consume, stories.back().consume + price) << Show(before) << " / " << Show(end);
  stories.push_back(end);
  const RowCheck oneStory = [&](const Rows& rows, const char* when) {
    const Diamonds now = DiamondsOf(rows, keys);
    if (std::find(stories.begin(), stories.end(), now) != stories.end()) return std::vector<std::string>{};
    return std::vector<std::string>{std::string("the diamonds ") + when + " are half a grant or a purchase: " +
                                    Show(now) + " (before " + Show(before) + ", " + std::to_string(grants) +
                                    " grants of " + std::to_string(each) + ", price " + std::to_string(price) + ")"};
  };

  // Every check entry's write and batch boundary of the grant and purchase, and a seeded sample of the rest.
  const bool all = std::getenv("TILERUNNER_KILL_SWEEP_ALL") != nullptr;
  const auto batchOf = [&writes, last](long long n) { return n < 1 || n > last ? -1 : writes[static_cast<size_t>(n)].batch; };
  std::set<long long> chosen;
  std::vector<long long> others;
  for (long long n = grant; n < revived && n <= last; ++n) {
    const long long batch = batchOf(n);
    const bool boundary = batch != 0 ? batchOf(n - 1) != batch || batchOf(n + 1) != batch : batchOf(n - 1) > 0;
    if (all || boundary || IsCheckEntry(writes[static_cast<size_t>(n)].key)) {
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
  for (size_t i = 0; i < others.size() && i < kSecondStartSample; ++i) chosen.insert(others[i]);
  std::ostringstream numbers;
  for (long long n : chosen) {
    numbers << ' ' << n << '(' << writes[static_cast<size_t>(n)].key << '@' << writes[static_cast<size_t>(n)].batch << ')';
  }
  std::printf("kill sweep, second start: writes %lld to %lld of %lld are the grant and purchase; seed %u; killing at%s\n",
              grant, revived - 1, last, seed, numbers.str().c_str());

  const std::vector<long long> queue(chosen.begin(), chosen.end());
  std::vector<Kill> kills;
  for (size_t at = 0; at < queue.size(); at += kParallel) {
    std::vector<std::future<Kill>> running;
    for (size_t i = at; i < queue.size() && i < at + kParallel; ++i) {
      const long long n = queue[i];
      running.push_back(std::async(std::launch::async, [&, n] {
        const fs::path folder = root.Path() / ("kill-" + std::to_string(n));
        CopyStart(first, folder);
        return KillAndRestart(folder, n, writes[static_cast<size_t>(n)].key, Start::Second, oneStory);
      }));
    }
    for (auto& r : running) kills.push_back(r.get());
  }
  size_t lost = 0;
  for (const Kill& kill : kills) {
    lost += kill.faults.empty() ? 0 : 1;
    for (const std::string& fault : kill.faults) {
      ADD_FAILURE() << "second start killed at write " << kill.write << " (" << kill.key << "): " << fault;
    }
  }
  std::printf("kill sweep, second start: %zu kills, %zu lost something, in %.1f s\n", kills.size(), lost,
              std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
}

}  // namespace

// The program started on a progress file it may not write, in a folder it may not write: it opens the file
// read-only (not a memory store), reaches its home screen, says once in the log and once on the screen (a
// short note) that progress will not be saved, ends normally, and leaves nothing beside the file. The start
// runs as a user without root's right to write any file, since the tests may run as root.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status = -1;
  std::string output;
};

// Runs the headless game as a plain user, with its progress in `prefs` and its data folder `data`, on the
// home page: an input script without events keeps it from playing its demo run.
Outcome RunAsPlainUser(const fs::path& prefs, const fs::path& data, const fs::path& idleScript) {
  int out[2];
  Outcome outcome;
  if (pipe(out) != 0) return outcome;
  const std::string binary = std::string(TR_BINARY_DIR) + "/src/tilerunner";
  const pid_t child = fork();
  if (child == 0) {
    dup2(out[1], 1);
    dup2(out[1], 2);
    close(out[0]);
    if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(100);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    execl(binary.c_str(), binary.c_str(), "--headless", "--frames", "420", "--input", idleScript.c_str(), "--prefs",
          prefs.c_str(), "--data", data.c_str(), static_cast<char*>(nullptr));
    _exit(101);
  }
  close(out[1]);
  char buffer[4096];
  ssize_t n;
  while ((n = read(out[0], buffer, sizeof buffer)) > 0) outcome.output.append(buffer, static_cast<size_t>(n));
  close(out[0]);
  waitpid(child, &outcome.status, 0);
  return outcome;
}

size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

TEST(ReadOnlySaves, AStartOnAReadOnlyProgressFileShowsItAndSaysOnceThatProgressWillNotBeSaved) {
  testing_support::TempFolder root("read-only-saves");
  const fs::path saves = root.Path() / "saves";
  const fs::path data = root.Path() / "data";
  fs::create_directories(saves);
  fs::create_directories(data);
  const fs::path file = saves / "prefs.sqlite";
  {
    // A player's progress from an earlier session: world 1 at 100 % with its check entry.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA journal_mode=WAL;"
                           "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"
                           "INSERT INTO prefs VALUES('P0', 0, 100), ('S0PK', 2, 'DC'), ('UserConsent', 0, 1);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  fs::permissions(root.Path(), fs::perms::all);
  fs::permissions(data, fs::perms::all);
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(saves, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);

  const fs::path idle = root.Path() / "idle.txt";
  std::ofstream(idle) << "# nothing\n";
  fs::permissions(idle, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const Outcome run = RunAsPlainUser(file, data, idle);
  ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
  EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.output;
  EXPECT_NE(run.output.find("progress: kept in " + file.string()), std::string::npos) << run.output;
  EXPECT_EQ(Count(run.output, "will not be saved"), 1u) << run.output;
  EXPECT_NE(run.output.find("menu: ready"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("(ToastViewModule)"), std::string::npos) << "no note on the screen:\n" << run.output;
  EXPECT_EQ(run.output.find("PRST: ERROR"), std::string::npos) << "the saved progress failed its check:\n"
                                                               << run.output;
  std::vector<std::string> beside;
  for (const auto& entry : fs::directory_iterator(saves)) beside.push_back(entry.path().filename().string());
  EXPECT_EQ(beside, std::vector<std::string>{"prefs.sqlite"});
  fs::permissions(saves, fs::perms::all);
}

}  // namespace

// The program itself, headless, on progress files that cannot be used as they are: a disk that fills up during
// the session (the store's own switch, TILERUNNER_PREFS_DISK_FULL_AT_WRITE), something that is not a file where
// the default progress file goes, and a database of another program, named with --prefs or lying at the
// default place. Each start says what happened to the progress, on the screen, in the log and in its summary,
// its exit status tells whether changes were lost, and another program's file is never changed.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdio.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int exitCode = -1;
  std::string output;
};

// The game on the home page for 420 frames (an input script without events keeps it from playing its demo
// run), with its data folder `data`; `prefs` empty for the default progress file there.
Outcome RunGame(const fs::path& root, const fs::path& data, const std::string& prefs, const std::string& environment) {
  const fs::path idle = root / "idle.txt";
  std::ofstream(idle) << "# nothing\n";
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY " + environment + " " + std::string(TR_BINARY_DIR) +
                              "/src/tilerunner --headless --frames 420 --input '" + idle.string() + "' --data '" +
                              data.string() + "'" + (prefs.empty() ? "" : " --prefs '" + prefs + "'") + " 2>&1";
  Outcome outcome;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return outcome;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) outcome.output.append(buffer, n);
  const int status = pclose(pipe);
  outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A small database of another program, in rollback-journal mode as most programs keep theirs.
void MakeForeignDatabase(const fs::path& file) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE contacts(name TEXT, phone TEXT); INSERT INTO contacts VALUES('Ada', '1');",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
}

// The disk fills up after the 40th write and stays full: the log names the cause (never a lock), the summary
// says the changes were lost, and the exit status is not 0. When room comes back at the 120th write, saving
// resumes, which is said once, nothing is lost and the exit status is 0.
TEST(ProgressFile, AFullDiskIsNamedAsTheCauseAndLostChangesFailTheExitStatus) {
  struct Case {
    const char* name;
    const char* full;
    bool lost;
  };
  for (const Case& c : {Case{"full to the end", "40", true}, Case{"room again", "40-120", false}}) {
    SCOPED_TRACE(c.name);
    testing_support::TempFolder root("progress-file");
    const fs::path data = root.Path() / "data";
    const Outcome run = RunGame(root.Path(), data, "", std::string("TILERUNNER_PREFS_DISK_FULL_AT_WRITE=") + c.full);
    const std::string file = (data / "prefs.sqlite").string();
    EXPECT_NE(run.output.find("menu: ready"), std::string::npos) << run.output;
    EXPECT_EQ(Count(run.output, "write failed on " + file + ": database or disk is full"), 1u) << run.output;
    EXPECT_EQ(run.output.find("stayed locked"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("save file locked"), std::string::npos) << run.output;
    if (c.lost) {
      EXPECT_NE(run.exitCode, 0) << run.output;
      EXPECT_NE(run.output.find("unsaved changes to " + file + " were lost: the disk is full"), std::string::npos)
          << run.output;
      EXPECT_NE(run.output.find("changes were lost, not saved to " + file + ": the disk is full"), std::string::npos)
          << run.output;
      EXPECT_EQ(run.output.find("progress: kept in"), std::string::npos) << run.output;
    } else {
      EXPECT_EQ(run.exitCode, 0) << run.output;
      EXPECT_EQ(Count(run.output, "works again"), 1u) << run.output;
      EXPECT_NE(run.output.find("progress: kept in " + file + "\n"), std::string::npos) << run.output;
    }
  }
}

// Where the default progress file goes lies a folder: the game runs, and the player is told on the screen
// and in the log that the saved progress cannot be read; the folder is left as it is.
TEST(ProgressFile, AFolderInThePlaceOfTheProgressFileIsToldOfOnTheScreenAndInTheLog) {
  testing_support::TempFolder root("progress-file");
  const fs::path data = root.Path() / "data";
  fs::create_directories(data / "prefs.sqlite" / "inside");
  const Outcome run = RunGame(root.Path(), data, "", "");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("the saved progress in " + (data / "prefs.sqlite").string() + " cannot be read"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("(ToastViewModule)"), std::string::npos) << "no note on the screen:\n" << run.output;
  EXPECT_NE(run.output.find("progress: the saved progress could not be read"), std::string::npos) << run.output;
  EXPECT_TRUE(fs::is_directory(data / "prefs.sqlite" / "inside"));
}

// Another program's database named with --prefs is refused, untouched, with its name and a non-zero exit; at
// the default place it is moved aside as it was, which is said, and the game starts a fresh progress file.
TEST(ProgressFile, AnotherProgramsDatabaseIsNeverChanged) {
  testing_support::TempFolder root("progress-file");
  const fs::path data = root.Path() / "data";
  fs::create_directories(data);
  const fs::path named = root.Path() / "contacts.db";
  MakeForeignDatabase(named);
  const std::string before = Bytes(named);
  const Outcome refused = RunGame(root.Path(), data, named.string(), "");
  EXPECT_EQ(refused.exitCode, 1) << refused.output;
  EXPECT_NE(refused.output.find("the progress database \"" + named.string() + "\" cannot be used: it is not this game's "
                                "progress file"),
            std::string::npos)
      << refused.output;
  EXPECT_EQ(Bytes(named), before);
  EXPECT_FALSE(fs::exists(root.Path() / "contacts.db-wal"));

  const fs::path atDefault = data / "prefs.sqlite";
  MakeForeignDatabase(atDefault);
  const Outcome moved = RunGame(root.Path(), data, "", "");
  EXPECT_EQ(moved.exitCode, 0) << moved.output;
  std::vector<fs::path> aside;
  for (const auto& entry : fs::directory_iterator(data)) {
    if (entry.path().filename().string().rfind("prefs.sqlite.foreign-", 0) == 0) aside.push_back(entry.path());
  }
  ASSERT_EQ(aside.size(), 1u) << moved.output;
  EXPECT_EQ(Bytes(aside[0]), before) << "the other program's file was changed";
  EXPECT_NE(moved.output.find("moved it to " + aside[0].string()), std::string::npos) << moved.output;
  EXPECT_NE(moved.output.find("progress: kept in " + atDefault.string()), std::string::npos) << moved.output;
}

}  // namespace

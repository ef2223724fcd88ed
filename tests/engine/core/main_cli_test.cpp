// The tilerunner program's command line, run as a child process on the headless backend.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/prefs/pref_store.h"

namespace {

struct ProgramRun {
  int exitCode = -1;
  std::string output;
};

std::string Program() { return std::string(TR_BINARY_DIR) + "/src/tilerunner"; }

// Runs the program in `folder` (the test's own by default), or `instead` in its place.
ProgramRun RunProgram(const std::string& args, const std::filesystem::path& folder = {},
                      const std::string& instead = {}) {
  ProgramRun run;
  const std::string command = (folder.empty() ? std::string() : "cd '" + folder.string() + "' && ") +
                              (instead.empty() ? Program() + " " + args : instead) + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

class MainCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(Program())) GTEST_SKIP() << "tilerunner is not built in this build folder";
    m_dir = std::filesystem::temp_directory_path() / ("tr-cli-" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_dir);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(m_dir, ec);
  }
  std::filesystem::path m_dir;
};

TEST_F(MainCliTest, HeadlessRunsTheAskedFrames) {
  const std::string command = "--headless --frames 5 --dt 0.02 --prefs memory";
  const ProgramRun run = RunProgram(command);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("tilerunner: ran 5 frames"), std::string::npos) << run.output;
}

TEST_F(MainCliTest, InputScriptCanEndTheRun) {
  const auto script = m_dir / "input.txt";
  std::ofstream(script) << "1 down 0 540 960\n2 up 0\n4 quit\n";
  const ProgramRun run = RunProgram("--headless --input " + script.string() + " --prefs memory");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("tilerunner: ran 4 frames"), std::string::npos) << run.output;
}

TEST_F(MainCliTest, BadOptionsAreRefusedWithAMessage) {
  struct Row {
    std::string args;
    std::string message;
    int exitCode;  // 2: the command line is wrong; 1: the run cannot do what was asked
  };
  const std::string dir = m_dir.string();
  std::ofstream(m_dir / "unreadable.txt") << "1 quit\n";
  std::filesystem::permissions(m_dir / "unreadable.txt", std::filesystem::perms::none);
  const bool root = ::geteuid() == 0;  // root reads any file
  const Row rows[] = {
      {"--headless --frames -3", "--frames wants a count of 0 or more, got \"-3\"", 2},
      {"--headless --frames", "--frames: 1 required COUNT missing", 2},
      {"--headless --dt 0", "--dt wants seconds per frame", 2},
      {"--headless --dt abc", "--dt wants seconds per frame", 2},
      {"--headless --language Klingon", "--language wants a language name", 2},
      {"--headless --screen big", "--screen wants WIDTHxHEIGHT", 2},
      {"--headless --start-time later", "--start-time wants", 2},
      {"--nonsense", "The following argument was not expected: --nonsense", 2},
      {"--headless --input " + dir, "--input: \"" + dir + "\" is a folder, not a file", 2},
      {"--headless --input " + dir + "/missing.txt", "missing.txt\" does not exist", 2},
      {"--headless --screenshot " + dir + "/no/shot.png", "--screenshot: the folder \"" + dir + "/no\" does not exist", 2},
      {"--headless --package " + dir + "/nothing", "the package folder \"" + dir + "/nothing\" does not exist", 1},
      {"--headless --package " + dir + "/unreadable.txt", "the package folder \"" + dir + "/unreadable.txt\" is a file, not a folder", 1},
      {"--headless --frames 2 --prefs memory --screenshot " + dir + "/shot.png",
       "the screenshot " + dir + "/shot.png was not written", 1},
  };
  for (const Row& row : rows) {
    const ProgramRun run = RunProgram(row.args);
    EXPECT_EQ(run.exitCode, row.exitCode) << row.args << "\n" << run.output;
    EXPECT_NE(run.output.find(row.message), std::string::npos) << row.args << "\n" << run.output;
  }
  if (!root) {
    const ProgramRun run = RunProgram("--headless --input " + dir + "/unreadable.txt");
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("unreadable.txt\" cannot be read"), std::string::npos) << run.output;
  }
}

TEST_F(MainCliTest, HelpDescribesTheOptionsLanguagesAndScriptFormat) {
  const ProgramRun run = RunProgram("--help");
  EXPECT_EQ(run.exitCode, 0);
  for (const char* text : {"--frames COUNT", "stops after 14400 frames at most", "an --input script's run after 600",
                           "--language NAME", "ChineseSimplified", "short code such as zh, ja, ar, ru",
                           "(default 2026-01-01T00:00:00 without a window", "Input scripts (--input FILE)",
                           "'slide F X0 Y0 X1 Y1 N'"}) {
    EXPECT_NE(run.output.find(text), std::string::npos) << text << "\n" << run.output;
  }
}

// The play script answers --help at once, from scripts/play-help.txt, without installing or building the
// game: that text must stay the game's own help.
TEST_F(MainCliTest, ThePlayScriptsHelpIsTheGamesHelp) {
  const ProgramRun game = RunProgram("--help");
  ASSERT_EQ(game.exitCode, 0) << game.output;
  const std::string script = std::string(TR_SOURCE_DIR) + "/scripts/play.sh";
  for (const char* option : {"--help", "-h"}) {
    // No TR_PLAY_PROGRAM: the script must not need the game, nor build it.
    const ProgramRun help = RunProgram("", m_dir, "env -u TR_PLAY_PROGRAM '" + script + "' --headless " + option);
    EXPECT_EQ(help.exitCode, 0) << help.output;
    EXPECT_EQ(help.output, game.output)
        << "scripts/play-help.txt is not the game's --help: write it anew with\n  " << Program()
        << " --help > scripts/play-help.txt";
  }
}

// The run's last line says what ended it: the count --frames asked for, a limit of a run without a window
// (named, with how to set another), or the input script's quit.
TEST_F(MainCliTest, TheLastLineSaysWhatEndedTheRun) {
  std::ofstream(m_dir / "quit.txt") << "3 quit\n";
  std::ofstream(m_dir / "idle.txt") << "# nothing\n";
  const std::string dir = m_dir.string();
  const struct {
    std::string args;
    std::string lastLine;
  } rows[] = {
      {"--headless --frames 5 --prefs memory", "tilerunner: stopped after 5 frames, as --frames asked"},
      {"--headless --prefs memory --input " + dir + "/quit.txt", "tilerunner: stopped at the input script's quit"},
      {"--prefs memory --network none --input " + dir + "/idle.txt",
       "tilerunner: stopped after 600 frames, the most an input script's run without a window plays "
       "(--frames COUNT sets another; with --headless it runs until the script quits)"},
  };
  for (const auto& row : rows) {
    const ProgramRun run = RunProgram("", {}, "env -u DISPLAY -u WAYLAND_DISPLAY " + Program() + " " + row.args);
    EXPECT_EQ(run.exitCode, 0) << row.args << "\n" << run.output;
    std::string last = run.output.substr(0, run.output.find_last_not_of('\n') + 1);
    last = last.substr(last.find_last_of('\n') + 1);
    EXPECT_EQ(last, row.lastLine) << row.args << "\n" << run.output;
  }
}

TEST_F(MainCliTest, LanguageNamesInAnyCaseAndShortCodesAreAccepted) {
  for (const char* language : {"ja", "French", "french", "FRENCH", "chinesesimplified"}) {
    const ProgramRun run = RunProgram(std::string("--headless --frames 1 --prefs memory --language ") + language);
    EXPECT_EQ(run.exitCode, 0) << language << "\n" << run.output;
  }
}

TEST_F(MainCliTest, PathsAreRelativeToTheFolderTheCommandRunsIn) {
  std::ofstream(m_dir / "moves.txt") << "2 quit\n";
  const ProgramRun run = RunProgram("--headless --input moves.txt --prefs progress.sqlite", m_dir);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("tilerunner: ran 2 frames"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("progress: kept in progress.sqlite"), std::string::npos) << run.output;
  EXPECT_TRUE(std::filesystem::exists(m_dir / "progress.sqlite"));
}

// The play script runs the game from the folder it was called in: a relative input script is found there and
// the progress database is written there, never in the repository.
TEST_F(MainCliTest, ThePlayScriptKeepsPathsRelativeToTheCallersFolder) {
  std::ofstream(m_dir / "moves.txt") << "3 quit\n";
  const std::string script = std::string(TR_SOURCE_DIR) + "/scripts/play.sh";
  const ProgramRun run = RunProgram("", m_dir, "TR_PLAY_PROGRAM='" + Program() + "' '" + script +
                                                   "' --headless --input moves.txt --prefs progress.sqlite");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("tilerunner: ran 3 frames"), std::string::npos) << run.output;
  EXPECT_TRUE(std::filesystem::exists(m_dir / "progress.sqlite"));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(TR_SOURCE_DIR) / "progress.sqlite"));

  const ProgramRun missing = RunProgram("", m_dir, "TR_PLAY_PROGRAM='" + Program() + "' '" + script +
                                                       "' --headless --input absent.txt --prefs memory");
  EXPECT_NE(missing.exitCode, 0) << missing.output;
  EXPECT_NE(missing.output.find("absent.txt"), std::string::npos) << missing.output;
}

// The game's servers are placeholders: it says once that it plays offline, and their requests (the links
// file, the consent region check) fail without a warning each.
TEST_F(MainCliTest, OfflinePlayIsSaidOnceInsteadOfAWarningPerRequest) {
  const ProgramRun run = RunProgram("--headless --frames 400 --prefs memory");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  const std::string line = "tilerunner: playing offline: the game's servers are placeholders";
  const size_t first = run.output.find(line);
  EXPECT_NE(first, std::string::npos) << run.output;
  EXPECT_EQ(run.output.find(line, first + 1), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("HTTP:"), std::string::npos) << run.output;
}

// The report names the open screen as the player knows it, with its registered name.
TEST_F(MainCliTest, TheReportNamesTheOpenScreenAsThePlayerSeesIt) {
  std::ofstream(m_dir / "idle.txt") << "# no touches: the home screen stays\n";
  const ProgramRun run = RunProgram("--headless --frames 300 --prefs memory --network none --input " +
                                    (m_dir / "idle.txt").string());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("open screens: the home screen (LoginViewModule)"), std::string::npos) << run.output;
}

// The summary says what the player would want to know; the scene's objects are listed only when asked.
TEST_F(MainCliTest, TheSceneObjectsAreListedOnlyWhenAsked) {
  const ProgramRun plain = RunProgram("--headless --frames 3 --prefs memory");
  EXPECT_EQ(plain.exitCode, 0) << plain.output;
  EXPECT_EQ(plain.output.find(" children)"), std::string::npos) << plain.output;
  const ProgramRun listed = RunProgram("--headless --frames 3 --prefs memory --list-objects");
  EXPECT_EQ(listed.exitCode, 0) << listed.output;
  EXPECT_NE(listed.output.find(" children)"), std::string::npos) << listed.output;
}

// --headless without an input script plays world 1 by itself; an input script replaces that play.
TEST_F(MainCliTest, HeadlessPlaysWorldOneUnlessAScriptIsGiven) {
  const ProgramRun demo = RunProgram("--headless --frames 900 --dt 0.1 --prefs memory");
  EXPECT_EQ(demo.exitCode, 0) << demo.output;
  EXPECT_NE(demo.output.find("tilerunner: run 1: world 1, "), std::string::npos) << demo.output;

  std::ofstream(m_dir / "idle.txt") << "# nothing\n";
  const ProgramRun scripted =
      RunProgram("--headless --frames 900 --dt 0.1 --prefs memory --input " + (m_dir / "idle.txt").string());
  EXPECT_EQ(scripted.exitCode, 0) << scripted.output;
  EXPECT_EQ(scripted.output.find("tilerunner: run 1:"), std::string::npos) << scripted.output;
}

// Each bad line of an input script is reported once, with the file and the line's number.
TEST_F(MainCliTest, ABadScriptLineIsReportedOnce) {
  const auto script = m_dir / "bad.txt";
  std::ofstream(script) << "1 wiggle 0 1 2\n2 quit\n";
  const ProgramRun run = RunProgram("--headless --prefs memory --input " + script.string());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  const std::string line = "line 1: ";
  const size_t first = run.output.find(line);
  ASSERT_NE(first, std::string::npos) << run.output;
  EXPECT_NE(run.output.find(script.string() + ": line 1: "), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find(line, first + 1), std::string::npos) << run.output;
}

// A data folder or a progress database the player names must be usable, or the game says why and stops,
// non-zero; it never runs on without them.
TEST_F(MainCliTest, UnusableDataAndProgressPathsStopTheGame) {
  std::ofstream(m_dir / "a-file") << "not a folder\n";
  const std::string dir = m_dir.string();
  const std::string longName = dir + "/" + std::string(300, 'p') + ".sqlite";  // too long a name for anyone
  struct Row {
    std::string args;
    std::string message;
    int exitCode;
  };
  const Row rows[] = {
      {"--headless --prefs memory --data " + dir + "/a-file", "the data folder \"" + dir + "/a-file\" is a file", 1},
      {"--headless --prefs memory --data " + dir + "/a-file/sub", "the data folder \"" + dir + "/a-file/sub\" cannot be made",
       1},
      {"--headless --prefs " + dir + "/no/such/x.sqlite", "--prefs: the folder \"" + dir + "/no/such\" does not exist", 2},
      {"--headless --prefs " + dir, "--prefs: \"" + dir + "\" is a folder, not a file", 2},
      {"--headless --prefs " + longName, "cannot be opened; name another, or --prefs memory", 1},
  };
  for (const Row& row : rows) {
    const ProgramRun run = RunProgram(row.args);
    EXPECT_EQ(run.exitCode, row.exitCode) << row.args << "\n" << run.output;
    EXPECT_NE(run.output.find(row.message), std::string::npos) << row.args << "\n" << run.output;
    EXPECT_EQ(run.output.find("tilerunner: ran "), std::string::npos) << row.args << "\n" << run.output;
  }
  EXPECT_FALSE(std::filesystem::exists(m_dir / "no")) << "a named progress path's folders are never made";
  // A data folder that is missing is made.
  const ProgramRun made = RunProgram("--headless --frames 2 --prefs memory --data " + dir + "/fresh/data");
  EXPECT_EQ(made.exitCode, 0) << made.output;
  EXPECT_TRUE(std::filesystem::is_directory(m_dir / "fresh/data"));
}

// A display that does not answer (a dead or stale DISPLAY) is no display: the game runs headless and says so,
// instead of drawing into SDL's invisible fallback window.
TEST_F(MainCliTest, ADeadDisplayRunsHeadless) {
  const ProgramRun run =
      RunProgram("", {}, "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:9731 " + Program() + " --frames 3 --prefs memory");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("tilerunner: no display; running headless"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("tilerunner: ran 3 frames"), std::string::npos) << run.output;
}

// Ctrl-C, a kill's SIGTERM and a closed terminal's SIGHUP end an open-ended run the same orderly way: the frame
// in flight ends, the report is written and the progress database is closed, its log folded into it.
TEST_F(MainCliTest, EndSignalsEndAnOpenEndedRunWithItsReportAndSave) {
  // A script that never quits: with --headless and no --frames the run lasts until a signal ends it.
  const std::string script = (m_dir / "idle.txt").string();
  std::ofstream(script) << "# nothing\n";
  struct Case {
    int signal;
    const char* said;
  };
  for (const Case& c : {Case{SIGINT, "stopped by Ctrl-C"}, Case{SIGTERM, "stopped by SIGTERM"},
                        Case{SIGHUP, "stopped by SIGHUP"}}) {
    const std::string prefs = (m_dir / ("progress-" + std::to_string(c.signal) + ".sqlite")).string();
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::dup2(out[1], 1);
      ::dup2(out[1], 2);
      ::close(out[0]);
      ::execl(Program().c_str(), "tilerunner", "--headless", "--input", script.c_str(), "--prefs", prefs.c_str(),
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(out[1]);
    std::string output;
    char buffer[4096];
    bool signalled = false;
    ssize_t n;
    // A run that never says it started, or never stops, is killed after a minute.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
      pollfd ready{out[0], POLLIN, 0};
      if (::poll(&ready, 1, 1000) > 0) {
        if ((n = ::read(out[0], buffer, sizeof buffer)) <= 0) break;
        output.append(buffer, static_cast<size_t>(n));
      }
      if (!signalled && output.find("Ctrl-C ends the run") != std::string::npos) {
        ::kill(child, c.signal);
        signalled = true;
      }
      if (std::chrono::steady_clock::now() > deadline) {
        ::kill(child, SIGKILL);
        break;
      }
    }
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(signalled) << output;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.said << ": status " << status << "\n" << output;
    EXPECT_NE(output.find("tilerunner: running until the game quits"), std::string::npos) << output;
    EXPECT_NE(output.find(c.said), std::string::npos) << output;
    EXPECT_NE(output.find("progress: kept in " + prefs), std::string::npos) << output;
    std::error_code ec;
    EXPECT_FALSE(std::filesystem::exists(prefs + "-wal", ec) && std::filesystem::file_size(prefs + "-wal", ec) > 0)
        << c.said << ": the database's log was not folded in at the end";
  }
}

// --start-time takes what the game's clock holds and refuses the rest by name, instead of wrapping a far year
// around to another.
TEST_F(MainCliTest, StartTimesTheClockCannotHoldAreRefusedWithTheRange) {
  for (const char* time : {"9999-12-31T00:00:00", "2262-04-12T00:00:00", "1677-01-01T00:00:00", "2200-01-01 00:00:00"}) {
    const ProgramRun run = RunProgram(std::string("--headless --frames 1 --prefs memory --start-time '") + time + "'");
    EXPECT_EQ(run.exitCode, 2) << time << "\n" << run.output;
    EXPECT_NE(run.output.find("--start-time wants a time from 1700-01-01T00:00:00 to 2199-12-31T23:59:59"),
              std::string::npos)
        << time << "\n" << run.output;
  }
  for (const char* time : {"1700-01-01T00:00:00", "2199-12-31T23:59:59", "system"}) {
    const ProgramRun run = RunProgram(std::string("--headless --frames 1 --prefs memory --start-time '") + time + "'");
    EXPECT_EQ(run.exitCode, 0) << time << "\n" << run.output;
  }
}

// The last login as the progress database holds it after a run.
std::string LastLogin(const std::string& prefs) {
  auto store = engine::OpenPrefStoreFile(prefs);
  return store->Describe() == "memory" ? "<cannot open>" : store->GetString("GetLastLoginTime", "<none>");
}

// A start dated 2099 and then one at the real date: the second start's login is the real date's, not a stamp
// that stays in 2099 (which would hold every daily reset off until then).
TEST_F(MainCliTest, ALoginStampedInTheFutureIsTakenAsNowAtTheNextStart) {
  const std::string prefs = (m_dir / "ahead.sqlite").string();
  const ProgramRun ahead = RunProgram("--headless --frames 120 --network none --prefs " + prefs +
                                      " --start-time 2099-06-01T12:00:00 --input /dev/null");
  ASSERT_EQ(ahead.exitCode, 0) << ahead.output;
  ASSERT_EQ(LastLogin(prefs).substr(0, 10), "2099-06-01");
  const ProgramRun now = RunProgram("--headless --frames 120 --network none --prefs " + prefs +
                                    " --start-time 2026-01-01T08:00:00 --input /dev/null");
  ASSERT_EQ(now.exitCode, 0) << now.output;
  EXPECT_EQ(LastLogin(prefs).substr(0, 10), "2026-01-01");
}

// In the window the same: a start time asked for is the game's clock, and an end signal (here the window has no
// say in it) ends the run in order, with its report.
TEST_F(MainCliTest, TheWindowTakesTheStartTimeAndEndsInOrderOnASignal) {
  const std::string xvfb = std::string(TR_SOURCE_DIR) + "/tests/support/xvfb_run.sh";
  if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "no Xvfb to open a window on";
  struct Case {
    const char* signal;
    const char* said;
  };
  for (const Case& c : {Case{"TERM", "stopped by SIGTERM"}, Case{"HUP", "stopped by SIGHUP"}}) {
    const std::string prefs = (m_dir / (std::string("window-") + c.signal + ".sqlite")).string();
    const std::string log = (m_dir / "window.log").string();
    // The game runs in the background of a shell on the private display; the shell signals it a few seconds in
    // and says how it ended.
    const auto shell = m_dir / "signal.sh";
    std::ofstream(shell) << "'" << Program() << "' --network none --prefs '" << prefs
                         << "' --start-time 2099-06-01T12:00:00 >'" << log << "' 2>&1 &\n"
                         << "pid=$!\nsleep 4\nkill -" << c.signal << " $pid\nwait $pid\necho \"status $?\"\n"
                         << "cat '" << log << "'\n";
    // The window's system libraries keep a few buffers for good (not the game's to free): leaks are not this
    // test's matter.
    const ProgramRun run = RunProgram("", {}, "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "
                                              "ASAN_OPTIONS=detect_leaks=0 '" +
                                                  xvfb + "' -a -s '-screen 0 720x1280x24' sh '" + shell.string() + "'");
    EXPECT_NE(run.output.find("status 0"), std::string::npos) << c.signal << "\n" << run.output;
    EXPECT_EQ(run.output.find("running headless"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(c.said), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("progress: kept in " + prefs), std::string::npos) << run.output;
    EXPECT_EQ(LastLogin(prefs).substr(0, 10), "2099-06-01") << run.output;
  }
}

// Closing the window as a player does (the desktop's close button) ends the game in order: the closing save, the
// summary, and a last line that says the window was closed.
TEST_F(MainCliTest, ClosingTheWindowEndsTheGameAndTheLastLineSaysSo) {
  const std::string xvfb = std::string(TR_SOURCE_DIR) + "/tests/support/xvfb_run.sh";
  const std::string closer = std::string(TR_BINARY_DIR) + "/tests/support/tr_close_window";
  if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "no Xvfb to open a window on";
  ASSERT_TRUE(std::filesystem::exists(closer)) << closer;
  const std::string prefs = (m_dir / "closed.sqlite").string();
  const std::string log = (m_dir / "closed.log").string();
  const auto shell = m_dir / "close.sh";
  std::ofstream(shell) << "'" << Program() << "' --network none --prefs '" << prefs << "' >'" << log
                       << "' 2>&1 &\npid=$!\nsleep 3\n'" << closer << "' $pid 60\necho \"closer $?\"\n"
                       // Should the close be missed, the game is stopped by a signal later, which the last line
                       // then tells, rather than the test waiting for its time-out.
                       << "(sleep 30; kill -TERM $pid) >/dev/null 2>&1 &\n"
                       << "wait $pid\necho \"status $?\"\ncat '" << log << "'\n";
  const ProgramRun run = RunProgram("", {}, "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "
                                            "ASAN_OPTIONS=detect_leaks=0 '" +
                                                xvfb + "' -a -s '-screen 0 720x1280x24' sh '" + shell.string() + "'");
  EXPECT_NE(run.output.find("closer 0"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("status 0"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("running headless"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("progress: kept in " + prefs), std::string::npos) << run.output;
  std::string last = run.output.substr(0, run.output.find_last_not_of('\n') + 1);
  last = last.substr(last.find_last_of('\n') + 1);
  EXPECT_EQ(last, "tilerunner: stopped when the window was closed or the game quit") << run.output;
}

TEST_F(MainCliTest, PlayRunWithoutAWindowPlaysWorldOneStopsAndSaysWhatHappened) {
  const ProgramRun run = RunProgram("--prefs memory --dt 0.1");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("running headless"), std::string::npos) << run.output;
  // It entered world 1 through the home page's Play, started the ball and steered it past every danger to
  // the finish; it stopped once the result was up, well before its longest allowance.
  EXPECT_NE(run.output.find("tilerunner: run 1: world 1, the ball reached the finish on row "), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("at 100%"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("open screens: the result screen"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("tilerunner: ran 14400 frames"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("tilerunner: stopped after world 1's run was over\n"), std::string::npos) << run.output;
}

}  // namespace

// The README's example commands, run as written through the play script (on this build's game), each
// checked for what the README says it prints. A README example without a row here fails too.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Example {
  const char* name;
  const char* command;               // as the README writes it
  std::vector<std::string> prints;   // each also written in the README
  bool window = false;               // needs a display (run under xvfb-run when there is none)
  const char* writes = nullptr;      // a file it leaves in the folder it ran in
};

const Example kExamples[] = {
    {"Play", "scripts/play.sh",
     {"tilerunner: run 1: world 1, the ball reached the finish on row 514 at 100%; gems 22, crowns 1",
      "tilerunner: game time: 94.8 s"}},
    {"Help", "scripts/play.sh --help", {}},
    {"HeadlessInMemory", "scripts/play.sh --headless --prefs memory",
     {"tilerunner: run 1: world 1, the ball reached the finish on row 514 at 100%; gems 22, crowns 1",
      "tilerunner: progress: kept in memory only; it is gone when the game ends"}},
    {"FirstTenSeconds", "scripts/play.sh --headless --frames 600 --prefs memory",
     {"tilerunner: ran 600 frames", "run 1: world 1, still rolling on row 25 at 4%"}},
    {"Screenshot", "scripts/play.sh --frames 120 --screenshot shot.png", {"tilerunner: ran 120 frames"}, true,
     "shot.png"},
};

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The README with every run of spaces and line breaks as one space, as a reader takes a wrapped line.
std::string Readme() {
  static const std::string text = [] {
    std::string flat;
    for (char c : ReadAll(fs::path(TR_SOURCE_DIR) / "README.md")) {
      const bool space = c == ' ' || c == '\n';
      if (space && (flat.empty() || flat.back() == ' ')) continue;
      flat += space ? ' ' : c;
    }
    return flat;
  }();
  return text;
}

struct Output {
  int exitCode = -1;
  std::string text;
};

Output RunCommand(const std::string& command) {
  Output out;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.text.append(buffer, n);
  const int status = pclose(pipe);
  out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

class ReadmeExampleTest : public ::testing::TestWithParam<Example> {
 protected:
  void SetUp() override {
    m_dir = fs::temp_directory_path() / ("tr-readme-" + std::to_string(::getpid()) + "-" + GetParam().name);
    fs::create_directories(m_dir);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(m_dir, ec);
  }
  fs::path m_dir;
};

// The example's command: the play script on this build's game, run in the folder, with that data folder;
// no display unless the example opens the window. Empty when the window example has no display to use.
std::string CommandOf(const Example& example, const fs::path& dir, const fs::path& data) {
  const std::string program = std::string(TR_BINARY_DIR) + "/src/tilerunner";
  const std::string script = std::string(TR_SOURCE_DIR) + "/" + example.command;
  std::string env = "cd '" + dir.string() + "' && XDG_DATA_HOME='" + data.string() + "' TR_PLAY_PROGRAM='" + program + "' ";
  if (!example.window) return env + "env -u DISPLAY -u WAYLAND_DISPLAY " + script;
  if (std::getenv("DISPLAY") && *std::getenv("DISPLAY")) return env + "LIBGL_ALWAYS_SOFTWARE=1 ASAN_OPTIONS=detect_leaks=0 " + script;
  if (RunCommand("command -v xvfb-run").exitCode == 0) {
    // Mesa and the X libraries keep allocations for the process's life, which the leak checker would report.
    return env + "LIBGL_ALWAYS_SOFTWARE=1 ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 720x1280x24' " + script;
  }
  return {};
}

TEST_P(ReadmeExampleTest, PrintsWhatTheReadmeSays) {
  const Example& example = GetParam();
  const std::string program = std::string(TR_BINARY_DIR) + "/src/tilerunner";
  ASSERT_TRUE(fs::exists(program));
  ASSERT_NE(Readme().find(std::string(example.command)), std::string::npos) << example.command;
  for (const std::string& text : example.prints) {
    EXPECT_NE(Readme().find(text), std::string::npos) << "the README does not say: " << text;
  }

  // The game part of the command, from a folder of its own, with its own data folder.
  const std::string command = CommandOf(example, m_dir, m_dir / "data");
  if (command.empty()) GTEST_SKIP() << "no display and no xvfb-run for the window example";
  const Output out = RunCommand(command);
  EXPECT_EQ(out.exitCode, 0) << command << "\n" << out.text;
  for (const std::string& text : example.prints) {
    EXPECT_NE(out.text.find(text), std::string::npos) << text << "\n" << out.text;
  }
  if (example.writes) {
    EXPECT_TRUE(fs::exists(m_dir / example.writes)) << out.text;
  }
  if (std::string(example.name) == "Help") {
    for (const char* option : {"--headless", "--frames COUNT", "--prefs memory|PATH", "--input FILE"}) {
      EXPECT_NE(out.text.find(option), std::string::npos) << option << "\n" << out.text;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, ReadmeExampleTest, ::testing::ValuesIn(kExamples),
                         [](const ::testing::TestParamInfo<Example>& row) { return std::string(row.param.name); });

// A returning player: the plain play command started again and again on one data folder plays its run to
// the finish every time, whatever each start opens first (the newest-world pop-up and the tower on the
// second, the tutorial once three games are played, a recommended world later), and then every example
// without a window still prints what the README says there.
TEST(ReadmeExamples, HoldOnADataFolderThatHasSeenEarlierStarts) {
  const fs::path dir = fs::temp_directory_path() / ("tr-readme-" + std::to_string(::getpid()) + "-returning");
  fs::create_directories(dir);
  const fs::path data = dir / "data";
  const Example& play = kExamples[0];
  ASSERT_EQ(std::string(play.name), "Play");
  for (int start = 1; start <= 6; ++start) {
    const Output out = RunCommand(CommandOf(play, dir, data));
    EXPECT_EQ(out.exitCode, 0) << "start " << start << "\n" << out.text;
    EXPECT_NE(out.text.find(play.prints[0]), std::string::npos) << "start " << start << " played no run to the finish\n" << out.text;
  }
  for (const Example& example : kExamples) {
    if (example.window) continue;
    const Output out = RunCommand(CommandOf(example, dir, data));
    EXPECT_EQ(out.exitCode, 0) << example.command << "\n" << out.text;
    for (const std::string& text : example.prints) {
      // The game time of a start depends on what it had to answer first; the run is the same.
      if (text.starts_with("tilerunner: game time:")) continue;
      EXPECT_NE(out.text.find(text), std::string::npos) << example.command << ": " << text << "\n" << out.text;
    }
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
}

// Every play command the README shows is one of the examples above.
TEST(ReadmeExamples, EveryPlayCommandInTheReadmeIsChecked) {
  std::set<std::string> known;
  for (const Example& example : kExamples) known.insert(example.command);
  const std::string readme = Readme();
  int found = 0;
  for (size_t at = readme.find("`scripts/play.sh"); at != std::string::npos; at = readme.find("`scripts/play.sh", at + 1)) {
    const size_t end = readme.find('`', at + 1);
    ASSERT_NE(end, std::string::npos);
    const std::string command = readme.substr(at + 1, end - at - 1);
    ++found;
    EXPECT_TRUE(known.count(command)) << "an unchecked README example: " << command;
    at = end;
  }
  EXPECT_GT(found, 0);
}

}  // namespace

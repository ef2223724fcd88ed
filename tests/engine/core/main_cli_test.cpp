// The tilerunner program's command line, run as a child process on the headless backend.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct ProgramRun {
  int exitCode = -1;
  std::string output;
};

std::string Program() { return std::string(TR_BINARY_DIR) + "/src/tilerunner"; }

ProgramRun RunProgram(const std::string& args) {
  ProgramRun run;
  const std::string command = Program() + " " + args + " 2>&1";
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
    const char* args;
    const char* message;
  };
  const Row rows[] = {
      {"--headless --frames -3", "--frames wants a count"},
      {"--headless --frames", "--frames needs a value"},
      {"--headless --dt 0", "--dt wants seconds per frame"},
      {"--headless --dt abc", "--dt wants seconds per frame"},
      {"--headless --language Klingon", "--language wants a language name"},
      {"--headless --screen big", "--screen wants WIDTHxHEIGHT"},
      {"--headless --start-time later", "--start-time wants"},
      {"--nonsense", "unknown option \"--nonsense\""},
  };
  for (const Row& row : rows) {
    const ProgramRun run = RunProgram(row.args);
    EXPECT_EQ(run.exitCode, 2) << row.args << "\n" << run.output;
    EXPECT_NE(run.output.find(row.message), std::string::npos) << row.args << "\n" << run.output;
  }
}

TEST_F(MainCliTest, PlayRunWithoutAWindowStopsAndSaysWhatHappened) {
  const ProgramRun run = RunProgram("--prefs memory --dt 0.1");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("running headless"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("tilerunner: ran 600 frames"), std::string::npos) << run.output;
}

}  // namespace

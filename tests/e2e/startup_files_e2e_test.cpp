// The program itself, headless, on a copy of the package with one file it cannot start without missing or
// damaged: it ends at once with a message naming the file and a non-zero exit code.

#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// exitCode stays -1 when the program could not be started or did not end by a normal exit; real
// exit codes are never negative.
struct GameRun {
  int exitCode = -1;
  std::string output;
};

// Standard error is merged into the output, so the message is found whichever of the two streams
// it is written to.
GameRun RunGame(const fs::path& package) {
  const std::string command = std::string(TR_BINARY_DIR) + "/src/tilerunner --headless --frames 120 --prefs memory --package '" +
                              package.string() + "' 2>&1";
  GameRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
  const int status = pclose(pipe);
  // An end by a signal carries no exit code and becomes -1, so a crash cannot pass for the
  // expected 3.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

void Remove(const fs::path& file) { fs::remove(file); }
// The file stays present but loses its second half; the division rounds down, so 1001 bytes become
// 500.
void CutShort(const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }
// Replaces the whole content with two lines. The temporary stream is closed at the end of the
// statement, so the new text is in the file before the game starts.
void Garble(const fs::path& file) { std::ofstream(file, std::ios::binary | std::ios::trunc) << "@shader UI/Widget\n@queue high\n"; }

// One way to break one file: damage is run on the copied file, and named is text the program's
// output has to contain.
struct FatalCase {
  const char* name;
  const char* file;  // below the package
  std::function<void(const fs::path&)> damage;
  const char* named;  // how the message names it
};

// The test listing names a case by its name rather than by a dump of its bytes.
void PrintTo(const FatalCase& c, std::ostream* out) { *out << c.name; }

class StartupFilesTest : public testing::TestWithParam<FatalCase> {};

// Each case damages its own fresh copy, so cases affect neither each other nor the package in
// TR_PACKAGE_DIR. The exit code alone would not show which file stopped the start, hence the check
// for the case's own wording.
TEST_P(StartupFilesTest, AMissingOrDamagedFileEndsTheStartWithItsName) {
  const FatalCase& c = GetParam();
  testing_support::TempFolder folder("startup-files");
  const fs::path package = folder.Path() / "package";
  fs::copy(TR_PACKAGE_DIR, package, fs::copy_options::recursive);
  c.damage(package / c.file);
  const GameRun run = RunGame(package);
  EXPECT_EQ(run.exitCode, 3) << run.output;
  EXPECT_NE(run.output.find("the game cannot start: "), std::string::npos) << run.output;
  EXPECT_NE(run.output.find(c.named), std::string::npos) << run.output;
}

// The closing lambda turns each case's name into the test's suffix, so names have to be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartupFilesTest,
    testing::Values(FatalCase{"BootSceneMissing", "Scenes/Boot.json", Remove, "the boot scene Scenes/Boot"},
                    FatalCase{"BootSceneCutShort", "Scenes/Boot.json", CutShort, "the boot scene Scenes/Boot"},
                    FatalCase{"WidgetShaderMissing", "UI/Widget.shader", Remove, "the widget shader UI/Widget is missing"},
                    FatalCase{"WidgetShaderDamaged", "UI/Widget.shader", Garble, "the widget shader UI/Widget is damaged"},
                    FatalCase{"LanguageTableMissing", "Base/ExcelData/Language_languagetable", Remove,
                              "the table Base/ExcelData/Language_languagetable is missing"},
                    FatalCase{"LogogramTableCutShort", "Base/ExcelData/Language_logogramtable", CutShort,
                              "the table Base/ExcelData/Language_logogramtable is damaged"},
                    FatalCase{"LevelAttributeCutShort", "Base/ExcelData/Levels_LevelAttribute", CutShort,
                              "the table Base/ExcelData/Levels_LevelAttribute is damaged"},
                    FatalCase{"LevelUnlimitedCutShort", "Base/ExcelData/Levels_LevelUnlimited", CutShort,
                              "the table Base/ExcelData/Levels_LevelUnlimited is damaged"},
                    FatalCase{"TokensProductCutShort", "Base/ExcelData/Prop_tokensproduct", CutShort,
                              "the table Base/ExcelData/Prop_tokensproduct is damaged"}),
    [](const testing::TestParamInfo<FatalCase>& param) { return std::string(param.param.name); });

// The control for the cases above: the same copying and the same command must succeed without
// damage, or their failures could come from the copy itself.
TEST(StartupFilesTest, TheWholePackageStartsAndEndsWithExitCodeZero) {
  testing_support::TempFolder folder("startup-files");
  const fs::path package = folder.Path() / "package";
  fs::copy(TR_PACKAGE_DIR, package, fs::copy_options::recursive);
  const GameRun run = RunGame(package);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("the game cannot start"), std::string::npos) << run.output;
}

}  // namespace

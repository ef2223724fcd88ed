// The read-back check of a built package, run as `packtool --check <package>` on a copy of the real package
// with one file damaged the way a faulty step or a bad copy could leave it: the check fails naming the file.

#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The exit code stays -1 when the pipe can't be opened or the tool dies from a signal, so such a
// run meets neither the 0 nor the 1 the tests expect.
struct Check {
  int exitCode = -1;
  std::string output;
};

Check RunCheck(const fs::path& package) {
  // popen hands back standard output only, so 2>&1 folds the error stream in; the quotes keep a
  // path with spaces as one argument.
  const std::string command = std::string(TR_BINARY_DIR) + "/tools/packtool --check '" + package.string() + "' 2>&1";
  Check run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
  // pclose waits for the tool and returns a wait status, not the exit code, hence the WIFEXITED
  // and WEXITSTATUS step.
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

void Replace(const fs::path& file, const std::string& text) {
  // The temporary stream closes at the end of this statement, so the new bytes are written out
  // before the check starts.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

struct DamageCase {
  const char* name;
  const char* file;
  std::function<void(const fs::path&)> damage;
  const char* fault;  // the check's line names the file and says this
};

class PackageCheckTest : public testing::TestWithParam<DamageCase> {};

TEST_P(PackageCheckTest, AFileTheGameWouldRefuseFailsTheCheckByName) {
  const DamageCase& c = GetParam();
  testing_support::TempFolder folder("package-check");
  const fs::path package = folder.Path() / "package";
  // The damage goes into a copy, because other tests read the package in TR_PACKAGE_DIR.
  fs::copy(TR_PACKAGE_DIR, package, fs::copy_options::recursive);
  c.damage(package / c.file);
  const Check run = RunCheck(package);
  EXPECT_EQ(run.exitCode, 1) << run.output;
  // TableCutShort, for example, looks for "package check: Base/ExcelData/Prop_prop: table read out
  // of range". An empty fault matches on the file name alone, and CipherSettings expects its path
  // twice, since its fault text repeats it.
  EXPECT_NE(run.output.find(std::string("package check: ") + c.file + ": " + c.fault), std::string::npos) << run.output;
}

// The case names become part of the test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PackageCheckTest,
    testing::Values(
        DamageCase{"TableCutShort", "Base/ExcelData/Prop_prop",
                   [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) - 7); }, "table read out of range"},
        DamageCase{"LevelNotEnciphered", "Buckets/Level1.txt",
                   [](const fs::path& f) { Replace(f, "[header]\nwidth=5\n"); }, "cannot be deciphered"},
        DamageCase{"EndFileTooWide", "Buckets/End1.txt",
                   [](const fs::path& f) { Replace(f, "[header]\nwidth=900000000\n[layer]\ndata=\n1\n"); },
                   "its map header is out of bounds"},
        DamageCase{"SceneOutOfRange", "Scenes/Boot.json",
                   [](const fs::path& f) { Replace(f, R"({"root": {"position": [1e999, 0, 0]}})"); }, "invalid JSON"},
        DamageCase{"ShaderHeader", "UI/Widget.shader", [](const fs::path& f) { Replace(f, "@shader UI/Widget\n@queue high\n"); },
                   ""},
        DamageCase{"CipherSettings", "Settings/cipher.json", [](const fs::path& f) { Replace(f, R"({"desKey": "short"})"); },
                   "Settings/cipher.json: \"desKey\" is not an 8-byte text"}),
    [](const testing::TestParamInfo<DamageCase>& param) { return std::string(param.param.name); });

TEST(PackageCheckTest, TheBuiltPackagePasses) {
  const Check run = RunCheck(TR_PACKAGE_DIR);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // Error output is merged in, so even a warning with exit code 0 fails here.
  EXPECT_EQ(run.output, "");
}

}  // namespace

// The content tool refuses invalid JSON and invalid templates with the file, line and column, and lets
// good ones into the package as they are.
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

struct PackRun {
  // Stays -1 when the tool could not be started, which no normal exit gives.
  int exitCode = -1;
  std::string output;
};

PackRun RunPacktool(const fs::path& content, const fs::path& package) {
  // The quotes keep a path with spaces in one piece, and 2>&1 puts the error stream into the pipe,
  // as popen reads only standard output.
  const std::string command = std::string(TR_BINARY_DIR) + "/tools/packtool '" + content.string() + "' '" +
                              package.string() + "' 2>&1";
  PackRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
  // pclose waits for the tool and returns a wait status, not an exit code. A tool ended by a
  // signal has no exit code and is reported as -1.
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

struct PackCase {
  // Becomes part of the test's name, so gtest needs it unique and made of letters, digits or
  // underscores.
  const char* name;
  const char* file;
  std::string text;
  const char* expected;  // a fragment of the refusal, or null when the file is good
};

class PackTemplatesTest : public testing::TestWithParam<PackCase> {};

TEST_P(PackTemplatesTest, JsonIsCheckedWhenThePackageIsBuilt) {
  const PackCase& c = GetParam();
  testing_support::TempFolder folder("pack-templates");
  // The file sits below a folder called content, which is why the expected messages start their
  // paths with "content/".
  folder.Write(std::string("content/") + c.file, c.text);
  const PackRun run = RunPacktool(folder.Path() / "content", folder.Path() / "package");
  if (c.expected) {
    EXPECT_NE(run.exitCode, 0);
    // A non-zero exit alone could come from some other step, so the text must name this file and
    // the reason.
    EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output;
  } else {
    // The exit code is not checked here; it is enough that no refusal from the template step
    // appears.
    EXPECT_EQ(run.output.find("templates: content/"), std::string::npos) << run.output;
    // Other content steps may refuse this small folder, but the file itself was accepted and staged.
    const bool staged = fs::exists(folder.Path() / "package" / c.file) ||
                        fs::exists(folder.Path() / ("package.building/" + std::string(c.file)));
    EXPECT_TRUE(staged);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PackTemplatesTest,
    testing::Values(
        PackCase{"GoodTemplate", "Prefab/UI/ToastUI.json", R"({"root": {"name": "ToastUI"}})", nullptr},
        PackCase{"GoodSettings", "Settings/other.json", R"({"key": "value"})", nullptr},
        PackCase{"GoodDataAsset", "Base/ScriptableObject/CollectScriptable.asset", R"({"levels": []})", nullptr},
        PackCase{"BrokenJson", "Prefab/UI/Bad.json", "{\n  \"root\": {\n    \"name\": \"x\",\n  }\n}",
                 "templates: content/Prefab/UI/Bad.json: invalid JSON at line 4, column 3"},
        PackCase{"NumberBeyondDouble", "Prefab/UI/Far.json", "{\"root\": {\"position\": [0, 1e999, 0]}}",
                 "templates: content/Prefab/UI/Far.json: invalid JSON at line 1, column 31: [json.exception.out_of_range"},
        PackCase{"NestedTooDeep", "Base/Deep.asset", std::string(20000, '[') + std::string(20000, ']'),
                 "templates: content/Base/Deep.asset: nested deeper than 256 levels"},
        PackCase{"BrokenDataAsset", "Base/Data.asset", "[1, 2", "templates: content/Base/Data.asset: invalid JSON at line 1"},
        PackCase{"NotATemplate", "Scenes/Boot.json", R"({"objects": [{"name": "A", "childs": []}]})",
                 "templates: content/Scenes/Boot.json: not a valid template: objects[0]: unknown key \"childs\""}),
    [](const testing::TestParamInfo<PackCase>& param) { return std::string(param.param.name); });

}  // namespace

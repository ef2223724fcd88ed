// The program itself, started headless up to its ready menu: every component type named by the templates it
// loads on the way (the boot scene, the screens, the pooled track and ball templates) is built into it. A
// component whose registration the linker left out would be dropped from its template with an error. The
// menu's music plays there too, headless, without a decoder and without an error.

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

namespace {

// The program's error output of a short headless run on a memory store.
std::string ErrorOutput() {
  const std::string command =
      std::string(TR_BINARY_DIR) + "/src/tilerunner --headless --prefs memory --frames 300 2>&1 1>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return "cannot start the program";
  std::string output;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  const int status = pclose(pipe);
  if (status != 0) output += "\nexit status " + std::to_string(status);
  return output;
}

TEST(TemplateComponentsEndToEnd, EveryComponentTheLoadedTemplatesNameIsInTheProgram) {
  const std::string output = ErrorOutput();
  EXPECT_EQ(output.find("exit status"), std::string::npos) << output;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    EXPECT_EQ(line.find("unknown component type"), std::string::npos) << line;
    EXPECT_EQ(line.find("cannot be decoded"), std::string::npos) << line;
  }
}

}  // namespace

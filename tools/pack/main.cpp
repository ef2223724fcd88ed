// The content tool: builds the package folder from content/.
//   packtool <content-dir> <package-dir>
//   packtool --check <package-dir>     only reads a built package back (package_check.h)
// Each file under content/ is handed to the first step that claims it; unclaimed files are copied with
// their relative path. Files under a folder named "_sources" and files starting with '.' are skipped.
// The package is rebuilt into a temporary folder, read back with the game's own readers, and swapped in, so a
// failed build never leaves half a package and a file the game would refuse never reaches it.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>
#include <fmt/format.h>

#include "package_check.h"
#include "pack_step.h"

namespace fs = std::filesystem;

namespace pack {
std::vector<std::unique_ptr<PackStep>>& Steps() {
  static std::vector<std::unique_ptr<PackStep>> steps;
  return steps;
}
}  // namespace pack

namespace {

bool Skipped(const fs::path& relative) {
  for (const auto& part : relative) {
    const std::string s = part.string();
    if (s == "_sources" || (!s.empty() && s[0] == '.') || s == "CMakeLists.txt") return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == "--check") {
    std::vector<std::string> errors;
    const bool ok = pack::CheckPackage(argv[2], errors);
    for (const auto& e : errors) std::fprintf(stderr, "packtool: %s\n", e.c_str());
    return ok ? 0 : 1;
  }
  if (argc != 3) {
    std::fprintf(stderr, "usage: packtool <content-dir> <package-dir>\n");
    return 2;
  }
  const fs::path content = argv[1];
  const fs::path package = argv[2];
  const fs::path staging = package.string() + ".building";
  std::error_code ec;
  fs::remove_all(staging, ec);
  fs::create_directories(staging);

  std::vector<std::string> errors;
  pack::StepContext context{content, staging, &errors, package.string() + ".cache"};

  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(content)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());

  for (const auto& file : files) {
    const fs::path relative = fs::relative(file, content);
    if (Skipped(relative)) continue;
    const std::string rel = relative.generic_string();
    bool claimed = false;
    for (auto& step : pack::Steps()) {
      if (step->Claims(rel)) {
        claimed = true;
        if (!step->Build(context, rel)) errors.push_back(std::string(step->Name()) + ": failed on " + rel);
        break;
      }
    }
    if (!claimed) {
      fs::create_directories((staging / relative).parent_path());
      fs::copy_file(file, staging / relative, fs::copy_options::overwrite_existing, ec);
      if (ec) errors.push_back(fmt::format("copy: {0}: {1}", rel, ec.message()));
    }
  }
  for (auto& step : pack::Steps()) {
    if (!step->Finish(context)) errors.push_back(fmt::format("{0}: failed to finish", step->Name()));
  }

  if (errors.empty()) pack::CheckPackage(staging, errors);
  if (!errors.empty()) {
    for (const auto& e : errors) std::fprintf(stderr, "packtool: %s\n", e.c_str());
    return 1;
  }
  fs::remove_all(package, ec);
  fs::rename(staging, package, ec);
  if (ec) {
    std::fprintf(stderr, "packtool: cannot move the package into place: %s\n", ec.message().c_str());
    return 1;
  }
  return 0;
}

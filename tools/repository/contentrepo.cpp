// contentrepo: builds a content repository from a source folder (see repository_builder.h for its layout).
//   contentrepo <source> <out> <version> [--pack <archive>] [--versions <v1,v2,...>]
// writes the repository under <out>/<version with "_" for ".">/ (a content server's versioned folder), the
// version list <out>/versionBase.maggic, and with --pack the packaged archive of the repository.
#include <cstdio>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "repository_builder.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fputs("usage: contentrepo <source> <out> <version> [--pack <archive>] [--versions <v1,v2,...>]\n", stderr);
    return 2;
  }
  const std::filesystem::path source = argv[1];
  const std::filesystem::path out = argv[2];
  const std::string version = argv[3];
  std::string pack;
  std::vector<std::string> versions = {version};
  for (int i = 4; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--pack") {
      pack = argv[i + 1];
    } else if (option == "--versions") {
      versions.clear();
      std::string list = argv[i + 1];
      for (size_t start = 0; start <= list.size();) {
        const size_t comma = list.find(',', start);
        versions.push_back(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
      }
    }
  }
  std::string error;
  auto read = RepositoryBuilder::ReadSource(source, version, &error);
  if (!read) {
    std::fputs(fmt::format("contentrepo: {0}\n", error).c_str(), stderr);
    return 1;
  }
  std::string folder = version;
  for (char& c : folder) c = c == '.' ? '_' : c;
  const auto base = out / folder;
  if (!RepositoryBuilder::Build(*read, base, &error)) {
    std::fputs(fmt::format("contentrepo: {0}\n", error).c_str(), stderr);
    return 1;
  }
  if (!RepositoryBuilder::WriteVersionList(out / "versionBase.maggic", versions)) {
    std::fputs("contentrepo: cannot write the version list\n", stderr);
    return 1;
  }
  if (!pack.empty() && !RepositoryBuilder::Pack(base, pack, &error)) {
    std::fputs(fmt::format("contentrepo: {0}\n", error).c_str(), stderr);
    return 1;
  }
  std::printf("contentrepo: %zu files and %zu bundles at %s\n", read->themes.size(), read->bundles.size(), base.string().c_str());
  return 0;
}

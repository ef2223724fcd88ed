// fuzz_replay NAME FOLDER...: feeds every file below the folders, in name order, once to the named fuzzed
// reader, as libFuzzer would feed its seeds. It fails when the name is unknown or no seed file is found, so a
// seed folder that went missing cannot pass unnoticed; a reader that stops on a seed fails it through the
// sanitizers, as in the fuzz build.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>
#include <vector>

#include "fuzz_entries.h"

namespace {

namespace fs = std::filesystem;

const FuzzEntry* FindEntry(std::string_view name) {
  const auto* end = kFuzzEntries + kFuzzEntryCount;
  const auto* found = std::find_if(kFuzzEntries, end, [&](const FuzzEntry& e) { return name == e.name; });
  return found == end ? nullptr : found;
}

// Every regular file below the folders (a folder given that does not exist is reported and skipped).
std::vector<fs::path> SeedFiles(int count, char** folders) {
  std::vector<fs::path> files;
  for (int i = 0; i < count; ++i) {
    std::error_code error;
    if (!fs::is_directory(folders[i], error)) {
      std::fprintf(stderr, "fuzz_replay: no seed folder %s\n", folders[i]);
      continue;
    }
    for (fs::recursive_directory_iterator it(folders[i], error), end; !error && it != end; it.increment(error)) {
      if (it->is_regular_file(error)) files.push_back(it->path());
    }
    if (error) std::fprintf(stderr, "fuzz_replay: reading %s: %s\n", folders[i], error.message().c_str());
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: fuzz_replay NAME FOLDER...\n");
    return 2;
  }
  const FuzzEntry* entry = FindEntry(argv[1]);
  if (entry == nullptr) {
    std::fprintf(stderr, "fuzz_replay: no reader \"%s\"\n", argv[1]);
    return 2;
  }
  const std::vector<fs::path> files = SeedFiles(argc - 2, argv + 2);
  if (files.empty()) {
    std::fprintf(stderr, "fuzz_replay: no seed files for \"%s\"\n", entry->name);
    return 1;
  }
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "fuzz_replay: cannot read %s\n", file.c_str());
      return 1;
    }
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // libFuzzer never hands over a null pointer, even for an empty input.
    static const uint8_t kEmpty = 0;
    const auto* data = bytes.empty() ? &kEmpty : reinterpret_cast<const uint8_t*>(bytes.data());
    entry->run(data, bytes.size());
  }
  std::printf("fuzz_replay: %s read %zu seed files\n", entry->name, files.size());
  return 0;
}

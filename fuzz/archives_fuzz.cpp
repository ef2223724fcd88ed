// Zip archives: any bytes written as an archive file and unpacked into an empty folder, both below a
// folder of this process's own in the system's temporary folder.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/log.h"
#include "save/zip.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::SetLogSink([](engine::LogLevel, std::string_view, const void*) {}), true);
  (void)quiet;
  static const fs::path root = fs::temp_directory_path() / ("tr-fuzz-archives-" + std::to_string(getpid()));
  const fs::path archive = root / "input.zip";
  const fs::path target = root / "out";
  std::error_code ec;
  fs::remove_all(root, ec);
  fs::create_directories(root);
  {
    std::ofstream out(archive, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  try {
    Zip::UnZip(archive.string(), target.string());
  } catch (const std::exception&) {
    // A damaged archive is reported as an error to the caller: that is the expected answer.
  }
  fs::remove_all(root, ec);
  return 0;
}

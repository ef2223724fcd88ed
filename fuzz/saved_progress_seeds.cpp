// Makes the saved-progress fuzz target's seeds with the game's own store: a database written the way the game
// writes (single values, a batch, a deletion, every kind), its write-ahead log holding those commits, packed as
// the target reads them. Three seeds: the file with its whole log, with the log's last frame cut short, and
// the file alone. Usage: saved_progress_seeds FOLDER
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "engine/log.h"
#include "engine/prefs/pref_store.h"

namespace fs = std::filesystem;

namespace {

std::string ReadWhole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool WriteSeed(const fs::path& file, const std::string& db, const std::string& log) {
  std::string seed;
  for (int shift = 0; shift < 32; shift += 8) seed += static_cast<char>((db.size() >> shift) & 0xff);
  seed += db;
  seed += log;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << seed;
  return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: saved_progress_seeds FOLDER\n";
    return 2;
  }
  engine::SetLogSink([](engine::LogLevel, std::string_view, const void*) {});
  const fs::path out = argv[1];
  std::error_code ec;
  fs::create_directories(out, ec);
  const fs::path work = out / "work";
  fs::remove_all(work, ec);
  fs::create_directories(work, ec);
  const fs::path db = work / engine::kPrefsFileName;
  {
    auto store = engine::OpenPrefStoreFile(db);
    store->SetInt("seed-int", 42);
    store->SetFloat("seed-float", 0.5f);
    store->SetString("seed-text", "a value");
    {
      engine::PrefBatch batch(*store);
      store->SetInt("Diamond", 130);
      store->SetInt("Pass_Level", 3);
      store->SetString("cache_language", "en");
    }
    store->DeleteKey("seed-text");
    store->SetInt("seed-int", 43);
    // Read while the store is open, so the log still holds every commit.
    const std::string file = ReadWhole(db), log = ReadWhole(fs::path(db.string() + "-wal"));
    if (file.empty() || log.size() < 64) {
      std::cerr << "saved_progress_seeds: the store left no log to read (file " << file.size() << " bytes, log "
                << log.size() << " bytes)\n";
      return 1;
    }
    if (!WriteSeed(out / "whole_log.bin", file, log) || !WriteSeed(out / "last_frame_cut.bin", file, log.substr(0, log.size() - 100)) ||
        !WriteSeed(out / "file_only.bin", file, {})) {
      std::cerr << "saved_progress_seeds: cannot write the seeds in " << out << "\n";
      return 1;
    }
  }
  fs::remove_all(work, ec);
  return 0;
}

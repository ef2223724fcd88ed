// The saved progress as the game reads it when it cannot copy the file: the database file's bytes with its
// write-ahead log's bytes laid over them, read in memory. An input is the file part's length (four bytes,
// little-endian), the file's bytes, then the log's bytes; every kind of value is read back for a few keys.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/log.h"
#include "engine/prefs/pref_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::SetLogSink([](engine::LogLevel, std::string_view, const void*) {}), true);
  (void)quiet;
  if (size < 4) return 0;
  size_t fileSize = static_cast<size_t>(data[0]) | static_cast<size_t>(data[1]) << 8 |
                    static_cast<size_t>(data[2]) << 16 | static_cast<size_t>(data[3]) << 24;
  const auto* rest = reinterpret_cast<const char*>(data + 4);
  if (fileSize > size - 4) fileSize = size - 4;
  std::string why;
  const auto store = engine::ReadPrefStoreImage(std::string(rest, fileSize), std::string(rest + fileSize, size - 4 - fileSize), why);
  if (!store) return 0;
  for (const char* key : {"", "Diamond", "Pass_Level", "cache_language", "seed-int", "seed-float", "seed-text"}) {
    store->HasKey(key);
    store->GetInt(key);
    store->GetFloat(key);
    store->GetString(key);
  }
  return 0;
}

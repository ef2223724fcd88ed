// A level file's plain text: the checkpoint rewrite (read, empty the first rows, print back) and the
// bucket reader that the track is built from.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/log.h"
#include "track/grid_data.h"
#include "track/level_loader.h"
#include "track/segment_type.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::SetLogSink([](engine::LogLevel, std::string_view, const void*) {}), true);
  (void)quiet;
  const std::string text(reinterpret_cast<const char*>(data), size);
  GridData grid(text);
  grid.ClearRowsBelow(static_cast<int>(size % 64));
  std::string printed;
  grid.Save(printed);
  GridData again(printed);

  LevelLoader::StoreBucketText(SegmentType::Level, text);
  LevelLoader::LoadBucketByType(SegmentType::Level, 1);
  return 0;
}

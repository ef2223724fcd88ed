// Downloaded texture file entries ("path|width|height", one per line, as the scene's file lists hold them):
// each line is read as the world look and the downloaded-texture cache read it. Whatever is read must be a
// usable size or none, and a path that stays inside the downloaded-content folder or none.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/log.h"
#include "net/vxr_manager.h"
#include "render/look/texture_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::SetLogSink([](engine::LogLevel, std::string_view, const void*) {}), true);
  (void)quiet;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  while (!input.empty()) {
    const size_t cut = input.find('\n');
    const std::string_view line = input.substr(0, cut);
    input.remove_prefix(cut == std::string_view::npos ? input.size() : cut + 1);
    const TextureEntry entry = ParseTextureEntry(line);
    if (entry.HasSize() != (entry.width > 0)) __builtin_trap();
    if (entry.width > TextureEntry::kMaxSide || entry.height > TextureEntry::kMaxSide) __builtin_trap();
    if (entry.HasFile() && !IsContainedRelativePath(entry.path)) __builtin_trap();
    const VxrPathData descriptor(line);
    if (descriptor.m_savePath != entry.path || descriptor.m_width != entry.width) __builtin_trap();
  }
  return 0;
}

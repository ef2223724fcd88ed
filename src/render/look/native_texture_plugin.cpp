/*
 * Queues image files and decodes them into existing engine textures when render events arrive.
 * SetTextureData only appends a request to the shared queue; OnRenderEvent, handed out through
 * GetRenderEventFunc, later takes requests from it and passes them to Decode, which reads the file
 * and writes the target's pixels. A caller therefore queues first and raises the event afterwards.
 * A request leaves the queue whether or not its decode succeeds, so a failed file is not retried.
 */
#include "render/look/native_texture_plugin.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include <fmt/format.h>

#include "app/core/debuger.h"
#include "engine/render/texture.h"

std::deque<NativeTexturePlugin::Load>& NativeTexturePlugin::Loads() {
  static std::deque<Load> loads;
  return loads;
}

std::vector<uint8_t> NativeTexturePlugin::PathBytes(std::string_view utf8) {
  std::vector<uint8_t> out;
  for (size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      out.push_back(c);
    } else if ((c & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
      // Two UTF-8 bytes join into one code point: C3 A9 gives (3 << 6) | 0x29 = 233, which fits a
      // byte, while C4 80 gives 256 and becomes '?'.
      const int code = ((c & 0x1F) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F);
      out.push_back(code < 256 ? static_cast<uint8_t>(code) : '?');
    } else {
      while (i + 1 < utf8.size() && (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80) ++i;
      // The continuation bytes are already skipped here, so a three-byte character yields one '?',
      // not three.
      out.push_back('?');
    }
  }
  out.resize(out.size() + 10, 0);
  return out;
}

int NativeTexturePlugin::SetTextureData(const uint8_t* pPathName, int nTexId, int, int, int isSync) {
  if (!pPathName) return 0;
  // The path arrives as ISO-8859-1 bytes: each byte is one character, written back as UTF-8.
  std::string path;
  for (const uint8_t* p = pPathName; *p; ++p) {
    if (*p < 0x80) {
      path += static_cast<char>(*p);
    } else {
      // Reverses PathBytes: 0xE9 splits into 0xC3 and 0xA9.
      path += static_cast<char>(0xC0 | (*p >> 6));
      path += static_cast<char>(0x80 | (*p & 0x3F));
    }
  }
  Loads().push_back({path, static_cast<uint64_t>(nTexId), isSync != 0});
  return 1;
}

int NativeTexturePlugin::TexClear() {
  Loads().clear();
  return 1;
}

engine::RenderEvents::Callback NativeTexturePlugin::GetRenderEventFunc() { return &OnRenderEvent; }

int NativeTexturePlugin::DoTexTick(int) { return 0; }
int NativeTexturePlugin::StartMission(std::string_view) { return 0; }
int NativeTexturePlugin::EndMission(std::string_view) { return 0; }

void NativeTexturePlugin::OnRenderEvent(int eventId) {
  auto& loads = Loads();
  if (eventId == kSyncEvent) {
    // Every synchronous load, in order; loads ahead stay queued.
    for (auto it = loads.begin(); it != loads.end();) {
      if (it->sync) {
        Decode(*it);
        // erase returns the following element, so this branch must not advance the iterator as
        // well.
        it = loads.erase(it);
      } else {
        ++it;
      }
    }
  } else if (eventId == kAheadEvent) {
    for (auto it = loads.begin(); it != loads.end(); ++it) {
      if (!it->sync) {
        Decode(*it);
        // Erasing invalidates the loop's iterator, so the function has to return straight after
        // it.
        loads.erase(it);
        return;
      }
    }
  }
}

void NativeTexturePlugin::Decode(const Load& load) {
  engine::Texture* target = engine::Texture::FromNativeHandle(load.handle);
  // The handle is resolved only now, not when queued; if it no longer names a texture, the load is
  // dropped without a log.
  if (!target) return;
  std::ifstream file(load.path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  auto decoded = file ? engine::Texture::FromEncoded(bytes.str(), load.path) : nullptr;
  if (!decoded) {
    Debuger::LogFaultWarning(fmt::format("MTMN: the world texture {0} could not be read", load.path));
    return;
  }
  // Pixels are copied one to one with no scaling, so both sides must match exactly.
  if (decoded->Width() != target->Width() || decoded->Height() != target->Height()) {
    Debuger::LogFaultWarning(fmt::format("MTMN: the world texture {0} is {1}x{2}, its slot {3}x{4}; it is not loaded", load.path,
                                    decoded->Width(), decoded->Height(), target->Width(), target->Height()));
    return;
  }
  std::vector<uint8_t> rgba(static_cast<size_t>(target->Width() * target->Height() * 4));
  for (int y = 0; y < target->Height(); ++y) {
    for (int x = 0; x < target->Width(); ++x) {
      const engine::Color c = decoded->GetPixel(x, y);
      uint8_t* p = &rgba[static_cast<size_t>((y * target->Width() + x) * 4)];
      // Clamping keeps the cast within a byte, and adding 0.5 rounds to nearest: 0.5 gives 128,
      // not 127.
      for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(std::clamp(c[i], 0.0f, 1.0f) * 255.0f + 0.5f);
    }
  }
  target->SetPixelData(rgba);
  target->Apply();
}

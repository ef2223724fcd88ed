#pragma once
// The texture decoder of streamed world textures, in place of the closed native plugin the game was made
// for, with the same three calls that the game makes: a load fills the texture with the given native handle from an image
// file at a NUL-terminated path, at the texture's own size (a file of another size is refused with a log);
// a synchronous load is visible after render event 2, and a load ahead completes over later render
// events 1, one file per event. The sizes the callers pass are not trusted: the texture knows its own.

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/render_events.h"

class NativeTexturePlugin {
 public:
  static constexpr int kSyncEvent = 2;
  static constexpr int kAheadEvent = 1;

  // The bytes SetTextureData takes for a UTF-8 path: ISO-8859-1, NUL-terminated, ten bytes longer than the
  // path; characters outside ISO-8859-1 become '?'.
  static std::vector<uint8_t> PathBytes(std::string_view utf8);
  static int SetTextureData(const uint8_t* pPathName, int nTexId, int texLength, int texWidth, int isSync);
  // Forgets every load not yet done.
  static int TexClear();
  static engine::RenderEvents::Callback GetRenderEventFunc();
  // The library's other entries, which the game never calls: a line tick and the start and end of a text
  // builder's job. They do nothing and answer 0.
  // Kept without a caller: one of the operations NativeTexturePlugin offers; nothing in the game uses it yet.
  static int DoTexTick(int nLineNum);
  // Kept without a caller: one of the operations NativeTexturePlugin offers; nothing in the game uses it yet.
  static int StartMission(std::string_view textBuilderInfo);
  // Kept without a caller: one of the operations NativeTexturePlugin offers; nothing in the game uses it yet.
  static int EndMission(std::string_view textBuilderInfo);
  static int PendingCount() { return static_cast<int>(Loads().size()); }

 private:
  struct Load {
    std::string path;
    uint64_t handle;
    bool sync;
  };
  static std::deque<Load>& Loads();
  static void OnRenderEvent(int eventId);
  static void Decode(const Load& load);
};

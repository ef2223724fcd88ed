#pragma once
// Reading the drawn frame: a request made during a frame is served at the end of that frame's drawing,
// when the whole picture (image effects and overlay included) is there.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Texture;

class ScreenCapture {
 public:
  // Calls `done` with the frame's pixels after this frame is drawn; with null when nothing is drawn
  // (headless) or reading failed.
  static void CaptureAtEndOfFrame(std::function<void(std::shared_ptr<Texture>)> done);
  // Writes the frame to a PNG file after this frame is drawn (logged either way); `done` learns whether
  // the file was written.
  static void CaptureToFile(std::string path, std::function<void(bool written)> done = {});
  // PNG bytes of a texture (top row first in the file); empty when encoding fails.
  static std::string EncodePng(const Texture& texture);
  static bool WritePng(const Texture& texture, const std::string& path);

  // --- Drawing side: serves the pending requests from the device after a frame. ---
  static void ServePending(class RenderDevice* device);
  static bool HasPending();
};

}  // namespace engine

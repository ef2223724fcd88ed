/*
 * Queues callbacks that want the drawn frame and serves them together from one read of the screen.
 * CaptureToFile is a queued callback too: it encodes the texture to PNG in memory, writes the
 * bytes to disk and reports the outcome. Requests wait in one static list until ServePending runs,
 * with nothing here guarding that list against use from several threads.
 */
#include "engine/render/screen_capture.h"

#include <fmt/format.h>

#include <fstream>
#include <vector>

#include <stb/stb_image_write.h>

#include "engine/log.h"
#include "engine/render/render_device.h"
#include "engine/render/texture.h"

namespace engine {

namespace {

std::vector<std::function<void(std::shared_ptr<Texture>)>>& Pending() {
  static std::vector<std::function<void(std::shared_ptr<Texture>)>> pending;
  return pending;
}

// Write callback for stb; the context is the output string that EncodePng passes in.
void AppendBytes(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

}  // namespace

void ScreenCapture::CaptureAtEndOfFrame(std::function<void(std::shared_ptr<Texture>)> done) {
  if (done) Pending().push_back(std::move(done));
}

void ScreenCapture::CaptureToFile(std::string path, std::function<void(bool written)> done) {
  CaptureAtEndOfFrame([path, done](std::shared_ptr<Texture> frame) {
    if (!frame) {
      LogWarning(fmt::format("RNDR: no frame was drawn, so no screenshot is written to {0}", path));
      if (done) done(false);
      return;
    }
    const bool written = WritePng(*frame, path);
    if (written) LogInfo(fmt::format("RNDR: screenshot written to {0}", path));
    if (done) done(written);
  });
}

std::string ScreenCapture::EncodePng(const Texture& texture) {
  std::string out;
  // Rows are kept bottom first; PNG wants the top row first.
  stbi_flip_vertically_on_write(1);
  // Four bytes per pixel with no row padding, so a picture 100 pixels wide has a stride of 400
  // bytes.
  const int ok = stbi_write_png_to_func(AppendBytes, &out, texture.Width(), texture.Height(), 4, texture.Pixels().data(),
                                        texture.Width() * 4);
  // The flip flag is global to the stb writer, so it goes back to 0 before the failure check can
  // return.
  stbi_flip_vertically_on_write(0);
  if (!ok) return {};
  return out;
}

bool ScreenCapture::WritePng(const Texture& texture, const std::string& path) {
  const std::string png = EncodePng(texture);
  if (png.empty()) {
    LogError(fmt::format("RNDR: ERROR: the picture for {0} could not be encoded", path));
    return false;
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(png.data(), static_cast<std::streamsize>(png.size()));
  if (!file) {
    LogError(fmt::format("RNDR: ERROR: cannot write {0}", path));
    return false;
  }
  return true;
}

bool ScreenCapture::HasPending() { return !Pending().empty(); }

void ScreenCapture::ServePending(RenderDevice* device) {
  if (Pending().empty()) return;
  // The requests move to a local list first, so a callback may ask for another capture without
  // disturbing the loop; that one waits for the next call. The clear gives the moved-from vector a
  // known empty state.
  auto requests = std::move(Pending());
  Pending().clear();
  std::shared_ptr<Texture> frame;
  if (device) {
    frame = std::make_shared<Texture>(device->Width(), device->Height(), "Screen");
    if (!device->ReadScreen(*frame)) frame.reset();
  }
  // All callbacks share the same texture object, or all get null when there is no device or the
  // read failed.
  for (auto& done : requests) done(frame);
}

}  // namespace engine

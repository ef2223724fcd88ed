/*
 * Puts image files into existing textures found by handle, either in the call or through a list of
 * running reads. FillOverFrames adds to that list, and Update, which must be called regularly,
 * decodes the finished ones and removes them.
 */
#include "engine/render/texture_loader.h"

#include <fmt/format.h>

#include <memory>
#include <vector>

#include "engine/log.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"

namespace engine {

namespace {

// Keeps the handle and no pointer, so a texture destroyed during the read is noticed by a failed
// lookup.
struct PendingFill {
  uint64_t handle;
  std::shared_ptr<ResourceRequest> request;
};

std::vector<PendingFill>& Pending() {
  static std::vector<PendingFill> pending;
  return pending;
}

bool Fill(Texture& texture, const Asset& asset) { return texture.LoadImage(asset.Bytes()); }

}  // namespace

bool TextureLoader::FillNow(uint64_t textureHandle, std::string_view path, ResourceRoot root) {
  Texture* texture = Texture::FromNativeHandle(textureHandle);
  if (!texture) {
    LogError(fmt::format("RNDR: ERROR: no texture has the handle {0}", textureHandle));
    return false;
  }
  auto asset = Resources::Instance().LoadAsset(path, root);
  if (!asset) return false;
  return Fill(*texture, *asset);
}

bool TextureLoader::FillOverFrames(uint64_t textureHandle, std::string_view path, ResourceRoot root) {
  if (!Texture::FromNativeHandle(textureHandle)) {
    LogError(fmt::format("RNDR: ERROR: no texture has the handle {0}", textureHandle));
    return false;
  }
  Pending().push_back({textureHandle, Resources::Instance().LoadAsync(path, root)});
  return true;
}

void TextureLoader::Update() {
  auto& pending = Pending();
  for (size_t i = 0; i < pending.size();) {
    if (!pending[i].request || !pending[i].request->IsDone()) {
      ++i;
      continue;
    }
    // Copied before the erase, which would invalidate a reference; the copy also keeps the request
    // and its asset alive for the decode. The index stays, because the next entry has moved into
    // this slot.
    const PendingFill fill = pending[i];
    pending.erase(pending.begin() + static_cast<long>(i));
    Texture* texture = Texture::FromNativeHandle(fill.handle);
    if (!texture) continue;  // gone while its file was read
    // When the read yielded no asset, the entry is dropped and the texture keeps what it had.
    if (const auto& asset = fill.request->GetAsset()) Fill(*texture, *asset);
  }
}

// Includes reads that are done but not yet taken by Update.
int TextureLoader::PendingCount() { return static_cast<int>(Pending().size()); }

}  // namespace engine

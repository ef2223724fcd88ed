#pragma once
// What the geometry pools ask of the downloaded content in downloaded-content mode: the newer templates
// come from its bundles, and leaving a world closes the bundles of the templates it listed. The bundle
// loader of the online side answers once the shell installs it; until then no template is downloaded and
// nothing is closed.

#include <memory>
#include <string>
#include <string_view>

#include "app/core/seam.h"

namespace engine {
class Template;
}

class DownloadedTemplates : public Seam<DownloadedTemplates> {
 public:
  virtual ~DownloadedTemplates() = default;
  // The main template of the bundle at a bundle path ("Pack/World/Level23/Enemies/..."); null when the
  // bundle does not open.
  virtual std::shared_ptr<const engine::Template> Load(const std::string& path) const {
    (void)path;
    return nullptr;
  }
  // Closes every open bundle whose path holds the text.
  virtual void Unload(std::string_view path) const { (void)path; }
};

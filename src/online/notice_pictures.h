#pragma once
// What the home page asks of the online side for its notice's picture: the icon fetched into its cache
// file, and that file read back. The online side (the download queues and the HTTP front) installs its
// answer from the shell's wiring place; until then nothing is fetched or read.

#include <functional>
#include <string>

#include "app/core/seam.h"
#include "engine/net/http_client.h"

class NoticePictures : public Seam<NoticePictures> {
 public:
  virtual ~NoticePictures() = default;
  // Fetches `url` into `localPath` on the notice's download queue under `key`; `fetched` once it is there.
  virtual void FetchNoticeIcon(const std::string& url, const std::string& localPath, int key,
                               std::function<void()> fetched) const {
    (void)url;
    (void)localPath;
    (void)key;
    (void)fetched;
  }
  // Reads an address ("file://..." for a local file) on the HTTP front under `key`: `loaded` with the
  // response, or `failed` when it cannot be read.
  virtual void Load(const std::string& address, std::function<void(const engine::net::HttpResponse&)> loaded,
                    std::function<void()> failed, int key) const {
    (void)address;
    (void)loaded;
    (void)failed;
    (void)key;
  }
};

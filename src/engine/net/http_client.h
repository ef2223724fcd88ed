#pragma once
// The HTTP client: GETs, form POSTs and byte POSTs with headers, and file downloads streamed to disk, on libcurl.
//
// Transfers run on one worker thread; every callback (the finished reply, download progress) is delivered on
// the main thread by the frame loop's EarlyUpdate system "net.HttpClient", so callers never lock anything.
// Each request is answered exactly once, with a status, headers and a body, or with an error text; a
// cancelled request is never answered.
//
// What is fetched is narrow on purpose:
//   - only "https" addresses go out; the certificate chain and the host name are always verified, against
//     the system's authorities and an extra trusted authority file from the settings (`caFile`);
//   - redirects are followed only to https addresses and at most `maxRedirects` times;
//   - a "file://" address is read only when it lies inside `fileRoot` (the persistent data folder);
//   - any other address, and every address while `offline` is set, fails at once (on the next delivery);
//   - a status outside 200-299 is a failure (error "HTTP status N"), as is a body cut short;
//   - a body held in memory may not pass `maxBodyBytes`; a download's file has no such bound;
//   - the connection must be made within `connectTimeoutMs`, and once it is, bytes must keep moving: no byte
//     for `stallTimeoutMs` (or the request's own `stallTimeoutMs`) is a time-out. A slow but steady transfer
//     never times out.
// Nothing here writes a request's body or reply to the log.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Texture;
}

namespace engine::net {

struct HttpSettings {
  int connectTimeoutMs = 10000;
  int stallTimeoutMs = 15000;
  std::size_t maxBodyBytes = 16u << 20;     // a reply held in memory
  std::size_t maxPictureBytes = 4u << 20;   // an encoded picture
  int maxPictureSide = 4096;                // pixels, either side
  int maxRedirects = 5;
  std::string caFile;                       // PEM; empty for none
  std::filesystem::path fileRoot;           // the only folder "file://" addresses may read
  bool offline = false;
};

enum class HttpMethod { Get, PostForm, PostBytes };

using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url;
  HttpFields form;                  // PostForm: sent as application/x-www-form-urlencoded
  std::vector<std::uint8_t> body;   // PostBytes
  HttpFields headers;               // extra request headers
  std::optional<int> stallTimeoutMs;
  // When set, the reply's body streams into this file (created or emptied at Send) instead of memory, and
  // its MD5 digest is computed as the bytes arrive. A failed download removes the file.
  std::filesystem::path downloadFile;
  // Main thread; bytes received so far and the announced length (-1 when unknown). The latest report of a
  // frame is delivered, earlier ones of the same frame are dropped.
  std::function<void(std::int64_t received, std::int64_t total)> onProgress;
};

struct HttpResponse {
  std::string url;          // the address as it was asked for
  int status = 0;           // 0 when no reply came
  HttpFields headers;       // names in lower case, in the order received
  std::vector<std::uint8_t> body;
  std::int64_t bytesReceived = 0;
  std::string md5;          // downloads: the lower-case hex digest of the file's bytes
  std::string error;        // empty on success

  bool Ok() const { return error.empty(); }
  std::string Text() const { return std::string(body.begin(), body.end()); }
  // The first header of this name (any case); empty when absent.
  std::string Header(std::string_view name) const;
  // The body decoded as a picture; null (with `why` set) when it is no picture, or is larger than the
  // settings allow (bytes or sides).
  std::shared_ptr<Texture> Picture(std::string* why = nullptr) const;
};

class HttpClient {
 public:
  using Id = std::uint64_t;
  using Done = std::function<void(const HttpResponse&)>;

  // The one client; its worker starts at the first request.
  static HttpClient& Instance();
  // False once the client has been destroyed at the end of the program, so that objects destroyed after
  // it (static queues) do not reach for it.
  static bool Alive();

  void Configure(HttpSettings settings);
  const HttpSettings& Settings() const;
  // Whether Configure has run (until then the defaults above hold).
  bool Configured() const;

  // Starts a request; `done` runs once on the main thread unless the request is cancelled first.
  Id Send(HttpRequest request, Done done);
  // Abandons a request: its callbacks never run. Unknown or finished ids are ignored.
  void Cancel(Id id);
  bool Pending(Id id) const;
  int PendingCount() const;

  // Runs the callbacks of what finished or moved since the last call (the frame system calls it).
  void Deliver();
  // Cancels everything and waits for the worker to stop (tests, and the end of the program).
  void Shutdown();

  // A blocking GET of a text on the calling thread, with the same rules; `timeoutMs` bounds the whole
  // request. Answers the reply (its error text set on any failure).
  HttpResponse GetBlocking(const std::string& url, int timeoutMs);

  // Why an address may not be fetched (empty when it may): not https, or a file outside the root.
  static std::string Refusal(const std::string& url, const HttpSettings& settings);
  // Whether the address's host is a placeholder that never resolves: a name under a top-level domain reserved
  // for examples, tests and invalid names ("example", "test", "invalid"). The game's settings name such hosts
  // while it has no real servers (the game says once that it plays offline), so their failures are expected
  // and not logged one by one; a failure of any other host is logged as a warning.
  static bool PlaceholderHost(std::string_view url);
  // Whether `path` lies below `root` once both are made canonical ("..", links); false for the root itself.
  static bool IsInside(const std::filesystem::path& path, const std::filesystem::path& root);
  // application/x-www-form-urlencoded text of fields.
  static std::string EncodeForm(const HttpFields& fields);

  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;
  ~HttpClient();

 private:
  HttpClient();
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace engine::net

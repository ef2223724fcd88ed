/*
 * Fetches https and file addresses in the background and hands the results back on the main
 * thread. Send checks a request and queues it, one worker thread drives libcurl's multi interface,
 * and Deliver, run in the early update phase, calls the callbacks. The threads meet in four lists
 * under one mutex, while the table of waiting requests decides whether a result still has a taker.
 * Refused requests take the same way back through the finished list. GetBlocking goes past all of
 * this and transfers on the calling thread. Settings are copied into each transfer, so they have
 * to be configured before a request is sent.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <nettle/md5.h>
#include <openssl/ssl.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "engine/app/frame_systems.h"
#include "engine/device/device.h"
#include "engine/log.h"
#include "engine/render/texture.h"

namespace engine::net {

namespace {

using SteadyClock = std::chrono::steady_clock;

std::string Lower(std::string_view text) {
  std::string out(text);
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which a plain char can have.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// An address as the log shows it: without its query and fragment, which may carry a player's identifiers.
std::string_view Shown(std::string_view url) { return url.substr(0, url.find_first_of("?#")); }

// Only the text is lowered, so the prefix has to be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && Lower(text.substr(0, prefix.size())) == prefix;
}

std::string Hex(const std::uint8_t* bytes, std::size_t n) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(n * 2);
  for (std::size_t i = 0; i < n; ++i) {
    out += kDigits[bytes[i] >> 4];
    out += kDigits[bytes[i] & 15];
  }
  return out;
}

// The path of a "file://" address, percent escapes decoded; empty when it is no local absolute path.
std::filesystem::path FilePath(const std::string& url) {
  std::string rest = url.substr(7);
  if (StartsWithNoCase(rest, "localhost/")) rest = rest.substr(9);
  if (rest.empty() || rest[0] != '/') return {};
  std::string decoded;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    // A percent sign without two hex digits after it is kept as it stands, so stoi is only handed
    // valid digits and cannot throw.
    if (rest[i] == '%' && i + 2 < rest.size() && std::isxdigit(static_cast<unsigned char>(rest[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(rest[i + 2]))) {
      decoded += static_cast<char>(std::stoi(rest.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      decoded += rest[i];
    }
  }
  return decoded;
}

// Compares whole path components after weakly_canonical has resolved links and dot-dot parts, so
// /data/files2 does not count as inside /data/files, which a plain text prefix would allow. The
// root itself is not inside either, and a path that cannot be resolved counts as outside.
bool Inside(const std::filesystem::path& path, const std::filesystem::path& root) {
  std::error_code ec;
  const auto p = std::filesystem::weakly_canonical(path, ec);
  if (ec) return false;
  const auto r = std::filesystem::weakly_canonical(root, ec);
  if (ec || r.empty()) return false;
  auto pi = p.begin();
  for (auto ri = r.begin(); ri != r.end(); ++ri, ++pi) {
    if (ri->empty()) continue;  // a trailing separator of the root
    if (pi == p.end() || *pi != *ri) return false;
  }
  return pi != p.end();
}

// The extra trusted authority is added to the store libcurl has already filled with the system's.
CURLcode AddAuthority(CURL*, void* sslCtx, void* caFile) {
  // The pointer leads to the caFile string in the transfer's own settings, so the transfer has to
  // outlive the handshake. An error code returned from here makes the transfer fail.
  const auto* path = static_cast<const std::string*>(caFile);
  if (SSL_CTX_load_verify_locations(static_cast<SSL_CTX*>(sslCtx), path->c_str(), nullptr) != 1) {
    return CURLE_SSL_CACERT_BADFILE;
  }
  return CURLE_OK;
}

}  // namespace

// OnHeader stores the names in lower case, so only the name asked for is lowered here. The first
// of several equal headers wins, and an absent one gives an empty string.
std::string HttpResponse::Header(std::string_view name) const {
  const std::string key = Lower(name);
  for (const auto& [k, v] : headers) {
    if (k == key) return v;
  }
  return {};
}

// Limits are tested from cheap to costly: the byte count, then the size stated in the picture's
// header, and only then is the picture decoded. A small body that declares a huge picture is thus
// turned down before memory for its pixels is taken. A side equal to the limit passes. On failure
// the result is null and `why`, if given, holds the reason.
std::shared_ptr<Texture> HttpResponse::Picture(std::string* why) const {
  const HttpSettings& settings = HttpClient::Instance().Settings();
  auto fail = [why](std::string text) -> std::shared_ptr<Texture> {
    if (why) *why = std::move(text);
    return nullptr;
  };
  if (!Ok()) return fail(fmt::format("the request failed: {0}", error));
  if (body.size() > settings.maxPictureBytes) {
    return fail(fmt::format("the picture has {0} bytes, more than {1}", body.size(), settings.maxPictureBytes));
  }
  int w = 0, h = 0, channels = 0;
  if (!stbi_info_from_memory(body.data(), static_cast<int>(body.size()), &w, &h, &channels)) return fail("the body is no picture");
  if (w > settings.maxPictureSide || h > settings.maxPictureSide) {
    return fail(fmt::format("the picture is {0}x{1}, larger than {2} a side", w, h, settings.maxPictureSide));
  }
  auto texture = Texture::FromEncoded(std::string_view(reinterpret_cast<const char*>(body.data()), body.size()), url);
  if (!texture) return fail("the body is no picture");
  return texture;
}

bool HttpClient::PlaceholderHost(std::string_view url) {
  const std::size_t scheme = url.find("://");
  if (scheme == std::string_view::npos) return false;
  std::string_view host = url.substr(scheme + 3);
  host = host.substr(0, host.find_first_of("/?#"));
  if (const std::size_t at = host.rfind('@'); at != std::string_view::npos) host = host.substr(at + 1);
  host = host.substr(0, host.find(':'));
  if (!host.empty() && host.back() == '.') host.remove_suffix(1);
  const std::string name = Lower(host);
  for (const std::string_view domain : {"example", "test", "invalid"}) {
    if (name == domain) return true;
    // The dot before the ending is required: api.example matches, while myexample does not.
    if (name.size() > domain.size() && name.ends_with(domain) && name[name.size() - domain.size() - 1] == '.') {
      return true;
    }
  }
  return false;
}

bool HttpClient::IsInside(const std::filesystem::path& path, const std::filesystem::path& root) { return Inside(path, root); }

std::string HttpClient::EncodeForm(const HttpFields& fields) {
  std::string out;
  for (const auto& [name, value] : fields) {
    if (!out.empty()) out += '&';
    // curl_easy_escape allocates its result, so both pieces go back through curl_free once they
    // are copied into the text.
    char* n = curl_easy_escape(nullptr, name.data(), static_cast<int>(name.size()));
    char* v = curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size()));
    out += n;
    out += '=';
    out += v;
    curl_free(n);
    curl_free(v);
  }
  return out;
}

// An empty answer means the address may be fetched; otherwise it is the reason that ends up in the
// response's error.
std::string HttpClient::Refusal(const std::string& url, const HttpSettings& settings) {
  if (StartsWithNoCase(url, "https://")) return {};
  if (StartsWithNoCase(url, "file://")) {
    const auto path = FilePath(url);
    if (path.empty()) return "it names no absolute local path";
    if (settings.fileRoot.empty() || !Inside(path, settings.fileRoot)) return "it lies outside the data folder";
    return {};
  }
  return "only https addresses are fetched";
}

// ---------------------------------------------------------------------------------------------------------

struct HttpClient::Impl {
  // One request in the worker's hands.
  struct Transfer {
    Id id = 0;
    HttpRequest request;
    HttpSettings settings;
    std::optional<int> wholeTimeoutMs;  // the blocking GET only
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};
    std::FILE* file = nullptr;
    md5_ctx md5{};
    HttpResponse response;
    std::string abortReason;
    bool refusalLogged = false;  // refused before it started, and said so then
    SteadyClock::time_point lastActivity;
    bool connected = false;
    std::int64_t received = 0, total = -1;
    bool progressMoved = false;
    std::atomic<bool>* stop = nullptr;

    // Closes the file without removing it, unlike CloseFile. The easy handle has to be out of the
    // multi handle before this runs.
    ~Transfer() {
      if (file) std::fclose(file);
      if (headerList) curl_slist_free_all(headerList);
      if (easy) curl_easy_cleanup(easy);
    }

    void Touch() { lastActivity = SteadyClock::now(); }

    // libcurl passes one whole header line, not ended by a zero byte. A line "Content-Type:
    // image/png" is kept as content-type and image/png, without its line end. Returning anything
    // but the full size would abort the transfer.
    static size_t OnHeader(char* data, size_t size, size_t n, void* self) {
      auto* t = static_cast<Transfer*>(self);
      std::string_view line(data, size * n);
      t->Touch();
      if (line.starts_with("HTTP/")) {
        t->response.headers.clear();  // a new reply after a redirect
      } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
        while (!value.empty() && (value.back() == '\r' || value.back() == '\n' || value.back() == ' ')) value.remove_suffix(1);
        t->response.headers.emplace_back(Lower(line.substr(0, colon)), std::string(value));
      }
      return size * n;
    }

    static size_t OnBody(char* data, size_t size, size_t n, void* self) {
      auto* t = static_cast<Transfer*>(self);
      const size_t bytes = size * n;
      t->Touch();
      long status = 0;
      // Stopping at a failed status keeps an error page out of memory and out of the download
      // file. The reason goes into abortReason because libcurl itself would only report a write
      // error.
      curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
      if (status < 200 || status > 299) {
        t->abortReason = fmt::format("HTTP status {0}", status);
        return CURL_WRITEFUNC_ERROR;
      }
      if (t->file) {
        if (std::fwrite(data, 1, bytes, t->file) != bytes) {
          t->abortReason = "the file cannot be written";
          return CURL_WRITEFUNC_ERROR;
        }
        // Hashing the bytes as they arrive gives the digest without reading the file again.
        md5_update(&t->md5, bytes, reinterpret_cast<const std::uint8_t*>(data));
      } else {
        // Checked before the insert, so the body in memory does not grow past maxBodyBytes. A
        // download into a file has no such limit.
        if (t->response.body.size() + bytes > t->settings.maxBodyBytes) {
          t->abortReason = fmt::format("the body is longer than {0} bytes", t->settings.maxBodyBytes);
          return CURL_WRITEFUNC_ERROR;
        }
        t->response.body.insert(t->response.body.end(), data, data + bytes);
      }
      t->response.bytesReceived += static_cast<std::int64_t>(bytes);
      return bytes;
    }

    static int OnProgress(void* self, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t, curl_off_t ulNow) {
      auto* t = static_cast<Transfer*>(self);
      // A result other than zero makes libcurl abort, which lets Stop reach a transfer in the
      // middle of its work. The blocking GET leaves `stop` null.
      if (t->stop && t->stop->load()) return 1;
      // libcurl gives 0 while the length is unknown; -1 stands for that from here on.
      const std::int64_t total = dlTotal > 0 ? dlTotal : -1;
      if (dlNow != t->received || total != t->total) {
        t->received = dlNow;
        t->total = total;
        t->progressMoved = true;
      }
      (void)ulNow;
      return 0;
    }

    static int OnConnected(void* self, char*, char*, int, int) {
      auto* t = static_cast<Transfer*>(self);
      // The worker's stall check applies from here. Until then it leaves the wait to libcurl's
      // connect time-out.
      t->connected = true;
      t->Touch();
      return CURL_PREREQFUNC_OK;
    }

    // Sets the easy handle up; false (the response's error set) when it cannot be.
    bool Prepare() {
      response.url = request.url;
      easy = curl_easy_init();
      if (!easy) {
        response.error = "the transfer cannot be made";
        return false;
      }
      curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
      // libcurl is given the address of this object, of its error buffer and of its settings, so a
      // transfer has to stay where it is in memory once prepared. The queues therefore hand over
      // unique_ptrs and not the object itself.
      curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
      // Refusal sees only the first address. These two lines hold libcurl to https for that one
      // and for each address a redirect leads to.
      curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
      curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
      curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
      curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(settings.maxRedirects));
      curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
      curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
      if (!settings.caFile.empty()) {
        curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &AddAuthority);
        curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, &settings.caFile);
      }
      curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.connectTimeoutMs));
      if (wholeTimeoutMs) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(*wholeTimeoutMs));
      // Keeps libcurl from using signals for its time-outs, which do not go together with
      // transfers on several threads.
      curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
      curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
      curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
      curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
      curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
      curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
      curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &OnProgress);
      curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
      // The progress callback is only called when this option is 0.
      curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
      curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, &OnConnected);
      curl_easy_setopt(easy, CURLOPT_PREREQDATA, this);
      curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, 256L * 1024L);
      curl_easy_setopt(easy, CURLOPT_USERAGENT, "tilerunner");
      headerList = curl_slist_append(headerList, "Expect:");  // no 100-continue round trip before a body
      bool hasContentType = false;
      for (const auto& [name, value] : request.headers) {
        if (Lower(name) == "content-type") hasContentType = true;
        headerList = curl_slist_append(headerList, (name + ": " + value).c_str());
      }
      if (request.method == HttpMethod::PostForm) {
        const std::string text = EncodeForm(request.form);
        // The size has to be set before the fields are copied; otherwise libcurl would measure the
        // data up to its first zero byte. The copying option is needed because `text` ends with
        // this block.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(text.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, text.c_str());
      } else if (request.method == HttpMethod::PostBytes) {
        if (!hasContentType) headerList = curl_slist_append(headerList, "Content-Type: application/octet-stream");
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, reinterpret_cast<const char*>(request.body.data()));
      }
      // libcurl does not copy the list, so it is set after the last append and freed only when the
      // transfer is destroyed.
      curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList);
      Touch();
      return true;
    }

    // Ends the transfer with libcurl's result.
    void Finish(CURLcode code) {
      long status = 0;
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
      response.status = static_cast<int>(status);
      // A reason noted by a callback says more than the write error libcurl makes of it, so it
      // goes first. The status is checked last for replies without a body, such as an empty 404,
      // which libcurl counts as a success and OnBody does not see.
      if (!abortReason.empty()) {
        response.error = abortReason;
      } else if (code != CURLE_OK) {
        response.error = errorText[0] ? fmt::format("{0}: {1}", curl_easy_strerror(code), errorText) : curl_easy_strerror(code);
      } else if (status < 200 || status > 299) {
        response.error = fmt::format("HTTP status {0}", status);
      }
      CloseFile();
    }

    void Fail(std::string why) {
      response.error = std::move(why);
      CloseFile();
    }

    // The outcome has to be in the response before this is called, since it decides whether the
    // file stays: success completes the MD5, failure removes the partial file. With no file open
    // it does nothing, so a refused request leaves a file already at that path alone.
    void CloseFile() {
      if (!file) return;
      std::fclose(file);
      file = nullptr;
      if (response.Ok()) {
        std::uint8_t digest[MD5_DIGEST_SIZE];
        md5_digest(&md5, MD5_DIGEST_SIZE, digest);
        response.md5 = Hex(digest, MD5_DIGEST_SIZE);
      } else {
        std::error_code ec;
        std::filesystem::remove(request.downloadFile, ec);
      }
    }

    // "file://" addresses: read (or copied into the download file) here, without libcurl.
    void ReadLocalFile() {
      response.url = request.url;
      const auto path = FilePath(request.url);
      std::ifstream in(path, std::ios::binary);
      if (!in) return Fail("the file cannot be read");
      char buffer[64 * 1024];
      while (in) {
        in.read(buffer, sizeof buffer);
        const auto n = static_cast<size_t>(in.gcount());
        // The last read may come up short and end the stream, yet its bytes still count. A file of
        // 100 KiB comes as 64 and then 36.
        if (n == 0) break;
        if (file) {
          if (std::fwrite(buffer, 1, n, file) != n) return Fail("the file cannot be written");
          md5_update(&md5, n, reinterpret_cast<const std::uint8_t*>(buffer));
        } else {
          if (response.body.size() + n > settings.maxBodyBytes) {
            return Fail(fmt::format("the body is longer than {0} bytes", settings.maxBodyBytes));
          }
          response.body.insert(response.body.end(), buffer, buffer + n);
        }
        response.bytesReceived += static_cast<std::int64_t>(n);
      }
      // A local file reports the status of a successful reply. It is set before CloseFile, which
      // needs the outcome.
      response.status = 200;
      total = received = response.bytesReceived;
      progressMoved = true;
      CloseFile();
    }
  };

  struct Waiting {
    Done done;
    std::function<void(std::int64_t, std::int64_t)> onProgress;
    std::int64_t reported = -1;  // the last byte count given to onProgress
  };
  struct Progress {
    Id id;
    std::int64_t received, total;
  };

  HttpSettings settings;
  bool configured = false;
  FrameSystems::Id systemId = 0;
  Id nextId = 1;
  std::unordered_map<Id, Waiting> waiting;  // main thread only

  std::mutex mutex;  // guards the four lists below
  std::vector<std::unique_ptr<Transfer>> incoming;
  std::vector<Id> cancels;
  std::vector<std::unique_ptr<Transfer>> finished;
  std::vector<Progress> progress;

  std::thread worker;
  std::atomic<bool> stopping{false};
  CURLM* multi = nullptr;

  Impl() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }
  ~Impl() {
    Stop();
    curl_multi_cleanup(multi);
  }

  void Start() {
    // A running worker is joinable, so repeated calls start only one. After Stop the thread is not
    // joinable any more and a later Send can start a new one.
    if (worker.joinable()) return;
    stopping = false;
    worker = std::thread([this] { Run(); });
  }

  void Stop() {
    if (!worker.joinable()) return;
    // The flag goes up before the wake-up, so the worker finds it set when it leaves the poll.
    stopping = true;
    curl_multi_wakeup(multi);
    worker.join();
  }

  void Post(std::unique_ptr<Transfer> t) {
    std::lock_guard lock(mutex);
    finished.push_back(std::move(t));
  }

  // The worker: adds new transfers, drops cancelled ones, moves bytes, times out stalls, posts results.
  void Run() {
    std::unordered_map<Id, std::unique_ptr<Transfer>> active;
    while (!stopping) {
      std::vector<std::unique_ptr<Transfer>> added;
      std::vector<Id> dropped;
      {
        std::lock_guard lock(mutex);
        // Swapping empties the shared lists in a moment. The slow work below then runs without the
        // lock and does not hold up Send, Cancel or Deliver.
        added.swap(incoming);
        dropped.swap(cancels);
      }
      for (auto& t : added) {
        if (StartsWithNoCase(t->request.url, "file://")) {
          t->ReadLocalFile();
          Post(std::move(t));
          continue;
        }
        t->stop = &stopping;
        if (!t->Prepare()) {
          t->CloseFile();
          Post(std::move(t));
          continue;
        }
        curl_multi_add_handle(multi, t->easy);
        active.emplace(t->id, std::move(t));
      }
      for (Id id : dropped) {
        // An id that is not active was refused or has finished already. Deliver drops its result,
        // because Cancel has taken away the waiting entry.
        auto it = active.find(id);
        if (it == active.end()) continue;
        curl_multi_remove_handle(multi, it->second->easy);
        active.erase(it);  // closes the file, which stays for its owner
      }

      int running = 0;
      curl_multi_perform(multi, &running);
      while (CURLMsg* msg = [this] { int left = 0; return curl_multi_info_read(multi, &left); }()) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* done = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &done);
        // The message is not valid after its easy handle is removed, so the result is copied out
        // first.
        const CURLcode code = msg->data.result;
        curl_multi_remove_handle(multi, msg->easy_handle);
        // Only handles of active transfers are in the multi handle, so the id is found.
        auto it = active.find(done->id);
        it->second->Finish(code);
        Post(std::move(it->second));
        active.erase(it);
      }

      // Finished transfers have left the table by now, so none of them can be taken for a stall.
      const auto now = SteadyClock::now();
      std::vector<Progress> moved;
      for (auto it = active.begin(); it != active.end();) {
        Transfer& t = *it->second;
        if (t.progressMoved) {
          t.progressMoved = false;
          if (t.request.onProgress) moved.push_back({t.id, t.received, t.total});
        }
        // The request's own limit goes before the general one. The connection, each header and
        // each piece of the body restart the clock, so with a limit of 10000 ms a slow download
        // may run for minutes as long as no gap is longer than that.
        const int stallMs = t.request.stallTimeoutMs.value_or(t.settings.stallTimeoutMs);
        if (t.connected && now - t.lastActivity > std::chrono::milliseconds(stallMs)) {
          curl_multi_remove_handle(multi, t.easy);
          t.Fail(fmt::format("time-out: no data for {0} ms", stallMs));
          Post(std::move(it->second));
          it = active.erase(it);
        } else {
          ++it;
        }
      }
      if (!moved.empty()) {
        std::lock_guard lock(mutex);
        progress.insert(progress.end(), moved.begin(), moved.end());
      }
      // Sleeps until a socket has work, curl_multi_wakeup is called or 20 ms are over. The limit
      // lets stalls be noticed even when nothing arrives.
      curl_multi_poll(multi, nullptr, 0, 20, nullptr);
    }
    // Transfers cut off here get no callback. They leave the multi handle first, since the table
    // frees their easy handles as it goes out of scope.
    for (auto& [id, t] : active) curl_multi_remove_handle(multi, t->easy);
  }
};

namespace {
// Kept outside the client so that Alive can be asked before the client is made or after it is
// destroyed, without creating it through Instance.
std::atomic<bool> g_alive{false};
}  // namespace

HttpClient::HttpClient() : m_impl(std::make_unique<Impl>()) { g_alive = true; }

HttpClient::~HttpClient() { g_alive = false; }

bool HttpClient::Alive() { return g_alive; }

HttpClient& HttpClient::Instance() {
  static HttpClient client;
  return client;
}

void HttpClient::Configure(HttpSettings settings) {
  m_impl->settings = std::move(settings);
  m_impl->configured = true;
}

bool HttpClient::Configured() const { return m_impl->configured; }

const HttpSettings& HttpClient::Settings() const { return m_impl->settings; }

// The caller has the id before a callback can run, as even a refused request is answered by a
// later Deliver. The waiting entry is made before the transfer is handed on, since a result
// without one is taken as cancelled.
HttpClient::Id HttpClient::Send(HttpRequest request, Done done) {
  Impl& impl = *m_impl;
  // Checked on each call, so delivery is set up again if its registration has gone in between.
  if (!FrameSystems::IsRegistered(impl.systemId)) {
    impl.systemId = FrameSystems::Register(FramePhase::EarlyUpdate, "net.HttpClient", [this] { Deliver(); });
  }
  const Id id = impl.nextId++;
  auto t = std::make_unique<Impl::Transfer>();
  t->id = id;
  // The worker reads this copy, so a later Configure neither races with it nor changes requests
  // already on their way.
  t->settings = impl.settings;
  t->request = std::move(request);
  t->response.url = t->request.url;
  impl.waiting[id] = {std::move(done), t->request.onProgress};

  std::string refusal = Refusal(t->request.url, t->settings);
  if (refusal.empty() && (t->settings.offline || Device::Reachability() == NetworkReachability::NotReachable)) {
    refusal = "the network is off";
  }
  if (refusal.empty() && !t->request.downloadFile.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(t->request.downloadFile.parent_path(), ec);
    // Opening empties a file already there, so this waits until the address and the network have
    // passed the checks above.
    t->file = std::fopen(t->request.downloadFile.c_str(), "wb");
    if (!t->file) refusal = "the download file cannot be created";
    md5_init(&t->md5);
  }
  if (!refusal.empty()) {
    if (!PlaceholderHost(t->request.url)) {
      LogWarning(fmt::format("HTTP: {0} is not fetched: {1}", t->request.url, refusal));
    }
    t->Fail(refusal);
    // Deliver would otherwise warn a second time about the same request.
    t->refusalLogged = true;
    impl.Post(std::move(t));
    return id;
  }
  {
    std::lock_guard lock(impl.mutex);
    impl.incoming.push_back(std::move(t));
  }
  impl.Start();
  curl_multi_wakeup(impl.multi);
  return id;
}

void HttpClient::Cancel(Id id) {
  Impl& impl = *m_impl;
  // With the entry gone neither callback runs any more. An unknown, delivered or already cancelled
  // id ends here.
  if (impl.waiting.erase(id) == 0) return;
  {
    std::lock_guard lock(impl.mutex);
    // While the transfer is still queued, dropping it is enough. Once the worker has taken it,
    // only the worker may remove it from libcurl, so the id is passed on.
    auto it = std::find_if(impl.incoming.begin(), impl.incoming.end(), [id](const auto& t) { return t->id == id; });
    if (it != impl.incoming.end()) {
      impl.incoming.erase(it);
      return;
    }
    impl.cancels.push_back(id);
  }
  curl_multi_wakeup(impl.multi);
}

// Stays true until Deliver takes the result, even when the worker has already finished.
bool HttpClient::Pending(Id id) const { return m_impl->waiting.contains(id); }

int HttpClient::PendingCount() const { return static_cast<int>(m_impl->waiting.size()); }

void HttpClient::Deliver() {
  Impl& impl = *m_impl;
  std::vector<std::unique_ptr<Impl::Transfer>> finished;
  std::vector<Impl::Progress> progress;
  {
    std::lock_guard lock(impl.mutex);
    finished.swap(impl.finished);
    progress.swap(impl.progress);
  }
  // Only the latest report of each request since the last delivery counts.
  std::unordered_map<Id, std::size_t> latest;
  // With reports for the ids 4, 7 and 4 the table ends with 4 at index 2 and 7 at index 1, so
  // index 0 is skipped and each request is called once.
  for (std::size_t i = 0; i < progress.size(); ++i) latest[progress[i].id] = i;
  for (std::size_t i = 0; i < progress.size(); ++i) {
    if (latest[progress[i].id] != i) continue;
    auto it = impl.waiting.find(progress[i].id);
    if (it == impl.waiting.end() || !it->second.onProgress) continue;
    it->second.reported = progress[i].received;
    // Called through a copy, since the callback may cancel its own request and so destroy the
    // stored function.
    auto report = it->second.onProgress;
    report(progress[i].received, progress[i].total);
  }
  for (auto& t : finished) {
    auto it = impl.waiting.find(t->id);
    if (it == impl.waiting.end()) continue;  // cancelled
    // Taken out before the callbacks run, so they can send or cancel requests without touching
    // this entry, and the id no longer counts as pending.
    Impl::Waiting w = std::move(it->second);
    impl.waiting.erase(it);
    // If the last report said 900 of 1000 bytes, the callback gets 1000 now, before `done`. An
    // unknown total is given as the bytes received. An empty body differs from the initial -1 and
    // so reports 0 of 0.
    if (w.onProgress && t->response.Ok() && w.reported != t->response.bytesReceived) {
      w.onProgress(t->response.bytesReceived, t->total < 0 ? t->response.bytesReceived : t->total);
    }
    // Every failure of a real host reaches the log, whatever its caller does with it.
    if (!t->response.Ok() && !t->refusalLogged && !PlaceholderHost(t->request.url)) {
      LogWarning(fmt::format("HTTP: {0} failed: {1}", Shown(t->request.url), t->response.error));
    }
    if (w.done) w.done(t->response);
  }
}

void HttpClient::Shutdown() {
  Impl& impl = *m_impl;
  // Waiting requests are forgotten without a callback. The worker is stopped before the lists are
  // emptied, as it can post results until it is joined. A later Send starts it again.
  impl.waiting.clear();
  impl.Stop();
  // A new transfer set closes the connections kept alive, so a peer that stops is not kept waiting.
  curl_multi_cleanup(impl.multi);
  impl.multi = curl_multi_init();
  std::lock_guard lock(impl.mutex);
  impl.incoming.clear();
  impl.cancels.clear();
  impl.finished.clear();
  impl.progress.clear();
}

// An https transfer holds the calling thread for at most timeoutMs, connecting included; the stall
// limit belongs to the worker and does not apply. The transfer lives on the stack and touches none
// of the shared lists.
HttpResponse HttpClient::GetBlocking(const std::string& url, int timeoutMs) {
  Impl::Transfer t;
  t.settings = m_impl->settings;
  t.request.url = url;
  t.response.url = url;
  t.wholeTimeoutMs = timeoutMs;
  std::string refusal = Refusal(url, t.settings);
  if (refusal.empty() && (t.settings.offline || Device::Reachability() == NetworkReachability::NotReachable)) {
    refusal = "the network is off";
  }
  if (!refusal.empty()) {
    if (!PlaceholderHost(url)) LogWarning(fmt::format("HTTP: {0} is not fetched: {1}", url, refusal));
    t.Fail(refusal);
    return t.response;
  }
  if (StartsWithNoCase(url, "file://")) {
    t.ReadLocalFile();
    return t.response;
  }
  // When Prepare fails it has set the error already, and the check below logs it.
  if (t.Prepare()) t.Finish(curl_easy_perform(t.easy));
  if (!t.response.Ok() && !PlaceholderHost(url)) {
    LogWarning(fmt::format("HTTP: {0} failed: {1}", Shown(url), t.response.error));
  }
  return t.response;
}

}  // namespace engine::net

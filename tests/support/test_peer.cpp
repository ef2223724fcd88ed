/*
 * Runs an HTTPS server on a loopback port that answers from replies a test has scripted and
 * records what it was asked. Construction binds the port, starts the listening thread and returns
 * once the server runs; from then on tests script replies while the server's threads handle
 * requests, both sides meeting under one mutex. A handler copies the matching reply and releases
 * the lock before it waits or sends, so slow replies do not block scripting or other requests.
 * Trusted peers share one process-wide certificate, whose PEM file a client loads as its
 * authority. Stopping wakes sleeping handlers first and joins the thread afterwards.
 */
#include "support/test_peer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace testing_support {

namespace {

// A self-signed certificate for 127.0.0.1 and localhost, which is its own authority.
struct Certificate {
  EVP_PKEY* key = nullptr;
  X509* cert = nullptr;

  Certificate() {
    key = EVP_EC_gen("P-256");
    cert = X509_new();
    // Shared by all certificates of the process, so that two peers with the same subject name
    // still differ in serial number.
    static std::atomic<long> serial{1};
    // X.509 counts versions from zero, so 2 means version 3, which the extensions below need.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial++);
    // Valid from an hour ago until a day ahead, so a small clock difference does not reject it.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("test peer"), -1, -1, 0);
    X509_set_issuer_name(cert, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // Issuer and subject are the same certificate, since it signs itself.
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    const std::pair<int, const char*> extensions[] = {{NID_basic_constraints, "critical,CA:TRUE"},
                                                      {NID_key_usage, "critical,digitalSignature,keyCertSign"},
                                                      {NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"}};
    for (const auto& [nid, value] : extensions) {
      X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
      // Adds a copy, which is why the extension is freed right after.
      X509_add_ext(cert, ext, -1);
      X509_EXTENSION_free(ext);
    }
    // Signing comes last because the signature covers the name, dates, key and extensions set
    // above.
    X509_sign(cert, key, EVP_sha256());
  }
  ~Certificate() {
    X509_free(cert);
    EVP_PKEY_free(key);
  }
  void WritePem(const std::filesystem::path& path) const {
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) throw std::runtime_error("test peer: cannot write " + path.string());
    PEM_write_X509(f, cert);
    std::fclose(f);
  }
};

struct TrustedAuthority {
  Certificate certificate;
  std::filesystem::path file;
  TrustedAuthority() {
    // The process id keeps test processes running at the same time from overwriting or removing
    // each other's file.
    file = std::filesystem::temp_directory_path() / ("tr-test-peer-ca-" + std::to_string(::getpid()) + ".pem");
    certificate.WritePem(file);
  }
  ~TrustedAuthority() {
    std::error_code ec;
    std::filesystem::remove(file, ec);
  }
};

// Created on first use and destroyed at process exit, which also removes the PEM file.
TrustedAuthority& Authority() {
  static TrustedAuthority authority;
  return authority;
}

}  // namespace

// Names compare without regard to case, as HTTP requires. A missing header gives an empty string,
// the same as a header with an empty value.
std::string PeerRequest::Header(const std::string& name) const {
  for (const auto& [k, v] : headers) {
    if (strcasecmp(k.c_str(), name.c_str()) == 0) return v;
  }
  return {};
}

struct TestPeer::Impl {
  std::unique_ptr<Certificate> own;  // an untrusted peer's certificate
  std::unique_ptr<httplib::SSLServer> server;
  std::thread thread;
  int port = 0;

  mutable std::mutex mutex;
  std::condition_variable wake;
  bool stopping = false;
  std::map<std::string, PeerReply> replies;
  struct HeaderScript {
    std::string header, value;
    PeerReply reply;
  };
  std::map<std::string, std::vector<HeaderScript>> byHeader;
  std::vector<PeerRequest> received;

  // Sleeps up to `ms`; false when the peer stopped meanwhile.
  bool Sleep(int ms) {
    // The wait releases the mutex, so other handlers and the test go on meanwhile. The predicate
    // also covers a stop that came before the wait began.
    std::unique_lock lock(mutex);
    return !wake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping; });
  }

  void Handle(const httplib::Request& req, httplib::Response& res) {
    PeerRequest record{req.method, req.path, {}, {}, req.body};
    for (const auto& [k, v] : req.headers) record.headers.emplace(k, v);
    for (const auto& [k, v] : req.params) record.params.emplace(k, v);
    PeerReply reply;
    bool scripted = false;
    {
      std::lock_guard lock(mutex);
      // Recorded before a script is looked up, so requests answered with 404 or cut off by a stop
      // are listed too.
      received.push_back(record);
      // Header scripts take precedence over the path's plain reply, and among them the first match
      // in order of registration wins.
      if (auto scripts = byHeader.find(req.path); scripts != byHeader.end()) {
        for (const HeaderScript& script : scripts->second) {
          if (record.Header(script.header) == script.value) {
            reply = script.reply;
            scripted = true;
            break;
          }
        }
      }
      if (auto it = replies.find(req.path); !scripted && it != replies.end()) {
        reply = it->second;
        scripted = true;
      }
    }
    if (!scripted) {
      res.status = 404;
      res.set_content("no script for this path", "text/plain");
      return;
    }
    if (reply.delayMs > 0 && !Sleep(reply.delayMs)) return;
    for (const auto& [k, v] : reply.headers) res.set_header(k, v);
    if (!reply.redirectTo.empty()) {
      res.set_redirect(reply.redirectTo);
      return;
    }
    res.status = reply.status;
    // Generated bytes take precedence over a body. The length is read here because the body is
    // moved away below.
    const std::size_t length = reply.generatedBytes ? reply.generatedBytes : reply.body.size();
    if (length == 0) {  // a provider of no bytes would leave the reply open
      res.set_content("", reply.contentType);
      return;
    }
    // Held by shared pointer so that copies of the provider share one body.
    auto body = std::make_shared<std::string>(std::move(reply.body));
    res.set_content_provider(
        length, reply.contentType,
        [this, reply, body, length, stalled = false](std::size_t offset, std::size_t, httplib::DataSink& sink) mutable {
          // The announced length stays whole while the transfer breaks off. With 1000 bytes,
          // truncateAt 300 and chunkBytes 200, the pieces are 200 and 100 bytes, then the call at
          // offset 300 fails.
          if (reply.truncateAt && offset >= *reply.truncateAt) return false;
          if (reply.stallMs > 0 && !stalled && offset >= reply.stallAfter) {
            stalled = true;
            if (!Sleep(reply.stallMs)) return false;
          }
          if (reply.chunkDelayMs > 0 && !Sleep(reply.chunkDelayMs)) return false;
          std::size_t n = std::min(length - offset, reply.chunkBytes ? reply.chunkBytes : std::size_t{64 * 1024});
          if (reply.truncateAt) n = std::min(n, *reply.truncateAt - offset);
          // Ends the piece exactly at the stall point: with stallAfter 100, the first piece is at
          // most 100 bytes and the pause comes before byte 100.
          if (reply.stallMs > 0 && !stalled && offset < reply.stallAfter) n = std::min(n, reply.stallAfter - offset);
          if (reply.generatedBytes) {
            char piece[64 * 1024];
            n = std::min(n, sizeof piece);
            // The pattern follows the absolute offset, so the content is the same whatever the
            // piece size.
            for (std::size_t i = 0; i < n; ++i) piece[i] = static_cast<char>(PeerReply::PatternByte(offset + i));
            return sink.write(piece, n);
          }
          return sink.write(body->data() + offset, n);
        });
  }
};

TestPeer::TestPeer(bool trusted) : m_impl(std::make_unique<Impl>()) {
  Impl& impl = *m_impl;
  Certificate* certificate = &Authority().certificate;
  if (!trusted) {
    impl.own = std::make_unique<Certificate>();
    certificate = impl.own.get();
  }
  impl.server = std::make_unique<httplib::SSLServer>(certificate->cert, certificate->key);
  auto handler = [this](const httplib::Request& req, httplib::Response& res) { m_impl->Handle(req, res); };
  impl.server->Get(".*", handler);
  impl.server->Post(".*", handler);
  impl.server->set_keep_alive_max_count(1000);
  impl.server->set_keep_alive_timeout(1);
  impl.port = impl.server->bind_to_any_port("127.0.0.1");
  // Thrown before the thread starts, so no running thread is left behind.
  if (impl.port <= 0) throw std::runtime_error("test peer: no free port");
  impl.thread = std::thread([&impl] { impl.server->listen_after_bind(); });
  // Until it listens, stopping the server would not reach its loop.
  while (!impl.server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TestPeer::~TestPeer() { Stop(); }

// The flag and the wake-up must precede the join, or it would wait out a handler's scripted delay.
// A second call, as from the destructor after an explicit stop, finds nothing left to join.
void TestPeer::Stop() {
  Impl& impl = *m_impl;
  {
    std::lock_guard lock(impl.mutex);
    impl.stopping = true;
  }
  impl.wake.notify_all();
  impl.server->stop();
  if (impl.thread.joinable()) impl.thread.join();
}

void TestPeer::On(const std::string& path, PeerReply reply) {
  std::lock_guard lock(m_impl->mutex);
  m_impl->replies[path] = std::move(reply);
}

// A repeated header and value replaces the reply in place and keeps its position in the matching
// order; a new pair goes last.
void TestPeer::OnHeader(const std::string& path, const std::string& header, const std::string& value, PeerReply reply) {
  std::lock_guard lock(m_impl->mutex);
  auto& scripts = m_impl->byHeader[path];
  for (auto& script : scripts) {
    if (script.header == header && script.value == value) {
      script.reply = std::move(reply);
      return;
    }
  }
  scripts.push_back({header, value, std::move(reply)});
}

int TestPeer::Port() const { return m_impl->port; }

std::string TestPeer::Url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(m_impl->port) + path; }

const std::filesystem::path& TestPeer::CaFile() { return Authority().file; }

// Returns a copy, since handlers may append to the list as soon as the lock is released.
std::vector<PeerRequest> TestPeer::Received() const {
  std::lock_guard lock(m_impl->mutex);
  return m_impl->received;
}

int TestPeer::ReceivedCount(const std::string& path) const {
  std::lock_guard lock(m_impl->mutex);
  return static_cast<int>(std::count_if(m_impl->received.begin(), m_impl->received.end(),
                                        [&](const PeerRequest& r) { return r.path == path; }));
}

// Binding to port 0 lets the system pick a free port, which getsockname reads back. The socket
// never listens and is closed, so connections are refused as long as nothing else takes that port.
int TestPeer::ClosedPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(fd);
  return ntohs(addr.sin_port);
}

}  // namespace testing_support

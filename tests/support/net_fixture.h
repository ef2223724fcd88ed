#pragma once
// A test with a local HTTPS peer wired into the engine's HTTP client: the client trusts the peer's
// certificate, reads "file://" addresses only below the test's data folder (also the device's persistent
// data folder), and gives up after short time-outs, so fault cases end quickly.
//
//   class MyTest : public testing_support::NetTest {};
//   TEST_F(MyTest, Fetches) {
//     Peer().On("/a", {.body = "hi"});
//     ... start a request for Peer().Url("/a") ...
//     ASSERT_TRUE(RunUntil([&] { return answered; }));
//   }

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "engine/device/device.h"
#include "engine/net/http_client.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"
#include "support/test_peer.h"

namespace testing_support {

class NetTest : public engine_test::EngineTest {
 public:
  static constexpr int kConnectTimeoutMs = 5000;
  static constexpr int kStallTimeoutMs = 1000;

 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::DeviceFacts facts = engine::Device::Facts();
    facts.persistentDataFolder = m_data.Path().string();
    engine::Device::Set(facts);
    m_peer = std::make_unique<TestPeer>();
    engine::net::HttpClient::Instance().Configure(PeerSettings());
  }
  void TearDown() override {
    engine::net::HttpClient::Instance().Shutdown();
    m_peer.reset();
    engine::net::HttpClient::Instance().Configure({});
    EngineTest::TearDown();
  }

  engine::net::HttpSettings PeerSettings() const {
    engine::net::HttpSettings s;
    s.connectTimeoutMs = kConnectTimeoutMs;
    s.stallTimeoutMs = kStallTimeoutMs;
    s.caFile = TestPeer::CaFile().string();
    s.fileRoot = m_data.Path();
    return s;
  }

  TestPeer& Peer() { return *m_peer; }
  const TempFolder& Data() const { return m_data; }

  // Runs frames until `done` holds or `limitMs` of real time passed; answers whether it held.
  bool RunUntil(const std::function<bool()>& done, int limitMs = 5000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Runs frames for `ms` of real time (to show that nothing more arrives).
  void RunFor(int ms) {
    RunUntil([] { return false; }, ms);
  }

 private:
  TempFolder m_data{"tr-net"};
  std::unique_ptr<TestPeer> m_peer;
};

}  // namespace testing_support

// A large file through a download queue from the local HTTPS peer on loopback: the transfer rate, the main
// thread's time per frame while it runs (the frame loop delivering progress and the end), and how much the
// process's peak memory grew, which must not follow the file's size since the file streams to disk.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "engine/app/frame_loop.h"
#include "engine/device/device.h"
#include "engine/net/http_client.h"
#include "engine/scene/scene.h"
#include "net/download_manager.h"
#include "support/temp_folder.h"
#include "support/test_peer.h"

namespace {

// The main thread's own processor time: what the frame loop spends, not the time it waits for the machine.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void BM_QueuedDownload(benchmark::State& state) {
  const auto bytes = static_cast<std::size_t>(state.range(0));
  testing_support::TempFolder data("tr-bench-net");
  engine::DeviceFacts facts = engine::DeviceFacts::Headless();
  facts.persistentDataFolder = data.Path().string();
  engine::Device::Set(facts);
  testing_support::TestPeer peer;
  peer.On("/big.bin", {.generatedBytes = bytes});
  engine::net::HttpSettings settings;
  settings.caFile = testing_support::TestPeer::CaFile().string();
  settings.fileRoot = data.Path();
  engine::net::HttpClient::Instance().Configure(settings);
  engine::Scene scene("Bench");
  engine::Scene::SetActive(&scene);
  engine::FrameLoop loop(scene);

  const long peakBefore = PeakKilobytes();
  double mainSeconds = 0;
  long frames = 0;
  int key = 0;
  for (auto _ : state) {
    bool done = false, ok = false;
    auto download = std::make_shared<DownloadData>(++key);
    download->m_pathDatas.push_back({peer.Url("/big.bin"), (data.Path() / "big.bin").string(), ""});
    download->m_onSuccess = [&] { done = ok = true; };
    download->m_onFailure = [&](const std::string&) { done = true; };
    download->m_onProgress = [](float) {};
    DownloadManager::Load(DownloadQueueName::DEFAULT, download);
    while (!done) {
      const double start = ThreadSeconds();
      loop.RunFrame(1.0f / 60.0f);
      mainSeconds += ThreadSeconds() - start;
      ++frames;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));  // the rest of a frame
    }
    if (!ok || std::filesystem::file_size(data.Path() / "big.bin") != bytes) state.SkipWithError("the download failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.counters["main_ms_per_frame"] = frames ? mainSeconds * 1000.0 / static_cast<double>(frames) : 0.0;
  state.counters["peak_growth_MB"] = static_cast<double>(PeakKilobytes() - peakBefore) / 1024.0;
  DownloadManager::UnloadAll();
  engine::net::HttpClient::Instance().Shutdown();
  engine::Scene::SetActive(nullptr);
}
BENCHMARK(BM_QueuedDownload)->Arg(16 << 20)->Arg(64 << 20)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace

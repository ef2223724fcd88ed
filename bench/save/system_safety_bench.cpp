// Cipher and digest costs: enciphering one counter value as the prop inventory does on every change, and the
// digest of a 10 MB downloaded file as the hot update checks it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "save/system_safety.h"

namespace {

void BM_EncipherCounter(benchmark::State& state) {
  int counter = 12345;
  for (auto _ : state) {
    auto cipher = SystemSafety::StringEncryptByDES(std::to_string(counter++));
    benchmark::DoNotOptimize(cipher);
  }
}
BENCHMARK(BM_EncipherCounter);

void BM_DecipherCounter(benchmark::State& state) {
  const std::string cipher = *SystemSafety::StringEncryptByDES("12345");
  for (auto _ : state) {
    auto plain = SystemSafety::StringDecryptByDES(cipher);
    benchmark::DoNotOptimize(plain);
  }
}
BENCHMARK(BM_DecipherCounter);

void BM_Md5TenMegabyteFile(benchmark::State& state) {
  const auto path = std::filesystem::temp_directory_path() / "tr_bench_md5_10mb.bin";
  {
    std::vector<char> block(1 << 20);
    for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>(i * 131 + 7);
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < 10; ++i) out.write(block.data(), static_cast<std::streamsize>(block.size()));
  }
  for (auto _ : state) {
    auto digest = SystemSafety::PathEncryptToStringByMD5(path, 16384);
    benchmark::DoNotOptimize(digest);
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_Md5TenMegabyteFile)->Unit(benchmark::kMillisecond);

}  // namespace

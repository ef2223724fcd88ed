#pragma once
// One fuzzed reader's entry point in the test build's seed replay (fuzz_replay).
#include <cstddef>
#include <cstdint>

struct FuzzEntry {
  const char* name;
  int (*run)(const uint8_t* data, size_t size);
};

extern const FuzzEntry kFuzzEntries[];
extern const size_t kFuzzEntryCount;

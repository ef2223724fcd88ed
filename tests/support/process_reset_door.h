#pragma once
// The door of ProcessReset (support/process_reset.h, which forgets every class and the engine's clock and
// fingers) with only the classes of the data tables and the layers below them behind it, for the tests of
// the low layers that link no game above the tables.

#include "app/core/singleton.h"
#include "data/local_model_manager.h"
#include "save/exception_manager.h"
#include "util/scene/benchmarking.h"

struct ProcessReset {
  template <typename T>
  static void Forget();

  // Every class support/process_reset.h names, and the engine's clock and fingers, forgotten.
  static void Everything();
};

// Every loaded table model: the next getter loads its table again.
template <>
inline void ProcessReset::Forget<LocalModelManager>() {
  Singleton<LocalModelManager>::GetSingleton() = LocalModelManager();
}

// Every time stream's start forgotten, stream 0 current.
template <>
inline void ProcessReset::Forget<Benchmarking>() {
  Benchmarking::benchmarkTimers.fill(std::nullopt);
  Benchmarking::currentBenchmarkTimer = 0;
}

// The storage dialogs' answers recorded in this process: the next case starts as a new launch.
template <>
inline void ProcessReset::Forget<ExceptionManager>() {
  Singleton<ExceptionManager>::GetSingleton().m_counts.clear();
}

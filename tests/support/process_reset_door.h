#pragma once
// The door of ProcessReset (support/process_reset.h, which forgets every class and the engine's clock and
// fingers) with only the data tables behind it, for the tests of the low layers that link no game above
// the tables.

#include "app/core/singleton.h"
#include "data/local_model_manager.h"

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

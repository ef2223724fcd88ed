#pragma once
// Lazy process-wide instances of the game's managers. The instance is made with T's parameterless
// constructor on the first request and lives until the process ends: it is never replaced, and it is
// deliberately never destroyed, so no manager can be torn down while another one still talks to it during
// the end of the process. Main thread only.

template <class T>
class Singleton {
 public:
  static T& GetSingleton() {
    if (!singleton) singleton = new T();
    return *singleton;
  }

 private:
  static inline T* singleton = nullptr;
};

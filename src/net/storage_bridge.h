#pragma once
// Connects the storage check that follows a failed file operation to the Android bridge: the permission
// question, the free-space question for the content folder and the native dialog all go to NativeUtils
// (StorageDevice). The error table, the interface texts, the in-game dialog and the download queues are
// the screens' side (StorageScreens). The shell's wiring installs Device(); the launcher calls Connect at
// its start to set the content place, which keeps the free megabytes already set.

#include <string>

class StorageDevice;

class StorageBridge {
 public:
  // The bridge's answers to the storage check's questions.
  static const StorageDevice& Device();
  // localBasePath: the content folder (persistent data folder + "/"); packageId: the app's identifier.
  static void Connect(const std::string& localBasePath, const std::string& packageId);
};

#pragma once
// Connects the storage check that follows a failed file operation to the Android bridge: the permission
// question, the free-space question for the content folder and the native dialog all go to NativeUtils
// (StorageDevice). The error table, the interface texts, the in-game dialog and the download queues are
// the screens' side (StorageScreens); the content place keeps the free megabytes already set.

#include <string>

class StorageBridge {
 public:
  // localBasePath: the content folder (persistent data folder + "/"); packageId: the app's identifier.
  static void Connect(const std::string& localBasePath, const std::string& packageId);
};

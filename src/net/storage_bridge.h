#pragma once
// Connects the storage check that follows a failed file operation to the Android bridge: the permission
// question, the free-space question for the content folder and the native dialog all go to NativeUtils.
// The error table, the interface texts, the in-game dialog and the download queues are connected by their
// own owners through ExceptionManager::SetServices; this keeps whatever they set.

#include <string>

class StorageBridge {
 public:
  // localBasePath: the content folder (persistent data folder + "/"); packageId: the app's identifier.
  static void Connect(const std::string& localBasePath, const std::string& packageId);
};

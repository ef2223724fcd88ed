/*
 * Passes the storage check's questions to NativeUtils by method name, and enters the content
 * folder and package id in ExceptionManager. Device() supplies the stateless adapter and Connect
 * updates the manager's place, independently of each other.
 */
#include "net/storage_bridge.h"

#include "app/core/singleton.h"
#include "bridges/native_utils.h"
#include "save/exception_manager.h"

namespace {

// The storage check's questions as the device bridge answers them.
class DeviceForStorage final : public StorageDevice {
 public:
  bool CheckSelfPermission() const override { return NativeUtils::Instance().Call_bool("checkSelfPermission"); }
  std::int64_t PathMemory(const std::string& path, const std::string& package) const override {
    return NativeUtils::Instance().Call_long("getPathMemory", {path, package});
  }
  void ShowDialog(const std::string& title, const std::string& content, const std::string& button,
                  const std::string& id) const override {
    NativeUtils::Instance().Call("showDialog", {title, content, button, id});
  }
};

}  // namespace

const StorageDevice& StorageBridge::Device() {
  // Kept for the rest of the process, so the returned reference can be installed once and held.
  static const DeviceForStorage device;
  return device;
}

void StorageBridge::Connect(const std::string& localBasePath, const std::string& packageId) {
  ExceptionManager& manager = Singleton<ExceptionManager>::GetSingleton();
  // Starts from the current place and replaces two fields; a fresh ContentPlace would lose the
  // others.
  ExceptionManager::ContentPlace place = manager.GetContentPlace();
  place.localBasePath = localBasePath;
  place.packageId = packageId;
  manager.SetContentPlace(std::move(place));
}

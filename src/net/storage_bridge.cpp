#include "net/storage_bridge.h"

#include "app/core/singleton.h"
#include "bridges/native_utils.h"
#include "save/exception_manager.h"

void StorageBridge::Connect(const std::string& localBasePath, const std::string& packageId) {
  ExceptionManager& manager = Singleton<ExceptionManager>::GetSingleton();
  ExceptionManager::Services services = manager.GetServices();
  services.checkSelfPermission = [] { return NativeUtils::Instance().Call_bool("checkSelfPermission"); };
  services.getPathMemory = [](const std::string& path, const std::string& package) {
    return NativeUtils::Instance().Call_long("getPathMemory", {path, package});
  };
  services.showDialog = [](const std::string& title, const std::string& content, const std::string& button,
                           const std::string& id) {
    NativeUtils::Instance().Call("showDialog", {title, content, button, id});
  };
  services.localBasePath = localBasePath;
  services.packageId = packageId;
  manager.SetServices(std::move(services));
}

#pragma once
// A stand-in for both sides the storage check asks (save/exception_manager.h: StorageDevice and
// StorageScreens): each operation calls the test's function of the same name when one is set, else gives
// the interface's own answer. Get() installs it for both and hands it out; Reset() empties its functions
// and puts the interfaces' own answers back.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "save/exception_manager.h"

namespace testing_support {

class FakeStorage final : public StorageDevice, public StorageScreens {
 public:
  using ErrorRowOf = std::optional<ExceptionManager::ErrorRow>;

  static FakeStorage& Get() {
    StorageDevice::Install(&Instance());
    StorageScreens::Install(&Instance());
    return Instance();
  }
  static void Reset() {
    Instance() = FakeStorage();
    StorageDevice::Reset();
    StorageScreens::Reset();
  }

  std::function<bool()> isYesDialogOpen;
  std::function<bool()> checkSelfPermission;
  std::function<std::int64_t(const std::string& path, const std::string& packageId)> getPathMemory;
  std::function<void(const std::string& title, const std::string& content, const std::string& button,
                     const std::string& id)>
      showDialog;
  std::function<ErrorRowOf(int id)> errorRow;
  std::function<std::string(int textId)> text;
  std::function<void()> stopDownloads;
  std::function<void(const std::string& message, const std::string& button, std::function<void()> onPress, bool big)>
      showYesDialog;

  bool CheckSelfPermission() const override {
    return checkSelfPermission ? checkSelfPermission() : StorageDevice::CheckSelfPermission();
  }
  std::int64_t PathMemory(const std::string& path, const std::string& packageId) const override {
    return getPathMemory ? getPathMemory(path, packageId) : StorageDevice::PathMemory(path, packageId);
  }
  void ShowDialog(const std::string& title, const std::string& content, const std::string& button,
                  const std::string& id) const override {
    if (showDialog) showDialog(title, content, button, id);
  }
  bool IsYesDialogOpen() const override { return isYesDialogOpen ? isYesDialogOpen() : StorageScreens::IsYesDialogOpen(); }
  ErrorRowOf ErrorRow(int id) const override { return errorRow ? errorRow(id) : StorageScreens::ErrorRow(id); }
  std::string Text(int textId) const override { return text ? text(textId) : StorageScreens::Text(textId); }
  void StopDownloads() const override {
    if (stopDownloads) stopDownloads();
  }
  void ShowYesDialog(const std::string& message, const std::string& button, std::function<void()> onPress,
                     bool big) const override {
    if (showYesDialog) showYesDialog(message, button, std::move(onPress), big);
  }

 private:
  static FakeStorage& Instance() {
    static FakeStorage fake;
    return fake;
  }
};

}  // namespace testing_support

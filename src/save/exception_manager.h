#pragma once
// The storage check after a failed file operation, and the native error dialogs it shows.
//
// When a file operation fails: unless the in-game yes-dialog is open, the app's storage permission is asked
// for (dialog 1001 when it is missing), then the free space at the content folder (dialog 1000 with the
// missing megabytes when less than the required amount is left). A dialog is shown until the player has
// answered it more than its row's count allows in this process; answering dialog 1000 stops the downloads.
//
// The facilities this needs belong to later parts of the game: the device bridge (StorageDevice) and the
// error table, texts, screen registry and download queues (StorageScreens), whose sides the shell's wiring
// installs at start-up. Until then the bridge answers as it does when it is off: no permission, 1 byte free, and dialogs
// show nothing.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/core/seam.h"
#include "app/core/singleton.h"

class ExceptionManager {
 public:
  using ErrorEvent = std::function<void(int errorId)>;

  static constexpr int kFreeSpaceDialogId = 1000;
  static constexpr int kPermissionDialogId = 1001;
  static constexpr int kYesButtonTextId = 76;

  // What the dialogs need of an error-table row.
  struct ErrorRow {
    int id = 0;
    std::string notes;  // the in-game message, with "{0}" for the error id
    int titleId = 0;
    int contentId = 0;
    int yesId = 0;
    int count = 0;  // answers after which the dialog is no longer shown
  };

  // Where content installs go and what they require.
  struct ContentPlace {
    std::string localBasePath;  // the content folder, ending in "/"
    std::string packageId;
    int needMemMb = 50;  // free megabytes that content installs require
  };

  void SetContentPlace(ContentPlace place) { m_place = std::move(place); }
  const ContentPlace& GetContentPlace() const { return m_place; }
  // The free bytes at the content folder, as the device bridge answers them (1 while it is off).
  std::int64_t PathMemory() const;

  void Handle();
  // The player's answer to a native dialog; `id` is the dialog id as decimal text.
  void HanleErrorWindow(std::string_view id);
  void ShowErrorWindow(int id);
  void ShowErrorWindow(int errorId, ErrorEvent errorEvent);

  // Free bytes at the content folder, 0 when the bridge answers nothing positive.
  float GetLaveMem() const;
  // Answers recorded per dialog id in this process.
  const std::map<int, int>& Counts() const { return m_counts; }
 private:
  friend class Singleton<ExceptionManager>;
  // Tests put the process back to its start through ProcessReset (tests/support/process_reset.h).
  friend struct ProcessReset;
  ExceptionManager() = default;

  bool IsHavePermissions() const;
  bool IsCanMem(int mb, int& freedMem) const;
  void ShowUnCanMemWindow(int needMem);
  void ShowOpenPermissionsWindow();
  void ShowNativeDialog(int id, std::optional<int> missingMb);
  bool IsCanShow(int id, int count) const;
  void ShowErrorActive(const std::string& title, const std::string& content, const std::string& button, int id);

  ContentPlace m_place;
  std::map<int, int> m_counts;
};

// The device's side: the storage permission, the free bytes at a path and the native dialog. Each
// operation here is the answer while the bridge is off.
class StorageDevice : public Seam<StorageDevice> {
 public:
  virtual ~StorageDevice() = default;
  virtual bool CheckSelfPermission() const { return false; }
  virtual std::int64_t PathMemory(const std::string& /*path*/, const std::string& /*packageId*/) const { return 1; }
  virtual void ShowDialog(const std::string& /*title*/, const std::string& /*content*/, const std::string& /*button*/,
                          const std::string& /*id*/) const {}
};

// The screens' side: whether the in-game yes-dialog is open, a row of the error table, a text, the stop of
// the downloads and the in-game yes-dialog, whose press is that one dialog's answer. Each operation here is
// the answer while nobody is installed.
class StorageScreens : public Seam<StorageScreens> {
 public:
  virtual ~StorageScreens() = default;
  virtual bool IsYesDialogOpen() const { return false; }
  virtual std::optional<ExceptionManager::ErrorRow> ErrorRow(int /*id*/) const { return std::nullopt; }
  virtual std::string Text(int /*textId*/) const { return {}; }
  virtual void StopDownloads() const {}
  virtual void ShowYesDialog(const std::string& /*message*/, const std::string& /*button*/,
                             std::function<void()> /*onPress*/, bool /*big*/) const {}
};

/*
 * Chooses the dialog that follows a failed file operation and counts the player's answers. Handle
 * stops at the first condition that applies: an in-game dialog already open, a missing permission,
 * then too little free space. Native dialogs pass through ShowNativeDialog, which fetches the row
 * and texts and checks m_counts. The answer returns as text through HanleErrorWindow, which raises
 * the count that later checks read. The in-game dialog of the two-argument ShowErrorWindow uses
 * neither the counts nor the device bridge and answers through a callback.
 */
#include "save/exception_manager.h"

#include <cmath>

#include "app/core/debuger.h"
#include "save/number_format.h"

namespace {

// The search resumes behind the inserted text, so a replacement that itself contains the
// placeholder is not expanded again. The placeholder must not be empty, because an empty one
// matches at every position.
std::string Replace(std::string text, std::string_view placeholder, const std::string& with) {
  for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + with.size())) {
    text.replace(at, placeholder.size(), with);
  }
  return text;
}

}  // namespace

std::int64_t ExceptionManager::PathMemory() const {
  return StorageDevice::Current().PathMemory(m_place.localBasePath, m_place.packageId);
}

void ExceptionManager::Handle() {
  if (StorageScreens::Current().IsYesDialogOpen()) return;
  if (!IsHavePermissions()) {
    ShowOpenPermissionsWindow();
    return;
  }
  int missing = 0;
  if (IsCanMem(m_place.needMemMb, missing)) return;
  Debuger::Log("打开通知界面内存已满！！！");
  ShowUnCanMemWindow(missing);
}

bool ExceptionManager::IsHavePermissions() const { return StorageDevice::Current().CheckSelfPermission(); }

// Whole megabytes are compared, rounded down: with 50 required, 52953088 bytes (50.5 MB) count as
// 50 and pass, while 1 byte counts as 0 and leaves 50 in freedMem. On failure freedMem is the
// shortfall, not the free amount.
bool ExceptionManager::IsCanMem(int mb, int& freedMem) const {
  const std::int64_t bytes = PathMemory();
  const int freeMb = bytes > 0 ? static_cast<int>(std::floor(static_cast<float>(bytes) * (1.0f / 1048576.0f))) : 0;
  if (freeMb >= mb) {
    freedMem = 0;
    return true;
  }
  freedMem = mb - freeMb;
  return false;
}

// The float keeps about seven significant digits, so large byte counts come back rounded.
float ExceptionManager::GetLaveMem() const {
  const std::int64_t bytes = PathMemory();
  Debuger::LogFormat("GetLaveMem()----------->long:{0}", bytes);
  return bytes > 0 ? static_cast<float>(bytes) : 0.0f;
}

void ExceptionManager::ShowUnCanMemWindow(int needMem) {
  Debuger::Log("打开通知界面内存已满！！！");
  ShowNativeDialog(kFreeSpaceDialogId, needMem);
}

void ExceptionManager::ShowOpenPermissionsWindow() { ShowNativeDialog(kPermissionDialogId, std::nullopt); }

void ExceptionManager::ShowErrorWindow(int id) { ShowNativeDialog(id, std::nullopt); }

void ExceptionManager::ShowNativeDialog(int id, std::optional<int> missingMb) {
  const StorageScreens& screens = StorageScreens::Current();
  const std::optional<ErrorRow> row = screens.ErrorRow(id);
  // Without a row nothing is shown and nothing is counted.
  if (!row || !IsCanShow(id, row->count)) return;
  const std::string title = screens.Text(row->titleId);
  std::string content = screens.Text(row->contentId);
  if (id == kFreeSpaceDialogId && missingMb) content = Replace(content, "{0}", std::to_string(*missingMb));
  const std::string button = screens.Text(row->yesId);
  ShowErrorActive(title, content, button, id);
}

// The comparison includes the count itself: with a count of 2 the dialog still appears after two
// answers and stops after the third. An id never answered has no entry and may be shown.
bool ExceptionManager::IsCanShow(int id, int count) const {
  auto it = m_counts.find(id);
  return it == m_counts.end() || it->second <= count;
}

void ExceptionManager::ShowErrorActive(const std::string& title, const std::string& content, const std::string& button,
                                       int id) {
  StorageDevice::Current().ShowDialog(title, content, button, std::to_string(id));
}

// The id is the text that ShowErrorActive handed to the device. Text that is not a number is
// logged and dropped before it can touch the counts.
void ExceptionManager::HanleErrorWindow(std::string_view idText) {
  int id = 0;
  if (!save_format::ParseInt(idText, id)) {
    Debuger::LogErrorFormat("EXMN: ERROR: ignored a dialog answer with the id \"{0}\"", idText);
    return;
  }
  ++m_counts[id];
  if (id == kFreeSpaceDialogId) {
    StorageScreens::Current().StopDownloads();
  } else if (id == kPermissionDialogId) {
    Debuger::Log("---------------------->Game Quit!!!");
  }
}

void ExceptionManager::ShowErrorWindow(int errorId, ErrorEvent errorEvent) {
  const StorageScreens& screens = StorageScreens::Current();
  const std::optional<ErrorRow> row = screens.ErrorRow(errorId);
  if (!row) return;
  const std::string message = Replace(row->notes, "{0}", std::to_string(errorId));
  const std::string button = screens.Text(kYesButtonTextId);
  screens.ShowYesDialog(
      message, button,
      [errorEvent, errorId] {
        if (errorEvent) errorEvent(errorId);
      },
      false);
}

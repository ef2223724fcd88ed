#pragma once
// The hot-update road: keeps the content repository (a folder tree under the persistent data folder,
// described by an enciphered manifest, net/theme_json.h) consistent with the running build and with the
// content server. One per process: Singleton<ReplaceController>::GetSingleton(). Main thread only; long
// steps go on in callbacks of the HTTP front and of the download queues.
//
// Start-up check (StartCheck): half-finished downloads are deleted, replacements staged in the previous
// launch move into place, the local manifest and the shipped levels' files are verified, and the packaged
// repository ("Repositorys.mz" in the package folder) is re-installed when the manifest is missing,
// unreadable, of another content generation or a shipped file is damaged; then the downloaded levels' and
// thumbnails' files are digest-checked and bad ones deleted. It always ends by reporting true: low storage
// shows the storage-full dialog, whose button cancels the downloads and lets loading go on; a missing or
// damaged packaged archive is logged ("Decompression Faild") and loading goes on.
//
// Downloads (DownLoad, LoadThumbnails, OnCheckHttpLoad) fetch the server's version list and the manifest of
// the newest version of the build's generation, then queue the files they need. Downloaded content is
// checked before it is used: every queued file carries its manifest size and digest and moves into place
// only when both match; files are saved by joining the manifest's (safe, relative) path to its base
// folder; the fetched manifest becomes the local one only after every file of the download passed, written
// through a temporary name and read again, and only then does the caller hear of success.
//
// Road keys (the HTTP front's and the queues'): the level number for a level download, -1 for the
// thumbnail prefetch, -2 for the pre-update.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/download_data.h"
#include "net/repository_data.h"
#include "net/version_data.h"
#include "net/www_types.h"

class ReplaceController {
 public:
  using OnFinishedEvent = std::function<void(bool success)>;
  // Whether there is room, and the missing megabytes (0 when there is).
  using OnCheckMemEvent = std::function<void(bool can, std::int64_t needMem)>;
  // The manifest's address and, when it has just arrived, the reply.
  using WWWEvent = std::function<void(const std::string& path, const WWWResponse* www)>;

  static constexpr int kThumbnailKey = -1;
  static constexpr int kPreUpdateKey = -2;
  static constexpr int kPackageKey = 0;
  static constexpr int kFirstLevel = 1;
  static constexpr int kLastLevel = 53;
  static constexpr int kThumbnailBatch = 3;
  static constexpr int kDigestChunk = 16384;
  // Language texts of the dialogs.
  static constexpr int kStorageFullText = 100;  // "{0}": the missing megabytes
  static constexpr int kTooOldText = 132;
  static constexpr int kOkText = 76;

  std::string m_localJson;  // the local manifest file's text as last read (enciphered); empty when absent
  std::string m_httpJson;   // the remote manifest's text as last fetched (enciphered)
  std::optional<RepositorysData> m_localData;
  std::optional<RepositorysData> m_httpData;
  // How many times every queue was cancelled (UnHttpsDownload); the screens' tests read it.
  int m_cancelCount = 0;

  // ---- Start-up and level checks ----
  void StartCheck(OnFinishedEvent finishedEvent);
  // Reports, before it returns, whether every file of the level exists locally.
  void CheckLevel(int levelNumber, const OnFinishedEvent& onfinished);
  void OnRefreshLocalData();
  void OnCheckDownLoad();
  void OnCheckLoadThumbnails();
  static VersionUpdate ComparisonVersion(std::string_view httpVersion, std::string_view localVersion);

  // ---- File checks: the entries that fail, with their server address or local path ----
  std::vector<CheckFileData> CheckMd5(const std::vector<FileData>& data, bool isHttpPath) const;
  std::vector<CheckFileData> CheckAssetBundleMd5(const std::vector<FileData>& data, bool isHttpPath) const;
  std::vector<CheckFileData> CheckPath(const std::vector<FileData>& data, bool isHttpPath) const;
  std::vector<CheckFileData> CheckAssetBundlePath(const std::vector<FileData>& data, bool isHttpPath) const;
  // Drops the entries (server addresses) whose staged copy is already correct.
  std::vector<CheckFileData> CheckCopyRepositorysMd5(const std::vector<CheckFileData>& httpFileData) const;

  // ---- Free space ----
  bool IsCanMem(int mb, std::int64_t& freedMem) const;
  void CheckMem(const std::vector<CheckFileData>& files, const OnCheckMemEvent& checkMemEvent) const;
  void ShowUnCanMemWindow(std::int64_t needMem, std::function<void()> callBack) const;
  float GetLaveMem() const;
  // The dialog of a level whose remote content is of another generation: its button returns the world
  // card and the download dialog to their default and retry states.
  void ShowTooOldWindow(int level) const;

  // ---- Re-install and the first steps of the start-up check ----
  void CopyRepositorys(OnFinishedEvent finishedEvent);
  void DeleteNotDownloadFiles();
  void CopyDownLoadRepositorys();

  // ---- Downloads ----
  void DownLoad(int level, WWWEvent wwwEvent, OnSuccess onSuccess, OnFailure onFailure, OnProgress onProgress);
  void LoadThumbnails();
  void OnCheckHttpLoad();
  // Queues `files` (server addresses with their manifest sizes and digests) on a queue under a key; with
  // `isWriteTabal`, `_httpInfo` becomes the local manifest once every file passed, before `onSuccess`.
  void DownLoadFile(const std::string& _httpInfo, const std::vector<CheckFileData>& files, bool isWriteTabal,
                    OnSuccess onSuccess, OnFailure onFailure, OnProgress onProgress, int downloadQueueName, int key);
  // Reward-guide thumbnails first, then the rest, each group in its order.
  static std::vector<FileData> GetThumbnailFileDatasByPriority(const std::vector<FileData>& fileData);

  // ---- Cancels ----
  void UnDownLoadAll();
  void UnDownLoad();
  void UnDownLoad(int levelNumber);
  void UnHttpsDownload();

  // The text of a content server reply: a leading UTF-8 byte-order mark is dropped, nothing else.
  static std::string ReplyText(const WWWResponse& www);

  // The log texts of one download road.
  struct Road;

 private:
  void FetchRemote(const Road& road, int key, std::function<void(VersionUpdate, const std::string&)> next,
                   std::function<void()> fail, WWWEvent wwwEvent);
  void LevelStep(int level, bool fresh, OnSuccess onSuccess, OnFailure onFailure, OnProgress onProgress);
  void ThumbnailStep(bool firstPass);
  void PreUpdateStep();
  void CommonEnding(const OnFinishedEvent& finishedEvent);
  std::vector<CheckFileData> Check(const std::vector<FileData>& data, bool isHttpPath, bool bundles, bool digests) const;
  static void ShowRetryStates(int level);
};

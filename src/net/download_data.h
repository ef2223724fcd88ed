#pragma once
// What a caller describes of a download: its files (address, target, optional reserve path), a no-progress
// time-out and three optional callbacks.

#include <functional>
#include <string>
#include <vector>

// One file of a download.
struct PathData {
  std::string m_url;
  std::string m_savePath;     // the full local path of the target
  std::string m_reservePath;  // used instead when the target exists when the transfer completes; may be empty
  // What the arrived file must be before it moves into place (content with a manifest): its size in bytes
  // (0 or less: not checked, as a manifest's null size reads 0) and the Base64 MD5 of its bytes (empty: not
  // checked). A file that differs is deleted and fails the download.
  int m_scale = 0;
  std::string m_md5;
};

using OnSuccess = std::function<void()>;
// The error text of the transfer (may be empty).
using OnFailure = std::function<void(const std::string& error)>;
// Per cent, 0 to 100.
using OnProgress = std::function<void(float progress)>;

struct DownloadData {
  static constexpr int kDefaultTimeOutMs = 5000;

  explicit DownloadData(int donwloadKey) : m_downloadKey(donwloadKey) {}

  std::vector<PathData> m_pathDatas;  // in fetch order
  // Milliseconds without a byte moving before a file fails; a slow but steady file never times out.
  int m_timeOut = kDefaultTimeOutMs;
  OnSuccess m_onSuccess;
  OnFailure m_onFailure;
  OnProgress m_onProgress;
  int m_downloadKey = 0;
};

// The queue ids in use.
struct DownloadQueueName {
  static constexpr int DEFAULT = 100;               // content files of the pre-update check
  static constexpr int ADVANCE = 101;               // thumbnails fetched ahead of time
  static constexpr int DOWNLOADLEVELS = 102;        // the files of one level, keyed by level number
  static constexpr int AD = 103;                    // the home-page notice icon (key 100)
  static constexpr int DOWNLOAD_LEADERBOARD = 104;  // the flag pictures of the leaderboards (key 0)
};

#pragma once
// The running state of one DownloadData: its files fetched one after another, each streamed into a
// temporary file beside its target (target + "." + number + ".download") and renamed into place when it is
// complete. With one file the data's own callbacks follow the transfer (single mode); with more, progress
// moves file by file and the first failing file ends the download (multi mode).
//
// A file fails on a transfer error, a time-out, a status outside 200-299, a save or reserve path outside
// the persistent data folder, or a size or digest other than its path data expects; its temporary file is
// deleted. Pausing abandons the transfer in flight;
// resuming fetches that file again, under a new number, after the files that were still waiting.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/http_client.h"
#include "net/download_data.h"

class Download : public std::enable_shared_from_this<Download> {
 public:
  static constexpr const char* m_downloadSuffixName = ".download";
  static constexpr int m_buff = 1024;  // the streaming fragment of the original; libcurl chooses its own
  static constexpr int kNumberWrap = 1000;

  explicit Download(DownloadData data);
  ~Download();

  void Load();
  void Pause();
  void LoadContinue();
  // Back to the start: pause, forget the file in flight (its temporary file is deleted) and restore the
  // full list.
  void Unload();
  // Deletes the current file's temporary file of the current number, if it exists.
  void DeleteDownloadFile();
  bool IsPause() const { return m_isPause; }

  int m_downloadNumber = 0;
  int m_currentIndex = 0;
  bool m_isPause = false;
  DownloadData m_downloadData;
  std::optional<engine::net::HttpClient::Id> m_currentHttpRequest;
  std::optional<PathData> m_currentDownLoadPathData;
  std::vector<PathData> m_needDownloadPathDatas;
  std::vector<PathData> m_overDownloadPathDatas;
  float m_progress = 0.0f;

  // The temporary file of `target` under `number`.
  static std::string TemporaryPath(const std::string& target, int number);
  // Why an arrived file is not the one its path data expects (size, digest); empty when it is.
  static std::string Mismatch(const PathData& file, const std::string& arrived);
  static constexpr int kDigestChunk = 16384;
  // Rounded to 2 decimals, a half to the even digit.
  static float RoundProgress(double value);

 private:
  void OnLoad(const PathData& file, int timeOutMs, OnSuccess success, OnFailure failure, OnProgress progress);
  void LoadNextOfMany(int total);
  void Report(float progress);
};

#pragma once
// A numbered queue of downloads: one at a time, first in first out. A key the queue already holds (waiting,
// running or paused) is ignored and logged; once its download finished or failed the key can be queued again.
// A paused current download does not hold the queue: the next waiting one may take its place while it stays
// registered under its key.

#include <map>
#include <memory>
#include <vector>

#include "net/download.h"

class DownloadQueue {
 public:
  explicit DownloadQueue(int queueId) : m_queueId(queueId) {}

  void Load(const std::shared_ptr<DownloadData>& downloadData);
  void Pause();
  void LoadContinue();
  // Cancels one download without any of its callbacks; with isDownloadNext the next waiting one starts.
  void Unload(int downloadKey, bool isDownloadNext);
  void UnloadAll();
  bool Contains(int downloadKey) const { return m_downloads.contains(downloadKey); }
  std::shared_ptr<Download> GetDownloadByDownloadKey(int downloadKey) const;

  int QueueId() const { return m_queueId; }
  const std::shared_ptr<Download>& CurrentDownload() const { return m_currentDownload; }
  const std::vector<std::shared_ptr<Download>>& NeedDownloads() const { return m_needDownloads; }
  bool IsDownload() const { return m_currentDownload && !m_currentDownload->IsPause(); }

 private:
  void OnDownloadNext();
  void Finished(int downloadKey, const Download* download);

  int m_queueId;
  std::map<int, std::shared_ptr<Download>> m_downloads;
  std::shared_ptr<Download> m_currentDownload;
  std::vector<std::shared_ptr<Download>> m_needDownloads;
};

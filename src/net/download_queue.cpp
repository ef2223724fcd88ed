/*
 * Runs the downloads of one queue in turn. Load wraps the caller's callbacks so that the end of a
 * download, good or bad, leads through Finished to OnDownloadNext, which starts the next waiting
 * one. A download is registered by key from Load until it finishes or is unloaded, while the
 * waiting list and the current download tell where it stands. The wrapped handlers hold a plain
 * pointer to the queue, so the queue must outlive its transfers.
 */
#include "net/download_queue.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/core/debuger.h"
#include "engine/log.h"

void DownloadQueue::Load(const std::shared_ptr<DownloadData>& downloadData) {
  if (!downloadData) return;
  const int key = downloadData->m_downloadKey;
  if (Contains(key)) {
    engine::LogWarning(fmt::format("该下载下载编号已经在下载列表！！！下载队列编号 ：{0}, 下载编号 ：{1}", m_queueId, key));
    return;
  }
  // Works on a copy, so the caller's own data keeps its original callbacks.
  DownloadData data = *downloadData;
  // The queue's own handlers run behind the caller's: the caller hears first, then the queue moves on. The
  // download is named by its address so that the same key queued again meanwhile is left alone.
  auto self = std::make_shared<const Download*>(nullptr);
  // The handlers are made before the download exists, so they share a cell that is filled in once
  // it does. The cell holds a raw pointer; a shared one would make the download own itself and
  // never be freed.
  data.m_onSuccess = [this, key, self, caller = data.m_onSuccess] {
    if (caller) caller();
    Finished(key, *self);
  };
  data.m_onFailure = [this, key, self, caller = data.m_onFailure](const std::string& error) {
    if (caller) caller(error);
    Finished(key, *self);
  };
  auto download = std::make_shared<Download>(std::move(data));
  *self = download.get();
  // Registered and queued before the start, since a download can fail inside Load and Finished
  // must then find it.
  m_downloads[key] = download;
  m_needDownloads.push_back(download);
  OnDownloadNext();
}

void DownloadQueue::Finished(int downloadKey, const Download* download) {
  auto it = m_downloads.find(downloadKey);
  // If the caller's callback unloaded this key and queued it again, the entry now belongs to
  // another download and must stay.
  if (it != m_downloads.end() && it->second.get() == download) m_downloads.erase(it);
  if (m_currentDownload.get() == download) m_currentDownload.reset();
  OnDownloadNext();
}

void DownloadQueue::OnDownloadNext() {
  if (m_needDownloads.empty()) {
    Debuger::Log(fmt::format("下载队列，待下载下载完成！！！队列ID : {0}", m_queueId));
    return;
  }
  if (m_currentDownload && !m_currentDownload->IsPause()) return;
  m_currentDownload = m_needDownloads.front();
  // Taken off the list before Load, because a failure inside Load comes back here through Finished
  // and would otherwise start the same download twice.
  m_needDownloads.erase(m_needDownloads.begin());
  std::shared_ptr<Download> keep = m_currentDownload;  // the download may finish (and leave) inside Load
  keep->Load();
}

void DownloadQueue::Pause() {
  if (IsDownload()) m_currentDownload->Pause();
}

void DownloadQueue::LoadContinue() {
  if (m_currentDownload && m_currentDownload->IsPause()) {
    std::shared_ptr<Download> keep = m_currentDownload;
    keep->LoadContinue();
  } else if (!m_currentDownload) {
    OnDownloadNext();
  }
}

void DownloadQueue::Unload(int downloadKey, bool isDownloadNext) {
  engine::LogInfo(fmt::format("Unload  ----> downloadKey :{0}", downloadKey));
  if (m_currentDownload && m_currentDownload->m_downloadData.m_downloadKey == downloadKey) {
    m_currentDownload->Unload();
    m_downloads.erase(downloadKey);
    m_currentDownload.reset();
    // Without this the queue stays idle until the next Load or LoadContinue.
    if (isDownloadNext) OnDownloadNext();
    return;
  }
  auto it = std::find_if(m_needDownloads.begin(), m_needDownloads.end(),
                         [downloadKey](const auto& d) { return d->m_downloadData.m_downloadKey == downloadKey; });
  if (it == m_needDownloads.end()) return;
  engine::LogInfo("_download  ----> have");
  (*it)->Unload();
  m_needDownloads.erase(it);
  m_downloads.erase(downloadKey);
}

void DownloadQueue::UnloadAll() {
  if (IsDownload()) m_currentDownload->Pause();
  for (const auto& d : m_needDownloads) d->Pause();
  m_currentDownload.reset();
  m_needDownloads.clear();
  m_downloads.clear();
}

std::shared_ptr<Download> DownloadQueue::GetDownloadByDownloadKey(int downloadKey) const {
  auto it = m_downloads.find(downloadKey);
  return it == m_downloads.end() ? nullptr : it->second;
}

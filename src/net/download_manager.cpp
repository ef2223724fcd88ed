/*
 * Passes each call on to the queue with the given id, held in one static map that the whole
 * process shares. Queues are made on demand, even by a mere Contains or Pause; GetDownload alone
 * looks without making one.
 */
#include "net/download_manager.h"

DownloadQueue& DownloadManager::GetDownloadQueueByQueueId(int queueId) {
  // The index operator inserts an empty pointer for a new id, which the next line fills. The
  // returned reference holds until UnloadAll() clears the map.
  auto& queue = m_downloadQueues[queueId];
  if (!queue) queue = std::make_unique<DownloadQueue>(queueId);
  return *queue;
}

void DownloadManager::Load(int queueId, const std::shared_ptr<DownloadData>& downloadData) {
  GetDownloadQueueByQueueId(queueId).Load(downloadData);
}

void DownloadManager::Pause(int queueId) { GetDownloadQueueByQueueId(queueId).Pause(); }

void DownloadManager::LoadContinue(int queueId) { GetDownloadQueueByQueueId(queueId).LoadContinue(); }

void DownloadManager::Unload(int queueId, int downloadKey, bool isDownloadNext) {
  GetDownloadQueueByQueueId(queueId).Unload(downloadKey, isDownloadNext);
}

void DownloadManager::UnloadAll(int queueId) { GetDownloadQueueByQueueId(queueId).UnloadAll(); }

void DownloadManager::UnloadAll() {
  // Each queue cancels its transfers before it is destroyed, because the handlers inside its
  // downloads point back to it.
  for (auto& [id, queue] : m_downloadQueues) queue->UnloadAll();
  m_downloadQueues.clear();
}

bool DownloadManager::Contains(int queueId, int downloadKey) { return GetDownloadQueueByQueueId(queueId).Contains(downloadKey); }

std::shared_ptr<Download> DownloadManager::GetDownload(int queueId, int downloadKey) {
  auto it = m_downloadQueues.find(queueId);
  return it == m_downloadQueues.end() ? nullptr : it->second->GetDownloadByDownloadKey(downloadKey);
}

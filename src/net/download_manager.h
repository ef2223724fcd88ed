#pragma once
// The download queues by id (DownloadQueueName), each made on first use. See DownloadQueue and Download.

#include <map>
#include <memory>

#include "net/download_queue.h"

class DownloadManager {
 public:
  static void Load(int queueId, const std::shared_ptr<DownloadData>& downloadData);
  static void Pause(int queueId);
  static void LoadContinue(int queueId);
  static void Unload(int queueId, int downloadKey, bool isDownloadNext);
  static void UnloadAll(int queueId);
  // Every download of every queue, then the queues themselves.
  static void UnloadAll();
  static bool Contains(int queueId, int downloadKey);
  static DownloadQueue& GetDownloadQueueByQueueId(int queueId);
  // None for an unknown queue (and none is made).
  static std::shared_ptr<Download> GetDownload(int queueId, int downloadKey);
  static int QueueCount() { return static_cast<int>(m_downloadQueues.size()); }

  static inline std::map<int, std::unique_ptr<DownloadQueue>> m_downloadQueues;
};

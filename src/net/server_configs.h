#pragma once
// The remote settings. There is no remote settings service on the desktop; the refresh runs once per
// process and keeps the local defaults.

class ServerConfigs {
 public:
  static inline int m_refreshCount = 0;
  static void Refresh() {
    if (m_refreshCount == 0) ++m_refreshCount;
  }
};

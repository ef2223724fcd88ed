#pragma once
// The content-server settings the launcher writes at start-up.

#include <string>

class ConfigManager {
 public:
  static inline std::string m_version;      // the content version
  static inline bool m_isRelease = false;
  static inline std::string m_httpBasePath;  // the content base address
  // Megabytes of free storage needed before packaged content is unpacked.
  static inline int m_needMem = 50;
};

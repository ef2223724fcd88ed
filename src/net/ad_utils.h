#pragma once
// The ad wrapper. The desktop has no ad network: consent is never asked and initialising only records it.

class ADUtils {
 public:
  static ADUtils& Instance() {
    static ADUtils instance;
    return instance;
  }
  bool isGDPR = false;  // consent must still be asked
  bool m_initialized = false;
  // Sets the consent and initialises the ads, unless consent must still be asked.
  void InitializeAds() {
    if (!isGDPR) m_initialized = true;
  }
};

#pragma once
// The music, as the menu and level entry drive it.

class MusicPlayer {
 public:
  static inline bool m_created = false;
  static inline bool m_playing = false;
  static inline int m_loadingLevel = 0;

  // Creates the persistent music object once.
  static void init() { m_created = true; }
  static void Stop() { m_playing = false; }
  static void loadGameMusic(int level) { m_loadingLevel = level; }
};

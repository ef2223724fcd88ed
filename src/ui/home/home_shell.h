#pragma once
// What the home screens ask of the layers above them (the launcher, the menu controller and the content
// updater), each a hook that layer installs when it starts; an empty hook answers its default.

#include <functional>
#include <string>

struct HomeShell {
  // The menu backdrop's cross-fade from one level's world look to another's (level 0: world 53), and its
  // immediate end; empty while the menu has no menu controller, and nothing is recoloured then.
  static inline std::function<void(int fromLevel, int toLevel, float time)> startLerp;
  static inline std::function<void(int fromLevel, int toLevel)> endLerp;
  // The launcher's flag that the carousel stands on the logo page (the world look reads it).
  static inline std::function<void(bool)> setIsMenu;
  // The launcher's new-player flag (false when empty) and level count (0 when empty).
  static inline std::function<bool()> isNewUser;
  static inline std::function<int()> levelCount;
  // The loading controller's flag that the promotion window is showing; cleared at every home opening.
  static inline std::function<void()> clearPromotionWindowFlag;
  // Checks a downloaded level's content and answers whether it is complete; empty: complete.
  static inline std::function<void(int level, std::function<void(bool)> done)> checkLevel;
  // The app is in the menu state ("MenuState"), not in a run; true when empty.
  static inline std::function<bool()> inMenuState;
  // Stops the content downloads and unloads the downloaded per-level assets (all of them with `all`).
  static inline std::function<void(bool all)> unDownload;
  // Downloads a level's missing content files: progress as a per cent 0..100, then success or a failure with
  // its error text. Empty (no content downloader): nothing is downloaded and nothing is reported.
  static inline std::function<void(int level, std::function<void()> onSuccess,
                                   std::function<void(const std::string& error)> onFailure,
                                   std::function<void(float percent)> onProgress)>
      downLoad;
  // Stops one level's downloads; empty: nothing to stop.
  static inline std::function<void(int level)> unDownLoadLevel;
};

#pragma once
// What the home screens ask of the layers above them: the launcher and the content updater (HomeShell) and
// the menu controller (HomeBackdrop). The shell's wiring (app/run_connection.cpp) installs sides that answer
// from the live launcher and menu controller. Each operation here is the answer while nobody is installed.

#include <functional>
#include <string>

#include "app/core/seam.h"

class HomeShell : public Seam<HomeShell> {
 public:
  virtual ~HomeShell() = default;
  // The launcher's flag that the carousel stands on the logo page (the world look reads it).
  virtual void SetIsMenu(bool /*menu*/) const {}
  // The launcher's new-player flag and level count.
  virtual bool IsNewUser() const { return false; }
  virtual int LevelCount() const { return 0; }
  // The loading controller's flag that the promotion window is showing; cleared at every home opening.
  virtual void ClearPromotionWindowFlag() const {}
  // The app is in the menu state ("MenuState"), not in a run.
  virtual bool InMenuState() const { return true; }
  // Stops the content downloads and unloads the downloaded per-level assets (all of them with `all`).
  virtual void UnDownload(bool /*all*/) const {}
  // Downloads a level's missing content files: progress as a per cent 0..100, then success or a failure with
  // its error text. Without a content downloader nothing is downloaded and nothing is reported.
  virtual void DownLoad(int /*level*/, std::function<void()> /*onSuccess*/,
                        std::function<void(const std::string& error)> /*onFailure*/,
                        std::function<void(float percent)> /*onProgress*/) const {}
  // Stops one level's downloads.
  virtual void UnDownLoadLevel(int /*level*/) const {}
};

// The menu backdrop's cross-fade from one level's world look to another's (level 0: world 53), and its
// immediate end; while the menu has no menu controller nothing is recoloured.
class HomeBackdrop : public Seam<HomeBackdrop> {
 public:
  virtual ~HomeBackdrop() = default;
  virtual void StartLerp(int /*fromLevel*/, int /*toLevel*/, float /*time*/) const {}
  virtual void EndLerp(int /*fromLevel*/, int /*toLevel*/) const {}
};

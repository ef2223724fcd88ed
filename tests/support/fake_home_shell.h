#pragma once
// A stand-in for what the home screens ask of the launcher and the menu controller (ui/shared/home_shell.h):
// each operation calls the test's function of the same name when one is set, else passes the question on
// to the side installed before Get() (the launcher's in a booted game, the interface's own answer in a bare
// test). Get() puts it in and hands it out; Restore() empties its functions and puts the earlier sides back.

#include <functional>
#include <string>

#include "ui/shared/home_shell.h"

namespace testing_support {

class FakeHomeShell final : public HomeShell, public HomeBackdrop {
 public:
  static FakeHomeShell& Get() {
    FakeHomeShell& fake = Instance();
    if (&HomeShell::Current() != &fake) {
      fake.m_shell = &HomeShell::Current();
      HomeShell::Install(&fake);
    }
    if (&HomeBackdrop::Current() != &fake) {
      fake.m_backdrop = &HomeBackdrop::Current();
      HomeBackdrop::Install(&fake);
    }
    return fake;
  }
  static void Restore() {
    FakeHomeShell& fake = Instance();
    if (&HomeShell::Current() == &fake) HomeShell::Install(fake.m_shell);
    if (&HomeBackdrop::Current() == &fake) HomeBackdrop::Install(fake.m_backdrop);
    fake = FakeHomeShell();
  }

  std::function<void(bool)> setIsMenu;
  std::function<bool()> isNewUser;
  std::function<int()> levelCount;
  std::function<void()> clearPromotionWindowFlag;
  std::function<bool()> inMenuState;
  std::function<void(bool)> unDownload;
  std::function<void(int, std::function<void()>, std::function<void(const std::string&)>, std::function<void(float)>)>
      downLoad;
  std::function<void(int)> unDownLoadLevel;
  std::function<void(int, int, float)> startLerp;
  std::function<void(int, int)> endLerp;

  void SetIsMenu(bool menu) const override { setIsMenu ? setIsMenu(menu) : Shell().SetIsMenu(menu); }
  bool IsNewUser() const override { return isNewUser ? isNewUser() : Shell().IsNewUser(); }
  int LevelCount() const override { return levelCount ? levelCount() : Shell().LevelCount(); }
  void ClearPromotionWindowFlag() const override {
    clearPromotionWindowFlag ? clearPromotionWindowFlag() : Shell().ClearPromotionWindowFlag();
  }
  bool InMenuState() const override { return inMenuState ? inMenuState() : Shell().InMenuState(); }
  void UnDownload(bool all) const override { unDownload ? unDownload(all) : Shell().UnDownload(all); }
  void DownLoad(int level, std::function<void()> onSuccess, std::function<void(const std::string&)> onFailure,
                std::function<void(float)> onProgress) const override {
    if (downLoad) {
      downLoad(level, std::move(onSuccess), std::move(onFailure), std::move(onProgress));
    } else {
      Shell().DownLoad(level, std::move(onSuccess), std::move(onFailure), std::move(onProgress));
    }
  }
  void UnDownLoadLevel(int level) const override { unDownLoadLevel ? unDownLoadLevel(level) : Shell().UnDownLoadLevel(level); }
  void StartLerp(int from, int to, float time) const override {
    startLerp ? startLerp(from, to, time) : Backdrop().StartLerp(from, to, time);
  }
  void EndLerp(int from, int to) const override { endLerp ? endLerp(from, to) : Backdrop().EndLerp(from, to); }

 private:
  static FakeHomeShell& Instance() {
    static FakeHomeShell fake;
    return fake;
  }
  const HomeShell& Shell() const {
    static const HomeShell own{};
    return m_shell ? *m_shell : own;
  }
  const HomeBackdrop& Backdrop() const {
    static const HomeBackdrop own{};
    return m_backdrop ? *m_backdrop : own;
  }

  const HomeShell* m_shell = nullptr;
  const HomeBackdrop* m_backdrop = nullptr;
};

}  // namespace testing_support

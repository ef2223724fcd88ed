#pragma once
// LanguageDataModule ("LanguageDataModule"): holds the interface language. The current language lives in
// the preference store under "Chosen Language" and is read on every call; the module stores a language
// announced on the bus (CC_REFRESH_LANGUAGE, from the first launch or the language picker) and tells the
// world lists to reload their names (CC_REFRESH_LOADWORLDSBYLEVELNUMBER). The start-up points the text
// service at the registered module.

#include <string>

#include "app/framework/module.h"
#include "data/language_manager.h"

class LanguageDataModule : public LanguageDataSource, public DataModule {
 public:

  LanguageDataModule() = default;
  // Leaves the bus, so a module made for a while (tests) never stays subscribed.
  ~LanguageDataModule() override;
  LanguageDataModule(const LanguageDataModule&) = delete;
  LanguageDataModule& operator=(const LanguageDataModule&) = delete;

  std::string GetName() const override { return "LanguageDataModule"; }
  // Subscribes to CC_REFRESH_LANGUAGE.
  void SubscribeEvents(EventSystem& eventSystem) override;

  // The stored language, 0 (English) when absent.
  int CurrentLanguage() override;
  void SetCurrentLanguage(int language);
  // False once "l_idlc" exists; otherwise sets it and answers true, so once per installation.
  bool IsFirstLogin() override;

  static constexpr int kFirstLanguage = static_cast<int>(LanguageType::English);
  static constexpr int kLastLanguage = static_cast<int>(LanguageType::Korean);

  // CC_REFRESH_LANGUAGE: the payload (a LanguageType or an int) becomes the current language, then
  // CC_REFRESH_LOADWORLDSBYLEVELNUMBER goes out with no payload. A payload that is no language, or names
  // none of the twelve, is logged and ignored. Other events are not handled.
  void HandleEvent(const EventObject& eventObject) override;
};

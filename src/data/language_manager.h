#pragma once
// LanguageManager: the interface texts by text id in the current language, the first-launch language
// choice, and the current language's code and logo. It holds no language of its own: the language data
// module keeps the current language in the preference store, and every call reads it from there, so a
// change of language shows at the next lookup. Reach it through Singleton<LanguageManager>::GetSingleton().

#include <functional>
#include <string>
#include <unordered_set>

#include "data/language_type.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_label.h"

namespace engine {
enum class SystemLanguage;
}

// What the text service needs of the language data module, which implements it.
class LanguageDataSource {
 public:
  virtual ~LanguageDataSource() = default;
  // The stored current language ("Chosen Language", 0 when absent).
  virtual int CurrentLanguage() = 0;
  // True once per installation: the first call that finds no first-launch marker sets it.
  virtual bool IsFirstLogin() = 0;
};

class LanguageManager {
 public:
  // The name the language data module is registered under.
  static constexpr const char* kLanguageDataModuleName = "LanguageDataModule";

  // Finds the language data module; installed by the module's owner at start-up. Null while none is.
  using DataModuleLookup = std::function<LanguageDataSource*()>;
  static void SetDataModuleLookup(DataModuleLookup lookup);

  // The language data module, or null while none is registered.
  LanguageDataSource* GetLanguageDataModule() const;

  // The text of row `id` in the column of `language` (English for a value outside 0..11), as stored: no
  // fallback for an empty cell, placeholders left for the caller. A missing row is logged once per id and
  // answers a placeholder naming the id, so a gap in the table never ends the program.
  std::string GetInfoByID(LanguageType language, int id);
  std::string GetInfoByID(int id);

  LanguageType GetCurrentLanguage() const;

  // On the first launch only: maps the device's system language to a language and announces it with
  // CC_REFRESH_LANGUAGE, which the language data module stores.
  void SetLanguageForFirstLogin();

  // The language code ("en" when the logogram table has no row for the language) and logo path (empty).
  std::string GetLogogram(LanguageType language);
  std::string GetLogogram();
  std::string GetLogoPath(LanguageType language);
  std::string GetLogoPath();

  // The interface-text service's mapping of a system language on the first launch.
  static LanguageType LanguageForSystemLanguage(engine::SystemLanguage language);

  // Sets a widget label's text to text `languageId` in the current language, when the label still
  // exists; a missing or destroyed label is left alone and the text is not looked up.
  static void SetUILabelText(int languageId, engine::Handle<engine::UILabel> label);

  // The placeholder a missing text id answers.
  static std::string MissingTextPlaceholder(int id);

 private:
  std::unordered_set<int> m_reportedMissingIds;
};

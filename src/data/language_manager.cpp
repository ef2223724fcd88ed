/*
 * Resolves interface texts, language codes and logo paths by reading the current language through
 * a registered lookup on every call. The stored number is cast to a LanguageType, which then
 * selects a text column or a logogram row. The language list expands into both switches here, so a
 * new entry reaches them without editing this code. The first-launch choice is only dispatched as
 * an event; nothing here stores it.
 */
#include "data/language_manager.h"

#include <fmt/format.h>

#include <utility>

#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "data/local_model_manager.h"
#include "engine/device/device.h"

namespace {

// Being a function-local static, the slot is constructed on first use, so it can be filled even
// during another file's static initialisation.
LanguageManager::DataModuleLookup& Lookup() {
  static LanguageManager::DataModuleLookup lookup;
  return lookup;
}

// The result refers into the row itself, so it is valid only as long as the row.
const std::string& Cell(const Language_languagetable& row, LanguageType language) {
  switch (language) {
#define TR_LANGUAGE_CELL(X, Name, column, code, pickerName, tableName, localisation) \
  case LanguageType::Name: return row.column;
    TR_LANGUAGES(TR_LANGUAGE_CELL, _)
#undef TR_LANGUAGE_CELL
    default: return row.english;
  }
}

// A scan is needed because the model's map is keyed by row id, while the language number sits in
// typeid_; the first match wins.
const Language_logogramtable* LogogramRow(LanguageType language) {
  for (const auto& row : Singleton<LocalModelManager>::GetSingleton().GetLanguage_logogramtableModelInstance().GetAllElements()) {
    if (row->typeid_ == static_cast<int>(language)) return row.get();
  }
  return nullptr;
}

}  // namespace

void LanguageManager::SetDataModuleLookup(DataModuleLookup lookup) { Lookup() = std::move(lookup); }

// Calling an empty std::function would throw, hence the test first; an installed lookup may still
// answer null.
LanguageDataSource* LanguageManager::GetLanguageDataModule() const { return Lookup() ? Lookup()() : nullptr; }

std::string LanguageManager::MissingTextPlaceholder(int id) { return fmt::format("#{0}", id); }

std::string LanguageManager::GetInfoByID(LanguageType language, int id) {
  const auto* row = Singleton<LocalModelManager>::GetSingleton().GetLanguage_languagetableModelInstance().GetElementById(id);
  if (row) return Cell(*row, language);
  // The set holds ids alone, so an id reported in one language stays silent in the others.
  if (m_reportedMissingIds.insert(id).second) {
    Debuger::LogErrorFormat(
        "LanguageManager.GetInfoByID------>\n({0},{1})\nLanguage_languagetable has no row with id {1}",
        LanguageTypeName(language), id);
  }
  return MissingTextPlaceholder(id);
}

std::string LanguageManager::GetInfoByID(int id) { return GetInfoByID(GetCurrentLanguage(), id); }

LanguageType LanguageManager::GetCurrentLanguage() const {
  LanguageDataSource* module = GetLanguageDataModule();
  // The cast is unchecked: a stored 40 passes through, and Cell's default branch then gives the
  // English text.
  return module ? static_cast<LanguageType>(module->CurrentLanguage()) : LanguageType::English;
}

// Matching is by enumerator name, so every listed language must also exist in
// engine::SystemLanguage or this does not compile.
LanguageType LanguageManager::LanguageForSystemLanguage(engine::SystemLanguage language) {
  switch (language) {
#define TR_LANGUAGE_FROM_SYSTEM(X, Name, column, code, pickerName, tableName, localisation) \
  case engine::SystemLanguage::Name: return LanguageType::Name;
    TR_LANGUAGES(TR_LANGUAGE_FROM_SYSTEM, _)
#undef TR_LANGUAGE_FROM_SYSTEM
    default: return LanguageType::English;
  }
}

void LanguageManager::SetLanguageForFirstLogin() {
  LanguageDataSource* module = GetLanguageDataModule();
  if (!module) {
    Debuger::LogWarning("LanguageManager: no LanguageDataModule is registered; the first-launch language is not chosen");
    return;
  }
  // Asking uses up the first-launch marker, so the null check comes first and leaves the choice
  // open for a later call.
  if (!module->IsFirstLogin()) return;
  const engine::SystemLanguage system = engine::Device::Language();
  const LanguageType chosen = LanguageForSystemLanguage(system);
  Debuger::LogFormat("_type --------------->{0} ,system -----------------> {1}", LanguageTypeName(chosen),
                     engine::SystemLanguageName(system));
  Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(LocalMessageType::CC_REFRESH_LANGUAGE, chosen));
}

std::string LanguageManager::GetLogogram(LanguageType language) {
  const auto* row = LogogramRow(language);
  return row ? row->logogram : "en";
}
std::string LanguageManager::GetLogogram() { return GetLogogram(GetCurrentLanguage()); }

std::string LanguageManager::GetLogoPath(LanguageType language) {
  const auto* row = LogogramRow(language);
  return row ? row->logopath : std::string();
}
std::string LanguageManager::GetLogoPath() { return GetLogoPath(GetCurrentLanguage()); }

void LanguageManager::SetUILabelText(int languageId, engine::Handle<engine::UILabel> label) {
  engine::UILabel* target = label.Get();
  if (!target) return;
  target->SetText(Singleton<LanguageManager>::GetSingleton().GetInfoByID(languageId));
}

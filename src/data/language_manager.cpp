#include "data/language_manager.h"

#include <utility>

#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "data/local_model_manager.h"
#include "engine/device/device.h"

namespace {

LanguageManager::DataModuleLookup& Lookup() {
  static LanguageManager::DataModuleLookup lookup;
  return lookup;
}

const std::string& Cell(const Language_languagetable& row, LanguageType language) {
  switch (language) {
    case LanguageType::Spanish: return row.spanish;
    case LanguageType::ChineseSimplified: return row.chinesesimplified;
    case LanguageType::ChineseTraditional: return row.chinesetraditional;
    case LanguageType::Japanese: return row.japanese;
    case LanguageType::French: return row.french;
    case LanguageType::German: return row.german;
    case LanguageType::Italian: return row.italian;
    case LanguageType::Dutch: return row.dutch;
    case LanguageType::Russian: return row.russian;
    case LanguageType::Arabic: return row.arabic;
    case LanguageType::Korean: return row.korean;
    default: return row.english;
  }
}

const Language_logogramtable* LogogramRow(LanguageType language) {
  for (const auto& row : Singleton<LocalModelManager>::GetSingleton().GetLanguage_logogramtableModelInstance().GetAllElements()) {
    if (row->typeid_ == static_cast<int>(language)) return row.get();
  }
  return nullptr;
}

}  // namespace

void LanguageManager::SetDataModuleLookup(DataModuleLookup lookup) { Lookup() = std::move(lookup); }

LanguageDataSource* LanguageManager::GetLanguageDataModule() const { return Lookup() ? Lookup()() : nullptr; }

std::string LanguageManager::MissingTextPlaceholder(int id) { return "#" + std::to_string(id); }

std::string LanguageManager::GetInfoByID(LanguageType language, int id) {
  const auto* row = Singleton<LocalModelManager>::GetSingleton().GetLanguage_languagetableModelInstance().GetElementById(id);
  if (row) return Cell(*row, language);
  if (m_reportedMissingIds.insert(id).second) {
    Debuger::LogError("LanguageManager.GetInfoByID------>\n(" + LanguageTypeName(language) + "," + std::to_string(id) +
                      ")\nLanguage_languagetable has no row with id " + std::to_string(id));
  }
  return MissingTextPlaceholder(id);
}

std::string LanguageManager::GetInfoByID(int id) { return GetInfoByID(GetCurrentLanguage(), id); }

LanguageType LanguageManager::GetCurrentLanguage() const {
  LanguageDataSource* module = GetLanguageDataModule();
  return module ? static_cast<LanguageType>(module->CurrentLanguage()) : LanguageType::English;
}

LanguageType LanguageManager::LanguageForSystemLanguage(engine::SystemLanguage language) {
  using engine::SystemLanguage;
  switch (language) {
    case SystemLanguage::Arabic: return LanguageType::Arabic;
    case SystemLanguage::ChineseSimplified: return LanguageType::ChineseSimplified;
    case SystemLanguage::ChineseTraditional: return LanguageType::ChineseTraditional;
    case SystemLanguage::Dutch: return LanguageType::Dutch;
    case SystemLanguage::French: return LanguageType::French;
    case SystemLanguage::German: return LanguageType::German;
    case SystemLanguage::Italian: return LanguageType::Italian;
    case SystemLanguage::Japanese: return LanguageType::Japanese;
    case SystemLanguage::Korean: return LanguageType::Korean;
    case SystemLanguage::Russian: return LanguageType::Russian;
    case SystemLanguage::Spanish: return LanguageType::Spanish;
    default: return LanguageType::English;
  }
}

void LanguageManager::SetLanguageForFirstLogin() {
  LanguageDataSource* module = GetLanguageDataModule();
  if (!module) {
    Debuger::LogWarning("LanguageManager: no LanguageDataModule is registered; the first-launch language is not chosen");
    return;
  }
  if (!module->IsFirstLogin()) return;
  const engine::SystemLanguage system = engine::Device::Language();
  const LanguageType chosen = LanguageForSystemLanguage(system);
  Debuger::Log("_type --------------->" + LanguageTypeName(chosen) + " ,system -----------------> " +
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

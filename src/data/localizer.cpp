/*
 * Turns English phrases into the chosen language and manages that choice. A lookup passes its
 * phrase and one of the phrase tables to GetTranslated, which finds the record by its English text
 * and lets the record pick the column. The choice itself lives in PlayerPrefences, not in a
 * variable here, so setters and lookups meet only through the stored index. The one piece of state
 * held in memory is the source of the native language code, which has to be set before the device
 * language is asked for if Chinese is to be told apart.
 */
#include "data/localizer.h"

#include <utility>

#include "app/core/debuger.h"
#include "engine/device/device.h"
#include "engine/text/utf8.h"
#include "save/player_prefences.h"

namespace {

// The list adds one per language after the leading 0, and taking 1 off turns the count into the
// last index: twelve languages give 11.
constexpr int kLargestLanguage = 0 TR_LANGUAGES(TR_LANGUAGE_ONE, _) - 1;

// The chosen index as stored; read on every call so a change of language shows at once.
int ChosenIndex() { return PlayerPrefences::GetInt(Localizer::kLanguageKey, 0); }

// The index every lookup uses: outside 0..11 (the store's gate being off answers -1) reads as English.
int LookupIndex() {
  const int index = ChosenIndex();
  return index >= 0 && index <= kLargestLanguage ? index : 0;
}

// Kept inside a function so that it is constructed on first use, whichever caller comes first.
Localizer::SystemLanguageCodeSource& CodeSource() {
  static Localizer::SystemLanguageCodeSource source;
  return source;
}

// Folds ASCII letters only, which is enough for the English keys; other bytes pass through, so
// UTF-8 sequences stay whole.
std::string Lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// Maps one small letter to its capital by its distance in Unicode, for example 0xE9 (é) to 0xC9
// (É) and 0x451 (ё) to 0x401 (Ё). Letters outside the ranges come back as they are: ß (0xDF)
// stays, so "Schließen" becomes "SCHLIEßEN".
uint32_t UpperCodePoint(uint32_t cp) {
  if (cp >= 'a' && cp <= 'z') return cp - 0x20;
  if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 0x20;
  if (cp == 0xFF) return 0x178;
  if (cp >= 0x100 && cp <= 0x137 && (cp & 1)) return cp - 1;
  // The parity flips in this block: 0x101 goes to 0x100 above, but here the small letter is even,
  // as in 0x142 (ł) to 0x141 (Ł).
  if (cp >= 0x139 && cp <= 0x148 && !(cp & 1)) return cp - 1;
  if (cp >= 0x14A && cp <= 0x177 && (cp & 1)) return cp - 1;
  if (cp == 0x17A || cp == 0x17C || cp == 0x17E) return cp - 1;
  // Final sigma, 0x3C2, is left out because no capital sits 0x20 below it.
  if (cp >= 0x3B1 && cp <= 0x3C9 && cp != 0x3C2) return cp - 0x20;
  if (cp >= 0x430 && cp <= 0x44F) return cp - 0x20;
  if (cp >= 0x450 && cp <= 0x45F) return cp - 0x50;
  return cp;
}

}  // namespace

std::string Localizer::Translatable::Get() const {
  // LookupIndex never returns a negative number, so the cast cannot wrap. A record with one text
  // fails the size test in any language but English and falls back to element 0.
  const auto index = static_cast<std::size_t>(LookupIndex());
  return index < translations.size() ? translations[index] : GetDefault();
}

std::string Localizer::Translatable::GetDefault() const { return translations.empty() ? GetInEnglish() : translations[0]; }

std::string Localizer::Translatable::GetInEnglish() const { return translations.empty() ? std::string() : translations[0]; }

std::string Localizer::GetTranslated(std::string_view englishTranslatable, std::span<const Translatable> records,
                                     bool& couldTranslate) {
  // Comes before the empty check, so in English an empty phrase counts as translated and logs
  // nothing.
  if (LookupIndex() == 0) {
    couldTranslate = true;
    return std::string(englishTranslatable);
  }
  if (englishTranslatable.empty()) {
    Debuger::LogError("Localizer: ERROR: Parsed NULL string for Get() - unable to translate");
    couldTranslate = false;
    return {};
  }
  for (const auto& record : records) {
    if (record.GetInEnglish() == englishTranslatable) {
      couldTranslate = true;
      return record.Get();
    }
  }
  // Only reached when no exact match exists, so records that differ in case alone remain
  // separately reachable. "ok" finds "OK" here.
  const std::string lowered = Lowered(englishTranslatable);
  for (const auto& record : records) {
    if (Lowered(record.GetInEnglish()) == lowered) {
      couldTranslate = true;
      return record.Get();
    }
  }
  const std::string input(englishTranslatable);
  Debuger::LogWarningFormat(
      "Localizer: Warning: Was not able to find the english Translatable: '{0}' in Localizer's stored Translatables. "
      "Please add '{0}' to Translatables",
      input);
  couldTranslate = false;
  return input;
}

std::string Localizer::GetTerm(std::string_view englishTerm) {
  bool couldTranslate = false;
  return GetTranslated(englishTerm, terms(), couldTranslate);
}

std::string Localizer::GetLine(std::string_view englishLine) {
  bool couldTranslate = false;
  return GetTranslated(englishLine, lines(), couldTranslate);
}

// Searches by decimal text. In Spanish, 7 matches and gives "7", while 21 has no record and gives
// "21" with a warning.
std::string Localizer::GetNumber(int englishNumber) {
  bool couldTranslate = false;
  return GetTranslated(std::to_string(englishNumber), numbers(), couldTranslate);
}

// Capitals are made from the translated text, after the lookup, so accented letters of the chosen
// language are converted too.
std::string Localizer::GetTermCapitalized(std::string_view englishTerm) { return ToUpper(GetTerm(englishTerm)); }
std::string Localizer::GetLineCapitalized(std::string_view englishLine) { return ToUpper(GetLine(englishLine)); }

// Casts the raw stored index, so the result may lie outside the named enumerators; check the range
// before using it as an array index.
Localizer::Language Localizer::GetCurrentLanguageEnum() { return static_cast<Language>(ChosenIndex()); }

std::string Localizer::GetCurrentLanguage() {
#define TR_LANGUAGE_NAME(X, Name, column, code, pickerName, tableName, localisation) #Name,
  static constexpr const char* kNames[] = {TR_LANGUAGES(TR_LANGUAGE_NAME, _)};
#undef TR_LANGUAGE_NAME
  const int index = ChosenIndex();
  return index >= 0 && index <= kLargestLanguage ? kNames[index] : std::to_string(index);
}

std::string Localizer::GetCurrentLanguageCapitalized() { return ToUpper(GetCurrentLanguage()); }

std::vector<std::string> Localizer::GetLanguagesCapitalized() {
  std::vector<std::string> names;
  for (const auto& name : GetLanguages()) names.push_back(ToUpper(name));
  return names;
}

void Localizer::SetLanguageTo(Language chosenLanguage) { SetLanguageTo(static_cast<int>(chosenLanguage)); }

void Localizer::SetLanguageTo(int chosenLanguageIndex) {
  // An absent key reads as 0, so without the HasKey test a first choice of English would look
  // unchanged and never be stored.
  if (ChosenIndex() != chosenLanguageIndex || !PlayerPrefences::HasKey(kLanguageKey)) {
    PlayerPrefences::SetInt(kLanguageKey, chosenLanguageIndex);
  }
}

void Localizer::NextLanguage() {
  // From 11 the next value, 12, wraps to 0; a stored -1 also moves to 0.
  const int next = ChosenIndex() + 1;
  SetLanguageTo(next > kLargestLanguage ? 0 : next);
}

std::string Localizer::GetJaneByLanguage(Language language) {
#define TR_LANGUAGE_CODE(X, Name, column, code, pickerName, tableName, localisation) code,
  static constexpr const char* kCodes[] = {TR_LANGUAGES(TR_LANGUAGE_CODE, _)};
#undef TR_LANGUAGE_CODE
  const int index = static_cast<int>(language);
  return index >= 1 && index <= kLargestLanguage ? kCodes[index] : "en";
}

void Localizer::SetSystemLanguageCodeSource(SystemLanguageCodeSource source) { CodeSource() = std::move(source); }

Localizer::Language Localizer::DeviceSystemLanguageToLanguage() {
  using engine::SystemLanguage;
  const SystemLanguage system = engine::Device::Language();
  Debuger::LogFormat("DeviceSystemLanguageToLanguage-----------------------{0}", engine::SystemLanguageName(system));
  switch (system) {
    case SystemLanguage::Arabic: return Language::Arabic;
    case SystemLanguage::Dutch: return Language::Dutch;
    case SystemLanguage::French: return Language::French;
    case SystemLanguage::German: return Language::German;
    case SystemLanguage::Italian: return Language::Italian;
    case SystemLanguage::Japanese: return Language::Japanese;
    case SystemLanguage::Korean: return Language::Korean;
    case SystemLanguage::Russian: return Language::Russian;
    case SystemLanguage::Spanish: return Language::Spanish;
    case SystemLanguage::Chinese: {
      // Calling an empty std::function throws, hence the test first. With no source the code is
      // empty and the result is traditional Chinese.
      const std::string code = CodeSource() ? CodeSource()() : std::string();
      return code == "cn" ? Language::ChineseSimplified : Language::ChineseTraditional;
    }
    default: return Language::English;
  }
}

void Localizer::SetDefaultSystemLanguageFirstLaunch() {
  if (PlayerPrefences::HasKey(kFirstLaunchKey)) return;
  // The marker is stored before the device is asked, so a later call returns at the check above.
  PlayerPrefences::SetInt(kFirstLaunchKey, 1);
  PlayerPrefences::Save();
  SetLanguageTo(DeviceSystemLanguageToLanguage());
}

std::string Localizer::ToUpper(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte tells how many continuation bytes follow; -1 marks a byte that cannot start a
    // sequence. Such a byte, or a sequence cut off by the end of the text, is copied unchanged and
    // the scan resumes one byte on.
    int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
      out.push_back(text[i++]);
      continue;
    }
    // Keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or three extra
    // bytes. For é, C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
    uint32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (next & 0x3F);
    }
    if (!ok) {
      out.push_back(text[i++]);
      continue;
    }
    engine::AppendUtf8(out, UpperCodePoint(cp));
    i += extra + 1;
  }
  return out;
}

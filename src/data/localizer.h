#pragma once
// Localizer: a small phrase table compiled into the program. An English phrase goes in and the phrase in
// the chosen language comes out; a phrase the table lacks comes back unchanged with a warning. The chosen
// language is the interface language stored under "Chosen Language" (0, English, when absent), read on
// every lookup so that a change of language shows at once.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/language_list.h"

class Localizer {
 public:
  // The numbering of LanguageType without its -1.
  enum class Language { TR_LANGUAGES(TR_LANGUAGE_ENUMERATOR, _) };

  // One phrase: element 0 is the English phrase and the lookup key, element k the phrase in language k.
  class Translatable {
   public:
    explicit Translatable(std::vector<std::string> texts) : translations(std::move(texts)) {}
    // The phrase in the chosen language; the English phrase when the record has no text for it.
    std::string Get() const;
    std::string GetDefault() const;
    std::string GetInEnglish() const;

    std::vector<std::string> translations;
  };

  static constexpr Language defaultLanguage = Language::English;
  // The preference key of the chosen language, shared with the interface-text service.
  static constexpr const char* kLanguageKey = "Chosen Language";
  // The first-launch marker, shared with the language data module.
  static constexpr const char* kFirstLaunchKey = "l_idlc";

  // The lookup over `records`: exact match first, then ignoring letter case. `couldTranslate` tells whether
  // a record matched (always true in English, where nothing is searched).
  static std::string GetTranslated(std::string_view englishTranslatable, std::span<const Translatable> records,
                                   bool& couldTranslate);
  static std::string GetTerm(std::string_view englishTerm);
  static std::string GetLine(std::string_view englishLine);
  static std::string GetNumber(int englishNumber);
  static std::string GetTermCapitalized(std::string_view englishTerm);
  // Kept without a caller: one of the operations Localizer offers; nothing in the game uses it yet.
  static std::string GetLineCapitalized(std::string_view englishLine);

  // The chosen index; any value outside 0..11 reads as English in every lookup.
  static Language GetCurrentLanguageEnum();
  // The enumeration name of the chosen index ("Spanish"), or its decimal number outside 0..11.
  static std::string GetCurrentLanguage();
  static std::string GetCurrentLanguageCapitalized();
  static const std::vector<std::string>& GetLanguages();
  static std::vector<std::string> GetLanguagesCapitalized();
  static void SetLanguageTo(Language chosenLanguage);
  static void SetLanguageTo(int chosenLanguageIndex);
  // The next language, wrapping from Korean back to English.
  static void NextLanguage();
  // The language code: "es", "zh_cn", ... and "en" for English and for any value outside 1..11.
  static std::string GetJaneByLanguage(Language language);
  // The device's system language as the phrase table maps it (Chinese without a script asks the native
  // bridge: "cn" is simplified, anything else traditional).
  static Language DeviceSystemLanguageToLanguage();
  // On the first launch (no "l_idlc" yet): sets the marker and chooses the device's language.
  static void SetDefaultSystemLanguageFirstLaunch();

  // The native bridge's system-language code ("cn" for simplified Chinese); empty while the bridge is off.
  using SystemLanguageCodeSource = std::function<std::string()>;
  static void SetSystemLanguageCodeSource(SystemLanguageCodeSource source);

  static const std::vector<Translatable>& terms();
  static const std::vector<Translatable>& lines();
  static const std::vector<Translatable>& numbers();

  // Upper-cases UTF-8 text: ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic letters; others unchanged.
  static std::string ToUpper(std::string_view text);
};

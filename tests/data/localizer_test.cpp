// The built-in phrase table: its two-pass lookup, the records that stay English, the language read on
// every lookup, the language cycle and codes, and its own first-launch rule.

#include <gtest/gtest.h>

#include "data/language_manager.h"
#include "data/localizer.h"
#include "engine/device/device.h"
#include "save/player_prefences.h"
#include "support/log_capture.h"
#include "table_test_support.h"

namespace {

using testing_support::LogCapture;

// Every test runs with reset device facts and an empty preference store, so a language chosen in
// one test can't reach the next.
class LocalizerTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Device::Reset(); }
  void TearDown() override {
    engine::Device::Reset();
    // The code source is static state of Localizer, so one installed by a test would stay in force
    // for later tests if it were not cleared here.
    Localizer::SetSystemLanguageCodeSource(nullptr);
  }
  // Writes the raw number into the store without going through Localizer. That lets tests store
  // numbers that are no language, such as -1 or 40, and shows that lookups read the store.
  static void Choose(int language) { PlayerPrefences::SetInt("Chosen Language", language); }
  // Starts from default facts, so the system language is the only one that differs from the
  // defaults.
  static void SetDevice(engine::SystemLanguage language) {
    auto facts = engine::Device::Facts();
    facts.systemLanguage = language;
    engine::Device::Set(facts);
  }
  // As a member it swaps the store before SetUp runs and puts the previous one back after
  // TearDown, since gtest builds a new fixture object for each test.
  data_testing::FreshPrefs prefs;
};

TEST_F(LocalizerTest, TheTablesHaveTheirRecordCountsAndKeys) {
  EXPECT_EQ(Localizer::terms().size(), 55u);
  EXPECT_EQ(Localizer::lines().size(), 21u);
  EXPECT_EQ(Localizer::numbers().size(), 20u);
  EXPECT_EQ(Localizer::GetLanguages().size(), 12u);
  // Positions matter as well as keys: records 9 and 13 share a key, and the lookup takes the lower
  // one. Other tests here also read records 13 and 44 by index.
  const std::pair<int, const char*> keys[] = {{0, "Languages"}, {9, "Upgrade"}, {13, "Upgrade"}, {27, "seconds"},
                                              {38, "Please try again"}, {44, "Paused"}, {50, "Replay"}, {51, "."},
                                              {54, "Grooving"}};
  for (const auto& [index, key] : keys) EXPECT_EQ(Localizer::terms()[index].GetInEnglish(), key);
  EXPECT_EQ(Localizer::lines()[0].GetInEnglish(), "You must be connected to the internet to ");
  EXPECT_EQ(Localizer::lines()[17].GetInEnglish(), "Slide THUMB below ball\nfor better control");
  for (const auto& record : Localizer::terms()) {
    // A record with a single text stays English in every language. The others need one text for
    // each language number from 0 to 11.
    const bool englishOnly = record.GetInEnglish() == "Replay" || record.GetInEnglish() == ".";
    EXPECT_EQ(record.translations.size(), englishOnly ? 1u : 12u) << record.GetInEnglish();
  }
  for (const auto& record : Localizer::lines()) EXPECT_EQ(record.translations.size(), 12u) << record.GetInEnglish();
  for (std::size_t i = 0; i < 20; ++i) {
    // Index i holds the number i + 1, so index 6 holds "7", and its only text is the digits
    // themselves.
    EXPECT_EQ(Localizer::numbers()[i].translations, std::vector<std::string>{std::to_string(i + 1)});
  }
}

// No language is chosen here, and the empty store reads as English. Unknown and empty inputs
// therefore pass through silently, while the same inputs in another language log a message.
TEST_F(LocalizerTest, EnglishReturnsTheInputUpperCasedWithoutSearchingOrLogging) {
  LogCapture capture;
  EXPECT_EQ(Localizer::GetTermCapitalized("Paused"), "PAUSED");
  EXPECT_EQ(Localizer::GetTermCapitalized("not a term"), "NOT A TERM");
  EXPECT_EQ(Localizer::GetTerm(""), "");
  EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(LocalizerTest, TwoPassLookup) {
  Choose(1);
  LogCapture capture;
  EXPECT_EQ(Localizer::GetTerm("Paused"), "Pausa");
  EXPECT_EQ(Localizer::GetTerm("paused"), "Pausa");   // second pass, ignoring case
  EXPECT_EQ(Localizer::GetTerm("PAUSED"), "Pausa");
  EXPECT_TRUE(capture.Lines().empty());
  // Only the English texts are searched, so a word that exists solely as a translation counts as
  // unknown. It comes back unchanged, with one warning.
  EXPECT_EQ(Localizer::GetTerm("Pausa"), "Pausa");    // not an English key
  ASSERT_EQ(capture.Lines().size(), 1u);
  EXPECT_EQ(capture.Lines()[0].text,
            "Localizer: Warning: Was not able to find the english Translatable: 'Pausa' in Localizer's stored "
            "Translatables. Please add 'Pausa' to Translatables");
  EXPECT_EQ(capture.Lines()[0].level, engine::LogLevel::Warning);
}

TEST_F(LocalizerTest, TheTellingRecordsInEveryLanguage) {
  // The row's position is the language number, so row 1 is Spanish and row 9 is Russian.
  struct Row {
    const char* paused;
    const char* seconds;
    const char* upgrade;
  };
  const Row rows[] = {
      {"Paused", "seconds", "Upgrade"}, {"Pausa", "segundos", "Entendido"}, {"暂停", "秒", "好的"},
      {"暫停", "秒", "好的"},            {"一時停止", "秒", "分かりました"},   {"Tenir", "secondes", "D'accord"},
      {"Halten", "Sekunden", "OK"},     {"tenere", "secondi", "Preso"},     {"Greep", "seconden", "Gesnapt"},
      {"Пауза", "а(ы)", "Хорошо"},      {"ﻒﻗﻮﺗ", "ﺔﻴﻧﺎﺛ", "حصلت عليه"},    {"중지", "초", "알겠습니다"},
  };
  // Texts of the second "Upgrade" record, which GetTerm can't reach because it stops at record 9.
  // In language 1 GetTerm gives "Entendido", while record 13 read by index gives "Actualizar".
  const char* secondUpgrade[] = {"Upgrade", "Actualizar", "升级", "升級", "アップデート", "Mise à jour",
                                 "Aktualisierung", "Aggiorna", "Upgrade", "Обновление", "ﺔﻴﻗﺮﺗ", "업그레이드"};
  for (int language = 0; language < 12; ++language) {
    Choose(language);
    EXPECT_EQ(Localizer::GetTerm("Paused"), rows[language].paused) << language;
    EXPECT_EQ(Localizer::GetTerm("seconds"), rows[language].seconds) << language;
    // Two records share the key "Upgrade"; the lookup finds the first.
    EXPECT_EQ(Localizer::GetTerm("Upgrade"), rows[language].upgrade) << language;
    EXPECT_EQ(Localizer::terms()[13].Get(), secondUpgrade[language]) << language;
  }
}

TEST_F(LocalizerTest, SingleTextRecordsAndNumbersStayEnglish) {
  // French is number 5, an index that a record with one text does not have, so these lookups must
  // fall back to the English text.
  Choose(5);
  LogCapture capture;
  EXPECT_EQ(Localizer::GetTerm("Replay"), "Replay");
  EXPECT_EQ(Localizer::GetTerm("."), ".");
  EXPECT_EQ(Localizer::GetNumber(7), "7");
  EXPECT_TRUE(capture.Lines().empty());
  // The number table ends at 20, so 21 is not found. The digits still come back as text, and one
  // message quotes them.
  EXPECT_EQ(Localizer::GetNumber(21), "21");
  EXPECT_EQ(capture.Count("'21'"), 1u);
}

// The error is logged once per call, also when the call comes through the capitalizing method,
// hence two messages for two calls.
TEST_F(LocalizerTest, AnEmptyInputOutsideEnglishLogsAnErrorAndAnswersNoText) {
  Choose(3);
  LogCapture capture;
  EXPECT_EQ(Localizer::GetTerm(""), "");
  EXPECT_EQ(Localizer::GetTermCapitalized(""), "");
  EXPECT_EQ(capture.Count("Localizer: ERROR: Parsed NULL string for Get() - unable to translate"), 2u);
}

TEST_F(LocalizerTest, LanguagesOutsideTheTwelveReadAsEnglish) {
  // One number below the range, the first one above it and one far above. 12 is the case an
  // off-by-one range check would let through.
  for (const int language : {-1, 12, 40}) {
    Choose(language);
    LogCapture capture;
    EXPECT_EQ(Localizer::GetTerm("Paused"), "Paused") << language;
    // Reading a record directly must fall back as well, because Get picks the text by the stored
    // language without passing through GetTerm.
    EXPECT_EQ(Localizer::terms()[44].Get(), "Paused") << language;
    EXPECT_TRUE(capture.Lines().empty()) << language;
  }
  Choose(12);
  // The language name does not fall back to English as the phrases do: a number without a name is
  // answered as its own digits.
  EXPECT_EQ(Localizer::GetCurrentLanguage(), "12");
}

TEST_F(LocalizerTest, ALanguageStoredWhileRunningTakesEffectAtOnce) {
  // The interface-text service's module writes the store directly; the phrase table sees it on the next
  // lookup instead of keeping the value it read first.
  Choose(0);
  EXPECT_EQ(Localizer::GetCurrentLanguageEnum(), Localizer::Language::English);
  EXPECT_EQ(Localizer::GetTermCapitalized("Paused"), "PAUSED");
  // Nothing in Localizer is told of the change. If it cached the language from the lookups above,
  // the next three checks would still see English.
  Choose(9);
  EXPECT_EQ(Localizer::GetCurrentLanguageEnum(), Localizer::Language::Russian);
  EXPECT_EQ(Localizer::GetCurrentLanguage(), "Russian");
  EXPECT_EQ(Localizer::GetTermCapitalized("Paused"), "ПАУЗА");
}

// From 10 the cycle goes to 11, the last language, and then wraps to 0. The default of -5 is no
// language number, so a value that was not written can't pass for a stored one.
TEST_F(LocalizerTest, NextLanguageCyclesAndSetLanguageWritesTheStore) {
  Localizer::SetLanguageTo(10);
  Localizer::NextLanguage();
  EXPECT_EQ(PlayerPrefences::GetInt("Chosen Language", -5), 11);
  Localizer::NextLanguage();
  EXPECT_EQ(PlayerPrefences::GetInt("Chosen Language", -5), 0);
  Localizer::SetLanguageTo(Localizer::Language::French);
  EXPECT_EQ(Localizer::GetCurrentLanguageCapitalized(), "FRENCH");
}

TEST_F(LocalizerTest, LanguageCodes) {
  const std::pair<int, const char*> cases[] = {{0, "en"}, {1, "es"}, {2, "zh_cn"}, {3, "zh_tw"}, {10, "ar"},
                                               {11, "ko"}, {12, "en"}, {-1, "en"}};
  // 12 and -1 are cast to enum values that name no language, and they get the English code instead
  // of an index outside the list.
  for (const auto& [language, code] : cases) {
    EXPECT_EQ(Localizer::GetJaneByLanguage(static_cast<Localizer::Language>(language)), code) << language;
  }
}

TEST_F(LocalizerTest, UpperCasingCoversLatinGreekAndCyrillic) {
  // The capital of ÿ lies outside the Latin-1 block, and ł is one code point away from its
  // capital, so the usual distance of 32 between small and capital letters fails for both.
  EXPECT_EQ(Localizer::ToUpper("mise à jour ÿ ł"), "MISE À JOUR Ÿ Ł");
  // ё is 80 code points from its capital, while the other Cyrillic letters here are 32 from
  // theirs.
  EXPECT_EQ(Localizer::ToUpper("обновление ё"), "ОБНОВЛЕНИЕ Ё");
  // Chinese and Korean have no case, and ß is kept rather than widened to SS.
  EXPECT_EQ(Localizer::ToUpper("暂停 중지 ß"), "暂停 중지 ß");
  EXPECT_EQ(Localizer::GetLanguagesCapitalized()[9], "РУССКИЙ");
  // Both calls must answer the same object, not a list built anew for each call.
  EXPECT_EQ(&Localizer::GetLanguages(), &Localizer::GetLanguages());
}

TEST_F(LocalizerTest, BothChineseMappingsAreKept) {
  // The phrase table asks the native bridge for Chinese without a script and ignores the scripted values;
  // the interface-text service maps the scripted values and gives English for Chinese without a script.
  struct Case {
    engine::SystemLanguage system;
    const char* bridge;
    Localizer::Language phrases;
    LanguageType texts;
  };
  const Case cases[] = {
      {engine::SystemLanguage::Chinese, "cn", Localizer::Language::ChineseSimplified, LanguageType::English},
      {engine::SystemLanguage::Chinese, "tw", Localizer::Language::ChineseTraditional, LanguageType::English},
      {engine::SystemLanguage::Chinese, "", Localizer::Language::ChineseTraditional, LanguageType::English},
      {engine::SystemLanguage::ChineseSimplified, "cn", Localizer::Language::English, LanguageType::ChineseSimplified},
      {engine::SystemLanguage::ChineseTraditional, "", Localizer::Language::English, LanguageType::ChineseTraditional},
      {engine::SystemLanguage::Russian, "", Localizer::Language::Russian, LanguageType::Russian},
      {engine::SystemLanguage::Portuguese, "", Localizer::Language::English, LanguageType::English},
  };
  for (const auto& c : cases) {
    SetDevice(c.system);
    const std::string bridge = c.bridge;
    // The lambda owns a copy of the code, because the installed source outlives this loop round
    // and its local string. The next round replaces it, and TearDown clears the last one.
    Localizer::SetSystemLanguageCodeSource([bridge] { return bridge; });
    LogCapture capture;
    // For Chinese without a script, "cn" gives simplified, while "tw" and an empty code give
    // traditional. With a scripted value even "cn" changes nothing, and the phrases stay English.
    EXPECT_EQ(Localizer::DeviceSystemLanguageToLanguage(), c.phrases) << engine::SystemLanguageName(c.system) << " " << c.bridge;
    EXPECT_TRUE(capture.Contains(std::string("DeviceSystemLanguageToLanguage-----------------------") +
                                 engine::SystemLanguageName(c.system)));
    EXPECT_EQ(LanguageManager::LanguageForSystemLanguage(c.system), c.texts) << engine::SystemLanguageName(c.system);
  }
}

TEST_F(LocalizerTest, ThePhraseTablesFirstLaunchRuleClaimsTheSharedMarker) {
  SetDevice(engine::SystemLanguage::German);
  // The first call finds no marker, so it stores the marker and German, number 6.
  Localizer::SetDefaultSystemLanguageFirstLaunch();
  EXPECT_EQ(PlayerPrefences::GetInt("l_idlc", 0), 1);
  EXPECT_EQ(PlayerPrefences::GetInt("Chosen Language", -5), 6);
  SetDevice(engine::SystemLanguage::Korean);
  // The marker is now set, so the device's change to Korean is ignored and the stored 6 stays.
  Localizer::SetDefaultSystemLanguageFirstLaunch();
  EXPECT_EQ(PlayerPrefences::GetInt("Chosen Language", -5), 6);
}

}  // namespace

// The interface-text service over a language table written for the test: the column chosen by language,
// the fallback for values outside 0..11, a missing id, the first-launch language and its single event,
// and the code and logo lookups.

#include <gtest/gtest.h>

#include "app/core/event_system.h"
#include "data/language_manager.h"
#include "data/table_format.h"
#include "engine/device/device.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_label.h"
#include "support/log_capture.h"
#include "table_test_support.h"

namespace {

using data_testing::ServedTables;
using testing_support::LogCapture;

// A language data module held in memory.
class FakeLanguageModule : public LanguageDataSource {
 public:
  int CurrentLanguage() override { return current; }
  // Asking is what marks the first login as used: the first call answers true and later ones
  // false.
  bool IsFirstLogin() override {
    ++firstLoginTests;
    const bool first = !marked;
    marked = true;
    return first;
  }
  int current = 0;
  bool marked = false;
  int firstLoginTests = 0;
};

// Records every event of one id.
class EventRecorder : public EventObserver {
 public:
  // Subscribed for exactly the lifetime of the object, since the event system keeps the pointer
  // until the destructor takes it back.
  explicit EventRecorder(LocalMessageType type) : m_type(type) { Singleton<EventSystem>::GetSingleton().SubscribeEvent(type, this); }
  ~EventRecorder() override { Singleton<EventSystem>::GetSingleton().UnSubscribeEvent(m_type, this); }
  void HandleEvent(const EventObject& e) override {
    // An event without a LanguageType payload is recorded as -100, which is no expected value, so
    // it fails a comparison instead of going unnoticed.
    if (const auto* language = e.PayloadIf<LanguageType>()) payloads.push_back(static_cast<int>(*language));
    else payloads.push_back(-100);
  }
  std::vector<int> payloads;

 private:
  LocalMessageType m_type;
};

// Each row is the id, a note and the twelve languages, so language n is element n + 2: language 8
// reads element 10, "Pauze".
std::string TextTable(const std::vector<std::vector<std::string>>& rows) {
  data::TableWriter writer;
  for (const auto& row : rows) {
    writer.BeginRow();
    writer.WriteInt(std::stoi(row[0]));
    // Writes 13 texts for each row, filling a short one with empty cells, because a row must have
    // all of its columns.
    for (std::size_t i = 1; i < 14; ++i) writer.WriteString(i < row.size() ? row[i] : "");
  }
  return writer.Finish();
}

std::string LogogramTable(const std::vector<std::tuple<int, int, std::string, std::string>>& rows) {
  data::TableWriter writer;
  for (const auto& [id, type, code, logo] : rows) {
    writer.BeginRow();
    writer.WriteInt(id);
    // The second column stays empty, and the code is written to two neighbouring columns below.
    writer.WriteString("");
    writer.WriteInt(type);
    writer.WriteString(code);
    writer.WriteString(code);
    writer.WriteString(logo);
  }
  return writer.Finish();
}

class LanguageManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    served.Serve("Language_languagetable",
                 TextTable({{"5", "note", "Paused", "Pausa", "暂停", "暫停", "一時停止", "Pause", "Pause", "Pausa", "Pauze",
                             "Пауза", "توقف", ""},
                            {"6", "note", "{0} left", "Quedan {0}", "剩余{0}", "剩餘{0}", "残り{0}", "{0} restants", "Noch {0}",
                             "{0} rimasti", "Nog {0}", "Осталось {0}", "{0} متبقية", "{0} 남음"}}));
    // Language 3 has two rows, which lets a test see that the first one wins. The row of language
    // 2 comes last, so a lookup by row position would go wrong.
    served.Serve("Language_logogramtable", LogogramTable({{1, 0, "en", "logo_en"}, {4, 3, "zh_tw", "logo_tw"},
                                                           {5, 3, "zh_hk", "logo_hk"}, {3, 2, "zh_cn", "logo_cn"}}));
    // The lookup is static and outlives the fixture, while the lambda points to a member of it;
    // TearDown() has to clear it before the module is destroyed.
    LanguageManager::SetDataModuleLookup([this] { return &module; });
    engine::Device::Reset();
  }
  void TearDown() override {
    LanguageManager::SetDataModuleLookup(nullptr);
    engine::Device::Reset();
  }

  void SetDeviceLanguage(engine::SystemLanguage language) {
    // Starts from the current facts, so that only the language changes.
    auto facts = engine::Device::Facts();
    facts.systemLanguage = language;
    engine::Device::Set(facts);
  }

  // A new fixture is built for each test, so the module and the manager begin without state from
  // another test. The manager exists before SetUp() serves the tables.
  ServedTables served;
  FakeLanguageModule module;
  LanguageManager manager;
};

TEST_F(LanguageManagerTest, EachLanguageReadsItsOwnColumnAndOutsideValuesReadEnglish) {
  const std::pair<int, const char*> cases[] = {
      {0, "Paused"}, {1, "Pausa"}, {2, "暂停"}, {3, "暫停"}, {4, "一時停止"}, {8, "Pauze"}, {9, "Пауза"}, {10, "توقف"},
      {-1, "Paused"}, {12, "Paused"}, {-7, "Paused"}, {1000, "Paused"},
  };
  // Each value goes in twice, once as an argument and once as the current language of the module.
  // Those below 0 or above 11 must read the English column on both ways.
  for (const auto& [language, expected] : cases) {
    EXPECT_EQ(manager.GetInfoByID(static_cast<LanguageType>(language), 5), expected) << language;
    module.current = language;
    EXPECT_EQ(manager.GetInfoByID(5), expected) << language;
  }
}

TEST_F(LanguageManagerTest, AnEmptyCellStaysEmptyAndPlaceholdersAreLeftToTheCaller) {
  // The row exists and its Korean cell is empty. That is an answer of its own, with neither the
  // English text nor the placeholder for a missing id.
  EXPECT_EQ(manager.GetInfoByID(LanguageType::Korean, 5), "");
  EXPECT_EQ(manager.GetInfoByID(LanguageType::German, 6), "Noch {0}");
}

TEST_F(LanguageManagerTest, TheCurrentLanguageIsReadOnEveryCall) {
  EXPECT_EQ(manager.GetCurrentLanguage(), LanguageType::English);
  // Changed behind the manager's back, with no call to announce it: a remembered language would
  // fail here.
  module.current = 6;
  EXPECT_EQ(manager.GetCurrentLanguage(), LanguageType::German);
  EXPECT_EQ(manager.GetInfoByID(6), "Noch {0}");
  module.current = 1;
  EXPECT_EQ(manager.GetInfoByID(6), "Quedan {0}");
}

TEST_F(LanguageManagerTest, WithoutALanguageModuleTextsAreEnglish) {
  LanguageManager::SetDataModuleLookup(nullptr);
  EXPECT_EQ(manager.GetCurrentLanguage(), LanguageType::English);
  EXPECT_EQ(manager.GetInfoByID(5), "Paused");
}

TEST_F(LanguageManagerTest, AMissingIdIsLoggedOnceAndAnswersAPlaceholderWithoutBraces) {
  // Misses are remembered by id, not by language: 777 asked for in Spanish and then in the current
  // language adds no line, while the new id 778 does.
  LogCapture capture;
  const std::string text = manager.GetInfoByID(LanguageType::English, 777);
  EXPECT_EQ(text, "#777");
  EXPECT_EQ(text.find('{'), std::string::npos);
  ASSERT_EQ(capture.Lines().size(), 1u);
  // rfind() with position 0 matches only at the start, so this compares the beginning of the line
  // and leaves the rest open.
  EXPECT_EQ(capture.Lines()[0].text.rfind("LanguageManager.GetInfoByID------>\n(English,777)\n", 0), 0u);
  manager.GetInfoByID(LanguageType::Spanish, 777);
  manager.GetInfoByID(777);
  EXPECT_EQ(capture.Lines().size(), 1u);
  EXPECT_EQ(manager.GetInfoByID(LanguageType::Normal, 778), "#778");
  ASSERT_EQ(capture.Lines().size(), 2u);
  EXPECT_NE(capture.Lines()[1].text.find("(Normal,778)"), std::string::npos);
}

TEST_F(LanguageManagerTest, AMissingTableAnswersPlaceholdersAndDefaultCodes) {
  // Takes the place of the tables served in SetUp() for this test, so even id 5, which those
  // contain, is missing.
  ServedTables empty;
  EXPECT_EQ(manager.GetInfoByID(LanguageType::English, 5), "#5");
  EXPECT_EQ(manager.GetLogogram(LanguageType::ChineseTraditional), "en");
  EXPECT_EQ(manager.GetLogoPath(LanguageType::ChineseTraditional), "");
}

TEST_F(LanguageManagerTest, FirstLaunchChoosesTheDeviceLanguageAndAnnouncesItOnce) {
  struct Case {
    engine::SystemLanguage system;
    int expected;
  };
  // Chinese without a script and languages the game has no column for, such as Portuguese, end up
  // as 0, English.
  const Case cases[] = {
      {engine::SystemLanguage::ChineseTraditional, 3}, {engine::SystemLanguage::ChineseSimplified, 2},
      {engine::SystemLanguage::Chinese, 0},            {engine::SystemLanguage::Portuguese, 0},
      {engine::SystemLanguage::English, 0},            {engine::SystemLanguage::Unknown, 0},
      {engine::SystemLanguage::Arabic, 10},            {engine::SystemLanguage::Korean, 11},
      {engine::SystemLanguage::Spanish, 1},            {engine::SystemLanguage::Dutch, 8},
  };
  for (const auto& c : cases) {
    // A new module for each case makes the login a first one again. The lookup refers to this
    // local, so the next round replaces it before the manager is used, and TearDown() clears the
    // last one.
    FakeLanguageModule fresh;
    LanguageManager::SetDataModuleLookup([&fresh] { return &fresh; });
    SetDeviceLanguage(c.system);
    // Must exist before the call, or the event would be dispatched with nobody recording it.
    EventRecorder events(LocalMessageType::CC_REFRESH_LANGUAGE);
    LogCapture capture;
    manager.SetLanguageForFirstLogin();
    ASSERT_EQ(events.payloads.size(), 1u) << engine::SystemLanguageName(c.system);
    EXPECT_EQ(events.payloads[0], c.expected) << engine::SystemLanguageName(c.system);
    EXPECT_TRUE(capture.Contains("_type --------------->" + LanguageTypeName(static_cast<LanguageType>(c.expected)) +
                                 " ,system -----------------> " + engine::SystemLanguageName(c.system)));

    // Every later launch dispatches nothing and logs nothing, whatever the device says.
    capture.Clear();
    // Japanese would give another language than any case expects, so a second choice could not
    // pass unseen.
    SetDeviceLanguage(engine::SystemLanguage::Japanese);
    manager.SetLanguageForFirstLogin();
    EXPECT_EQ(events.payloads.size(), 1u);
    EXPECT_TRUE(capture.Lines().empty());
  }
}

TEST_F(LanguageManagerTest, CodeAndLogoComeFromTheFirstRowOfTheLanguage) {
  // Language 3 also has a later row with "zh_hk"; the first row in table order decides.
  EXPECT_EQ(manager.GetLogogram(LanguageType::ChineseTraditional), "zh_tw");
  EXPECT_EQ(manager.GetLogoPath(LanguageType::ChineseTraditional), "logo_tw");
  EXPECT_EQ(manager.GetLogogram(LanguageType::ChineseSimplified), "zh_cn");
  // Korean has no row in this table. The code falls back to "en", but the logo stays empty and
  // does not become "logo_en".
  EXPECT_EQ(manager.GetLogogram(LanguageType::Korean), "en");
  EXPECT_EQ(manager.GetLogoPath(LanguageType::Korean), "");
  EXPECT_EQ(manager.GetLogogram(LanguageType::Normal), "en");
  // The overloads without an argument use the current language of the module.
  module.current = 2;
  EXPECT_EQ(manager.GetLogogram(), "zh_cn");
  EXPECT_EQ(manager.GetLogoPath(), "logo_cn");
}

TEST_F(LanguageManagerTest, SetUILabelTextFillsALiveLabelAndLeavesAMissingOneAlone) {
  engine::Scene scene("Labels");
  // The scene is a local object, so the last line of the test takes it out of the active place
  // before it is destroyed.
  engine::Scene::SetActive(&scene);
  module.current = 1;
  engine::UILabel* label = engine::GameObject::Create("Title")->AddComponent<engine::UILabel>();
  // A static call, so the language reaches it through the lookup set in SetUp(), not through the
  // manager of the fixture.
  LanguageManager::SetUILabelText(5, label);
  EXPECT_EQ(label->Text(), "Pausa");

  // A destroyed or absent label is skipped without a lookup: an unknown id would otherwise be logged.
  engine::Handle<engine::UILabel> gone = label;
  engine::Object::DestroyImmediate(label->GetGameObject());
  LogCapture capture;
  LanguageManager::SetUILabelText(777, gone);
  LanguageManager::SetUILabelText(777, nullptr);
  EXPECT_TRUE(capture.Lines().empty());
  engine::Scene::SetActive(nullptr);
}

TEST(LanguageType, NamesAndTheNumberOfAValueOutsideTheEnumeration) {
  EXPECT_EQ(LanguageTypeName(LanguageType::English), "English");
  EXPECT_EQ(LanguageTypeName(LanguageType::ChineseTraditional), "ChineseTraditional");
  EXPECT_EQ(LanguageTypeName(LanguageType::Normal), "Normal");
  // A value without a name gives its number as text, negative ones included, so log lines can
  // still show it.
  EXPECT_EQ(LanguageTypeName(static_cast<LanguageType>(12)), "12");
  EXPECT_EQ(LanguageTypeName(static_cast<LanguageType>(-4)), "-4");
}

}  // namespace

// The toolkit's comma-separated localisation table and the current language.

#include "engine/ui/localization.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_label.h"
#include "support/log_capture.h"
#include "ui_fixture.h"

namespace engine_test {
namespace {

using engine::Localization;

// Feeds small tables to the static Localization and checks which text a key gives in each
// language, both by direct lookup and through labels. The table and the current language are
// shared by the whole process, so the fixture clears them after the base set-up and again before
// the base tear-down. The tests load a table, choose a language, then read with Get or with a
// UILabel that was given a key. Labels are also given a key before any table exists, or left
// inactive during a language change, to check that they catch up.
class LocalizationTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    Localization::Clear();
  }
  void TearDown() override {
    Localization::Clear();
    UITest::TearDown();
  }
  // Mixes the awkward forms on purpose: both kinds of line ending, a blank row, doubled quotes and
  // a comma inside quotes, a real line break inside quotes, a backslash followed by n, and the key
  // play twice.
  static constexpr const char* kTable =
      "KEY,English,ChineseSimplified,Arabic\r\n"
      "play,Play,开始,ابدأ\r\n"
      "\r\n"
      "quote,\"Say \"\"hi\"\", friend\",\"你好，朋友\",\n"
      "two_lines,\"first\nsecond\",第一\\n第二,\n"
      "play,Play again,再来,\n";
};

TEST_F(LocalizationTest, ReadsQuotedFieldsLineBreaksAndLaterRows) {
  ASSERT_TRUE(Localization::Load(kTable));
  EXPECT_EQ(Localization::KnownLanguages(), (std::vector<std::string>{"English", "ChineseSimplified", "Arabic"}));
  EXPECT_EQ(Localization::Language(), "English") << "the first column until one is chosen";
  // Four rows carry a key, but play appears twice and the blank row adds nothing, which leaves
  // three.
  EXPECT_EQ(Localization::KeyCount(), 3);
  struct Case {
    const char* language;
    const char* key;
    std::string expected;
  };
  // The later play row replaces the earlier one whole, so its empty Arabic field does not bring
  // back the earlier Arabic word.
  const Case cases[] = {
      {"English", "quote", "Say \"hi\", friend"},
      {"English", "two_lines", "first\nsecond"},
      {"English", "play", "Play again"},
      {"ChineseSimplified", "play", "再来"},
      {"ChineseSimplified", "two_lines", "第一\n第二"},
      {"ChineseSimplified", "quote", "你好，朋友"},
      {"Arabic", "play", "Play again"},  // empty in the later row: the first language's text
      {"Arabic", "quote", "Say \"hi\", friend"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + "/" + c.key);
    Localization::SetLanguage(c.language);
    EXPECT_EQ(Localization::Get(c.key), c.expected);
  }
}

TEST_F(LocalizationTest, BadInputIsLoggedAndAnsweredWithDefaults) {
  testing_support::LogCapture log;
  EXPECT_FALSE(Localization::Load("name,English\nplay,Play\n")) << "no KEY header";
  EXPECT_FALSE(Localization::Load(""));
  // A refused load leaves nothing behind, not even the well-formed play row under the wrong
  // header.
  EXPECT_EQ(Localization::KeyCount(), 0);
  ASSERT_TRUE(Localization::Load(kTable));
  EXPECT_EQ(Localization::Get("missing"), "missing");
  // The repeated lookup matters: the count below must stay at 1 after two misses.
  EXPECT_EQ(Localization::Get("missing"), "missing");
  int reported = 0;
  for (const auto& line : log.Texts()) reported += line.find("\"missing\"") != std::string::npos;
  EXPECT_EQ(reported, 1) << "a missing key is reported once";
  // A language with no column is still accepted as the current one, and lookups then use the first
  // column.
  Localization::SetLanguage("Klingon");
  EXPECT_EQ(Localization::Language(), "Klingon");
  EXPECT_EQ(Localization::Get("play"), "Play again");
}

TEST_F(LocalizationTest, LabelsBuiltBeforeTheTableLoadsShowTheirTextOnceItDoesWithoutAWarning) {
  testing_support::LogCapture log;
  auto* panel = MakePanel("P", 1);
  auto* label = engine::GameObject::Create("title", panel->GetTransform())->AddComponent<engine::UILabel>();
  label->SetKey("play");
  EXPECT_EQ(label->Text(), "play") << "the key until there is a table";
  ASSERT_TRUE(Localization::Load(kTable));
  EXPECT_EQ(label->Text(), "Play again");
  label->SetKey("absent");
  // The capture began before the first SetKey, so a warning for play while there was no table
  // would make this 2.
  EXPECT_EQ(log.Count("no localised text for the key"), 1u) << testing::PrintToString(log.Texts());
  EXPECT_EQ(log.Count("\"absent\""), 1u) << "only the key the loaded table lacks";
}

TEST_F(LocalizationTest, MergeAddsAndReplaces) {
  ASSERT_TRUE(Localization::Load(kTable));
  // Arabic is already known and French is new, so three languages become four. The header has no
  // ChineseSimplified column, which differs from an empty field: the old text for play stays.
  ASSERT_TRUE(Localization::Load("KEY,Arabic,French\nplay,العب,Jouer\nquit,خروج,Quitter\n", true));
  EXPECT_EQ(Localization::KnownLanguages().size(), 4u);
  Localization::SetLanguage("French");
  EXPECT_EQ(Localization::Get("quit"), "Quitter");
  Localization::SetLanguage("ChineseSimplified");
  EXPECT_EQ(Localization::Get("play"), "再来") << "merging keeps the columns it does not name";
  ASSERT_TRUE(Localization::Load("KEY,English\nonly,Only\n"));
  EXPECT_FALSE(Localization::Exists("play")) << "loading without merging replaces the table";
}

TEST_F(LocalizationTest, LabelsWithAKeyFollowTheLanguage) {
  ASSERT_TRUE(Localization::Load(kTable));
  auto* panel = MakePanel("P", 1);
  auto* label = engine::GameObject::Create("title", panel->GetTransform())->AddComponent<engine::UILabel>();
  label->SetKey("play");
  EXPECT_EQ(label->Text(), "Play again");
  Localization::SetLanguage("ChineseSimplified");
  EXPECT_EQ(label->Text(), "再来");
  label->GetGameObject()->SetActive(false);
  // The language changes while the label is inactive, and its text is read only after it is active
  // again.
  Localization::SetLanguage("English");
  label->GetGameObject()->SetActive(true);
  EXPECT_EQ(label->Text(), "Play again") << "an inactive label catches up when it comes back";
}

}  // namespace
}  // namespace engine_test

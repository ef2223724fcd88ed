// The language picker and the language state: the entries' layout in two columns, a click's order (the SDK
// hears the code, the language is stored before any screen re-applies its texts, the toolkit follows),
// the fifth click on one entry opening the redeem screen, an entry with an unknown code, and language
// events that name no language.

#include <gtest/gtest.h>

#include <vector>

#include "engine/prefs/pref_store.h"
#include "engine/scene/transform.h"
#include "engine/ui/localization.h"
#include "home_screens_fixture.h"
#include "support/log_capture.h"
#include "ui/home/language_ui_script.h"
#include "ui/home/select_language_view_module.h"
#include "ui/store/redeem_view_module.h"

namespace {

using home_screens_test::HomeScreensTest;
using game_server_test::RegisteredView;

// Hears CC_REFRESH_LANGUAGE after the language module and notes the stored language at that moment.
class LanguageWitness : public EventObserver {
 public:
  // Created inside a test, after the fixture has registered the language module, so it stands
  // later in the order of listeners. Created earlier, it could note the old language.
  LanguageWitness() { Singleton<EventSystem>::GetSingleton().SubscribeEvent(LocalMessageType::CC_REFRESH_LANGUAGE, this); }
  ~LanguageWitness() override { Singleton<EventSystem>::GetSingleton().UnSubscribeEvent(LocalMessageType::CC_REFRESH_LANGUAGE, this); }
  // The fallback -1 is no language's number, so an event heard before anything was stored would
  // show up as -1.
  void HandleEvent(const EventObject&) override { seen.push_back(PlayerPrefences::GetInt("Chosen Language", -1)); }
  std::vector<int> seen;
};

class LanguagePickerTest : public HomeScreensTest {
 protected:
  // The redeem dialog needs its tree and its registration before the fifth click can open it. The
  // toolkit's language is process-wide and would carry over from the test before, so it is set to
  // English here.
  void SetUp() override {
    HomeScreensTest::SetUp();
    pool->m_Dialog_RedeemViewModule = engine::InstantiatePath("UI/Screens/DialogRedeem");
    RegisteredView<RedeemViewModule>(ViewsName::RedeemViewModule);
    engine::Localization::SetLanguage("English");
  }
  SelectLanguageViewModule& Picker() { return Open<SelectLanguageViewModule>(ViewsName::SelectLanguageViewModule); }
  // at() throws for an id the picker did not build, which fails the test instead of handing back
  // an empty entry.
  static LanguageUIScript* Entry(SelectLanguageViewModule& picker, int id) { return picker.languageDic.at(id).Get(); }
  static std::vector<int> Marked(SelectLanguageViewModule& picker) {
    std::vector<int> ids;
    for (auto& [id, entry] : picker.languageDic) {
      if (entry->bgSprite->GetColor().r < 0.6f) ids.push_back(id);  // the selected colour is the darker blue
    }
    return ids;
  }
};

TEST_F(LanguagePickerTest, EntriesStandInTwoColumnsInTableOrderWithTheCurrentOneMarked) {
  auto& picker = Picker();
  ASSERT_EQ(picker.languageDic.size(), 12u);
  // With n = id - 1, the column is n % 2 at 0 or 292 and the row is n / 2 at steps of -137. Id 11
  // gives n = 10: column 0, row 5, so y = -685.
  const struct {
    int id;
    engine::Vector3 place;
    const char* name;
  } cases[] = {{1, {0, 0, 0}, "English"}, {2, {292, 0, 0}, "Español"}, {3, {0, -137, 0}, "简体中文"},
               {11, {0, -685, 0}, "العربية"}, {12, {292, -685, 0}, "한국어"}};
  for (const auto& c : cases) {
    LanguageUIScript* entry = Entry(picker, c.id);
    EXPECT_EQ(entry->GetTransform()->LocalPosition(), c.place) << c.id;
    EXPECT_EQ(entry->languageLabel->Text(), c.name) << c.id;
  }
  // Entry ids run one ahead of the stored number: a missing preference reads as language 0, which
  // marks entry 1.
  EXPECT_EQ(Marked(picker), std::vector<int>{1}) << "no stored language is English";
  EXPECT_EQ(LabelOf(ViewsName::SelectLanguageViewModule, "TitleLabel"), Text(1));
}

TEST_F(LanguagePickerTest, AClickStoresTheLanguageBeforeTheScreensHearItThenTheToolkitFollows) {
  auto& picker = Picker();
  LanguageWitness witness;
  testing_support::LogCapture log;
  Entry(picker, 12)->languageButtonHandler();
  EXPECT_TRUE(log.Contains("ko"));
  EXPECT_TRUE(log.Contains("Change game language"));
  // Entry 12 stores 11. The single element also shows that one click makes one announcement.
  EXPECT_EQ(witness.seen, std::vector<int>{11}) << "stored before a later listener hears the event";
  EXPECT_EQ(PlayerPrefences::GetInt("Chosen Language", -1), 11);
  EXPECT_EQ(Marked(picker), std::vector<int>{12});
  EXPECT_EQ(engine::Localization::Language(), "Korean");
  EXPECT_EQ(engine::Prefs().GetString("cache_language", ""), "Korean");
  // The title is compared with the Korean text by explicit language, so this fails if the open
  // picker kept its old texts.
  EXPECT_EQ(LabelOf(ViewsName::SelectLanguageViewModule, "TitleLabel"), Singleton<LanguageManager>::GetSingleton().GetInfoByID(LanguageType::Korean, 1));
}

// The toolkit's language goes to the store itself, so the launcher finds it even with the gate switched off.
TEST_F(LanguagePickerTest, TheToolkitLanguageIsStoredPastThePreferenceGate) {
  auto& picker = Picker();
  // The gate is a static flag, so it is switched back right after the click; left off, it would
  // affect the checks and tests that follow.
  PlayerPrefences::m_Is_Enable = false;
  Entry(picker, 12)->languageButtonHandler();
  PlayerPrefences::m_Is_Enable = true;
  EXPECT_EQ(engine::Localization::Language(), "Korean");
  EXPECT_EQ(engine::Prefs().GetString("cache_language", ""), "Korean");
}

TEST_F(LanguagePickerTest, TheFifthClickOnOneEntryOpensTheRedeemScreenAndStillSwitches) {
  auto& picker = Picker();
  // Four clicks on entry 2 and one on entry 3 make five in all but not five on one entry, so
  // nothing opens. The next click on entry 2 is its fifth.
  for (int i = 0; i < 4; ++i) Entry(picker, 2)->languageButtonHandler();
  Entry(picker, 3)->languageButtonHandler();
  EXPECT_FALSE(Views().IsOpened(ViewsName::RedeemViewModule)) << "clicks count per entry";
  Entry(picker, 2)->languageButtonHandler();
  EXPECT_TRUE(Views().IsOpened(ViewsName::RedeemViewModule));
  // Opening the screen sets the count back to 0, so another five clicks are needed to open it
  // again.
  EXPECT_EQ(Entry(picker, 2)->mRedeemClick, 0);
  // The fifth click still does the ordinary work: entry 2 stores 1, replacing the 2 that entry 3
  // had stored.
  EXPECT_EQ(PlayerPrefences::GetInt("Chosen Language", -1), 1);
  // The count starts again with every new picker.
  Views().CloseView(ViewsName::RedeemViewModule);
  Views().CloseView(ViewsName::SelectLanguageViewModule);
  Frame();  // the closed tree goes at the end of the frame
  auto& again = Picker();
  EXPECT_EQ(Entry(again, 2)->mRedeemClick, 0);
}

TEST_F(LanguagePickerTest, AnUnknownCodeSwitchesTheGameButNotTheToolkit) {
  auto& picker = Picker();
  LanguageUIScript* entry = Entry(picker, 6);
  // Only the code is spoiled while the id stays 6. The game's language comes from the id, hence 5
  // is stored, while the toolkit's name is looked up by code and finds none.
  entry->m_data.logogram = "xx";
  entry->languageButtonHandler();
  EXPECT_EQ(PlayerPrefences::GetInt("Chosen Language", -1), 5);
  EXPECT_EQ(engine::Localization::Language(), "English");
  // The key is absent altogether, so the failed lookup leaves nothing behind in the store, not
  // even an empty name.
  EXPECT_FALSE(engine::Prefs().HasKey("cache_language"));
}

TEST_F(LanguagePickerTest, CodesMapToTheToolkitsLanguageNames) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"en", "English"}, {"es", "Spanish"}, {"zh_cn", "ChineseSimplified"}, {"zh_tw", "ChineseTraditional"},
      {"ja", "Japanese"}, {"fr", "French"}, {"de", "German"}, {"it", "Italian"}, {"nl", "Dutch"},
      {"ru", "Russian"}, {"ar", "Arabic"}, {"ko", "Korean"}};
  for (const auto& [code, name] : cases) EXPECT_EQ(LanguageUIScript::ToolkitLanguage(code).value_or("-"), name) << code;
  // Codes are matched exactly, case included. An unmatched code gives an empty optional, which the
  // caller has to handle.
  EXPECT_FALSE(LanguageUIScript::ToolkitLanguage("EN"));
  EXPECT_FALSE(LanguageUIScript::ToolkitLanguage(""));
}

TEST_F(LanguagePickerTest, ALanguageEventThatNamesNoLanguageIsIgnored) {
  PlayerPrefences::SetInt("Chosen Language", 3);
  auto& bus = Singleton<EventSystem>::GetSingleton();
  testing_support::LogCapture log;
  // The twelve languages are stored as 0 to 11, so 12 is the first number past the end and -1 the
  // first below it. The other two payloads are a string, even one holding a real code, and no
  // payload at all.
  for (const std::any& payload : {std::any(12), std::any(-1), std::any(std::string("ko")), std::any()}) {
    bus.DispatchEvent(EventObject(LocalMessageType::CC_REFRESH_LANGUAGE, payload));
  }
  // The starting value 3 differs from the default 0, so a bad payload that reset the language
  // would be noticed as well.
  EXPECT_EQ(PlayerPrefences::GetInt("Chosen Language", -1), 3);
  EXPECT_TRUE(log.Contains("is ignored"));
}

}  // namespace

// The logo page's links: the social page, the home-page notice icon with its click count and limit, and
// the promoted-games list read from JSON.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/singleton.h"
#include "engine/platform/url_opener.h"
#include "engine/prefs/pref_store.h"
#include "engine/resources/resources.h"
#include "ui/home/game_data.h"
#include "ui/home/home_data_modules.h"
#include "ui/home/home_page_manager.h"
#include "ui/home/logo_view.h"
#include "util/math/parse_utils.h"

namespace {

// Gives each test an empty preference store, the shipped package files, an empty list of opened
// links and a new notice manager. Links are recorded by UrlOpener, so a test can count and compare
// them.
class HomeLinksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_prefs = engine::SetPrefs(engine::MakeMemoryPrefStore());
    m_package = engine::Resources::Instance().Folder(engine::ResourceRoot::Package);
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
    engine::UrlOpener::ClearOpened();
    // Assigns a fresh value to the singleton and does not replace the object, so references to it
    // stay valid. The click count lives in the preferences and is not touched by this.
    Manager() = HomePageManager{};
  }
  // The manager and the opened links are static state and are cleared for later tests before the
  // package folder and the store are put back.
  void TearDown() override {
    Manager() = HomePageManager{};
    engine::UrlOpener::ClearOpened();
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, m_package);
    engine::SetPrefs(std::move(m_prefs));
  }
  // Returns a reference, so that the fixture can assign to the singleton and the tests can set its
  // fields.
  static HomePageManager& Manager() { return Singleton<HomePageManager>::GetSingleton(); }

 private:
  std::filesystem::path m_package;
  std::unique_ptr<engine::PrefStore> m_prefs;
};

// The address comes from the shipped settings, which is why SetUp points the package folder at
// them.
TEST_F(HomeLinksTest, TheSocialButtonOpensTheShippedSocialPage) {
  LogoView::OnClickSocial();
  EXPECT_EQ(engine::UrlOpener::Opened(), (std::vector<std::string>{"https://social.tilerunner.example/tilerunner"}));
}

// The notice's limits and jump types are whole numbers as the notice service writes them.
TEST_F(HomeLinksTest, IntegerTextOfLimitsAndJumpTypes) {
  const std::vector<std::pair<std::string, std::optional<int>>> cases = {
      {"3", 3}, {"0", 0}, {"-2", -2}, {"", std::nullopt}, {"3x", std::nullopt}, {" 3", std::nullopt},
      {"abc", std::nullopt}, {"99999999999", std::nullopt}, {"1.5", std::nullopt},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(ParseUtils::ParseWholeInt(text), value) << text;
}

// A click does three things that the table checks separately: it is counted, it follows the jump
// type, and it ends the display when the count reaches the limit. The click that reaches the limit
// still opens its link, so a limit of three gives three opened links.
TEST_F(HomeLinksTest, NoticeClicksCountJumpAndStopShowingAtTheLimit) {
  struct Case {
    const char* name;
    std::string showType;   // the jump type text
    std::string jumpTo;
    std::string clickLimit;
    int clicks;             // clicks made
    bool stillShown;        // m_isCanShow after them
    size_t opened;          // links opened
  };
  // The jump fails in four rows, through the type or the target, and the notice stays shown there.
  // Only the count and the limit stop it, and an empty or unreadable limit sets no bound on
  // clicks.
  const std::vector<Case> cases = {
      {"limit one stops at once", "4", "https://notice.example/", "1", 1, false, 1},
      {"limit three survives two clicks", "2", "https://notice.example/", "3", 2, true, 2},
      {"limit three stops at the third", "1", "https://notice.example/", "3", 3, false, 3},
      {"empty limit never stops", "2", "https://notice.example/", "", 5, true, 5},
      {"the lottery page is not in this build", "10", "https://notice.example/", "", 1, true, 0},
      {"non-integer limit is no limit", "4", "https://notice.example/", "two", 3, true, 3},
      {"non-integer jump type jumps nowhere", "web", "https://notice.example/", "", 2, true, 0},
      {"unknown jump type jumps nowhere", "7", "https://notice.example/", "", 1, true, 0},
      {"a jump target that is not https is refused", "4", "file:///etc/passwd", "", 1, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::UrlOpener::ClearOpened();
    // The cases share one preference store, so the count left by the previous case has to be
    // cleared.
    HomePageDataModule::SetClickHomePageIconCount(0);
    Manager().m_homePage = HomePage{};
    Manager().m_homePage.messeng_show_type = c.showType;
    Manager().m_homePage.messeng_jump_to = c.jumpTo;
    Manager().m_homePage.messeng_icon_click = c.clickLimit;
    // Set by hand because the show rules are not run here; the clicks are tested on their own.
    Manager().m_isCanShow = true;
    for (int i = 0; i < c.clicks; ++i) LogoView::OnClickHomepageButton();
    // The count equals the clicks in every case, also where no link was opened.
    EXPECT_EQ(HomePageDataModule::ClickHomePageIconCount(), c.clicks);
    EXPECT_EQ(Manager().m_isCanShow, c.stillShown);
    EXPECT_EQ(engine::UrlOpener::Opened().size(), c.opened);
  }
}

TEST_F(HomeLinksTest, TheClickCountPersistsAcrossLaunches) {
  // The id, icon and time window that a record needs to be accepted; the two launches add their
  // own type, target and limit to it.
  const std::string window = R"("messeng_show_id": "n1", "messeng_icon": "https://n.example/i.png", )"
                             R"("messeng_start_time": "20260101:00", "messeng_stop_time": "20300101:00", )";
  // Here the type is a number and the limit a text, and in the second launch it is the other way
  // round. Both spellings have to give the same behaviour.
  Manager().SetJsonInfo("{" + window + R"("messeng_show_type": 4, "messeng_jump_to": "https://n.example/", "messeng_icon_click": "2"})");
  Manager().m_isCanShow = true;
  LogoView::OnClickHomepageButton();
  // One click of two is used, so the notice is still shown.
  EXPECT_TRUE(Manager().m_isCanShow);
  Manager() = HomePageManager{};  // a new launch: the record is read again, the count is kept
  Manager().SetJsonInfo("{" + window + R"("messeng_show_type": "4", "messeng_jump_to": "https://n.example/", "messeng_icon_click": 2})");
  Manager().m_isCanShow = true;
  LogoView::OnClickHomepageButton();
  // The first launch left 1 in the preferences, and this click makes it 2, which meets the limit.
  // Had the count begun again, it would be 1 and the notice would stay.
  EXPECT_EQ(HomePageDataModule::ClickHomePageIconCount(), 2);
  EXPECT_FALSE(Manager().m_isCanShow);
}

// Fields are kept as text whatever their JSON type: the number 10 becomes "10", true becomes
// "true", and a missing key becomes an empty text. The jump target may be missing without the
// record being refused.
TEST_F(HomeLinksTest, TheNoticeRecordReadsTextsAndNumbersAndRefusesOtherText) {
  const HomePage page = HomePage::FromJson(
      R"({"messeng_show_id": "n1", "messeng_show_type": 10, "messeng_icon": "https://n.example/a/i.png", )"
      R"("messeng_start_time": "20260101:10", "messeng_stop_time": "20260101:12", "messeng_icon_click": "", )"
      R"("messeng_new_show": true})");
  EXPECT_TRUE(page.m_isSuccess);
  EXPECT_EQ(page.messeng_show_id, "n1");
  EXPECT_EQ(page.messeng_show_type, "10");
  EXPECT_EQ(page.messeng_new_show, "true");
  EXPECT_EQ(page.messeng_jump_to, "");
  // An array and a bare string are valid JSON but not a record, and the other two cannot be
  // parsed. A refused record keeps its fields empty, so nothing half read can be used.
  for (const char* bad : {"[1,2]", "not json", "\"text\"", "{\"messeng_show_id\":"}) {
    const HomePage refused = HomePage::FromJson(bad);
    EXPECT_FALSE(refused.m_isSuccess) << bad;
    EXPECT_EQ(refused.messeng_show_id, "") << bad;
  }
  EXPECT_FALSE(HomePage::FromJson("").m_isSuccess);  // no notice: nothing to show
}

// The list is read as a whole or not at all: one entry or key of the wrong type empties it, even
// after a good entry. Missing and null keys are no fault and read as empty texts.
TEST_F(HomeLinksTest, PromotedGamesListShapes) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> stores;  // URLStore of each entry read
  };
  // An expected {""} means one entry with an empty address, while {} means that no entry was read.
  const std::vector<Case> cases = {
      {"two games", R"({"allRoundData":[{"Name":"A","URLStore":"https://a","URLImage":"i","URLImage2":"j"},{"URLStore":"https://b"}]})",
       {"https://a", "https://b"}},
      {"missing keys are empty", R"({"allRoundData":[{}]})", {""}},
      {"nulls are empty", R"({"allRoundData":[{"URLStore":null}]})", {""}},
      {"no list", R"({"other":1})", {}},
      {"empty list", R"({"allRoundData":[]})", {}},
      {"list of the wrong type", R"({"allRoundData":{"URLStore":"x"}})", {}},
      {"an entry of the wrong type", R"({"allRoundData":[{"URLStore":"https://a"}, 5]})", {}},
      {"a key of the wrong type", R"({"allRoundData":[{"URLStore":"https://a"},{"URLImage":3}]})", {}},
      {"not an object", R"([{"URLStore":"https://a"}])", {}},
      {"unreadable", R"({"allRoundData":[{"URLStore":"https://a")", {}},
      {"empty text", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GameData data = GameData::FromJson(c.text);
    std::vector<std::string> stores;
    // The addresses are copied into a plain list, so one comparison checks the number of entries,
    // their order and their content.
    for (const RoundData& round : data.allRoundData) stores.push_back(round.URLStore);
    EXPECT_EQ(stores, c.stores);
  }
  // Uses the text of the first case again to check the other fields. Its second entry has no
  // URLImage2, which must be empty and not taken over from the first.
  const GameData full = GameData::FromJson(cases[0].text);
  ASSERT_EQ(full.allRoundData.size(), 2u);
  EXPECT_EQ(full.allRoundData[0].Name, "A");
  EXPECT_EQ(full.allRoundData[0].URLImage, "i");
  EXPECT_EQ(full.allRoundData[0].URLImage2, "j");
  EXPECT_EQ(full.allRoundData[1].URLImage2, "");
}

}  // namespace

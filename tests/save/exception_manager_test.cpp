/*
 * Runs ExceptionManager against a fake storage whose hooks read and record the fixture's fields. A
 * test sets the fields, calls Handle, and looks at the dialog that was recorded. The player's
 * answer comes back through HanleErrorWindow, which counts answers per error id, and that count
 * decides whether a later Handle shows the dialog again. ShowErrorWindow takes a separate path,
 * through the yes-dialog and a callback. The manager is a singleton, so its state is forgotten
 * around each test.
 */
#include "save/exception_manager.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"
#include "support/fake_storage.h"
#include "support/process_reset_door.h"

namespace {

struct Shown {
  std::string title, content, button, id;
};

class ExceptionManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProcessReset::Forget<ExceptionManager>();
    testing_support::FakeStorage& s = testing_support::FakeStorage::Get();
    // The hooks capture the fixture and read its fields when called, so a test can change a field
    // after SetUp and the next Handle sees it.
    s.isYesDialogOpen = [this] { return m_yesOpen; };
    s.checkSelfPermission = [this] { return m_permission; };
    s.getPathMemory = [this](const std::string& path, const std::string& package) {
      m_asked = path + "|" + package;
      return m_freeBytes;
    };
    s.showDialog = [this](const std::string& t, const std::string& c, const std::string& b, const std::string& id) {
      m_shown.push_back({t, c, b, id});
    };
    s.errorRow = [](int id) -> std::optional<ExceptionManager::ErrorRow> {
      // After the id and the note come the text ids for title, content and button, then the answer
      // limit. Row 1000 therefore shows texts 1, 2 and 3 and has a limit of 1.
      if (id == 1000) return ExceptionManager::ErrorRow{1000, "", 1, 2, 3, 1};
      if (id == 1001) return ExceptionManager::ErrorRow{1001, "", 4, 5, 6, 1};
      if (id == 7) return ExceptionManager::ErrorRow{7, "Error {0} happened", 0, 0, 0, 1};
      return std::nullopt;
    };
    // Texts without wording of their own return their id, so "text5" in a result proves that text
    // 5 was looked up.
    s.text = [](int textId) {
      switch (textId) {
        case 2:
          return std::string("Free {0} MB to go on");
        case 76:
          return std::string("OK");
        default:
          return "text" + std::to_string(textId);
      }
    };
    s.stopDownloads = [this] { ++m_stops; };
    s.showYesDialog = [this](const std::string& message, const std::string& button, std::function<void()> press,
                             bool big) {
      m_yesMessage = message + "|" + button + (big ? "|big" : "|small");
      // Kept rather than run, so a test decides when the button is pressed.
      m_press = std::move(press);
    };
    Manager().SetContentPlace({"/data/content/", "com.example.tilerunner"});
  }
  void TearDown() override {
    // The hooks hold a pointer to this fixture, so they must be gone before it is destroyed.
    testing_support::FakeStorage::Reset();
    // The place is cleared by hand because forgetting the manager does not clear it: the storage
    // check forgets the manager before each case and still expects the path set in SetUp.
    Manager().SetContentPlace({});
    ProcessReset::Forget<ExceptionManager>();
  }
  static ExceptionManager& Manager() { return Singleton<ExceptionManager>::GetSingleton(); }

  bool m_yesOpen = false;
  bool m_permission = true;
  std::int64_t m_freeBytes = 30LL * 1048576;
  std::string m_asked;
  std::vector<Shown> m_shown;
  int m_stops = 0;
  std::string m_yesMessage;
  std::function<void()> m_press;
};

TEST_F(ExceptionManagerTest, StorageCheckPicksTheDialog) {
  struct Case {
    const char* what;
    bool yesOpen;
    bool permission;
    std::int64_t freeBytes;
    const char* dialogId;  // "" when nothing is shown
    const char* content;
  };
  // An open yes-dialog comes first: that case also lacks permission and space, yet shows nothing.
  // Missing permission comes next, even with 100 MB free. After that 50 MB are needed, so 30 free
  // asks for 50 - 30 = 20, and exactly 50 is enough.
  const Case cases[] = {
      {"yes-dialog open", true, false, 0, "", ""},
      {"permission missing", false, false, 100LL * 1048576, "1001", "text5"},
      {"30 of 50 MB free", false, true, 30LL * 1048576, "1000", "Free 20 MB to go on"},
      {"nothing free", false, true, 0, "1000", "Free 50 MB to go on"},
      {"enough free", false, true, 50LL * 1048576, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts with a fresh manager, so nothing from an earlier case affects its dialog.
    ProcessReset::Forget<ExceptionManager>();
    m_shown.clear();
    m_yesOpen = c.yesOpen;
    m_permission = c.permission;
    m_freeBytes = c.freeBytes;
    Manager().Handle();
    if (std::string(c.dialogId).empty()) {
      EXPECT_TRUE(m_shown.empty());
    } else {
      ASSERT_EQ(m_shown.size(), 1u);
      EXPECT_EQ(m_shown[0].id, c.dialogId);
      EXPECT_EQ(m_shown[0].content, c.content);
    }
  }
  EXPECT_EQ(m_asked, "/data/content/|com.example.tilerunner");
}

TEST_F(ExceptionManagerTest, FullStorageLogsAndAnswersLimitTheDialog) {
  testing_support::LogCapture log;
  Manager().Handle();
  // One Handle call is expected to write this message twice.
  EXPECT_EQ(log.Count("打开通知界面内存已满！！！"), 2u);
  ASSERT_EQ(m_shown.size(), 1u);
  EXPECT_EQ(m_shown[0].title, "text1");
  EXPECT_EQ(m_shown[0].button, "text3");

  Manager().HanleErrorWindow("1000");
  Manager().Handle();
  EXPECT_EQ(m_shown.size(), 2u);  // one answer is within the row's count of 1
  Manager().HanleErrorWindow("1000");
  Manager().Handle();
  EXPECT_EQ(m_shown.size(), 2u);  // two answers: no longer shown
  // Each answer to 1000 stops the downloads, including the second one, after which the dialog no
  // longer appears.
  EXPECT_EQ(m_stops, 2);
  EXPECT_EQ(Manager().Counts().at(1000), 2);
}

TEST_F(ExceptionManagerTest, AnswersWithBadIdsAreIgnored) {
  testing_support::LogCapture log;
  // An id must be a whole number that fits an int: "10x" has a trailing letter and the last one is
  // too large. Each logs one error and adds no count.
  for (const char* id : {"", "abc", "10x", "99999999999"}) Manager().HanleErrorWindow(id);
  EXPECT_TRUE(Manager().Counts().empty());
  EXPECT_EQ(log.Count("EXMN: ERROR:"), 4u);
  Manager().HanleErrorWindow("1001");
  EXPECT_TRUE(log.Contains("---------------------->Game Quit!!!"));
  EXPECT_EQ(m_stops, 0);
}

TEST_F(ExceptionManagerTest, InGameErrorWindowUsesNotesAndCallsBack) {
  int called = -1;
  // Row 7 has a note, so the message comes from it with {0} replaced by the id, and the button
  // uses text 76.
  Manager().ShowErrorWindow(7, [&](int id) { called = id; });
  EXPECT_EQ(m_yesMessage, "Error 7 happened|OK|small");
  ASSERT_TRUE(m_press);
  m_press();
  EXPECT_EQ(called, 7);
  // Cleared so that the check below can tell that id 8, which has no row, opened nothing.
  m_yesMessage.clear();
  Manager().ShowErrorWindow(8, [&](int id) { called = id; });
  EXPECT_EQ(m_yesMessage, "");
}

TEST_F(ExceptionManagerTest, BridgeOffDefaults) {
  testing_support::FakeStorage::Reset();
  Manager().Handle();  // no permission, no table rows: nothing shown, nothing raised
  EXPECT_FLOAT_EQ(Manager().GetLaveMem(), 1.0f);
}

}  // namespace

// The share card: its layout by level (title picture below 11, the name with the crowns won from 11), the
// per cent and gems of the last run, a written capture offered to the share sheet, a failed one sharing
// nothing with the card closing all the same, and the leaderboard's own capture.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/render_device.h"
#include "engine/render/screen_capture.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_sprite.h"
#include "home_screens_fixture.h"
#include "run/game_manager.h"
#include "save/records/progress_manager.h"
#include "support/log_capture.h"
#include "ui/home/select_view.h"
#include "ui/home/share_view_module.h"

namespace {

using home_screens_test::HomeScreensTest;

// A screen that can be read back: a small grey frame.
class ReadableScreen : public engine::RenderDevice {
 public:
  int Width() const override { return 36; }
  int Height() const override { return 64; }
  void BeginCamera(const engine::CameraFrame&) override {}
  void Draw(const engine::DrawBatch&) override {}
  void Blit(engine::Texture*, engine::RenderTexture*, const engine::Material*) override {}
  bool ReadScreen(engine::Texture&) override { return true; }
};

class ShareCardTest : public HomeScreensTest {
 protected:
  void TearDown() override {
    GameManager::Record().worldNumStored.reset();
    HomeScreensTest::TearDown();
  }
  // A run of `level` with its result, then the card.
  void ShareAfterRun(int level, int percent, int gems, int crowns) {
    GameManager::Record().worldNumStored = level;
    ProgressManager::RecordRunResult(level - 1, percent, gems, crowns);
    Open<ShareViewModule>(ViewsName::ShareViewModule);
  }
  static engine::GameObject* Card(const char* name) { return In(ViewsName::ShareViewModule, name); }
  static std::string CardLabel(const char* name) { return LabelOf(ViewsName::ShareViewModule, name); }
  // Serves the capture the card asked for with a drawn frame (or none) and lets its routine finish.
  void Serve(bool drawn) {
    ReadableScreen screen;
    engine::ScreenCapture::ServePending(drawn ? &screen : nullptr);
    Frames(3);
  }
  static std::string Target(const char* name) { return ShareViewModule::SharePath(name); }
};

TEST_F(ShareCardTest, BelowElevenTheCardShowsTheWorldsTitlePictureAndNoCrowns) {
  ShareAfterRun(7, 64, 7, 2);
  EXPECT_TRUE(Shown(Card("levelname")));
  EXPECT_EQ(Card("levelname")->GetComponent<engine::UISprite>()->SpriteName(), "WorldTitle7");
  EXPECT_FALSE(Shown(Card("name")));
  EXPECT_FALSE(Shown(Card("CrownContainer")));
  EXPECT_EQ(Card("xuanguan")->GetTransform()->LocalScale(), (engine::Vector3{1, 1, 1}));
  EXPECT_EQ(CardLabel("currentscore"), std::to_string(ProgressManager::GetLastProgress(6)) + "%");
  EXPECT_EQ(CardLabel("currentdiamond"), " 7") << "a single digit stands after a blank";
  EXPECT_EQ(CardLabel("currentdiamondmax"), "/88");
}

TEST_F(ShareCardTest, FromElevenTheCardShowsTheNameAndOneCrownPerCrownWon) {
  SelectView::WorldNode node;
  node.m_levelNumber = 12;
  node.m_skinFonts.m_levelNameLanguageID = 10012;
  node.m_skinFonts.m_levelNameFontSize = 64;
  SelectView::m_worlds = {node};
  ShareAfterRun(12, 100, 12, 2);
  SelectView::m_worlds.clear();
  EXPECT_FALSE(Shown(Card("levelname")));
  EXPECT_TRUE(Shown(Card("name")));
  EXPECT_EQ(CardLabel("name"), Text(10012));
  EXPECT_TRUE(Shown(Card("CrownContainer")));
  EXPECT_EQ(Card("xuanguan")->GetTransform()->LocalScale(), (engine::Vector3{0.85f, 0.85f, 1}));
  const int won = ProgressManager::GetLastCrowns(11);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Shown(Card(("CrownFront" + std::to_string(i + 1)).c_str())), won > i) << i;
  EXPECT_EQ(CardLabel("currentdiamond"), "12");
}

TEST_F(ShareCardTest, AWrittenCaptureIsSharedAndTheCardCloses) {
  ShareAfterRun(3, 50, 4, 1);
  Serve(true);
  EXPECT_TRUE(std::filesystem::exists(Target(ShareViewModule::ResultSharePicName)));
  ASSERT_EQ(engine::ShareSheet::Requests().size(), 1u);
  const auto& request = engine::ShareSheet::Requests()[0];
  EXPECT_EQ(request.file, Target(ShareViewModule::ResultSharePicName));
  EXPECT_EQ(request.subject, engine::Device::ProductName());
  EXPECT_EQ(request.text, "https://store.tilerunner.example/apps/tilerunner");
  EXPECT_FALSE(Views().IsOpened(ViewsName::ShareViewModule));
}

TEST_F(ShareCardTest, AFailedCaptureSharesNothingAndTheCardStillCloses) {
  // An older capture of the same name must not be shared in its place.
  std::filesystem::create_directories(ShareViewModule::ShareFolder());
  std::ofstream(Target(ShareViewModule::ResultSharePicName)) << "old";
  testing_support::LogCapture log;
  ShareAfterRun(3, 50, 4, 1);
  Serve(false);
  EXPECT_TRUE(log.Contains("ScreenCaptrueError:"));
  EXPECT_TRUE(engine::ShareSheet::Requests().empty());
  EXPECT_FALSE(std::filesystem::exists(Target(ShareViewModule::ResultSharePicName)));
  EXPECT_FALSE(Views().IsOpened(ViewsName::ShareViewModule));
}

TEST_F(ShareCardTest, ALeaderboardCaptureOpensNoSheetAndReportsTheFile) {
  std::optional<bool> written;
  ShareViewModule::ShareScreenCapture(ShareViewModule::LeaderboardSharePicName, [&](bool w) { written = w; });
  Serve(true);
  EXPECT_EQ(written, std::optional<bool>(true));
  EXPECT_TRUE(std::filesystem::exists(Target(ShareViewModule::LeaderboardSharePicName)));
  EXPECT_TRUE(engine::ShareSheet::Requests().empty());
  written.reset();
  ShareViewModule::ShareScreenCapture(ShareViewModule::LeaderboardSharePicName, [&](bool w) { written = w; });
  Serve(false);
  EXPECT_EQ(written, std::optional<bool>(false));
}

}  // namespace

// The next-level screen on simulated time: slide, wipe, wait, loading overlay, restart on the next level,
// close, in that order; its picture and title; event 61 while it is closed.

#include "app/core/event_system.h"
#include "engine/render/texture.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_sprite.h"
#include "render/look/downloaded_textures.h"
#include "render/look/image_tools.h"
#include "render/look/material_manager.h"
#include "results_fixture.h"
#include "run/music_player.h"
#include "ui/home/top_view_module.h"
#include "ui/home/world_node_script.h"
#include "ui/results/result_level_view_module.h"

namespace {

using results_test::ResultsTest;
using Screen = ResultLevelViewModule;

class NextLevelTest : public ResultsTest {
 protected:
  // The base fixture is set up first, because the lines after it use the views and the pool that
  // it provides. World 2 is stored here, which is what the closed-screen test later expects to
  // find untouched.
  void SetUp() override {
    ResultsTest::SetUp();
    screen = results_test::View<Screen>(ViewsName::ResultLevelViewModule);
    // The top view's tree is handed to the pool before its module is fetched, so the overlay has
    // something to show once the sequence opens it.
    pool->m_topView = engine::InstantiatePath("UI/Screens/TopView");
    top = results_test::View<TopViewModule>(ViewsName::TopViewModule);
    GameManager::Record().worldNumStored = 2;
    // This progress is static and would otherwise carry over from an earlier test. At 1 the assets
    // count as loaded from the start, so the later waits depend on simulated time alone.
    MusicPlayer::mAssetsLoadProcess = 1.0f;
  }
  bool IsOpen() const { return Opened(ViewsName::ResultLevelViewModule); }
  float RootX() const { return screen->Widgets().Root()->GetTransform()->LocalPosition().x; }
  std::shared_ptr<Screen> screen;
  std::shared_ptr<TopViewModule> top;
};

TEST_F(NextLevelTest, SlideWipeWaitLoadingRestartAndCloseInThatOrder) {
  // Read before the screen opens, because the restart at the end moves the current world. Asked
  // for afterwards, the next world would be a different one.
  const int next = GameManager::GetNextWorldNum();
  Views().OpenView(ViewsName::ResultLevelViewModule);
  ASSERT_TRUE(IsOpen());
  ASSERT_NE(screen->mDisplayGrid, nullptr);
  EXPECT_NE(result->Background(), nullptr);
  auto* title = screen->Widgets().Sprite("Name");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->SpriteName(), "WorldTitle" + std::to_string(next));
  EXPECT_NE(screen->Widgets().Component<engine::UITexture>("Picture")->GetTexture(), nullptr) << "a picture always shows";
  // The grid's amount runs from 1, before the wipe, down to 0 at its end.
  EXPECT_EQ(screen->mDisplayGrid->Amount(), 1.0f);

  // The test sends the reward event by hand after opening. No time has passed when the next line
  // reads the root, so it sees the start of the slide.
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_ON_RESULT_REWARD);
  EXPECT_EQ(RootX(), 1000.0f) << "it starts off to the right";
  // In the middle of the slide just the bounds are checked, so the test does not depend on the
  // exact easing curve.
  Seconds(0.25f);
  EXPECT_GT(RootX(), 0.0f);
  EXPECT_LT(RootX(), 1000.0f);
  EXPECT_EQ(screen->mDisplayGrid->Amount(), 1.0f) << "the wipe waits for the slide";
  // This brings the time since the event to 0.6 s, by which the slide must have landed exactly on
  // 0.
  Seconds(0.35f);
  EXPECT_EQ(RootX(), 0.0f);
  Seconds(0.5f);
  EXPECT_LT(screen->mDisplayGrid->Amount(), 1.0f) << "the wipe runs";
  EXPECT_FALSE(Opened(ViewsName::TopViewModule));
  // The wipe lasts 1 / 0.6 s; the overlay comes 0.8 s after its end.
  Seconds(1.3f);
  // 2.4 s have passed since the event. A wipe that started at 0.6 s ends near 2.27 s, so it is
  // over here, while the overlay is not due until about 3.07 s.
  EXPECT_EQ(screen->mDisplayGrid->Amount(), 0.0f);
  EXPECT_FALSE(Opened(ViewsName::TopViewModule));
  // At 3.3 s the overlay's wait has run out as well.
  Seconds(0.9f);
  ASSERT_TRUE(Opened(ViewsName::TopViewModule)) << "the loading overlay";
  EXPECT_EQ(screen->mTweenScale->to, engine::Vector3(2, 2, 2));
  // The overlay fills its bar, then the run restarts on the next level and the screen closes.
  Seconds(1.5f);
  EXPECT_EQ(GameManager::WorldNum(), next);
  EXPECT_FALSE(IsOpen());
  EXPECT_FALSE(Opened(ViewsName::TopViewModule)) << "closed one frame after the screen";
  EXPECT_EQ(result->Background(), nullptr);
}

TEST_F(NextLevelTest, TheRewardEventWhileClosedChangesNothing) {
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_ON_RESULT_REWARD);
  // Four seconds is more than the 3.3 s by which an open screen has brought up the overlay, so a
  // sequence started by mistake would have had time to get going.
  Seconds(4.0f);
  EXPECT_FALSE(IsOpen());
  EXPECT_FALSE(Opened(ViewsName::TopViewModule));
  EXPECT_EQ(GameManager::WorldNum(), 2);
}

TEST_F(NextLevelTest, AWorldWithoutAnyPictureShowsTheDefaultOne) {
  EXPECT_NE(Screen::WorldPicture(2), nullptr);
  EXPECT_NE(Screen::WorldPicture(999), nullptr) << "no built-in and no downloaded picture";
}

// The downloaded files as the next-level screen sees them: one world picture whose file may be there.
class OneDownloadedPicture final : public DownloadedTextures {
 public:
  // The test switches this between rows to make the same file appear or vanish.
  bool present = true;
  // Both the flag and the path must match, so a lookup for another world's picture finds nothing.
  bool Exists(const TextureEntry& entry) const override { return present && entry.path == "Worlds/60.png"; }
  // The flag is not looked at here, so a caller that skips Exists would get the picture even in
  // the missing-file row and fail it. The name "downloaded" is how the test recognises this
  // texture.
  std::shared_ptr<engine::Texture> Load(const TextureEntry& entry) const override {
    return entry.path == "Worlds/60.png" ? std::make_shared<engine::Texture>(entry.width, entry.height, "downloaded")
                                         : nullptr;
  }
  void Unload(const std::vector<std::string>&) const override {}
};

TEST_F(NextLevelTest, AWorldWithoutABuiltInPictureShowsItsDownloadedOneWhenTheFileIsThere) {
  // The table is static and shared with other tests, so a copy is kept to put back at the end.
  const std::vector<TextureEntry> previousEntries = MaterialManager::m_worldShowVxrPaths;
  // Sixty empty entries give the indices 0 to 59. World 60 reads index 59, its number less one.
  MaterialManager::m_worldShowVxrPaths.assign(60, TextureEntry{});
  MaterialManager::m_worldShowVxrPaths[59] = {"Worlds/60.png", 8, 4};
  OneDownloadedPicture files;
  const struct {
    const char* name;
    bool door;
    bool present;
    const char* picture;
  } cases[] = {
      {"the file is there", true, true, "downloaded"},
      {"the file is missing", true, false, ImageTools::kDefaultWorldPicture},
      {"no downloaded files at all", false, true, ImageTools::kDefaultWorldPicture},
  };
  for (const auto& c : cases) {
    files.present = c.present;
    const DownloadedTextures* previous = &DownloadedTextures::Current();
    // A null pointer stands for the row without downloaded files.
    DownloadedTextures::Install(c.door ? &files : nullptr);
    const auto image = Screen::WorldPicture(60);
    // Put back before the assertions, since a failing ASSERT_NE leaves the function and the
    // installed pointer would then outlive the local object it points to.
    DownloadedTextures::Install(previous);
    ASSERT_NE(image, nullptr) << c.name;
    EXPECT_EQ(image->Name(), c.picture) << c.name;
  }
  MaterialManager::m_worldShowVxrPaths = previousEntries;
}

}  // namespace

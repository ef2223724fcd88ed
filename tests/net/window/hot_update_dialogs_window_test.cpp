// The hot-update road's dialogs over the home screen in a 720 x 1280 window (Xvfb): the storage-full
// dialog with its missing megabytes and the too-old dialog. The game starts from the shipped package, which
// holds its world pictures, so the start asks nothing of the content server and writes no repository. The
// frames are written to <build>/screens/ for a person to look at, and checked for the dialog's light card.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "net/path_manager.h"
#include "net/replace_controller.h"
#include "support/temp_folder.h"
#include "support/window_game.h"

namespace {

using window_game::Brightness;

TEST(HotUpdateDialogsWindow, TheStorageFullAndTooOldDialogs) {
  testing_support::TempFolder data{"tr-hot-window"};
  engine::DeviceFacts facts = engine::DeviceFacts::Headless(TR_PACKAGE_DIR);
  facts.persistentDataFolder = data.Path().string();
  window_game::WindowGame game(facts);
  ASSERT_TRUE(game.Ok());
  ASSERT_TRUE(game.Boot());
  auto& views = game.Views();
  // The shipped package has its world pictures: no road ran and nothing was asked of the content server.
  ASSERT_NE(MaterialManager::m_materialManager, nullptr);
  EXPECT_FALSE(MaterialManager::m_materialManager->IsReadVxr());
  auto& road = Singleton<ReplaceController>::GetSingleton();
  EXPECT_FALSE(road.m_localData.has_value());
  EXPECT_FALSE(road.m_httpData.has_value());
  EXPECT_TRUE(PathManager::m_httpBasePath.empty());
  EXPECT_FALSE(std::filesystem::exists(data.Path() / "Repositorys"));

  const auto shoot = [&](const char* file) {
    game.Steps(10);
    const auto frame = game.Shot(file);
    ASSERT_NE(frame, nullptr) << file;
    EXPECT_GT(Brightness(frame->GetPixel(frame->Width() / 2, frame->Height() / 2)), 0.85f) << file << " card";
  };

  bool pressed = false;
  road.ShowUnCanMemWindow(37, [&pressed] { pressed = true; });
  ASSERT_TRUE(views.IsOpened(ViewsName::DialogYesViewModule));
  shoot("hot_update_storage_full_720x1280.png");
  views.CloseView(ViewsName::DialogYesViewModule);

  road.ShowTooOldWindow(23);
  ASSERT_TRUE(views.IsOpened(ViewsName::DialogYesViewModule));
  shoot("hot_update_too_old_720x1280.png");
  views.CloseView(ViewsName::DialogYesViewModule);
}

}  // namespace

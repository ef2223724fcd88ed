// The restore dialog with its success and failure dialogs, and the redeem dialog with a code typed, drawn
// over the home screen in a 720 x 1280 window (Xvfb). The frames are written to <build>/screens/ for a
// person to look at, and checked for the dialog's light card.

#include <gtest/gtest.h>

#include "app/framework/screen_widgets.h"
#include "app/framework/view_tools.h"
#include "engine/ui/ui_input.h"
#include "net/synchronize_data_manager.h"
#include "support/window_game.h"

namespace {

using window_game::Brightness;

TEST(GameServerDialogsWindow, TheRestoreDialogItsResultsAndTheRedeemDialog) {
  window_game::WindowGame game;
  ASSERT_TRUE(game.Ok());
  ASSERT_TRUE(game.Boot());
  auto& views = game.Views();
  const auto shoot = [&](const char* file) {
    game.Steps(10);
    const auto frame = game.Shot(file);
    ASSERT_NE(frame, nullptr) << file;
    EXPECT_GT(Brightness(frame->GetPixel(frame->Width() / 2, frame->Height() / 2)), 0.85f) << file << " card";
    // The shade over the screen behind the dialog, near the top (the tab bar's lit icons stay above it).
    EXPECT_LT(Brightness(frame->GetPixel(frame->Width() / 2, frame->Height() * 19 / 20)), 0.3f) << file << " shade";
  };

  views.OpenView(ViewsName::ResumeProgressViewModule);
  ASSERT_TRUE(views.IsOpened(ViewsName::ResumeProgressViewModule));
  shoot("restore_720x1280.png");
  views.CloseView(ViewsName::ResumeProgressViewModule);

  SynchronizeDataManager::getInstance().ResumeSuccess();
  ASSERT_TRUE(views.IsOpened(ViewsName::DialogYesViewModule));
  shoot("restore_success_720x1280.png");
  views.CloseView(ViewsName::DialogYesViewModule);
  SynchronizeDataManager::getInstance().ResumeFailer();
  ASSERT_TRUE(views.IsOpened(ViewsName::DialogYesViewModule));
  shoot("restore_failure_720x1280.png");
  views.CloseView(ViewsName::DialogYesViewModule);

  views.OpenView(ViewsName::RedeemViewModule);
  ASSERT_TRUE(views.IsOpened(ViewsName::RedeemViewModule));
  engine::GameObject* redeem = views.GetViewGameObject(ViewsName::RedeemViewModule);
  ASSERT_NE(redeem, nullptr);
  auto* input = ScreenWidgets::Of(redeem).Component<engine::UIInput>("Input");
  ASSERT_NE(input, nullptr);
  input->SetValue("GIFT-2024");
  shoot("redeem_720x1280.png");
  views.CloseView(ViewsName::RedeemViewModule);
}

}  // namespace

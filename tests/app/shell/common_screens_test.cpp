// The shared dialogs, the toast, the busy spinner and the countdown label, on the screens' own templates.

#include <gtest/gtest.h>

#include "app/app_components.h"
#include "app/framework/view_pool.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "app/widgets/dialog_view_module.h"
#include "app/widgets/dialog_yes_view_module.h"
#include "app/widgets/processing_view_module.h"
#include "app/widgets/toast_view_module.h"
#include "app/widgets/tween_time.h"
#include "engine/resources/resources.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/ui_widget.h"
#include "run/game_manager.h"
#include "shell_fixture.h"
#include "ui/home/login_view_module.h"

namespace {

class CommonScreensTest : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The folder and both component registrations come before the templates are instantiated,
    // since the paths are looked up in the package and the trees are built from the registered
    // component types.
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
    engine::RegisterUIComponents();
    RegisterAppComponents();
    pool = engine::GameObject::Create("Pool")->AddComponent<ViewPool>();
    pool->m_Dialog = engine::InstantiatePath("UI/Screens/Dialog");
    pool->m_dialogYes = engine::InstantiatePath("UI/Screens/DialogYes");
    pool->m_processView = engine::InstantiatePath("UI/Screens/Processing");
    // The manager gets the filled pool before a test opens a view, because the dialogs are shown
    // on the pool's trees and not on trees of their own.
    Singleton<ViewModuleManager>::GetSingleton().SetViewPool(pool);
    dialog = shell_test::RegisteredView<DialogViewModule>(ViewsName::DialogViewModule);
    dialogYes = shell_test::RegisteredView<DialogYesViewModule>(ViewsName::DialogYesViewModule);
    toast = shell_test::RegisteredView<ToastViewModule>(ViewsName::ToastViewModule);
    spinner = shell_test::RegisteredView<ProcessingViewModule>(ViewsName::ProcessViewModule);
  }
  // Collects the whole tree under the root on each call, so widgets are found by name at whatever
  // depth they lie.
  engine::GameObject* Widget(engine::GameObject* root, const char* name) {
    return ViewTools::FindObject(ViewTools::CollectAllGameObjects(root), name);
  }
  // Presses the button component directly, without touch input or a camera. The name must exist in
  // the tree and carry a UIButton, as neither is checked.
  void Click(engine::GameObject* root, const char* name) { Widget(root, name)->GetComponent<engine::UIButton>()->Click(); }
  ViewModuleManager& Views() { return Singleton<ViewModuleManager>::GetSingleton(); }

  ViewPool* pool = nullptr;
  std::shared_ptr<DialogViewModule> dialog;
  std::shared_ptr<DialogYesViewModule> dialogYes;
  std::shared_ptr<ToastViewModule> toast;
  std::shared_ptr<ProcessingViewModule> spinner;
};

// Both flags are false in the first opening, which leaves All_close hidden. A press runs its own
// callback, clears isDialogShow and closes the view within the click, so no frame is needed before
// the checks.
TEST_F(CommonScreensTest, TheTwoButtonDialogRunsItsCallbackOnceAndThenCloses) {
  int yes = 0, no = 0;
  ViewTools::ShowYesOrNoDialog("Unlock?", "Yes", "No", [&] { ++yes; }, [&] { ++no; }, false, false);
  EXPECT_TRUE(DialogViewModule::isDialogShow);
  engine::GameObject* root = pool->m_Dialog.Get();
  EXPECT_EQ(Widget(root, "getfreeleabel")->GetComponent<engine::UILabel>()->Text(), "Unlock?");
  EXPECT_FALSE(Widget(root, "All_close")->ActiveSelf());
  Click(root, "yesButton");
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(no, 0);
  EXPECT_FALSE(DialogViewModule::isDialogShow);
  EXPECT_FALSE(Views().IsOpened(ViewsName::DialogViewModule));

  // The helper writes both callbacks: one opened without a no-callback has none.
  ViewTools::ShowYesOrNoDialog("Again", "Yes", "No", nullptr, nullptr, true, true);
  // The pool reuses the same tree, so root is still valid. A no-callback left over from the first
  // opening would raise the count to 1 here.
  Click(root, "noButton");
  EXPECT_EQ(no, 0);
  EXPECT_FALSE(Views().IsOpened(ViewsName::DialogViewModule));
}

TEST_F(CommonScreensTest, TheDialogStylesSetTheButtonRowAndTheHeights) {
  struct Case {
    bool big;
    float buttonY;
    int messageHeight, backgroundHeight;
  };
  // The dialog is not closed between the two rows, so the second opening must overwrite the tall
  // layout: the buttons move from y -220 to -80 and the background shrinks from 600 to 300.
  for (const Case& c : {Case{true, -220, 430, 600}, Case{false, -80, 130, 300}}) {
    ViewTools::ShowYesOrNoDialog("m", "y", "n", nullptr, nullptr, false, c.big);
    engine::GameObject* root = pool->m_Dialog.Get();
    // The yes button sits at plus kButtonX and the no button at minus the same distance, both on
    // one row.
    EXPECT_EQ(Widget(root, "yesButton")->GetTransform()->LocalPosition(), engine::Vector3(DialogViewModule::kButtonX, c.buttonY, 0));
    EXPECT_EQ(Widget(root, "noButton")->GetTransform()->LocalPosition(),
              engine::Vector3(-DialogViewModule::kButtonX, c.buttonY, 0));
    EXPECT_EQ(Widget(root, "getfreeleabel")->GetComponent<engine::UIWidget>()->Height(), c.messageHeight);
    EXPECT_EQ(Widget(root, "bg")->GetComponent<engine::UIWidget>()->Height(), c.backgroundHeight);
  }
}

TEST_F(CommonScreensTest, TheOneButtonDialogOnlyShowsOverTheHomeScreen) {
  // Without the home screen the opening is refused, and the refusal shows as one close message
  // that carries the dialog's own view name.
  shell_test::EventLog log({LocalMessageType::CC_CLOSE_VIEW});
  LoginViewModule::mIsOpenLoginView = false;
  ViewTools::ShowYesDialog("Hello", "OK", nullptr, false);
  EXPECT_FALSE(Views().IsOpened(ViewsName::DialogYesViewModule));
  // Stops the test here if no message came, because the next line reads the first payload. The
  // cast there needs a std::string payload and throws on another type.
  ASSERT_EQ(log.ids.size(), 1u);
  EXPECT_EQ(std::any_cast<std::string>(log.payloads[0]), ViewsName::DialogYesViewModule);

  LoginViewModule::mIsOpenLoginView = true;
  int pressed = 0;
  ViewTools::ShowYesDialog("Hello", "OK", [&] { ++pressed; }, true);
  EXPECT_TRUE(Views().IsOpened(ViewsName::DialogYesViewModule));
  // With the last argument true the single button is centred at x 0 and lies at y -280, lower than
  // the two-button row's -220.
  EXPECT_EQ(Widget(pool->m_dialogYes.Get(), "yesButton")->GetTransform()->LocalPosition(), engine::Vector3(0, -280, 0));
  Click(pool->m_dialogYes.Get(), "yesButton");
  EXPECT_EQ(pressed, 1);
  EXPECT_FALSE(Views().IsOpened(ViewsName::DialogYesViewModule));
  // The flag is static and would let the dialog open in later tests, so it goes back to false.
  LoginViewModule::mIsOpenLoginView = false;
}

TEST_F(CommonScreensTest, AToastFadesOutAfterItsTimeAndClosesWhenTheFadeEnds) {
  ViewTools::ShowToast("Saved", 2.0f);
  EXPECT_TRUE(Views().IsOpened(ViewsName::ToastViewModule));
  engine::GameObject* tree = Views().GetViewGameObject(ViewsName::ToastViewModule);
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(Widget(tree, "label_content")->GetComponent<engine::UILabel>()->Text(), "Saved");
  // At 1.9 s the two seconds are not over. At 2.9 s the fade must have ended too, which leaves it
  // at most 0.9 s.
  Seconds(1.9f);
  EXPECT_TRUE(Views().IsOpened(ViewsName::ToastViewModule));
  Seconds(1.0f);
  EXPECT_FALSE(Views().IsOpened(ViewsName::ToastViewModule));
  // The tree is looked up one frame after the view counts as closed, so that a delayed destruction
  // has taken place.
  Frame();
  EXPECT_EQ(Views().GetViewGameObject(ViewsName::ToastViewModule), nullptr);
}

TEST_F(CommonScreensTest, TheSpinnerClosesItselfTwentySecondsAfterItsLastOpening) {
  Views().OpenView(ViewsName::ProcessViewModule);
  Seconds(10.0f);
  Views().OpenView(ViewsName::ProcessViewModule);
  // Now 25 s after the first opening but 15 s after the second, so the first timer must have been
  // replaced. The next 5.5 s bring the second to 20.5 s, past its limit.
  Seconds(15.0f);
  EXPECT_TRUE(Views().IsOpened(ViewsName::ProcessViewModule));
  Seconds(5.5f);
  EXPECT_FALSE(Views().IsOpened(ViewsName::ProcessViewModule));

  // Closed by its user, no late close follows.
  Views().OpenView(ViewsName::ProcessViewModule);
  Views().CloseView(ViewsName::ProcessViewModule);
  // Recording begins after the user's own close, so a message in the log could come only from a
  // timer that was left running.
  shell_test::EventLog log({LocalMessageType::CC_CLOSE_VIEW});
  Seconds(21.0f);
  EXPECT_TRUE(log.ids.empty());
}

TEST_F(CommonScreensTest, TheCountdownLabelShowsTheTimeLeftAndReportsOnce) {
  engine::GameObject* object = engine::GameObject::Create("Countdown");
  auto* label = object->AddComponent<engine::UILabel>();
  auto* countdown = object->AddComponent<TweenTime>();
  const DateTime now = DateTimeTool::NowTime();
  countdown->m_startTime = now - TimeSpan(std::chrono::hours(1));
  // The extra half second keeps the text steady: after the tiny frame below about 1:05:09.5 is
  // left, and the fraction is dropped to give 01:05:09.
  countdown->m_endTime = now + TimeSpan(std::chrono::hours(1) + std::chrono::minutes(5) + std::chrono::milliseconds(9500));
  int finished = 0;
  countdown->onFinished = [&] { ++finished; };
  Frame(0.0001f);
  EXPECT_EQ(label->Text(), "01:05:09");
  // Hours are not carried into days, so 123 hours stay 123 and the field grows beyond two digits.
  EXPECT_EQ(countdown->FormatLeft(TimeSpan(std::chrono::hours(123) + std::chrono::seconds(4))), "123:00:04");
  m_clock->Advance(2 * 3600.0);
  // The clock is now past the end time. The first frame reports and disables the component, and
  // the second shows that the report is not repeated.
  Frame();
  Frame();
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(countdown->Enabled());
}

}  // namespace

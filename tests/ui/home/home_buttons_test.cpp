// The home screens' buttons: in every home template each keeps its own sprite's colour under the pointer and
// darkens while held (a card under the pointer must not turn beige), a bar's fill is drawn in its own
// colour, not through its translucent track, and the logo page's social and notice buttons do their jobs.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/coroutine_manager.h"
#include "app/framework/view_tools.h"
#include "app/widgets/toast_view_module.h"
#include "engine/ui/ui_label.h"
#include "engine/platform/url_opener.h"
#include "engine/prefs/pref_store.h"
#include "engine/routines/routine.h"
#include "engine/render/texture.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_event_listener.h"
#include "engine/ui/ui_sprite.h"
#include "ui/home/home_page_manager.h"
#include "ui/home/home_tabs_fixture.h"
#include "ui/home/logo_view.h"
#include "support/log_capture.h"

namespace {

// Adds nothing to the home tabs fixture but a name, which the logo page's fixture below builds on.
// The tests directly on it instantiate templates and read the colours their widgets would be drawn
// with. Those on the logo fixture call the click handlers of a LogoView and check the opener, the
// preferences and the coroutine slots.
class HomeButtonsTest : public home_tabs_test::HomeTabsTest {};

// Has no end of its own, so a slot that held it and is now empty must have been stopped.
engine::Routine Forever() {
  while (true) co_await engine::WaitForNextFrame();
}

// A plain average of the three channels; alpha is left out because the test compares it
// separately.
float Brightness(const engine::Color& c) { return (c.r + c.g + c.b) / 3.0f; }

TEST_F(HomeButtonsTest, ButtonsKeepTheirColourUnderThePointerAndDarkenWhileHeld) {
  for (const char* path : {"Prefab/UI/LevelListItem", "Prefab/UI/LevelSetItem", "Prefab/UI/LevelSetUI",
                           "Prefab/UI/GetRoleDialogUI", "Prefab/UI/DownLoadUI", "Prefab/UI/LocalZindleUI",
                           "UI/Screens/LogoPage", "Prefab/UI/worldNode2"}) {
    engine::GameObject* root = engine::InstantiatePath(path);
    ASSERT_NE(root, nullptr) << path;
    int buttons = 0;
    for (engine::UIButton* button : root->GetComponentsInChildren<engine::UIButton>(true)) {
      engine::GameObject* object = button->GetGameObject();
      auto* sprite = object->GetComponent<engine::UISprite>();
      // Without a sprite on the same object there is no own colour to compare with, so the button
      // is passed over and not counted.
      if (!sprite) continue;
      ++buttons;
      const std::string where = std::string(path) + " " + object->Name();
      const engine::Color own = sprite->GetColor();
      const engine::Color hover = button->HoverColor();
      const engine::Color pressed = button->PressedColor();
      // A channel may rise by less than 0.2 and must not fall. From 0.5, a hover value of 0.6
      // passes and 0.45 fails. Checking the channels one by one catches a tint: beige over a white
      // sprite lowers blue even though the result is still bright.
      for (float d : {hover.r - own.r, hover.g - own.g, hover.b - own.b}) {
        EXPECT_GE(d, 0.0f) << where;
        EXPECT_LT(d, 0.2f) << where << ": the pointer changes the colour, not just lightens it";
      }
      EXPECT_FLOAT_EQ(hover.a, own.a) << where;
      // The small margin lets equal brightness through, as for a black sprite, which has none left
      // to lose.
      EXPECT_LT(Brightness(pressed), Brightness(own) + 1e-4f) << where;
      EXPECT_FLOAT_EQ(pressed.a, own.a) << where;
    }
    // Guards against an empty pass: if no button in a template had a sprite, the loop would have
    // checked nothing.
    EXPECT_GT(buttons, 0) << path;
    engine::Object::DestroyImmediate(root);
  }
}

TEST_F(HomeButtonsTest, TheDownloadAndLoadingBarsFillInTheirOwnColour) {
  struct Bar {
    const char* path;
    const char* fill;
  };
  for (const Bar bar : {Bar{"Prefab/UI/DownLoadUI", "PausesloadSliderTop"}, Bar{"UI/Screens/TopView", "BarFill"}}) {
    engine::GameObject* root = engine::InstantiatePath(bar.path);
    ASSERT_NE(root, nullptr) << bar.path;
    engine::GameObject* fill = ViewTools::FindObject(ViewTools::CollectAllGameObjects(root), bar.fill);
    ASSERT_NE(fill, nullptr) << bar.path;
    auto* sprite = fill->GetComponent<engine::UISprite>();
    ASSERT_NE(sprite, nullptr) << bar.path;
    // FinalAlpha takes in the widgets above the fill. A fill that is opaque itself would still
    // come out at 0.5 under a track of alpha 0.5.
    EXPECT_FLOAT_EQ(sprite->FinalAlpha(), 1.0f) << bar.path << ": no translucent widget above the fill";
    engine::Object::DestroyImmediate(root);
  }
}

// The logo page and tab bar with their LogoView, outside a home screen.
class LogoButtonsTest : public HomeButtonsTest {
 protected:
  void SetUp() override {
    HomeButtonsTest::SetUp();
    engine::UrlOpener::ClearOpened();
    // The manager is a singleton, so notice data and clicks from one test would reach the next. It
    // is reset here and again in TearDown.
    Manager() = HomePageManager{};
    page = engine::InstantiatePath("UI/Screens/LogoPage");
    tab = engine::InstantiatePath("UI/Screens/TabBar");
    ASSERT_NE(page, nullptr);
    ASSERT_NE(tab, nullptr);
    // The null first argument stands for the absent home screen; the view works on the two
    // instantiated objects alone.
    logo = std::make_unique<LogoView>(nullptr, page, tab);
  }
  void TearDown() override {
    // The view was built on page and tab, so it goes before they are destroyed.
    logo.reset();
    engine::Object::DestroyImmediate(page);
    engine::Object::DestroyImmediate(tab);
    Manager() = HomePageManager{};
    engine::UrlOpener::ClearOpened();
    HomeButtonsTest::TearDown();
  }
  static HomePageManager& Manager() { return Singleton<HomePageManager>::GetSingleton(); }
  // Reads the widget's own active flag and ignores its parents, so the answer is what the view set
  // on that widget.
  bool Shown(const char* name) const {
    engine::GameObject* object = logo->Widget(name);
    return object && object->ActiveSelf();
  }
  // Calls the handler directly, with no pointer or hit test, so it works on a hidden widget too. A
  // failed ASSERT leaves this helper but not the calling test, which carries on with its next
  // line.
  void Click(const char* name) {
    engine::GameObject* object = logo->Widget(name);
    ASSERT_NE(object, nullptr) << name;
    auto* listener = engine::UIEventListener::Get(object);
    ASSERT_TRUE(listener->onClick) << name << " has no click handler";
    listener->onClick(object);
  }

  // Raw pointers to objects this fixture instantiates and destroys itself; the LogoView does not
  // remove them.
  engine::GameObject* page = nullptr;
  engine::GameObject* tab = nullptr;
  std::unique_ptr<LogoView> logo;
};

TEST_F(LogoButtonsTest, TheSocialButtonOpensTheSocialPage) {
  ASSERT_TRUE(Shown("SocialButton"));
  Click("SocialButton");
  EXPECT_EQ(engine::UrlOpener::Opened(), (std::vector<std::string>{"https://social.tilerunner.example/tilerunner"}));
}

TEST_F(LogoButtonsTest, TheNoticeButtonShowsItsIconAndRedDotAndGoesAtItsClickLimit) {
  EXPECT_FALSE(Shown("HomePageButton")) << "no notice yet";
  LogoView::ShowHomePageButton("icon.png", "1");  // no home screen open: nothing
  EXPECT_FALSE(Shown("HomePageButton"));

  Manager().m_homePage.messeng_show_type = "4";
  Manager().m_homePage.messeng_jump_to = "https://notice.example/";
  // A limit of two clicks, kept as text like the other notice fields. The first click below must
  // leave the button in place and the second must take it away.
  Manager().m_homePage.messeng_icon_click = "2";
  Manager().m_isCanShow = true;
  const auto icon = std::make_shared<engine::Texture>(8, 8, "notice");
  // The second argument asks for the red dot; the later call with false shows the notice without
  // it.
  logo->ShowNotice(icon, true);
  ASSERT_TRUE(Shown("HomePageButton"));
  EXPECT_TRUE(Shown("HomePagePoint"));
  auto* picture = logo->Widget("HomePageIcon")->GetComponent<engine::UITexture>();
  ASSERT_NE(picture->GetTexture(), nullptr);
  EXPECT_EQ(picture->GetTexture()->Width(), 8);

  Click("HomePageButton");
  EXPECT_EQ(engine::UrlOpener::Opened(), (std::vector<std::string>{"https://notice.example/"}));
  EXPECT_FALSE(Shown("HomePagePoint")) << "a clicked notice loses its red dot";
  EXPECT_TRUE(Shown("HomePageButton"));
  Click("HomePageButton");
  EXPECT_FALSE(Shown("HomePageButton")) << "the click limit is reached";

  logo->ShowNotice(icon, false);
  EXPECT_FALSE(Shown("HomePagePoint"));
  logo->HideNotice();
  EXPECT_FALSE(Shown("HomePageButton"));
}

// A notice whose page the desktop cannot open says so on screen, as the game's other links do: the notice's
// web-view, store and browser links through the platform bridge, the desktop's opener refusing them.
TEST_F(LogoButtonsTest, ANoticeLinkTheDesktopCannotOpenIsToldInAToast) {
  auto& views = Singleton<ViewModuleManager>::GetSingleton();
  home_tabs_test::View<ToastViewModule>(ViewsName::ToastViewModule);
  Manager().m_homePage.messeng_jump_to = "https://notice.example/";
  Manager().m_isCanShow = true;
  logo->ShowNotice(std::make_shared<engine::Texture>(8, 8, "notice"), false);
  for (const char* type : {"1", "2", "4"}) {
    Manager().m_homePage.messeng_show_type = type;
    for (const bool opens : {true, false}) {
      SCOPED_TRACE(std::string("type ") + type + (opens ? ", opened" : ", refused"));
      // Closes the toast left by the pass before, so an open toast can only come from this click.
      views.CloseView(ViewsName::ToastViewModule);
      // The handler's return value tells the opener whether the link was opened; false plays a
      // desktop that refuses it.
      engine::UrlOpener::SetHandler([opens](const std::string&) { return opens; });
      Click("HomePageButton");
      EXPECT_EQ(views.IsOpened(ViewsName::ToastViewModule), !opens);
    }
  }
  // The handler is static and would outlive the test. The toast's text can still be read after
  // this because the last pass was a refused one; with the order of the two outcomes swapped, the
  // loop would end with the toast closed.
  engine::UrlOpener::SetHandler(nullptr);
  engine::GameObject* toast = views.GetViewGameObject(ViewsName::ToastViewModule);
  ASSERT_NE(toast, nullptr);
  engine::GameObject* content = nullptr;
  for (engine::Transform* t : toast->GetTransform()->GetComponentsInChildren<engine::Transform>(true)) {
    if (t->GetGameObject()->Name() == "label_content") content = t->GetGameObject();
  }
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(content->GetComponent<engine::UILabel>()->Text(), "This link could not be opened on this device.");
}

// The store button's visit count: a first visit starts it at 1, and a stored visit time that is not a whole
// tick count is logged and read as no visit.
TEST_F(LogoButtonsTest, AnUnreadableStoreVisitTimeCountsAsAFirstVisit) {
  // "12abc" begins with digits, so a parser that stops at the first bad character would read 12.
  // The whole text has to be a number to count.
  for (const char* stored : {"12abc", "soon", ""}) {
    SCOPED_TRACE(stored);
    engine::Prefs().SetString(LogoView::kShoppingTimeKey, stored);
    // Starting from 3 makes the outcomes distinct: 1 means the count began again, 4 would mean
    // that the visit was added to the old ones.
    engine::Prefs().SetInt(LogoView::kShoppingCountKey, 3);
    // Created anew for each value, so a message logged for the previous one cannot satisfy this
    // check.
    testing_support::LogCapture log;
    logo->UpdateShoppingVisit();
    EXPECT_TRUE(log.Contains("is not a tick count; 0 is used"));
    EXPECT_EQ(engine::Prefs().GetInt(LogoView::kShoppingCountKey, 0), 1);
    const std::string now = engine::Prefs().GetString(LogoView::kShoppingTimeKey, "");
    EXPECT_FALSE(now.empty());
    // The unreadable text must be replaced, or the next visit would find it again and count as a
    // first one too.
    EXPECT_NE(now, stored);
  }
}

// The logo page's video routine is its own: opening starts it in the page's slot, closing stops that slot
// and leaves another screen's video routine running.
TEST_F(LogoButtonsTest, ClosingThePageStopsOnlyItsOwnVideoRoutine) {
  using Slot = CoroutineManagerType;
  // Occupies another screen's slot before the page opens, to show at the end that closing the page
  // left it alone.
  CoroutineManager::CreateCoroutine(Slot::WAIT_FOR_REFRESH_AD_IN_LEVEL_FRAG_UI, Forever());
  logo->Open();
  // A slot has a host while its routine runs, so null after Close() means that the page's routine
  // was stopped.
  EXPECT_NE(CoroutineManager::HostOf(Slot::WAIT_FOR_REFRESH_AD_IN_LOGIN_UI), nullptr);
  logo->Close();
  EXPECT_EQ(CoroutineManager::HostOf(Slot::WAIT_FOR_REFRESH_AD_IN_LOGIN_UI), nullptr);
  EXPECT_NE(CoroutineManager::HostOf(Slot::WAIT_FOR_REFRESH_AD_IN_LEVEL_FRAG_UI), nullptr);
  // The routine does not end by itself and would stay in its slot after the test.
  CoroutineManager::DestroyCoroutine(Slot::WAIT_FOR_REFRESH_AD_IN_LEVEL_FRAG_UI);
}

}  // namespace

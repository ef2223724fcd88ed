// The home screen on simulated time, in the game's own boot scene: the carousel and its three recycled
// cards, smooth and jumping moves, the back key's slide, the backdrop, the tab windows, level entry by the
// world's content, the loading overlay's one completion, the logo page, the countdown of a temporarily
// unlocked world, the new player's jump and the Android bridge's level jump.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/app_components.h"
#include "app/core/coroutine_manager.h"
#include "app/core/date_time_tool.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/game_type.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_pool.h"
#include "app/framework/views_name.h"
#include "app/level/level_entry_screens.h"
#include "bridges/native_utils.h"
#include "data/language_type.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/sndfile_decoder.h"
#include "engine/audio/vorbis_stream.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/render_components.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/templates/instantiate.h"
#include "engine/time/time.h"
#include "engine/ui/detail/text_engine.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_box_collider.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_template.h"
#include "render/look/material_manager.h"
#include "run/game_input.h"
#include "run/game_manager.h"
#include "run/music_player.h"
#include "save/encode_config.h"
#include "save/persistant_date_time.h"
#include "save/records/progress_manager.h"
#include "save/records/user_settings.h"
#include "ui/home/gdpr_controller.h"
#include "ui/home/home_data_modules.h"
#include "support/fake_home_shell.h"
#include "ui/home/download_view_module.h"
#include "ui/home/level_set_view_module.h"
#include "ui/home/login_view_module.h"
#include "ui/home/logo_view.h"
#include "ui/home/top_view_module.h"
#include "ui/home/unlock_data_module.h"

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's: empties its quarantine and gives the memory it holds free back to the system.
extern "C" void __sanitizer_purge_allocator();
#endif

namespace {

class Events : public EventObserver {
 public:
  explicit Events(std::vector<LocalMessageType> ids) : m_ids(std::move(ids)) {
    for (auto id : m_ids) Singleton<EventSystem>::GetSingleton().SubscribeEvent(id, this);
  }
  ~Events() override {
    for (auto id : m_ids) Singleton<EventSystem>::GetSingleton().UnSubscribeEvent(id, this);
  }
  void HandleEvent(const EventObject& e) override {
    ids.push_back(e.Type());
    payloads.push_back(e.m_eventObject);
  }
  int Count(LocalMessageType id) const {
    int n = 0;
    for (auto i : ids) n += i == id;
    return n;
  }
  std::vector<LocalMessageType> ids;
  std::vector<std::any> payloads;

 private:
  std::vector<LocalMessageType> m_ids;
};

class HomeScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_previousPrefs = engine::SetPrefs(engine::MakeMemoryPrefStore());
    Boot();
  }
  void TearDown() override {
    engine::Scene::Active()->Clear();
    m_backend.reset();
    engine::SetPrefs(std::move(m_previousPrefs));
  }
  void Boot() {
    engine::Device::Set(engine::DeviceFacts::Headless(TR_PACKAGE_DIR));
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
    engine::Time::Reset();
    engine::RegisterRenderComponents();
    engine::RegisterUIComponents();
    RegisterAppComponents();
    engine::HeadlessSettings settings;
    settings.frameTime = 1.0f / 60.0f;
    m_backend = std::make_unique<engine::HeadlessBackend>(*engine::Scene::Active(), settings);
    engine::UseTemplateScenes();
    ASSERT_TRUE(engine::Scene::Active()->Load(engine::kBootSceneName));
    for (int i = 0; i < 60 * 8 && !Views().IsOpened(ViewsName::LoginViewModule); ++i) Step();
    ASSERT_TRUE(Views().IsOpened(ViewsName::LoginViewModule));
    Steps(60);  // the colliders come back after 0.6 s
    home = Views().GetViewModule<LoginViewModule>(ViewsName::LoginViewModule);
    ASSERT_NE(home, nullptr);
  }
  static ViewModuleManager& Views() { return Singleton<ViewModuleManager>::GetSingleton(); }
  static EventSystem& Bus() { return Singleton<EventSystem>::GetSingleton(); }
  static LoginDataModule* Login() {
    return Singleton<DataModuleManager>::GetSingleton().GetDataModule<LoginDataModule>(DataNames::LoginDataModule);
  }
  void Step() { m_backend->Step(); }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) Step();
  }
  bool StepUntilDone(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i) Step();
    return done();
  }
  void Jump(int key) { Bus().DispatchEvent(LocalMessageType::CC_REFRESH_LOGINKEY, MoveInfo(key, false, 0.3f, false)); }
  // The levels the three cards show, and how many cards hold a picture.
  std::multiset<int> CardLevels() const {
    std::multiset<int> levels;
    for (auto& card : home->m_worldNodeScripts) {
      if (card.Get() && card.Get()->GetGameObject()->ActiveSelf()) levels.insert(card.Get()->levelNumber);
    }
    return levels;
  }
  int Pictures() const {
    int n = 0;
    for (auto& card : home->m_worldNodeScripts) n += card.Get() && card.Get()->Texture() != nullptr;
    return n;
  }
  float MoveX() const { return home->MoveParent()->GetTransform()->LocalPosition().x; }
  engine::ManualClock& Clock() { return m_backend->Clock(); }

  LoginViewModule* home = nullptr;

 private:
  std::unique_ptr<engine::PrefStore> m_previousPrefs;
  std::unique_ptr<engine::HeadlessBackend> m_backend;
};

// A first launch jumps the new player to world 36 once; the carousel shows the shown catalogue and only
// the world in view and its neighbours hold a card and a picture, all the way across.
TEST_F(HomeScreenTest, ThreeCardsAndThreePicturesFollowTheCarouselAcrossEveryWorld) {
  const int n = home->LastKey();
  ASSERT_EQ(n, static_cast<int>(LoginDataModule::GetLevelNumbersByCondition(false).size()));
  EXPECT_EQ(home->GetCurrentLevelNumber(), 36);  // the new player's jump
  for (int key = 1; key <= n; ++key) {
    Jump(key);
    SCOPED_TRACE(key);
    ASSERT_EQ(home->m_currentKey, key);
    EXPECT_FLOAT_EQ(MoveX(), -1000.0f * key);
    const int first = key < 2 ? 1 : key >= n ? n - 2 : key - 1;
    const std::multiset<int> window = {home->GetLevelNumberByKey(first), home->GetLevelNumberByKey(first + 1),
                                       home->GetLevelNumberByKey(first + 2)};
    EXPECT_EQ(CardLevels(), window);
    EXPECT_LE(Pictures(), 3);
    WorldNodeScript* card = home->CardAtKey(key);
    ASSERT_NE(card, nullptr);
    EXPECT_FLOAT_EQ(card->GetGameObject()->GetTransform()->LocalPosition().x, 1000.0f * key);
    EXPECT_EQ(card->Label("PageLabel")->Text(), std::to_string(key) + "/" + std::to_string(n));
    EXPECT_EQ(home->m_selectView->m_isEnd, key == n);
  }
  EXPECT_EQ(home->m_worldNodeScripts.size(), 3u);
  // Back to the logo page: the cards stand at keys 1 to 3 again.
  Jump(0);
  EXPECT_EQ(CardLevels(), (std::multiset<int>{home->GetLevelNumberByKey(1), home->GetLevelNumberByKey(2),
                                              home->GetLevelNumberByKey(3)}));
  // The jump to world 36 happens once per process.
  Views().CloseView(ViewsName::LoginViewModule);
  Views().OpenView(ViewsName::LoginViewModule);
  EXPECT_EQ(home->m_currentKey, 0);
}

// A smooth move that a newer one interrupts never finishes: the carousel ends at the newer key and its
// cards gather there; the back key from a world slides to the logo page from key 1's place.
TEST_F(HomeScreenTest, AnInterruptedSlideEndsAtTheNewerKeyAndTheBackKeySlidesFromTheFirstWorld) {
  Jump(1);
  Bus().DispatchEvent(LocalMessageType::CC_REFRESH_LOGINKEY, MoveInfo(2, true, 0.3f, false));
  EXPECT_EQ(home->m_currentKey, 2);  // at once, before the tween ends
  Steps(12);
  const float midway = MoveX();
  EXPECT_LT(midway, -1000.0f);
  EXPECT_GT(midway, -2000.0f);
  Bus().DispatchEvent(LocalMessageType::CC_REFRESH_LOGINKEY, MoveInfo(9, true, 0.3f, false));
  Steps(40);
  EXPECT_EQ(home->m_currentKey, 9);
  EXPECT_FLOAT_EQ(MoveX(), -9000.0f);
  EXPECT_EQ(CardLevels(), (std::multiset<int>{home->GetLevelNumberByKey(8), home->GetLevelNumberByKey(9),
                                              home->GetLevelNumberByKey(10)}));

  WorldNodeScript* viewed = home->CardAtKey(9);
  Bus().DispatchEvent(LocalMessageType::CC_REFRESH_LOGINKEY, MoveInfo(0, true, 0.5f, true));
  EXPECT_FLOAT_EQ(MoveX(), -1000.0f);  // the move parent stands at key 1 ...
  EXPECT_FLOAT_EQ(viewed->GetGameObject()->GetTransform()->LocalPosition().x, 1000.0f);  // ... with world 9 there
  Steps(6);
  EXPECT_FLOAT_EQ(MoveX(), -1000.0f);  // the 0.1 s delay
  Steps(40);
  EXPECT_FLOAT_EQ(MoveX(), 0.0f);
  EXPECT_EQ(home->m_currentKey, 0);
}

// The backdrop follows the world in view; a move between two worlds whose content is absent leaves it.
TEST_F(HomeScreenTest, TheBackdropRecoloursForPresentWorldsOnly) {
  std::vector<std::pair<int, int>> lerps;
  testing_support::FakeHomeShell::Get().startLerp = [&lerps](int from, int to, float) { lerps.emplace_back(from, to); };
  Jump(0);
  Jump(1);
  EXPECT_EQ(lerps.back(), std::make_pair(1, home->GetLevelNumberByKey(1)));
  const int a = home->GetLevelNumberByKey(5), b = home->GetLevelNumberByKey(6);
  Jump(5);
  Login()->SetIsPerfectForLevelNumber(a, false);
  Login()->SetIsPerfectForLevelNumber(b, false);
  lerps.clear();
  Jump(6);
  EXPECT_TRUE(lerps.empty());
  Jump(7);  // to a present world from an absent one: from the stand-in theme
  EXPECT_EQ(lerps, (std::vector<std::pair<int, int>>{{LoginViewModule::m_defaultThemeLevel, home->GetLevelNumberByKey(7)}}));
  testing_support::FakeHomeShell::Restore();
}

// The backdrop sprite over the menu world takes the overlay of the world in view, of world 1 on the logo
// page and of the stand-in world for an absent one; between two absent worlds it stays as it was.
TEST_F(HomeScreenTest, TheBackdropTakesTheOverlayOfTheWorldInView) {
  ViewPool* pool = Views().GetViewPool();
  ASSERT_NE(pool, nullptr);
  engine::Transform* found = pool->m_login.Get()->GetTransform()->Find("loginBackGround");
  ASSERT_NE(found, nullptr);
  auto* backdrop = found->GetGameObject()->GetComponent<engine::UISprite>();
  ASSERT_NE(backdrop, nullptr);
  auto overlayOf = [](int level) {
    engine::Color colour = MaterialManager::GetStartingGuiOverlayColor(level);
    colour.a = MaterialManager::GetStartingGuiOverlayAlpha(level);
    return colour;
  };
  auto expectBackdrop = [&](const engine::Color& want, const char* what) {
    const engine::Color got = backdrop->GetColor();
    EXPECT_FLOAT_EQ(got.r, want.r) << what;
    EXPECT_FLOAT_EQ(got.g, want.g) << what;
    EXPECT_FLOAT_EQ(got.b, want.b) << what;
    EXPECT_FLOAT_EQ(got.a, want.a) << what;
  };
  const engine::Color untouched{0.9f, 0.1f, 0.2f, 0.3f};
  const int a = home->GetLevelNumberByKey(5), b = home->GetLevelNumberByKey(6);
  struct Case {
    const char* what;
    std::function<void()> arrange;
    int key;
    std::function<engine::Color()> want;
  };
  const Case cases[] = {
      {"the logo page", [] {}, 0, [&] { return overlayOf(1); }},
      {"the first world from the logo page", [] {}, 1, [&] { return overlayOf(home->GetLevelNumberByKey(1)); }},
      {"a present world from a present one", [] {}, 5, [&] { return overlayOf(a); }},
      {"an absent world from an absent one",
       [&] {
         Login()->SetIsPerfectForLevelNumber(a, false);
         Login()->SetIsPerfectForLevelNumber(b, false);
         backdrop->SetColor(untouched);
       },
       6, [&] { return untouched; }},
      {"a present world from an absent one", [] {}, 7, [&] { return overlayOf(home->GetLevelNumberByKey(7)); }},
      {"an absent world from a present one", [] {}, 6,
       [&] { return overlayOf(LoginViewModule::m_defaultThemeLevel); }},
  };
  for (const Case& c : cases) {
    c.arrange();
    Jump(c.key);
    expectBackdrop(c.want(), c.what);
  }
}

// A tab asked for while a world is in view first jumps to the logo page; its window opens on the logo page
// inside the move parent and closes with the others.
TEST_F(HomeScreenTest, TabWindowsOpenOverTheLogoPage) {
  Jump(4);
  Bus().DispatchEvent(LocalMessageType::CC_REFRESH_TABNAME, LogoView::TabNames::Shopping);
  EXPECT_EQ(home->m_currentKey, 0);
  ASSERT_TRUE(Views().IsOpened(ViewsName::ShoppingViewModule));
  EXPECT_EQ(Views().GetViewGameObject(ViewsName::ShoppingViewModule)->GetTransform()->Parent(),
            home->MoveParent()->GetTransform());
  EXPECT_EQ(home->m_logoView->m_currentTabName, LogoView::TabNames::Shopping);
  Events sent({LocalMessageType::CC_REFRESH_TABCLOSEWINDOWS, LocalMessageType::CC_REFRESH_OPENTABFORVIEWMODULE});
  home->m_logoView->OnClickShoppingButton();  // the selected tab again: nothing
  EXPECT_TRUE(sent.ids.empty());
  Bus().DispatchEvent(LocalMessageType::CC_REFRESH_TABNAME, LogoView::TabNames::Setting);
  EXPECT_FALSE(Views().IsOpened(ViewsName::ShoppingViewModule));
  EXPECT_TRUE(Views().IsOpened(ViewsName::SettingsViewModule));
  Bus().DispatchEvent(LocalMessageType::CC_REFRESH_TABNAME, LogoView::TabNames::Home);
  EXPECT_FALSE(Views().IsOpened(ViewsName::SettingsViewModule));
  // The store's daily red point is gone after a visit.
  EXPECT_EQ(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_SHOW_SHOP_RED_POINT_PER_DAY, ""), "0");
  EXPECT_FALSE(home->m_logoView->Widget("ShoppingButtonRedPoint")->ActiveSelf());
}

// A world picked in the level list comes into view with the list left open on the logo page. The list is
// wider than the logo page's spot, so while the world is in view it hides (or it would reach into the
// card), and it shows again as it was when the card's close button brings the logo page back. A list
// closed while hidden (the game selecting the Home tab) opens shown the next time.
TEST_F(HomeScreenTest, AWorldPickedInTheListHidesTheOpenListUntilTheLogoPageComesBack) {
  Jump(0);
  Bus().DispatchEvent(LocalMessageType::CC_REFRESH_TABNAME, LogoView::TabNames::LevelList);
  ASSERT_TRUE(Views().IsOpened(ViewsName::LevelListViewModule));
  engine::GameObject* list = Views().GetViewGameObject(ViewsName::LevelListViewModule);
  ASSERT_TRUE(list->ActiveInHierarchy());
  auto pick = [this] {
    // What a tap on a world's card in the list sends.
    Bus().DispatchEvent(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE, LoginViewModule::SelectType::ListIn);
    Jump(3);
    Steps(30);
    ASSERT_EQ(home->m_currentKey, 3);
  };
  pick();
  EXPECT_TRUE(Views().IsOpened(ViewsName::LevelListViewModule)) << "the list stays open behind the world";
  EXPECT_FALSE(list->ActiveInHierarchy()) << "the list shows beside the world in view";
  home->m_selectView->OnClickCloseButton();
  Steps(30);
  EXPECT_EQ(home->m_currentKey, 0);
  EXPECT_TRUE(Views().IsOpened(ViewsName::LevelListViewModule));
  EXPECT_TRUE(list->ActiveInHierarchy()) << "the list shows again on the logo page";

  pick();
  Bus().DispatchEvent(LocalMessageType::CC_REFRESH_TABNAME, LogoView::TabNames::Home);
  EXPECT_FALSE(Views().IsOpened(ViewsName::LevelListViewModule));
  EXPECT_EQ(home->m_currentKey, 3) << "the Home tab the game selects leaves the world in view";
  Bus().DispatchEvent(LocalMessageType::CC_REFRESH_TABNAME, LogoView::TabNames::LevelList);
  Steps(30);
  EXPECT_EQ(home->m_currentKey, 0);
  ASSERT_TRUE(Views().IsOpened(ViewsName::LevelListViewModule));
  EXPECT_TRUE(Views().GetViewGameObject(ViewsName::LevelListViewModule)->ActiveInHierarchy()) << "the list opens shown";
}

// A real touch on each tab button opens its page in view from every state the home screen can be in: the
// page is open, it sits on the logo page (the carousel shows it) and no other tab window is open; the home
// tab shows the logo page itself. The tab bar shows over the world cards too, and a tab tapped there
// brings the logo page first; the home tab that the game itself selects (opening the home screen, entering
// a run) leaves the world in view alone, so a run entered from a world's card comes back to that card.
TEST_F(HomeScreenTest, EveryTabOpensItsPageFromEveryStateOfTheHomeScreen) {
  struct Tab {
    const char* button;
    const char* screen;  // null: the home tab, whose page is the logo page itself
  };
  const Tab tabs[] = {{"LevelListButton", ViewsName::LevelListViewModule},
                      {"ShoppingButton", ViewsName::ShoppingViewModule},
                      {"SettingButton", ViewsName::SettingsViewModule},
                      {"LevelSetButton", ViewsName::LevelSetViewModule},
                      {"HomeButton", nullptr}};
  const char* const pages[] = {ViewsName::LevelListViewModule, ViewsName::ShoppingViewModule, ViewsName::SettingsViewModule,
                               ViewsName::LevelSetViewModule};
  auto touch = [this](const char* button) {
    engine::GameObject* tab = engine::GameObject::Find(button);
    ASSERT_NE(tab, nullptr) << button;
    auto* collider = tab->GetComponent<engine::UIBoxCollider>();
    ASSERT_TRUE(collider && collider->IsActiveAndEnabled()) << button << " takes no touch";
    const engine::Vector2 at = engine::UICamera::Main()->WorldToScreenPoint(tab->GetTransform()->Position());
    engine::UIHit hit;
    ASSERT_TRUE(engine::UICamera::Main()->Raycast(at, hit) && hit.object == tab)
        << button << ": the finger lands on " << (hit.object ? hit.object->Name() : std::string("nothing"));
    engine::Input::Inject(engine::InputEvent::TouchDown(1, at));
    Step();
    engine::Input::Inject(engine::InputEvent::TouchUp(1, at));
    Step();
  };
  // The new player's consent question comes over the home screen first: answered.
  ASSERT_TRUE(StepUntilDone([] { return GDPRController::Current() != nullptr; }, 60 * 10));
  engine::GameObject* yes = nullptr;
  for (engine::Transform* t : GDPRController::Current()->GetGameObject()->GetTransform()->GetComponentsInChildren<engine::Transform>(false)) {
    if (t->GetGameObject()->Name() == "YesButton") yes = t->GetGameObject();
  }
  ASSERT_NE(yes, nullptr);
  const engine::Vector2 at = engine::UICamera::Main()->WorldToScreenPoint(yes->GetTransform()->Position());
  engine::Input::Inject(engine::InputEvent::TouchDown(1, at));
  Step();
  engine::Input::Inject(engine::InputEvent::TouchUp(1, at));
  ASSERT_TRUE(StepUntilDone([] { return GDPRController::Current() == nullptr; }, 60 * 2));
  const int worldOne = home->getIndexByLevelNumber(1);
  const int firstWorld = home->m_currentKey;
  struct State {
    const char* name;
    std::function<void()> reach;  // from the logo page with no tab window open
  };
  const State states[] = {
      {"the new player's first world", [this, firstWorld] { Jump(firstWorld); }},
      {"the logo page", [] {}},
      {"a world reached by a slide", [this] {
         home->MoveToRight(0.5f);
         Steps(60);
       }},
      {"a world the carousel is sliding to", [this] {
         Bus().DispatchEvent(LocalMessageType::CC_REFRESH_LOGINKEY, MoveInfo(3, true, 0.5f, false));
         Steps(15);
       }},
      {"the logo page the back key slid to", [this] {
         Jump(5);
         Bus().DispatchEvent(LocalMessageType::CC_REFRESH_LOGINKEY, MoveInfo(0, true, 0.5f, true));
         Steps(60);
       }},
      {"world 1's card back from its run", [this, worldOne] {
         Jump(worldOne);
         home->m_selectView->OnClickLevelButton();
         ASSERT_TRUE(StepUntilDone([] { return GameManager::isInitialized && GameInput::m_isListen; }, 60 * 10));
         Bus().DispatchEvent(LocalMessageType::CC_GAME_ESC);
         ASSERT_TRUE(StepUntilDone([] {
           return Views().IsOpened(ViewsName::LoginViewModule) && !Views().IsOpened(ViewsName::TopViewModule);
         }, 60 * 10));
         Steps(60);  // the home screen takes touches 0.6 s after it opens
         EXPECT_EQ(home->m_currentKey, worldOne) << "the run's world is in view again";
       }},
      {"a world picked in the level list", [this, touch] {
         touch("LevelListButton");
         ASSERT_TRUE(Views().IsOpened(ViewsName::LevelListViewModule));
         Bus().DispatchEvent(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE, LoginViewModule::SelectType::ListIn);
         Jump(4);
       }},
  };
  bool first = true;
  for (const State& state : states) {
    for (const Tab& tab : tabs) {
      SCOPED_TRACE(std::string(state.name) + ", " + tab.button);
      if (!first) {
        touch("HomeButton");
        ASSERT_EQ(home->m_currentKey, 0);
        state.reach();
      }
      first = false;
      if (std::string(state.name) == "the new player's first world") {
        ASSERT_NE(home->m_currentKey, 0);
      }
      touch(tab.button);
      Steps(2);
      EXPECT_EQ(home->m_currentKey, 0) << "the logo page, where the tab windows open, is in view";
      EXPECT_FLOAT_EQ(MoveX(), 0.0f);
      for (const char* page : pages) {
        const bool asked = tab.screen && std::string(tab.screen) == page;
        EXPECT_EQ(Views().IsOpened(page), asked) << page;
        if (asked && Views().IsOpened(page)) {
          EXPECT_EQ(Views().GetViewGameObject(page)->GetTransform()->Parent(), home->MoveParent()->GetTransform()) << page;
        }
      }
    }
  }
}

// Tapping the world in view: a built-in world is entered; a downloadable one whose content ships in the
// package is first marked present and redrawn, then entered at the next tap.
TEST_F(HomeScreenTest, TheWorldInViewIsEnteredByItsContent) {
  Events entry({LocalMessageType::CC_REFRESH_GAMETYPE, LocalMessageType::CC_REFRESH_COMEONWORLD});
  Jump(0);
  home->m_selectView->OnLevel(true);  // the logo page: nothing
  EXPECT_TRUE(entry.ids.empty());
  const int level = home->GetLevelNumberByKey(2);
  auto& built = Login()->m_buildLevels;
  built.erase(std::remove(built.begin(), built.end(), level), built.end());
  Login()->SetIsPerfectForLevelNumber(level, false);
  Jump(2);
  UnlockDataModule::SetLockState(level, UnlockDataModule::eLockState::UNLOCK);
  home->m_selectView->OnClickLevelButton();
  EXPECT_TRUE(entry.ids.empty());
  EXPECT_TRUE(Login()->GetIsPerfectForLevelNumber(level));
  home->m_selectView->OnClickLevelButton();
  ASSERT_EQ(entry.ids.size(), 2u);
  EXPECT_EQ(std::any_cast<int>(entry.payloads[1]), level);
}

// In downloaded-content mode the world in view is entered only when its content is built in or passes the
// content check; a damaged world opens the download dialog at its damaged-file window and an absent one
// starts its download at once.
TEST_F(HomeScreenTest, InDownloadedContentModeTheWorldInViewIsEnteredOnlyWhenItsContentIsSound) {
  using Win = DownLoadViewModule::WindowState;
  struct Case {
    const char* what;
    bool built, present, checkPasses;
    Win window;  // the download dialog's window, PERFECT when it stays closed
  };
  const Case cases[] = {
      {"downloaded and damaged", false, true, false, Win::FILEDAMAGE},
      {"not downloaded", false, false, true, Win::PAUSESLOAD},
      {"built into the app", true, false, false, Win::PERFECT},
      {"downloaded and sound", false, true, true, Win::PERFECT},
  };
  class ScriptedContent final : public LevelContentCheck {
   public:
    bool complete = true;
    void CheckLevel(int, const std::function<void(bool)>& done) const override { done(complete); }
  } content;
  const LevelContentCheck* previousCheck = &LevelContentCheck::Current();
  LevelContentCheck::Install(&content);
  MaterialManager* materials = MaterialManager::m_materialManager;
  ASSERT_NE(materials, nullptr);
  const std::vector<std::string> pictures = materials->WorldShowTextures;
  materials->WorldShowTextures.assign(53, "");  // the package carries no world pictures
  ASSERT_TRUE(materials->IsReadVxr());
  int downloads = 0;
  testing_support::FakeHomeShell::Get().downLoad = [&downloads](int, auto, auto, auto) { ++downloads; };

  const int level = home->GetLevelNumberByKey(2);
  Jump(2);
  UnlockDataModule::SetLockState(level, UnlockDataModule::eLockState::UNLOCK);
  const std::vector<int> built = Login()->m_buildLevels;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto& levels = Login()->m_buildLevels;
    levels = built;
    if (!c.built) levels.erase(std::remove(levels.begin(), levels.end(), level), levels.end());
    Login()->SetIsPerfectForLevelNumber(level, c.present);
    content.complete = c.checkPasses;
    downloads = 0;
    Events entry({LocalMessageType::CC_REFRESH_GAMETYPE, LocalMessageType::CC_REFRESH_COMEONWORLD});
    home->m_selectView->OnLevel(false);
    const bool opened = Views().IsOpened(ViewsName::DownLoadViewModule);
    EXPECT_EQ(opened, c.window != Win::PERFECT);
    if (opened) {
      EXPECT_EQ(Views().GetViewModule<DownLoadViewModule>(ViewsName::DownLoadViewModule)->GetWindowState(), c.window);
    }
    EXPECT_EQ(downloads, c.window == Win::PAUSESLOAD ? 1 : 0);
    EXPECT_EQ(Login()->GetIsPerfectForLevelNumber(level), c.present) << "the mark is left as it was";
    if (c.window == Win::PERFECT) {
      ASSERT_EQ(entry.ids.size(), 2u);
      EXPECT_EQ(std::any_cast<int>(entry.payloads[1]), level);
    } else {
      EXPECT_TRUE(entry.ids.empty());
    }
    Views().CloseView(ViewsName::DownLoadViewModule);
    Steps(2);
  }
  Login()->m_buildLevels = built;
  materials->WorldShowTextures = pictures;
  testing_support::FakeHomeShell::Restore();
  LevelContentCheck::Install(previousCheck);
}

// Entering world 1 from its card: the overlay loads for a second of game time, completes once, and the run
// takes over; a downloaded world waits for its music.
TEST_F(HomeScreenTest, TheLoadingOverlayCompletesOnceAndStartsTheRun) {
  Jump(1);
  ASSERT_EQ(home->GetCurrentLevelNumber(), 1);
  home->m_selectView->OnClickLevelButton();
  ASSERT_TRUE(Views().IsOpened(ViewsName::TopViewModule));
  auto* top = Views().GetViewModule<TopViewModule>(ViewsName::TopViewModule);
  int completions = 0;
  TopViewModule::SuccessCallback original = TopViewModule::OnSuccessResult;
  TopViewModule::OnSuccessResult = [&completions, original] {
    ++completions;
    original();
  };
  Steps(30);  // half a second: the bar is half filled
  EXPECT_GE(top->mFillAmount, 0.4f);
  EXPECT_LE(top->mFillAmount, 0.6f);
  Steps(40);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(SelectView::Last_Come_In_Level(), 1);
  Steps(5);
  EXPECT_FALSE(Views().IsOpened(ViewsName::LoginViewModule));
  EXPECT_FALSE(Views().IsOpened(ViewsName::TopViewModule));
  Steps(120);
  EXPECT_EQ(completions, 1);

  // A downloaded world's music still loading keeps the bar below 99 % until it has loaded.
  Views().OpenView(ViewsName::TopViewModule);
  int later = 0;
  MusicPlayer::mAssetsLoadProcess = 0.5f;
  top->setTopViewModuleStatue(true, 999, [&later] { ++later; });
  Steps(120);
  EXPECT_EQ(later, 0);
  EXPECT_GT(top->mFillAmount, 0.9f);
  EXPECT_LT(top->mFillAmount, 1.0f);
  MusicPlayer::mAssetsLoadProcess = 1.0f;
  Steps(12);
  EXPECT_EQ(later, 1);
  EXPECT_EQ(top->PercentText(), "99%");
}

// A reward-temporary world counts down on its card and shows the lock when the deadline passes.
TEST_F(HomeScreenTest, ACountdownTicksAndEndsInTheLock) {
  const int level = home->GetLevelNumberByKey(3);
  ASSERT_NE(UnlockDataModule::GetPropItem(level), nullptr);
  ASSERT_EQ(UnlockDataModule::GetPropItem(level)->unlock_type, 1);
  ProgressManager::RestoreResult(UnlockDataModule::GetPropItem(level)->unlock_level - 1, 100, 0, 0);
  const int64_t now = Persistant::DateTime::TicksOf(DateTimeTool::NowTime());
  EncodeConfig::SetConfigUnecode("KEY_UNLOCK_REWARD_TIME_Level_" + std::to_string(level),
                                 std::to_string(now + 3 * TimeSpan::TicksPerSecond + TimeSpan::TicksPerSecond / 2));
  Jump(3);
  WorldNodeScript* card = home->CardAtKey(3);
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->Widget("CountDown")->ActiveSelf());
  EXPECT_EQ(card->Label("CountDownTime")->Text(), "0:00:03");
  Steps(61);
  EXPECT_EQ(card->Label("CountDownTime")->Text(), "0:00:02");
  Steps(60 * 4);
  EXPECT_FALSE(card->Widget("CountDown")->ActiveSelf());
  EXPECT_TRUE(card->Widget("Lock")->ActiveSelf());
  EXPECT_EQ(CoroutineManager::HostOf(CoroutineManagerType::WAIT_FOR_MENU_COUNT_DOWN), nullptr);
}

// The logo page: its three cards, the swipe that pages once per press, and the logo tap.
TEST_F(HomeScreenTest, TheLogoPageDealsItsCardsAndPagesOncePerSwipe) {
  Jump(0);
  LogoView& logo = *home->m_logoView;
  for (int deal = 0; deal < 20; ++deal) {
    logo.refreshLogoGrid();
    const int a = logo.Card(1)->m_CurrentLevelNumber, b = logo.Card(2)->m_CurrentLevelNumber;
    EXPECT_GE(a, 4);
    EXPECT_LT(a, 48);
    EXPECT_GE(b, 4);
    EXPECT_LE(b, 48);
    EXPECT_NE(a, b);
    EXPECT_EQ(logo.Card(3)->m_CurrentLevelNumber, 36);  // nothing entered yet
  }
  logo.OnPressLogo();
  logo.OnDragLogo(5.0f);  // to the right: nothing
  EXPECT_EQ(home->m_currentKey, 0);
  logo.OnPressLogo();
  logo.OnDragLogo(-5.0f);
  logo.OnDragLogo(-5.0f);  // the same press
  EXPECT_EQ(home->m_currentKey, 1);
  Steps(40);
  Jump(0);
  logo.OnClickLogoButton();  // no level entered yet: a slide to the first world
  EXPECT_EQ(home->m_currentKey, 1);
}

// A logo card opens a trial world through its lock state, a world of the level set in the set at that
// world's place, and any other world on the carousel.
TEST_F(HomeScreenTest, ALogoCardOpensATrialTheLevelSetOrTheWorld) {
  Events events({LocalMessageType::CC_REFRESH_TABNAME, LocalMessageType::CC_SET_LEVEL_INFORMATION_UI_OPEN_STATE,
                 LocalMessageType::CC_REFRESH_LOGINKEY});
  LogoView& logo = *home->m_logoView;
  struct Case {
    int level;
    LocalMessageType first;  // the first event the card sends
    int setIndex;            // the set's special index afterwards, -1 when the set is not opened
  };
  const Case cases[] = {
      {46, LocalMessageType::CC_SET_LEVEL_INFORMATION_UI_OPEN_STATE, -1},
      {53, LocalMessageType::CC_REFRESH_TABNAME, 0},
      {31, LocalMessageType::CC_REFRESH_TABNAME, 2},
      {30, LocalMessageType::CC_REFRESH_TABNAME, 5},
      {7, LocalMessageType::CC_REFRESH_LOGINKEY, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Jump(0);
    LevelSetDataModule::SpecialLevelIndex = -1;
    LevelSetDataModule::Type = LevelSetDataModule::ELevelSetOpenType::First;
    events.ids.clear();
    events.payloads.clear();
    logo.Card(1)->SetWorldLevelNumber(c.level, LevelLogoGridItem::CardType::Left, false);
    logo.Card(1)->OnClick();
    ASSERT_FALSE(events.ids.empty());
    EXPECT_EQ(events.ids.front(), c.first);
    EXPECT_EQ(LevelSetDataModule::SpecialLevelIndex, c.setIndex);
    if (c.setIndex >= 0) {
      EXPECT_EQ(std::any_cast<LogoView::TabNames>(events.payloads.front()), LogoView::TabNames::LevelSet);
      // The set's tab opened on that world and used up its opening type.
      auto* set = Singleton<ViewModuleManager>::GetSingleton().GetViewModule<LevelSetViewModule>(ViewsName::LevelSetViewModule);
      ASSERT_NE(set, nullptr);
      EXPECT_TRUE(Singleton<ViewModuleManager>::GetSingleton().IsOpened(ViewsName::LevelSetViewModule));
      EXPECT_EQ(set->CentredIndex(), c.setIndex);
      EXPECT_EQ(LevelSetDataModule::Type, LevelSetDataModule::ELevelSetOpenType::LastComeIn);
      Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_REFRESH_TABNAME, LogoView::TabNames::Home);
    }
    if (c.first == LocalMessageType::CC_REFRESH_LOGINKEY) {
      EXPECT_EQ(home->GetCurrentLevelNumber(), c.level);
    }
  }
}

// A downloaded world whose content and music are on the device offers its track's preview on its card:
// the layout follows the recommendation table, and the button plays the preview with its disk turning
// and its notes rising, unless the player has switched music off.
TEST_F(HomeScreenTest, ADownloadedWorldsCardPreviewsItsMusic) {
  const int key = 2;
  const int level = home->GetLevelNumberByKey(key);
  auto& built = Login()->m_buildLevels;
  built.erase(std::remove(built.begin(), built.end(), level), built.end());
  Login()->SetIsPerfectForLevelNumber(level, true);
  Jump(key);
  WorldNodeScript* card = home->CardAtKey(key);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->musicPlayIndex, level);
  EXPECT_TRUE(card->Widget("BannerMusicNotRecommend")->ActiveSelf());
  EXPECT_TRUE(card->Widget("DiskNotRecommend")->ActiveSelf());

  using Try = WorldNodeScript::TryMusicType;
  using Rec = WorldNodeScript::RecommendVideoType;
  struct Layout {
    Try music;
    Rec recommendation;
    bool musicBanner, noRecommendBanner, notRecommendBanner, recommendButton, notRecommendDisk;
  };
  const Layout layouts[] = {
      {Try::Try, Rec::NotRecommend, false, false, true, false, true},
      {Try::NotTry, Rec::NotRecommend, false, false, false, false, false},
      {Try::Try, Rec::Recommend, true, false, false, true, false},
      {Try::NotTry, Rec::Recommend, false, true, false, false, false},
  };
  for (const Layout& l : layouts) {
    SCOPED_TRACE(static_cast<int>(l.music) * 10 + static_cast<int>(l.recommendation));
    card->UpdateUITransform(l.music, l.recommendation);
    EXPECT_EQ(card->Widget("BannerMusicRecommend")->ActiveSelf(), l.musicBanner);
    EXPECT_EQ(card->Widget("BannerNoRecommend")->ActiveSelf(), l.noRecommendBanner);
    EXPECT_EQ(card->Widget("BannerMusicNotRecommend")->ActiveSelf(), l.notRecommendBanner);
    EXPECT_EQ(card->Widget("MusicButtonRecommend")->ActiveSelf(), l.recommendButton);
    EXPECT_EQ(card->Widget("DiskRecommend")->ActiveSelf(), l.recommendButton);
    EXPECT_EQ(card->Widget("DiskNotRecommend")->ActiveSelf(), l.notRecommendDisk);
  }
  card->UpdateUITransform(Try::Try, Rec::NotRecommend);
  auto turning = [card] {
    for (engine::UITweener* tween : engine::UITweener::OfObject(card->Widget("DiskNotRecommend"), -1, false)) {
      if (tween->Enabled()) return true;
    }
    return false;
  };
  UserSettings::SetMusicTo(false);
  card->OnMusicPlayNotRecommendBtnClick();
  EXPECT_EQ(MusicPlayer::mTryPlayMusic, -1);
  EXPECT_FALSE(turning());
  EXPECT_FALSE(card->Widget("NotesNotRecommend")->ActiveSelf());
  UserSettings::SetMusicTo(true);
  card->OnMusicPlayNotRecommendBtnClick();
  EXPECT_EQ(MusicPlayer::mTryPlayMusic, level);
  EXPECT_TRUE(turning());
  EXPECT_TRUE(card->Widget("NotesNotRecommend")->ActiveSelf());
  Jump(key + 1);  // the card's music animation stops when the cards are refreshed
  Jump(key);
  EXPECT_FALSE(card->Widget("NotesNotRecommend")->ActiveSelf());
}

// The Android bridge's level jump: a level kept out of the carousel opens in list mode, another in the
// carousel, and anything else goes to the logo page.
TEST_F(HomeScreenTest, TheBridgesLevelJumpMovesTheCarousel) {
  NativeUtils::jumpToLevel("12");
  EXPECT_EQ(home->m_selectType, LoginViewModule::SelectType::DefaultIn);
  EXPECT_EQ(home->GetCurrentLevelNumber(), 12);
  NativeUtils::jumpToLevel("52");
  EXPECT_EQ(home->m_selectType, LoginViewModule::SelectType::ListIn);
  EXPECT_EQ(home->GetCurrentLevelNumber(), 52);
  EXPECT_TRUE(home->m_selectView->Control("CloseButton")->ActiveSelf());
  NativeUtils::jumpToLevel("twelve");
  EXPECT_EQ(home->m_currentKey, 0);
  NativeUtils::jumpToLevel("54");
  EXPECT_EQ(home->m_currentKey, 0);
}

// The video of the logo page lets the player try world 50 for ten minutes.
TEST_F(HomeScreenTest, TheLogoPagesVideoOpensWorldFifty) {
  Events entry({LocalMessageType::CC_REFRESH_COMEONWORLD});
  home->Ads_Call_Success(5);
  EXPECT_TRUE(entry.ids.empty());
  home->Ads_Call_Success(26);
  ASSERT_EQ(entry.ids.size(), 1u);
  EXPECT_EQ(std::any_cast<int>(entry.payloads[0]), 50);
  auto* unlock = Singleton<DataModuleManager>::GetSingleton().GetDataModule<UnlockDataModule>(DataNames::UnlockDataModule);
  EXPECT_EQ(unlock->GetLockState(50), UnlockDataModule::eLockState::VIDEO_TEMPORARY_UNLOCK);
}

// Every language's tab captions, buttons and world names stay on one line inside their widgets.
TEST_F(HomeScreenTest, TheHomeTextsHoldInEveryLanguage) {
  Jump(1);
  struct Box {
    const char* widget;
    float width;
  };
  const Box logoBoxes[] = {{"Label_Home", 200},     {"Label_LevelList", 200}, {"Label_LevelSet", 200},
                           {"Label_shopping", 200}, {"Label_Setting", 200},   {"Label_btn_play", 400},
                           {"label_activity", 220}};
  for (int language = 0; language < kLanguageCount; ++language) {
    SCOPED_TRACE(language);
    Bus().DispatchEvent(LocalMessageType::CC_REFRESH_LANGUAGE, language);
    for (const Box& box : logoBoxes) {
      auto* label = home->m_logoView->Widget(box.widget)->GetComponent<engine::UILabel>();
      ASSERT_NE(label, nullptr);
      EXPECT_FALSE(label->Text().empty()) << box.widget;
      EXPECT_LE(label->PrintedSize().x, box.width) << box.widget << ": " << label->Text();
      EXPECT_EQ(label->LineCount(), 1) << box.widget << ": " << label->Text();
    }
    for (int key = 1; key <= 3; ++key) {
      engine::UILabel* name = home->CardAtKey(key)->Label("LevelName");
      EXPECT_LE(name->PrintedSize().x, 700.0f) << name->Text();
      EXPECT_EQ(name->LineCount(), 1) << name->Text();
    }
  }
}

}  // namespace

// The process's resident memory in MB. Under the address sanitizer freed memory waits in its quarantine
// first, which would be counted as held: it is given back before reading.
static double ResidentMb() {
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_purge_allocator();
#endif
  long pages = 0, resident = 0;
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return 0.0;
  const bool read = std::fscanf(f, "%ld %ld", &pages, &resident) == 2;
  std::fclose(f);
  return read ? static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0.0;
}

// A hundred steps of the carousel's right arrow, past the last world back to the logo page and on into a
// second lap, with the desktop's sound readers installed as the game has them and each world left in view
// long enough for its menu music to load: what the pictures keep in memory stays what the three cards show,
// not a picture for every world seen; the music holds no track decoded whole (tracks stream); and the
// process's resident memory grows by less than 50 MB, whichever loads happened to be done when the carousel
// moved on.
TEST_F(HomeScreenTest, AHundredCarouselStepsKeepOnlyTheShownCardsPicturesInMemory) {
  engine::AudioClip::SetDecoder([](std::string_view bytes, std::vector<int16_t>& samples, int& channels, int& frequency) {
    return engine::DecodeWithSndfile(bytes, samples, channels, frequency);
  });
  engine::AudioClip::SetStreamOpener(engine::OpenVorbisStream);
  struct Readers {
    ~Readers() {
      MusicPlayer::FinishDecoding();
      engine::AudioClip::SetStreamOpener(nullptr);
      engine::AudioClip::SetDecoder(nullptr);
    }
  } readers;
  const int n = home->LastKey();
  ASSERT_GT(n, 3);
  Jump(0);
  Steps(30);
  auto stepRight = [&] {
    if (home->m_currentKey >= n) {
      Jump(0);
    } else {
      home->MoveToRight(0.3f);
    }
    for (int i = 0; i < 120 && home->Moving(); ++i) Step();
    // A player's pause before the next press: the world's music starts loading after a third of a second,
    // and here has loaded before the carousel moves on, whatever the machine's speed (the most the menu's
    // music can come to hold).
    Steps(25);
    MusicPlayer::FinishDecoding();
  };
  for (int i = 0; i < 3; ++i) stepRight();
  const double residentAtStart = ResidentMb();
  const int64_t samplesAtStart = engine::AudioClip::Live().bytes;
  // The text atlas is no card's picture: it grows with the words it has set (the world names), up to its
  // fixed size, so the pictures' memory is counted without it.
  auto cardImages = [] {
    engine::UIImage::StoreStats stats = engine::UIImage::Live();
    if (const auto& atlas = engine::detail::TextEngine::Instance().Atlas()) {
      stats.bytes -= atlas->Pixels().capacity();
      --stats.count;
    }
    return stats;
  };
  const engine::UIImage::StoreStats imagesAtStart = cardImages();
  const engine::Texture::StoreStats texturesAtStart = engine::Texture::Live();
  size_t largestCard = 0;
  std::set<std::string> tracksPlayed;
  for (int i = 3; i < 100; ++i) {
    stepRight();
    tracksPlayed.insert(MusicPlayer::m_Player->GetAudioSource()->ClipName());
    for (auto& card : home->m_worldNodeScripts) {
      if (card.Get() && card.Get()->Texture()) largestCard = std::max(largestCard, card.Get()->Texture()->Pixels().size());
    }
  }
  ASSERT_GT(largestCard, 0u) << "no card showed a picture";
  // The three cards may each show a picture bigger than those they showed at the start.
  const size_t slack = 3 * largestCard;
  const engine::UIImage::StoreStats images = cardImages();
  const engine::Texture::StoreStats textures = engine::Texture::Live();
  EXPECT_LE(images.count, imagesAtStart.count + 3);
  EXPECT_LE(images.bytes, imagesAtStart.bytes + slack) << images.bytes / (1 << 20) << " MB of images against "
                                                       << imagesAtStart.bytes / (1 << 20) << " MB at the start";
  EXPECT_LE(textures.count, texturesAtStart.count + 3);
  EXPECT_LE(textures.bytes, texturesAtStart.bytes + slack) << textures.bytes / (1 << 20) << " MB of textures against "
                                                           << texturesAtStart.bytes / (1 << 20) << " MB at the start";
  EXPECT_GT(tracksPlayed.size(), 20u) << "the menu played the worlds' tracks";
  EXPECT_LE(engine::AudioClip::Live().bytes, samplesAtStart + (1 << 20)) << "samples decoded since the third step";
  const double residentGrowth = ResidentMb() - residentAtStart;
  EXPECT_LE(residentGrowth, 50.0) << "MB of resident memory more than after the third step";
  RecordProperty("resident_growth_mb", std::to_string(residentGrowth));
}

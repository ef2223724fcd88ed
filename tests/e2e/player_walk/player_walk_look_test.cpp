// What the player reads on the screens and pop-ups the walk opens, in each of the twelve languages, in the
// same 720 x 1280 window (Xvfb) and with the walk's own checks (player_walk_checks.h): every text stays
// inside its control and clear of the other controls and icons, a hint laid over the run hides none of the
// controls and texts under it, and every text and lettered badge reads against what is drawn behind it
// (4.5:1 on the rendered pixels). The menu's screens are opened in each language in turn: the tabs, the
// store and its help, the roles gallery, the level list, the level set and its role pop-up, the settings
// with the data-collection question, the language picker, the quit question, the consent question, the
// tower and a world card. The run's screens are opened again in each language while they stand: the
// tutorial's end, the run waiting for its first press with its hint, the checkpoint revive and the result
// with its video offers. Pictures of each screen in English, German, Russian and Arabic go to
// <build>/screens/look_*.png. A process of its own (the run's state is class-wide).

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "app/level/game_tools.h"
#include "app/widgets/tutorial_view_module.h"
#include "ball/archiving_controller.h"
#include "data/language_manager.h"
#include "data/language_type.h"
#include "engine/input/input.h"
#include "engine/platform/ad_network.h"
#include "engine/prefs/pref_store.h"
#include "engine/resources/resources.h"
#include "engine/time/time.h"
#include "engine/ui/localization.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_scroll_view.h"
#include "net/eea_checker.h"
#include "player_walk_checks.h"
#include "run/game_hud.h"
#include "run/game_input.h"
#include "run/game_manager.h"
#include "run/game_manager_tunables.h"
#include "save/records/prop_util.h"
#include "support/real_track_sides.h"
#include "support/run_driver.h"
#include "support/window_game.h"
#include "ui/home/gdpr_controller.h"
#include "ui/home/language_ui_script.h"
#include "ui/home/login_view_module.h"
#include "ui/home/logo_view.h"
#include "ui/home/select_view.h"
#include "ui/home/setting_view_module.h"
#include "ui/home/world_node_script.h"
#include "ui/store/shopping_view_module.h"

namespace {

using window_game::WindowGame;

ViewModuleManager& Views() { return WindowGame::Views(); }
EventSystem& Bus() { return Singleton<EventSystem>::GetSingleton(); }
std::string Text(int id) { return Singleton<LanguageManager>::GetSingleton().GetInfoByID(id); }

using player_walk::Lines;

// The languages whose pictures are kept for a person to look at: English, the two that run longest, and
// the one written right to left.
bool Pictured(LanguageType language) {
  return language == LanguageType::English || language == LanguageType::German || language == LanguageType::Russian ||
         language == LanguageType::Arabic;
}

// The first shown sprite under the root that draws the atlas picture of that name (in view or scrolled
// out of it).
engine::UISprite* SpriteDrawing(engine::GameObject* root, const std::string& picture) {
  for (engine::GameObject* object : player_walk::Shown(root)) {
    auto* sprite = object->GetComponent<engine::UISprite>();
    if (sprite && sprite->SpriteName() == picture && sprite->FinalAlpha() > 0.05f) return sprite;
  }
  return nullptr;
}

class PlayerWalkLook : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
    engine::Input::Reset();
    testing_support::InstallAnimationSides();
    m_game = std::make_unique<WindowGame>();
    // Videos are ready at once (the desktop's answer), so the result offers its video cards.
    engine::AdNetwork::Reset();
    engine::AdNetwork::SetAnswer(engine::AdNetwork::Answer::Desktop);
  }
  void TearDown() override {
    m_driver.reset();
    engine::Input::SetFrameHook(nullptr);
    engine::Time::SetTimeScale(1.0f);
    GameManager::Not_Death = false;
    m_game.reset();
    engine::AdNetwork::Reset();
  }
  WindowGame& Game() { return *m_game; }
  LoginViewModule* Home() { return Views().GetViewModule<LoginViewModule>(ViewsName::LoginViewModule); }
  static engine::GameObject* TabBar() { return engine::GameObject::Find("TabBar"); }
  static engine::GameObject* Root(const char* screen) {
    return Views().IsOpened(screen) ? Views().GetViewGameObject(screen) : nullptr;
  }

  // Steps until `done` holds, for at most `frames` frames.
  bool Until(const std::function<bool()>& done, int frames = 600) { return Game().StepUntil(done, frames); }
  // Steps until the tree has come to rest: no one-shot tween under it plays (looping ones never end) and
  // it stands still over two frames.
  void Settle(engine::GameObject* root) {
    Game().Steps(2);
    if (!root) return;
    engine::Vector3 last = root->GetTransform()->Position();
    Until([&] {
      const engine::Vector3 now = root->GetTransform()->Position();
      const bool still = std::abs(now.x - last.x) + std::abs(now.y - last.y) < 1e-4f;
      last = now;
      if (!still) return false;
      for (engine::UITweener* tween : engine::UITweener::OfObject(root, -1, true)) {
        if (tween->Enabled() && tween->GetStyle() == engine::UITweener::Style::Once && tween->GetGameObject()->ActiveInHierarchy() &&
            tween->TweenFactor() < 1.0f) {
          return false;
        }
      }
      return true;
    }, 300);
  }
  bool Open(const char* screen) { return Until([screen] { return Root(screen) != nullptr; }, 300); }
  static bool Touchable(engine::GameObject* widget) { return player_walk::Touchable(widget); }
  // Taps the shown widget of that name under the root once a tap reaches it; false when none is shown.
  bool TapNow(engine::GameObject* root, const char* name) {
    engine::GameObject* widget = WindowGame::FindUnder(root, name);
    if (!widget) return false;
    Until([widget] { return Touchable(widget); }, 300);
    Game().Tap(*widget);
    return true;
  }

  // The language, as the picker's entry sets it: the game's texts and the toolkit's.
  void SwitchTo(LanguageType language) {
    Bus().DispatchEvent(EventObject(LocalMessageType::CC_REFRESH_LANGUAGE, language));
    const auto toolkit = LanguageUIScript::ToolkitLanguage(Singleton<LanguageManager>::GetSingleton().GetLogogram(language));
    ASSERT_TRUE(toolkit.has_value()) << LanguageTypeName(language);
    engine::Localization::SetLanguage(*toolkit);
    m_language = language;
    Game().Steps(2);
  }

  // The checks of one screen in the present language: the texts of every tree against its controls and
  // icons, each layer laid over another against what it covers there, and every text's and lettered
  // badge's contrast; the picture in the languages pictured.
  void Look(const std::string& where, const std::vector<engine::GameObject*>& roots,
            const std::vector<std::pair<engine::GameObject*, engine::GameObject*>>& covers = {}) {
    const std::string language = LanguageTypeName(m_language);
    std::vector<engine::GameObject*> present;
    for (engine::GameObject* root : roots) {
      if (!root) {
        m_faults.push_back(language + ", " + where + ": a tree is not open");
        continue;
      }
      present.push_back(root);
      for (const std::string& f : player_walk::TextFaults(root)) m_faults.push_back(language + ", " + where + ": " + f);
    }
    for (const auto& [over, under] : covers) {
      for (const std::string& f : player_walk::CoverFaults(over, under)) m_faults.push_back(language + ", " + where + ": " + f);
    }
    for (const std::string& f : player_walk::ContrastFaults(Game(), present, where)) m_faults.push_back(language + ", " + f);
    if (Pictured(m_language)) Game().Shot(fmt::format("look_{0}_{1}.png", where, language));
  }
  // `each` in every language in turn, then English again.
  void InEveryLanguage(const std::function<void()>& each) {
    for (int i = 0; i < kLanguageCount; ++i) {
      SwitchTo(static_cast<LanguageType>(i));
      each();
      if (HasFatalFailure()) return;
    }
    SwitchTo(LanguageType::English);
  }
  // Closes the screen and opens it again, so that it builds its texts in the present language, and lets
  // it come to rest.
  void Reopen(const char* screen) {
    Views().CloseView(screen);
    Game().Steps(1);
    Views().OpenView(screen);
    ASSERT_TRUE(Open(screen)) << screen;
    Settle(Root(screen));
  }

  std::unique_ptr<WindowGame> m_game;
  std::unique_ptr<run_driver::Driver> m_driver;
  LanguageType m_language = LanguageType::English;
  std::vector<std::string> m_faults;
};

// The home screen's pages, its tab windows and the pop-ups the walk opens from them.
TEST_F(PlayerWalkLook, TheMenusScreensAndPopUpsFitAndReadInEveryLanguage) {
  if (!Game().Ok()) GTEST_SKIP() << "no OpenGL window";
  // A new player, as in the walk (a returning one meets pop-ups of their own first), where the settings
  // offer the data-collection choice.
  EEAChecker::isApplicable = true;
  ASSERT_TRUE(Game().Boot());
  Game().Steps(60);
  // The pop-ups a start may open over the home screen (the newest world's, a recommended world, the
  // tower's) are closed: this case opens the screens one by one itself.
  for (const char* screen : {ViewsName::LocalZindleViewModule, ViewsName::RecommendLevelViewModule,
                             ViewsName::ClimbingTowerViewModule, ViewsName::LevelSetViewModule}) {
    if (Views().IsOpened(screen)) Views().CloseView(screen);
  }
  Game().Steps(2);
  auto tab = [this](const char* button, const char* screen) {
    TapNow(TabBar(), button);
    if (!Open(screen)) ADD_FAILURE() << screen << " from " << button;
    Settle(Root(screen));
    return Root(screen);
  };
  auto home = [this] {
    TapNow(TabBar(), "HomeButton");
    Until([this] {
      return Home()->m_currentKey == 0 && !Home()->Moving() && !Views().IsOpened(ViewsName::TopViewModule) &&
             Touchable(WindowGame::FindUnder(TabBar(), "HomeButton"));
    });
    Settle(Home()->m_logoView->Root());
  };
  auto popUp = [this](const std::string& where, const char* screen) {
    if (!Open(screen)) {
      ADD_FAILURE() << where << ": " << screen << " is not open";
      return;
    }
    Settle(Root(screen));
    Look(where, {Root(screen)});
    Views().CloseView(screen);
    Game().Steps(2);
  };
  InEveryLanguage([&] {
    home();
    Look("logo_page", {TabBar(), Home()->m_logoView->Root()});

    // The store, its help and its gallery of roles.
    engine::GameObject* store = tab("ShoppingButton", ViewsName::ShoppingViewModule);
    Look("store", {store, TabBar()});
    Views().GetViewModule<ShoppingViewModule>(ViewsName::ShoppingViewModule)->OnClickFAQ();
    popUp("store_help", ViewsName::DialogYesViewModule);
    if (TapNow(store, "btn_role_frag")) popUp("roles_gallery", ViewsName::RoleFragCollectViewModule);

    Look("level_list", {tab("LevelListButton", ViewsName::LevelListViewModule), TabBar()});

    engine::GameObject* set = tab("LevelSetButton", ViewsName::LevelSetViewModule);
    Look("level_set", {set, TabBar()});
    if (TapNow(set, "btn_GetRole")) popUp("level_set_role_dialog", ViewsName::GetRoleDialogViewModule);

    // The settings, the data-collection question of their last row and the language picker.
    Look("settings", {tab("SettingButton", ViewsName::SettingsViewModule), TabBar()});
    Views().GetViewModule<SettingViewModule>(ViewsName::SettingsViewModule)->OnClickNotCollectData();
    popUp("data_collection_question", ViewsName::DialogViewModule);
    Views().OpenView(ViewsName::SelectLanguageViewModule);
    popUp("language_picker", ViewsName::SelectLanguageViewModule);

    // From the logo page: the quit question, the consent question and the tower.
    home();
    ViewTools::ShowYesOrNoDialog(Text(112), Text(92), Text(110), nullptr, nullptr, false, false);
    popUp("quit_question", ViewsName::DialogViewModule);
    GDPRController* consent = GDPRController::Open();
    ASSERT_NE(consent, nullptr);
    Settle(consent->GetGameObject());
    Look("consent", {consent->GetGameObject()});
    engine::Object::Destroy(consent->GetGameObject());
    Game().Steps(2);
    if (TapNow(Home()->m_logoView->Root(), "activitybutton")) popUp("tower", ViewsName::ClimbingTowerViewModule);

    // The first world's card, reached by the slide on the logo.
    engine::GameObject* logo = WindowGame::FindUnder(Home()->m_logoView->Root(), "LogeSprite");
    ASSERT_NE(logo, nullptr);
    Until([logo] { return Touchable(logo); }, 300);
    const engine::Vector2 from = engine::UICamera::Main()->WorldToScreenPoint(logo->GetTransform()->Position());
    engine::Input::Inject(engine::InputEvent::TouchDown(1, from));
    Game().Steps(1);
    for (int i = 1; i <= 8; ++i) {
      engine::Input::Inject(engine::InputEvent::TouchMove(1, from + engine::Vector2{-300.0f * static_cast<float>(i) / 8.0f, 0.0f}));
      Game().Steps(1);
    }
    engine::Input::Inject(engine::InputEvent::TouchUp(1, from + engine::Vector2{-300.0f, 0.0f}));
    if (Until([this] { return Home()->m_currentKey == 1 && !Home()->Moving(); })) {
      WorldNodeScript* card = Home()->CardAtKey(1);
      ASSERT_NE(card, nullptr);
      Settle(card->GetGameObject());
      Look("world_card", {TabBar(), Home()->m_selectView->FixedRoot(), card->GetGameObject()});
    } else {
      ADD_FAILURE() << "the first world's card after the slide on the logo";
    }
  });
  EXPECT_EQ(Lines(m_faults), "");
}

// The run's screens: the tutorial's end at the third game, world 1 waiting for its first press with its
// hint, the checkpoint revive after a death past the first checkpoint, and the result once it is declined.
TEST_F(PlayerWalkLook, TheRunsScreensFitAndReadInEveryLanguage) {
  if (!Game().Ok()) GTEST_SKIP() << "no OpenGL window";
  // The player's third game: the tutorial's end shows at the run's start.
  engine::Prefs().SetInt("Game", GameManagerTunables::GamesBeforeFirstTutorial);
  ASSERT_TRUE(Game().Boot());
  Game().Steps(30);
  GameTools::EnterLevelInMenuImmediately(1);
  ASSERT_TRUE(Until([] { return GameManager::isInitialized && GameInput::m_isListen && !RunView::GameStarted(); }, 900));
  ASSERT_TRUE(Open(ViewsName::TutorialViewModule)) << "the tutorial at the third game";
  InEveryLanguage([&] {
    // The tutorial's tree is kept for the whole process and takes its texts when it is bound: bound again
    // in this language, with its button shown as the run shows it after a moment.
    auto* tutorial = Views().GetViewModule<TutorialViewModule>(ViewsName::TutorialViewModule);
    ASSERT_NE(tutorial, nullptr);
    tutorial->OnCreate();
    Bus().DispatchEvent(LocalMessageType::CC_TUORIAL_BUTTON_SHOW);
    Settle(Root(ViewsName::TutorialViewModule));
    std::vector<std::pair<engine::GameObject*, engine::GameObject*>> covers;
    if (Root(ViewsName::PromptViewModule)) covers.emplace_back(Root(ViewsName::PromptViewModule), Root(ViewsName::TutorialViewModule));
    Look("tutorial_end", {Root(ViewsName::TutorialViewModule)}, covers);
  });
  ASSERT_TRUE(TapNow(Root(ViewsName::TutorialViewModule), "btn_yes"));
  ASSERT_TRUE(Until([] { return !Views().IsOpened(ViewsName::TutorialViewModule); }));

  // The run waiting for its first press: the overlay and the hint over it.
  InEveryLanguage([&] {
    Reopen(ViewsName::MainViewModule);
    Reopen(ViewsName::PromptViewModule);
    Look("run_waiting", {Root(ViewsName::MainViewModule), Root(ViewsName::PromptViewModule)},
         {{Root(ViewsName::PromptViewModule), Root(ViewsName::MainViewModule)}});
  });

  // On past the first checkpoint at a faster pace (nothing is looked at on the way), then a death there.
  m_driver = std::make_unique<run_driver::Driver>();
  GameManager::Not_Death = true;
  ASSERT_TRUE(Until([] { return RunView::GameStarted(); }, 300)) << "the run started by the press";
  engine::Time::SetTimeScale(3.0f);
  ASSERT_TRUE(Until([] { return GameManager::m_archivingController->m_currentArchivingData != nullptr || GameManager::GameOver; },
                    60 * 240));
  engine::Time::SetTimeScale(1.0f);
  ASSERT_FALSE(GameManager::GameOver);
  GameManager::Not_Death = false;
  PropUtil::Set_Fuhuo(1);
  m_driver->Lift();
  Game().Steps(2);
  m_driver.reset();
  GameManager::KillBall(GameManager::DangerType::TallTree, false);
  ASSERT_TRUE(Open(ViewsName::ArchivePointResurrectionViewModule));
  Settle(Root(ViewsName::ArchivePointResurrectionViewModule));
  InEveryLanguage([&] {
    Reopen(ViewsName::ArchivePointResurrectionViewModule);
    Look("checkpoint_revive", {Root(ViewsName::ArchivePointResurrectionViewModule)});
  });

  // Declined: the result of the death, with its offer cards, the video ones with their AD badge.
  ASSERT_TRUE(TapNow(Root(ViewsName::ArchivePointResurrectionViewModule), "return"));
  ASSERT_TRUE(Until([] { return Views().IsOpened(ViewsName::ResultNormalViewModule); }, 900)) << "the result after the revive declined";
  Settle(Root(ViewsName::ResultNormalViewModule));
  // The list of offers scrolled to the video offer's card, as the player scrolls it, so that its badge
  // is in view.
  auto videoOfferInView = [this] {
    engine::GameObject* result = Root(ViewsName::ResultNormalViewModule);
    engine::UISprite* badge = SpriteDrawing(result, "ad");
    engine::GameObject* list = WindowGame::FindUnder(result, "scroll_view_recommend");
    if (!badge || !list || !list->GetComponent<engine::UIScrollView>()) return false;
    engine::Transform* card = badge->GetTransform();
    while (card->Parent() && card->Parent()->GetGameObject()->Name() != "grid") card = card->Parent();
    list->GetComponent<engine::UIScrollView>()->CenterOn(card, true);
    Settle(result);
    return true;
  };
  ASSERT_TRUE(videoOfferInView()) << "a video offer with its AD badge";
  InEveryLanguage([&] {
    Reopen(ViewsName::ResultNormalViewModule);
    EXPECT_TRUE(videoOfferInView()) << LanguageTypeName(m_language);
    Look("result", {Root(ViewsName::ResultNormalViewModule)});
  });
  EXPECT_EQ(Lines(m_faults), "");
}

}  // namespace

/*
 * Builds a complete home-side screen stack around each test and tears it down again. SetUp runs
 * the base fixture first, registers the language module, points LanguageManager at it and then
 * adds the dialog, so texts can be looked up by the time a screen opens. A test calls Open for a
 * screen and then reaches its widgets by screen and widget name through Tree, In, LabelOf and
 * ClickOn. Opened links, share requests and the leaderboard manager are process-wide state, so
 * they are cleared both before and after each test.
 */
#pragma once
// The home side's screens in a test: the game-server test's peer, memory preferences, packaged templates
// and common dialogs, plus the two-button dialog, the language module (registered first, as start-up does,
// so it hears a language change before any screen) and helpers to open screens and click their widgets.

#include <memory>
#include <string>

#include "app/framework/data_module_manager.h"
#include "app/framework/data_names.h"
#include "app/widgets/dialog_view_module.h"
#include "engine/platform/share_sheet.h"
#include "engine/platform/url_opener.h"
#include "engine/ui/ui_sprite.h"
#include "net/game_server_fixture.h"
#include "net/leaderboard_data_manager.h"
#include "ui/home/language_data_module.h"
#include "support/process_reset.h"

namespace home_screens_test {

using game_server_test::RegisteredView;

inline std::shared_ptr<LanguageDataModule> Languages() {
  auto& modules = Singleton<DataModuleManager>::GetSingleton();
  if (auto* existing = modules.GetDataModule<LanguageDataModule>(DataNames::LanguageDataModule)) {
    // The aliasing constructor with an empty owner gives a pointer that owns nothing: dropping it
    // never deletes the module, which stays with the manager.
    return std::shared_ptr<LanguageDataModule>(std::shared_ptr<LanguageDataModule>{}, existing);
  }
  auto module = std::make_shared<LanguageDataModule>();
  modules.RegisterDataModule(module);
  return module;
}

class HomeScreensTest : public game_server_test::GameServerTest {
 protected:
  void SetUp() override {
    GameServerTest::SetUp();
    Languages();
    // The lookup asks the manager anew on each call and holds no pointer of its own, so it cannot
    // outlast a module that is replaced.
    LanguageManager::SetDataModuleLookup([]() -> LanguageDataSource* {
      return Singleton<DataModuleManager>::GetSingleton().GetDataModule<LanguageDataModule>(DataNames::LanguageDataModule);
    });
    pool->m_Dialog = engine::InstantiatePath("UI/Screens/Dialog");
    RegisteredView<DialogViewModule>(ViewsName::DialogViewModule);
    engine::UrlOpener::ClearOpened();
    engine::ShareSheet::ClearRequests();
    ProcessReset::Forget<LeaderboardDataManager>();
  }
  void TearDown() override {
    engine::UrlOpener::ClearOpened();
    engine::ShareSheet::ClearRequests();
    ProcessReset::Forget<LeaderboardDataManager>();
    LanguageManager::SetDataModuleLookup(nullptr);
    GameServerTest::TearDown();
  }

  // Registers before opening, since OpenView finds the view by name. The local pointer ends here,
  // so the returned reference relies on the registry keeping the view.
  template <class T>
  T& Open(const std::string& name) {
    auto view = RegisteredView<T>(name);
    Views().OpenView(name);
    return *view;
  }
  static engine::GameObject* Tree(const std::string& name) { return Views().GetViewGameObject(name); }
  static engine::GameObject* In(const std::string& screen, const char* widget) { return Widget(Tree(screen), widget); }
  static std::string LabelOf(const std::string& screen, const char* widget) {
    engine::GameObject* object = In(screen, widget);
    auto* label = object ? object->GetComponent<engine::UILabel>() : nullptr;
    return label ? label->Text() : "<none>";
  }
  static bool Shown(engine::GameObject* object) { return object && object->ActiveInHierarchy(); }
  static void ClickOn(const std::string& screen, const char* widget) { Click(Tree(screen), widget); }
  // The two-button dialog's message while it is open, else "".
  std::string ShownQuestion() const {
    if (!Views().IsOpened(ViewsName::DialogViewModule)) return {};
    auto* label = Widget(pool->m_Dialog.Get(), "getfreeleabel") ? Widget(pool->m_Dialog.Get(), "getfreeleabel")->GetComponent<engine::UILabel>() : nullptr;
    // "?" tells an open dialog without its label apart from a closed one, which gives "".
    return label ? label->Text() : "?";
  }
};

}  // namespace home_screens_test

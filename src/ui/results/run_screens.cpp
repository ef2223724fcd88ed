/*
 * Builds run screens from templates and fills in the result of a run. RunScreen creates the tree,
 * keeps it and lets the subclass wire its buttons in Bind; ResultScreen then refreshes texts and
 * layout at each opening from the run's static state. The buttons act through GameManager, the
 * view manager or the event bus. Since the tree is reused, OnOpen must set everything that differs
 * between a completed and a failed run.
 */
#include "ui/results/run_screens.h"

#include <any>
#include <string>

#include "app/core/debuger.h"
#include "app/core/event_object.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "ball/finish_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/ui_template.h"
#include "net/resources_manager.h"
#include "run/game_hud.h"
#include "run/game_input.h"
#include "run/game_manager.h"
#include "run/music_player.h"
#include "save/records/progress_manager.h"
#include "save/records/prop_util.h"
#include "ui/home/climbing_tower_data_module.h"
#include "ui/results/result_data_module.h"

namespace {
// The result card's lower buttons: Next, then Home below it.
constexpr float kNextY = -270.0f;
constexpr float kHomeY = -420.0f;
constexpr float kCardTop = 550.0f;
// Measured from the last button's y, not from its lower edge.
constexpr float kCardMarginBelow = 120.0f;
ViewModuleManager& Views() { return Singleton<ViewModuleManager>::GetSingleton(); }
EventSystem& Bus() { return Singleton<EventSystem>::GetSingleton(); }
}  // namespace

// ---- RunScreen ----

engine::GameObject* RunScreen::OnCreate() {
  // A living tree is returned without calling Bind again, which would add a second handler to each
  // button.
  if (engine::GameObject* root = m_root.Get()) return root;
  auto tmpl = ResourcesManager::Load<engine::TemplateAsset>(m_templatePath);
  if (!tmpl) {
    Debuger::LogErrorFormat("RSLT: ERROR: no template for the screen {0} at {1}", m_name, m_templatePath);
    return nullptr;
  }
  // The component types must be known before Instantiate builds the template's tree from them.
  engine::RegisterUIComponents();
  engine::GameObject* root = engine::Instantiate(*tmpl);
  if (!root) return nullptr;
  // Stored before Bind, so Root() already answers while a subclass wires its widgets.
  m_root = root;
  Bind(root);
  return root;
}

void RunScreen::OnClick(engine::GameObject* root, const std::string& name, std::function<void()> callback) {
  // The tree is searched anew for each name; nothing is cached, so objects added later are found
  // too.
  const auto widgets = ViewTools::CollectAllGameObjects(root);
  if (engine::GameObject* button = ViewTools::FindObject(widgets, name)) ViewTools::subscribeButtonEvent(button, std::move(callback));
}

// Null covers a missing root as well as a missing label, so callers test the result before setting
// text.
engine::UILabel* RunScreen::Label(engine::GameObject* root, const std::string& name) {
  if (!root) return nullptr;
  const auto widgets = ViewTools::CollectAllGameObjects(root);
  return ViewTools::FindComponent<engine::UILabel>(widgets, name);
}

void RunScreen::ShowNamed(engine::GameObject* root, const std::string& name, bool show) {
  if (!root) return;
  const auto widgets = ViewTools::CollectAllGameObjects(root);
  ViewTools::SetActive(ViewTools::FindObject(widgets, name), show);
}

// ---- The result screens ----

void ResultScreen::Bind(engine::GameObject* root) {
  // The callbacks copy the name instead of holding this, so they do not depend on the screen
  // object's lifetime.
  const std::string name = GetName();
  OnClick(root, "PlayAgainButton", [name] {
    Views().CloseView(name);
    // Replay sets the endGame flag, while Next below calls EndGame(true); the two are not
    // interchangeable.
    GameManager::endGame = true;
  });
  OnClick(root, "NextButton", [name] {
    Views().CloseView(name);
    GameManager::EndGame(true);
  });
  // Does not close this screen itself; leaving the run is up to whoever handles the event.
  OnClick(root, "HomeButton", [] { Bus().DispatchEvent(LocalMessageType::CC_GAME_ESC); });
}

void ResultScreen::OnOpen() {
  engine::GameObject* root = Root();
  // Input is paused before any of the result is filled in.
  GameInput::OnPause(true);
  // A tower run's result records the run on its floor while health is left, and opens the tower page when
  // the run earned a reward.
  auto* tower = Singleton<DataModuleManager>::GetSingleton().GetDataModule<ClimbingTowerDataModule>(DataNames::ClimbingTowerDataModule);
  if (GetName() == ViewsName::ResultNormalViewModule && ClimbingTowerDataModule::IsClimbing && tower && PropUtil::health() > 0) {
    // The run is recorded before HasReward is asked, so the answer can take this run into account.
    tower->SetPhase(ProgressManager::GetLastProgress());
    if (tower->HasReward()) Views().OpenView(ViewsName::ClimbingTowerViewModule);
  }
  // Read once, so the title, the Next button, the Home position and the card height all follow the
  // same outcome.
  const bool completed = GameHud::worldJustCompleted;
  // The title takes a language key, while the figures below are set as plain text.
  if (engine::UILabel* title = Label(root, "Title")) title->SetKey(completed ? "run_complete" : "run_failed");
  if (engine::UILabel* percent = Label(root, "Percent")) percent->SetText(std::to_string(FinishManager::ProgressPercentage) + "%");
  if (engine::UILabel* gems = Label(root, "Gems")) gems->SetText(std::to_string(GameManager::GemsThisGame));
  if (engine::UILabel* crowns = Label(root, "Crowns")) crowns->SetText(std::to_string(GameManager::CrownsThisGame));
  // Next only after a completed level; Home then takes its place.
  ShowNamed(root, "NextButton", completed);
  const auto widgets = ViewTools::CollectAllGameObjects(root);
  if (engine::GameObject* home = ViewTools::FindObject(widgets, "HomeButton")) {
    // Both outcomes set the position, since the kept tree may still have the layout of the
    // previous result.
    home->GetTransform()->SetLocalPosition(engine::Vector3(0.0f, completed ? kHomeY : kNextY, 0.0f));
  }
  // The card ends a margin below the last button.
  if (auto* card = ViewTools::FindComponent<engine::UIWidget>(widgets, "Card")) {
    // Completed: the bottom is -420 - 120 = -540, the height 1090 and the centre y 5. Failed: the
    // bottom is -390, the height 940 and the centre y 80. In both cases centre plus half the
    // height is 550, so the top edge stays put.
    const float bottom = (completed ? kHomeY : kNextY) - kCardMarginBelow;
    card->SetHeight(static_cast<int>(kCardTop - bottom));
    card->GetTransform()->SetLocalPosition(engine::Vector3(0.0f, (kCardTop + bottom) / 2.0f, 0.0f));
  }
}

// The shared result background goes with the last result screen.
void ResultScreen::OnClose() {
  // The screen's own tree is left alone here, which is what lets OnCreate hand it out again.
  if (auto* result = Singleton<DataModuleManager>::GetSingleton().GetDataModule<ResultDataModule>(DataNames::ResultDataModule)) {
    result->ReleaseBackgroundIfUnused();
  }
}

#include "ui/results/run_screens.h"

#include <any>
#include <string>

#include "app/core/debuger.h"
#include "app/core/event_object.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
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
#include "run/clock_utils.h"
#include "run/game_hud.h"
#include "run/game_input.h"
#include "run/game_manager.h"
#include "run/music_player.h"

namespace {
// The result card's lower buttons: Next, then Home below it.
constexpr float kNextY = -270.0f;
constexpr float kHomeY = -420.0f;
constexpr float kCardTop = 550.0f;
constexpr float kCardMarginBelow = 120.0f;
ViewModuleManager& Views() { return Singleton<ViewModuleManager>::GetSingleton(); }
EventSystem& Bus() { return Singleton<EventSystem>::GetSingleton(); }
}  // namespace

// ---- RunScreen ----

engine::GameObject* RunScreen::OnCreate() {
  if (engine::GameObject* root = m_root.Get()) return root;
  auto tmpl = ResourcesManager::Load<engine::TemplateAsset>(m_templatePath);
  if (!tmpl) {
    Debuger::LogErrorFormat("RSLT: ERROR: no template for the screen {0} at {1}", m_name, m_templatePath);
    return nullptr;
  }
  engine::RegisterUIComponents();
  engine::GameObject* root = engine::Instantiate(*tmpl);
  if (!root) return nullptr;
  m_root = root;
  Bind(root);
  return root;
}

void RunScreen::OnClick(engine::GameObject* root, const std::string& name, std::function<void()> callback) {
  const auto widgets = ViewTools::CollectAllGameObjects(root);
  if (engine::GameObject* button = ViewTools::FindObject(widgets, name)) ViewTools::subscribeButtonEvent(button, std::move(callback));
}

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

// ---- The in-run overlay ----

void MainViewModule::SubscribeEvents(EventSystem& eventSystem) {
  for (LocalMessageType id : {LocalMessageType::CC_ON_GAMEPLAY_START, LocalMessageType::CC_VIEWMODULE_GAMEPAUSE,
                              LocalMessageType::CC_MAINVIEW_DISPLAY_UNPAUSECOUNTDOWN, LocalMessageType::UNPAUSE_GAME}) {
    eventSystem.SubscribeEvent(id, this);
  }
}

void MainViewModule::Bind(engine::GameObject* root) {
  OnClick(root, "ContinueButton", [this] {
    ShowPausePanel(false);
    GameHud::Resume();
  });
  OnClick(root, "HomeButton", [] { Bus().DispatchEvent(LocalMessageType::CC_GAME_ESC); });
}

void MainViewModule::OnOpen() {
  ShowPausePanel(false);
  ShowCountdown("");
}

bool MainViewModule::PausePanelShown() const {
  engine::GameObject* root = Root();
  if (!root) return false;
  const auto widgets = ViewTools::CollectAllGameObjects(root);
  engine::GameObject* panel = ViewTools::FindObject(widgets, "PausePanel");
  return panel && panel->ActiveSelf() && Views().IsOpened(GetName());
}

void MainViewModule::ShowPausePanel(bool show) { ShowNamed(Root(), "PausePanel", show); }

void MainViewModule::ShowCountdown(const std::string& text) {
  m_countdown = text;
  if (engine::UILabel* label = Label(Root(), "Countdown")) label->SetText(text);
}

void MainViewModule::HandleEvent(const EventObject& eventObject) {
  if (eventObject.Is(LocalMessageType::CC_ON_GAMEPLAY_START)) {
    ShowPausePanel(false);
    GameHud::ActiveMainUI(true);
  } else if (eventObject.Is(LocalMessageType::CC_VIEWMODULE_GAMEPAUSE)) {
    if (!Views().IsOpened(GetName())) return;
    GameInput::OnPause(true);
    ShowCountdown("");
    ShowPausePanel(true);
    GameHud::ActiveMainUI(false);
    GameManager::PauseGame();
    MusicPlayer::Pause();
  } else if (eventObject.Is(LocalMessageType::CC_MAINVIEW_DISPLAY_UNPAUSECOUNTDOWN)) {
    const std::string* text = std::any_cast<std::string>(&eventObject.m_eventObject);
    ShowCountdown(text ? *text : std::string());
  } else if (eventObject.Is(LocalMessageType::UNPAUSE_GAME)) {
    ShowCountdown("");
    ShowPausePanel(false);
    GameHud::ActiveMainUI(true);
    GameInput::OnPause(false);
  }
}

// ---- The result screens ----

void ResultScreen::Bind(engine::GameObject* root) {
  const std::string name = GetName();
  OnClick(root, "PlayAgainButton", [name] {
    Views().CloseView(name);
    GameManager::endGame = true;
  });
  OnClick(root, "NextButton", [name] {
    Views().CloseView(name);
    GameManager::EndGame(true);
  });
  OnClick(root, "HomeButton", [] { Bus().DispatchEvent(LocalMessageType::CC_GAME_ESC); });
}

void ResultScreen::OnOpen() {
  engine::GameObject* root = Root();
  GameInput::OnPause(true);
  const bool completed = GameHud::worldJustCompleted;
  if (engine::UILabel* title = Label(root, "Title")) title->SetKey(completed ? "run_complete" : "run_failed");
  if (engine::UILabel* percent = Label(root, "Percent")) percent->SetText(std::to_string(FinishManager::ProgressPercentage) + "%");
  if (engine::UILabel* gems = Label(root, "Gems")) gems->SetText(std::to_string(GameManager::GemsThisGame));
  if (engine::UILabel* crowns = Label(root, "Crowns")) crowns->SetText(std::to_string(GameManager::CrownsThisGame));
  // Next only after a completed level; Home then takes its place.
  ShowNamed(root, "NextButton", completed);
  const auto widgets = ViewTools::CollectAllGameObjects(root);
  if (engine::GameObject* home = ViewTools::FindObject(widgets, "HomeButton")) {
    home->GetTransform()->SetLocalPosition(engine::Vector3(0.0f, completed ? kHomeY : kNextY, 0.0f));
  }
  // The card ends a margin below the last button.
  if (auto* card = ViewTools::FindComponent<engine::UIWidget>(widgets, "Card")) {
    const float bottom = (completed ? kHomeY : kNextY) - kCardMarginBelow;
    card->SetHeight(static_cast<int>(kCardTop - bottom));
    card->GetTransform()->SetLocalPosition(engine::Vector3(0.0f, (kCardTop + bottom) / 2.0f, 0.0f));
  }
}

void ResultScreen::OnClose() {}

// ---- The out-of-balls countdown ----

void ResultCountDownViewModule::Bind(engine::GameObject* root) {
  OnClick(root, "HomeButton", [] { Bus().DispatchEvent(LocalMessageType::CC_GAME_ESC); });
}

ClockUtils* ResultCountDownViewModule::GetClockUtils() const {
  engine::GameObject* root = Root();
  engine::Transform* clock = root ? root->GetTransform()->Find("clock") : nullptr;
  return clock ? clock->GetGameObject()->GetComponent<ClockUtils>() : nullptr;
}

// ---- The revive offers ----

void ReviveScreen::Bind(engine::GameObject* root) {
  const std::string name = GetName();
  OnClick(root, "NoThanksButton", [name] {
    GameManager::SaveProgress();
    Views().CloseView(name);
    Views().OpenView(ViewsName::ResultNormalViewModule);
  });
}

// ---- What the run asks of the revive screens' data ----

ArchivePointResurrectionDataModule::ArchivePointResurrectionDataModule()
    : PlainDataModule(DataNames::ArchivePointResurrectionDataModule) {
  RunServices::Current().archivePointCanShow = [] { return CanShow(); };
}

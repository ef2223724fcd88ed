#pragma once
// The least of the screens around a run, until the results screens are built in full: the in-run overlay
// (pause panel, unpause countdown), the result screen of a finished or failed run (per cent, gems, crowns;
// play again, next world, home), the out-of-balls countdown with its clock, and the checkpoint revive screen,
// which offers only "No thanks" (the progress is saved and the result screen opens). Each builds its tree
// from its template under UI/Screens at its first opening and keeps it.

#include <string>

#include "app/framework/module.h"
#include "app/framework/plain_modules.h"
#include "app/framework/data_names.h"
#include "app/framework/views_name.h"
#include "engine/scene/handle.h"

class ClockUtils;
namespace engine {
class UILabel;
}

// A screen whose tree comes from a UI template; the subclasses find their widgets in Bind.
class RunScreen : public ViewModule {
 public:
  RunScreen(std::string name, std::string templatePath) : m_name(std::move(name)), m_templatePath(std::move(templatePath)) {}
  std::string GetName() const override { return m_name; }
  void SubscribeEvents(EventSystem&) override {}
  void HandleEvent(const EventObject&) override {}
  engine::GameObject* OnCreate() override;
  void OnOpen() override {}
  void OnClose() override {}
  engine::GameObject* Root() const { return m_root.Get(); }

 protected:
  virtual void Bind(engine::GameObject* root) = 0;
  // Wires a button of the tree by name; a missing button is skipped.
  void OnClick(engine::GameObject* root, const std::string& name, std::function<void()> callback);
  static engine::UILabel* Label(engine::GameObject* root, const std::string& name);
  static void ShowNamed(engine::GameObject* root, const std::string& name, bool show);

 private:
  std::string m_name;
  std::string m_templatePath;
  engine::Handle<engine::GameObject> m_root;
};

// The in-run overlay: hidden while playing; on CC_VIEWMODULE_GAMEPAUSE it stops the input, shows the
// pause panel and pauses the run and its music; Continue starts the HUD's unpause countdown, which it shows; on
// UNPAUSE_GAME it hides everything and the input listens again. Home leaves the run (CC_GAME_ESC).
class MainViewModule : public RunScreen {
 public:
  MainViewModule() : RunScreen(ViewsName::MainViewModule, "UI/Screens/RunOverlay") {}
  void SubscribeEvents(EventSystem& eventSystem) override;
  void HandleEvent(const EventObject& eventObject) override;
  void OnOpen() override;
  // The shield button of the overlay; it has none yet.
  void ShowShield(bool) {}
  bool PausePanelShown() const;
  const std::string& CountdownText() const { return m_countdown; }

 protected:
  void Bind(engine::GameObject* root) override;

 private:
  void ShowPausePanel(bool show);
  void ShowCountdown(const std::string& text);
  std::string m_countdown;
};

// The result of a run: the run's per cent, gems and crowns, a title for a completed or failed level.
// Play again builds the same level again (endGame); Next moves on to the next world (EndGame(true)); Home
// leaves the run. The first completion of a level opens it under the double-reward screen's name.
class ResultScreen : public RunScreen {
 public:
  explicit ResultScreen(std::string name) : RunScreen(std::move(name), "UI/Screens/Result") {}
  void OnOpen() override;
  void OnClose() override;

 protected:
  void Bind(engine::GameObject* root) override;
};

class ResultNormalViewModule : public ResultScreen {
 public:
  ResultNormalViewModule() : ResultScreen(ViewsName::ResultNormalViewModule) {}
};

class ResultDoubleRewardViewModule : public ResultScreen {
 public:
  ResultDoubleRewardViewModule() : ResultScreen(ViewsName::ResultDoubleRewardViewModule) {}
};

// Out of balls: the recharge clock (the HUD configures and refreshes it) and Home.
class ResultCountDownViewModule : public RunScreen {
 public:
  ResultCountDownViewModule() : RunScreen(ViewsName::ResultCountDownViewModule, "UI/Screens/ResultCountDown") {}
  // The ClockUtils of the screen's object "clock"; null before the first opening.
  ClockUtils* GetClockUtils() const;

 protected:
  void Bind(engine::GameObject* root) override;
};

// A revive offer with only "No thanks": the progress is saved and the result screen opens.
class ReviveScreen : public RunScreen {
 public:
  explicit ReviveScreen(std::string name) : RunScreen(std::move(name), "UI/Screens/Revive") {}

 protected:
  void Bind(engine::GameObject* root) override;
};

class ArchivePointResurrectionViewModule : public ReviveScreen {
 public:
  ArchivePointResurrectionViewModule() : ReviveScreen(ViewsName::ArchivePointResurrectionViewModule) {}
};

// Whether the checkpoint revive may be offered now: always, while its screen offers only "No thanks".
class ArchivePointResurrectionDataModule : public PlainDataModule {
 public:
  ArchivePointResurrectionDataModule();
  static bool CanShow() { return true; }
  static inline bool canPhysicisReturn = true;
};

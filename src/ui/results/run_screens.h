#pragma once
// The least of the screens around a run, until the results screens are built in full: the result screen
// of a finished or failed run (per cent, gems, crowns; play again, next world, home). It builds its tree
// from its template under UI/Screens at its first opening and keeps it; RunScreen is the base of such
// screens.

#include <string>

#include "app/framework/module.h"
#include "app/framework/plain_modules.h"
#include "app/framework/data_names.h"
#include "app/framework/views_name.h"
#include "engine/scene/handle.h"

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

// The result of a run: the run's per cent, gems and crowns, a title for a completed or failed level.
// Play again builds the same level again (endGame); Next moves on to the next world (EndGame(true)); Home
// leaves the run.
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

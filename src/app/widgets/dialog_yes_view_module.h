#pragma once
// The one-button dialog ("DialogYesViewModule"), opened through ViewTools::ShowYesDialog. Its tree is the
// scene's m_dialogYes of the view pool. Widgets by name: message label "getfreeleabel", button
// "yesButton", label "yesLabel", background sprite "bg". It is only ever shown over the home screen: opened
// while the home screen is closed, it closes itself at once.

#include <functional>
#include <string>

#include "app/framework/module.h"
#include "engine/scene/handle.h"

namespace engine {
class UILabel;
class UIWidget;
}  // namespace engine

class DialogYesViewModule : public ViewModule {
 public:
  // True while the home screen is open, which keeps it (LoginViewModule::mIsOpenLoginView); the dialog
  // shows only over the home screen.
  static inline bool s_homeScreenOpen = false;

  std::function<void()> m_yesCallback;

  std::string GetName() const override;
  void SubscribeEvents(EventSystem&) override {}
  void HandleEvent(const EventObject&) override {}
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override {}

  void SetMessage(const std::string& text);
  void SetYesText(const std::string& text);
  void SetYesCallback(std::function<void()> callback) { m_yesCallback = std::move(callback); }
  // Big: background 750, message 500 anchored top-left, button at (0, -280); small: background 290,
  // message 145 centred at (0, 57), button at (0, -67).
  void ChangeStyle(bool isBig);

 private:
  engine::Handle<engine::GameObject> m_root, m_yesButton;
  engine::Handle<engine::UILabel> m_message, m_yesLabel;
  engine::Handle<engine::UIWidget> m_bg;
};

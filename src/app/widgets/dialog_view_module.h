#pragma once
// The two-button dialog ("DialogViewModule"), normally opened through ViewTools::ShowYesOrNoDialog.
// Its tree is the scene's m_Dialog of the view pool and is never destroyed. Widgets by name: message label
// "getfreeleabel", buttons "yesButton" and "noButton", labels "yesLabel" and "noLabel", close button
// "All_close", background sprite "bg".
// A button runs its callback (when set) and then closes the dialog; the close button only closes it.
// While it is open DialogViewModule::isDialogShow (the run controller's GameManager::isDialogShow) is true.

#include <functional>
#include <string>

#include "app/framework/module.h"
#include "engine/scene/handle.h"

namespace engine {
class UILabel;
class UIWidget;
}  // namespace engine

class DialogViewModule : public ViewModule {
 public:
  static constexpr float kBigButtonY = -220.0f, kSmallButtonY = -80.0f;
  static constexpr int kBigMessageHeight = 430, kSmallMessageHeight = 130;
  static constexpr int kBigBackgroundHeight = 600, kSmallBackgroundHeight = 300;
  // True while the two-button dialog is open.
  static inline bool isDialogShow = false;

  std::function<void()> m_yesCallback;
  std::function<void()> m_noCallback;

  std::string GetName() const override;
  void SubscribeEvents(EventSystem&) override {}
  void HandleEvent(const EventObject&) override {}
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;

  void SetMessage(const std::string& text);
  void SetYesText(const std::string& text);
  void SetNoText(const std::string& text);
  void SetShowClose(bool show);
  void SetYesCallback(std::function<void()> callback) { m_yesCallback = std::move(callback); }
  void SetNoCallback(std::function<void()> callback) { m_noCallback = std::move(callback); }
  // Kept for the helpers' call order; the buttons have one look.
  void SetYesBtnBg(bool on) {}
  // Big: buttons at y -220, message 430 high, background 600; small: -80, 130, 300.
  void ChangeStyle(bool isBig);
  void close(engine::GameObject* clicked);

 private:
  engine::Handle<engine::GameObject> m_root, m_yesButton, m_noButton, m_close;
  engine::Handle<engine::UILabel> m_message, m_yesLabel, m_noLabel;
  engine::Handle<engine::UIWidget> m_bg;
};

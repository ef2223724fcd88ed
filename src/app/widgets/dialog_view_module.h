#pragma once
// The two-button dialog ("DialogViewModule"), normally opened through ViewTools::ShowYesOrNoDialog.
// Its tree is the scene's m_Dialog of the view pool. Besides the shared widgets of DialogBase: the button
// "noButton" with its label "noLabel" and the close button "All_close".
// A button runs its callback (when set) and then closes the dialog; the close button only closes it.
// While it is open DialogViewModule::isDialogShow (the run controller's DialogViewModule::isDialogShow) is true.

#include <functional>
#include <string>

#include "app/widgets/dialog_base.h"

class DialogViewModule : public DialogBase {
 public:
  static constexpr float kBigButtonY = -220.0f, kSmallButtonY = -80.0f;
  // The buttons stand this far either side of the middle: wide enough for the longest captions
  // ("Interrompi la condivisione") on two lines at a readable size.
  static constexpr float kButtonX = 200.0f;
  static constexpr int kBigMessageHeight = 430, kSmallMessageHeight = 130;
  static constexpr int kBigBackgroundHeight = 600, kSmallBackgroundHeight = 300;
  // True while the two-button dialog is open.
  static inline bool isDialogShow = false;

  std::function<void()> m_noCallback;

  std::string GetName() const override;
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;

  void SetNoText(const std::string& text);
  void SetShowClose(bool show);
  void SetNoCallback(std::function<void()> callback) { m_noCallback = std::move(callback); }
  // Kept for the helpers' call order; the buttons have one look.
  void SetYesBtnBg(bool on) {}
  // Big: buttons at y -220, message 430 high, background 600; small: -80, 130, 300.
  void ChangeStyle(bool isBig);
  void close(engine::GameObject* clicked);

 private:
  engine::Handle<engine::GameObject> m_noButton, m_close;
  engine::Handle<engine::UILabel> m_noLabel;
};

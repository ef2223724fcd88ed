#pragma once
// The one-button dialog ("DialogYesViewModule"), opened through ViewTools::ShowYesDialog. Its tree is the
// scene's m_dialogYes of the view pool, with only the shared widgets of DialogBase. It is only ever shown
// over the home screen: opened while the home screen is closed, it closes itself at once.

#include <string>

#include "app/widgets/dialog_base.h"

class DialogYesViewModule : public DialogBase {
 public:
  // True while the home screen is open, which keeps it (LoginViewModule::mIsOpenLoginView); the dialog
  // shows only over the home screen.
  static inline bool s_homeScreenOpen = false;

  std::string GetName() const override;
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override {}

  // Big: background 750, message 500 anchored top-left, button at (0, -280); small: background 290,
  // message 145 centred at (0, 57), button at (0, -67).
  void ChangeStyle(bool isBig);
};

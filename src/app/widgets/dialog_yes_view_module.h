#pragma once
// The one-button dialog ("DialogYesViewModule"), opened through ViewTools::ShowYesDialog. Its tree is the
// scene's m_dialogYes of the view pool, with only the shared widgets of DialogBase. Until the home screen
// has opened once in this process it closes itself at once; from then on it shows wherever it is asked for.

#include <string>

#include "app/widgets/dialog_base.h"

class DialogYesViewModule : public DialogBase {
 public:
  // Set at the home screen's first opening and never cleared (LoginViewModule::mIsOpenLoginView): the
  // dialog shows only once the home screen has been opened, in the menu or in a later run.
  static inline bool s_homeScreenOpen = false;

  std::string GetName() const override;
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override {}

  // Big: background 750, message 500 anchored top-left, button at (0, -280); small: background 290,
  // message 145 centred at (0, 57), button at (0, -67).
  void ChangeStyle(bool isBig);
};

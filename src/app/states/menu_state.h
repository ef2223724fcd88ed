#pragma once
// "MenuState": the home screen, level selection and the stores, with the menu object set. Entering shows
// the home and loading panels, hides the run's panels, builds the menu controller when there is none and
// hears CC_REFRESH_GAMETYPE and CC_REFRESH_MISUSE, which it hands to the controller. Leaving destroys the
// controller.

#include "app/states/state.h"
#include "engine/scene/handle.h"

class MenuController;

class MenuState : public State {
 public:
  void OnEnter() override;
  void OnExit() override;
  std::string GetName() const override { return StatesNames::Menu; }
  void HandleEvent(const EventObject& eventObject) override;

  MenuController* GetMenuController() const { return m_menuController.Get(); }

 private:
  engine::Handle<MenuController> m_menuController;
};

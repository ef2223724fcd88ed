#pragma once
// "GameState": a run on the track, with the run object set. Entering builds the run's controller (or the
// run controller calls CreateGameController itself on a restart), hides the home and loading panels and
// shows the run's; it hears CC_GAME_ESC and hands it to the controller, which leaves the run.

#include "app/states/state.h"
#include "engine/scene/handle.h"

class GameController;

class GameState : public State {
 public:
  void OnEnter() override;
  void OnExit() override;
  std::string GetName() const override { return StatesNames::Game; }
  void HandleEvent(const EventObject& eventObject) override;

  void CreateGameController();
  GameController* GetGameController() const { return m_gameController.Get(); }

 private:
  engine::Handle<GameController> m_gameController;
};

#include "run/game_controller.h"

#include "app/core/event_object.h"
#include "engine/scene/game_object.h"
#include "run/game_manager.h"

GameController* GameController::Builder() {
  return engine::GameObject::Create("GameController")->AddComponent<GameController>();
}

void GameController::DestroyLocal() { engine::Object::Destroy(GetGameObject()); }

void GameController::HandleEvent(const EventObject& eventObject) {
  if (eventObject.Is(LocalMessageType::CC_GAME_ESC)) GameManager::ExitGame();
}

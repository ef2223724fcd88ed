// The run controller's small queries and the scene parts and sounds it finds at its start.

#include <memory>
#include <string>

#include <fmt/format.h>

#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/screen_access.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "ball/ball.h"
#include "engine/audio/audio_clip.h"
#include "engine/platform/url_opener.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "run/game_manager.h"
#include "track/smart_board.h"

namespace {

// Gives null when the scene has no object at the path, so callers must test the result before use.
engine::Transform* Part(const char* path) {
  engine::GameObject* o = engine::GameObject::Find(path);
  return o ? o->GetTransform() : nullptr;
}

// The clip the run's sound table holds under a name, or null.
std::shared_ptr<engine::AudioClip> TableSound(AudioName name) {
  const auto it = RunView::Sounds().find(name);
  return it == RunView::Sounds().end() ? nullptr : it->second;
}

// The scene's clip goes into the table; without one, the scene takes the table's.
void Exchange(std::shared_ptr<engine::AudioClip>& sceneSound, AudioName name) {
  if (sceneSound) {
    // Replaces any clip the table already holds under this name.
    GameManager::Record().sounds[name] = sceneSound;
  } else {
    sceneSound = TableSound(name);
  }
}

}  // namespace

int GameManager::BallTileNum() { return Ball::TileNum(); }
float GameManager::BallRowPercent() { return Ball::RowPercent; }
float GameManager::BallDistance() { return Ball::Distance; }

bool GameManager::IsValidMapIndex(int rowIndex, int tileIndex) {
  return RunView::Board() != nullptr && RunView::Board()->IsValid(rowIndex, tileIndex);
}

bool GameManager::TileIsNotNull(int rowIndex, int tileIndex) {
  // The range test must stay first: it also covers a missing board, which the second call would
  // dereference.
  return IsValidMapIndex(rowIndex, tileIndex) && RunView::Board()->IsNotNull(rowIndex, tileIndex);
}

// Settles which of two clashing screens stays open. The tutorial wins over the role fragment
// screen, which is closed and postponed, not just dropped.
void GameManager::AdjustMutex() {
  ViewModuleManager& views = Views();
  if (views.IsOpened(ViewsName::StartWelfareViewModule)) views.CloseView(ViewsName::PromptViewModule);
  if (views.IsOpened(ViewsName::TutorialViewModule) && views.IsOpened(ViewsName::RoleFragCollectViewModule)) {
    views.CloseView(ViewsName::RoleFragCollectViewModule);
    RunScreenServices::Current().PostponeRoleFrag();
  }
}

void GameManager::TryRateGame(bool proceed) {
  if (!proceed) return;
  const std::string url = RunScreenServices::Current().RateGameUrl();
  // A page that fails to open is only logged; the player's game goes on.
  if (!engine::OpenUrl(url)) Debuger::LogWarning(fmt::format("GMMN: the rating page \"{0}\" was not opened", url));
}

void GameManager::FindSceneParts() {
  trackinglight = Part("GameManager/TrackingLight");
  engine::Transform* camera = Part("MainCamGroup/MainCamShaker/Run Camera");
  // A missing camera object leaves the field null and does not stop the start.
  m_mainCamera = camera ? camera->GetGameObject()->GetComponent<engine::Camera>() : nullptr;
  // Fills only the gaps: a clip that is already set is kept, and one the table lacks stays null.
  if (!jumpSound) jumpSound = TableSound(AudioName::Jump);
  if (!fragileSound) fragileSound = TableSound(AudioName::Fragile);
}

void GameManager::BuildSounds() {
  // Has to come before the exchanges, so that the scene's clips take precedence over loaded ones
  // of the same name and an empty scene clip can be filled from the table.
  LoadSounds();
  Exchange(jumpSound, AudioName::Jump);
  Exchange(fragileSound, AudioName::Fragile);
}

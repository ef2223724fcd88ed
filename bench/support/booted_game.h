#pragma once
// The game booted once for a whole benchmark program, headless, from the shipped package's boot scene up to
// its open home screen: a preference store in memory (what the player brings written to it first), the
// device of a headless run, every component kind registered. The boot, and the world entered after it,
// stay outside every timing; a program's benchmarks share the one game, whose singletons live for the
// process.

#include <memory>

#include "app/app_components.h"
#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "app/level/game_tools.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/device/device.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_template.h"
#include "run/game_input.h"
#include "run/game_manager.h"
#include "support/targets.h"

namespace bench_support {

// Boots the game at the first call, with playerPrefs (when given) writing to the fresh preference store
// before anything reads it, and steps until the home screen is open (8 seconds of frames at the most);
// every later call answers the same game.
inline engine::HeadlessBackend* BootedGame(void (*playerPrefs)() = nullptr) {
  static std::unique_ptr<engine::HeadlessBackend> backend;
  if (backend) return backend.get();
  QuietLog();  // the booted game's chatter; its errors still fail the benchmark
  engine::SetPrefs(engine::MakeMemoryPrefStore());
  if (playerPrefs) playerPrefs();
  engine::Device::Set(engine::DeviceFacts::Headless(TR_PACKAGE_DIR));
  engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
  RegisterGameComponents();
  backend = std::make_unique<engine::HeadlessBackend>(*engine::Scene::Active(), engine::HeadlessSettings{});
  engine::UseTemplateScenes();
  engine::Scene::Active()->Load(engine::kBootSceneName);
  auto& views = Singleton<ViewModuleManager>::GetSingleton();
  for (int i = 0; i < 60 * 8 && !views.IsOpened(ViewsName::LoginViewModule); ++i) backend->Step();
  return backend.get();
}

// The booted game a second later, its home screen's opening over.
inline engine::HeadlessBackend* SettledGame(void (*playerPrefs)() = nullptr) {
  static engine::HeadlessBackend* settled = nullptr;
  if (settled) return settled;
  engine::HeadlessBackend* backend = BootedGame(playerPrefs);
  for (int i = 0; i < 60; ++i) backend->Step();
  settled = backend;
  return settled;
}

// The booted game with world 1 entered from its home screen and waiting for its first touch (8 seconds of
// frames at the most); GameManager::isInitialized says whether the world started.
inline engine::HeadlessBackend* BootedRun() {
  static engine::HeadlessBackend* entered = nullptr;
  if (entered) return entered;
  engine::HeadlessBackend* backend = BootedGame();
  GameTools::EnterLevelInMenuImmediately(1);
  for (int i = 0; i < 60 * 8 && !(GameManager::isInitialized && GameInput::m_isListen); ++i) backend->Step();
  entered = backend;
  return entered;
}

}  // namespace bench_support

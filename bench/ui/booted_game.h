/*
 * The first call sets up preferences, device, package folder and component kinds, then loads the
 * boot scene and steps frames; later calls return the same backend without stepping. The
 * function's static owns that backend, so callers must not delete it.
 */
#pragma once
// The game booted once for a whole benchmark program, headless, up to its open home screen.

#include <memory>

#include "app/app_components.h"
#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/device/device.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/render_components.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_template.h"
#include "support/targets.h"

namespace bench_ui {

inline engine::HeadlessBackend* BootedGame() {
  static std::unique_ptr<engine::HeadlessBackend> backend;
  if (backend) return backend.get();
  bench_support::QuietLog();  // the booted game's chatter; its errors still fail the benchmark
  engine::SetPrefs(engine::MakeMemoryPrefStore());
  engine::Device::Set(engine::DeviceFacts::Headless(TR_PACKAGE_DIR));
  engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
  // Component kinds are registered before the scene loads, because templates name them.
  engine::RegisterRenderComponents();
  engine::RegisterUIComponents();
  RegisterAppComponents();
  backend = std::make_unique<engine::HeadlessBackend>(*engine::Scene::Active(), engine::HeadlessSettings{});
  engine::UseTemplateScenes();
  engine::Scene::Active()->Load(engine::kBootSceneName);
  auto& views = Singleton<ViewModuleManager>::GetSingleton();
  // Gives up after 60 * 8 = 480 frames without reporting it, so callers check for themselves that
  // the home screen opened.
  for (int i = 0; i < 60 * 8 && !views.IsOpened(ViewsName::LoginViewModule); ++i) backend->Step();
  // These 60 extra frames run even when the wait above ran out.
  for (int i = 0; i < 60; ++i) backend->Step();
  return backend.get();
}

}  // namespace bench_ui

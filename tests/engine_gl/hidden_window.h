#pragma once
// The hidden window a drawing suite keeps open for all its tests: the logical screen at the window's
// size, the package's shaders and textures, a scene of the suite's own made active, and the window
// backend drawing it with no sound.

#include "engine/backend/sdl/sdl_backend.h"
#include "engine/device/device.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"

namespace engine_gl_test {

// The headless device with a screen of `width` x `height` pixels, loading from the package folder.
inline void UseHeadlessScreen(int width, int height) {
  engine::DeviceFacts facts = engine::DeviceFacts::Headless(TR_PACKAGE_DIR);
  facts.screenWidth = width;
  facts.screenHeight = height;
  engine::Device::Set(facts);
  engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
}

// A hidden window of `width` x `height` pixels.
inline engine::sdl::SdlSettings HiddenWindowSettings(int width, int height, bool sound = false) {
  engine::sdl::SdlSettings settings;
  settings.windowWidth = width;
  settings.windowHeight = height;
  settings.hidden = true;
  settings.sound = sound;
  return settings;
}

// Opens the window over a new active scene named `sceneName`; whether it got an OpenGL context is
// `backend->Ok()`, which each test checks.
inline void OpenHiddenWindow(const char* sceneName, int width, int height, engine::Scene*& scene,
                             engine::sdl::SdlBackend*& backend) {
  UseHeadlessScreen(width, height);
  scene = new engine::Scene(sceneName);
  engine::Scene::SetActive(scene);
  backend = new engine::sdl::SdlBackend(*scene, HiddenWindowSettings(width, height));
}

// Empties the scene, runs `beforeClose` (what must go while the OpenGL context still exists), then
// closes the window and drops the scene.
inline void CloseHiddenWindow(engine::Scene*& scene, engine::sdl::SdlBackend*& backend,
                              void (*beforeClose)() = nullptr) {
  scene->Clear();
  if (beforeClose) beforeClose();
  delete backend;
  backend = nullptr;
  engine::Scene::SetActive(nullptr);
  delete scene;
  scene = nullptr;
}

}  // namespace engine_gl_test

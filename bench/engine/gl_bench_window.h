#pragma once
// What a drawing benchmark sets up before it opens its window: the headless device with a screen of the
// window's size, the package folder for shaders and textures, vertical sync off, and the settings of an
// uncapped window of that size without sound (the benchmark adds its own, e.g. hidden).

#include "engine/backend/sdl/sdl_backend.h"
#include "engine/device/device.h"
#include "engine/render/display.h"
#include "engine/resources/resources.h"

namespace engine_bench {

inline engine::sdl::SdlSettings UncappedWindow(int width, int height) {
  engine::DeviceFacts facts = engine::DeviceFacts::Headless(TR_PACKAGE_DIR);
  facts.screenWidth = width;
  facts.screenHeight = height;
  engine::Device::Set(facts);
  engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
  engine::Display::SetVSyncCount(0);
  engine::sdl::SdlSettings settings;
  settings.windowWidth = width;
  settings.windowHeight = height;
  settings.sound = false;
  settings.uncapped = true;
  return settings;
}

}  // namespace engine_bench

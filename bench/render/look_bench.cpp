// One frame of the home screen's cross-fade between two worlds, as the menu controller drives it: the
// cross-fade amount, a partial recolour of the master materials, fog, camera and interface plates, and the
// scenery's update as the menu camera moves (its blocks from pools that lend nothing here).
// A frame is held to 20 microseconds.
#include <benchmark/benchmark.h>

#include "app/device/device_quality_checker.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "render/look/material_manager.h"
#include "render/scenery/midground_manager.h"
#include "run/game_manager.h"
#include "support/targets.h"

namespace {

void BM_MenuCrossFadeFrame(benchmark::State& state) {
  engine::Scene scene("Bench");
  engine::Scene::SetActive(&scene);
  engine::GameObject::Create("Main Camera")->SetTag("MainCamera");
  scene.Find("Main Camera")->AddComponent<engine::Camera>();
  // Every master material on a shader-less material: the cost measured is the recolour's, not loading.
  MaterialManager::Materials = MaterialManager::MaterialRegistry(false);
  for (MaterialName name : MaterialManager::kSetupOrder) {
    MaterialManager::Materials.Add(name, std::make_shared<engine::Material>(nullptr, "bench"));
  }
  MaterialManager::usingLitShaders = MaterialManager::usingGeoBall = MaterialManager::usingFullShaders = true;
  MaterialManager::StartSmartRecolor(0, 15);
  MaterialManager::StartSmartLerping(0, 15, false);
  DeviceQualityChecker::DebugQuality = DeviceQualityChecker::Quality::High;
  DeviceQualityChecker::ResetCache();
  MidgroundManager::Initialize(0);
  float p = 0.0f;
  float y = 0.0f;
  for (auto _ : state) {
    p += 1.0f / 180.0f;
    if (p >= 1.0f) p = 0.0f;
    y += 0.05f;
    MaterialManager::UpdateLerping(p);
    MaterialManager::Recolor(p);
    MidgroundManager::UpdateMidground(y);
  }
  MidgroundManager::TryClear();
  MaterialManager::Materials.Clear();
  engine::Scene::SetActive(nullptr);
  bench_support::HoldTimeTo(state, 20.0, "us");
}
BENCHMARK(BM_MenuCrossFadeFrame);

}  // namespace

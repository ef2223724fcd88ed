/*
 * Counts an estimated time down and shows the elapsed share on the child renderers' materials,
 * then asks the scene to load. Start has to find at least one renderer, or Update does nothing.
 */
#include "app/menu/loading_bar.h"

#include "app/core/debuger.h"
#include "app/framework/text_format.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/templates/component_registry.h"
#include "engine/time/time.h"
#include "engine/templates/instantiate.h"


namespace {
constexpr const char* kNoRenderersMessage = "LDBR: ERROR: LoadingBar was unable to find any renderers on {0} or it's children";
}  // namespace

void LoadingBar::Properties(engine::PropertyIO& io) { io.Field("EstimatedLoadingTime", EstimatedLoadingTime); }

void LoadingBar::Start() {
  renderers.clear();
  for (engine::Renderer* r : GetComponentsInChildren<engine::Renderer>(true)) renderers.emplace_back(r);
  if (renderers.empty()) {
    Debuger::LogError(FormatText(kNoRenderersMessage, {Name()}));
    valid = false;
    return;
  }
  valid = true;
  ShowLoadingPercent(0);
  loaded = false;
  loadingTimer = EstimatedLoadingTime;
}

void LoadingBar::Update() {
  if (!valid) return;
  if (loaded) {
    // The first scene of the build is the boot scene.
    GetGameObject()->GetScene()->Load(engine::kBootSceneName);
    return;
  }
  loadingTimer -= engine::Time::SmoothDeltaTime();
  if (loadingTimer <= 0) {
    // The load waits for the next Update, so a frame with the full bar comes first. An estimate of
    // 0 ends here too, before the division below.
    loaded = true;
    ShowLoadingPercent(1);
  } else {
    // With an estimate of 2 s and 0.5 s left, 1 - 0.5 / 2 fills 0.75.
    ShowLoadingPercent(1 - loadingTimer / EstimatedLoadingTime);
  }
}

void LoadingBar::ShowLoadingPercent(float fraction) {
  for (const auto& handle : renderers) {
    if (engine::Renderer* r = handle.Get()) {
      if (engine::Material* m = r->GetMaterial()) m->SetFloat("_Ammount", fraction);
    }
  }
}

// What a label's text change costs on screen: a 720 x 1280 window of the widget toolkit (a panel of 40
// labels and sprites) whose countdown label takes a new text every frame, drawn through OpenGL, against
// the same frame when the whole 2048 x 2048 text atlas is marked changed (what every text change cost
// before the atlas sent only its changed rectangles). Run it under a display (xvfb-run -a -s "-screen 0
// 720x1280x24" ...). It reports the time per frame and the texture bytes sent per frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "engine/backend/sdl/gl_device.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/render/render_device.h"
#include "engine/scene/scene.h"
#include "engine/ui/detail/text_engine.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_template.h"

#include "gl_bench_window.h"
#include "support/display.h"

namespace {

// mm:ss of a countdown, so the texts repeat every hour as a real countdown's would.
std::string Clock(int seconds) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", (seconds / 60) % 60, seconds % 60);
  return text;
}

void RunCountdown(benchmark::State& state, bool wholeAtlas) {
  if (bench_support::SkipWithoutADisplay(state)) return;
  engine::sdl::SdlSettings settings = engine_bench::UncappedWindow(720, 1280);
  settings.hidden = true;
  engine::Scene scene("Countdown");
  engine::Scene::SetActive(&scene);
  {
    engine::sdl::SdlBackend backend(scene, settings);
    if (!backend.Ok()) {
      state.SkipWithError("no OpenGL 3.3 window (run under a display)");
      return;
    }
    auto* root = engine::CreateUIRoot();
    auto* screen = engine::GameObject::Create("Screen", root->GetTransform());
    screen->AddComponent<engine::UIPanel>();
    for (int i = 0; i < 40; ++i) {
      auto* object = engine::GameObject::Create("w" + std::to_string(i), screen->GetTransform());
      object->GetTransform()->SetLocalPosition({-300.0f + (i % 4) * 200.0f, 800.0f - (i / 4) * 120.0f, 0});
      if (i % 2) {
        auto* label = object->AddComponent<engine::UILabel>();
        label->SetFontSize(36);
        label->SetText("Item " + std::to_string(i));
        label->SetDepth(1);
      } else {
        auto* sprite = object->AddComponent<engine::UISprite>();
        sprite->SetAtlas(engine::UIAtlas::Builtin());
        sprite->SetSpriteName("round");
        sprite->SetType(engine::UIBasicSprite::Type::Sliced);
        sprite->SetSize(180, 90);
      }
    }
    auto* countdown = engine::GameObject::Create("countdown", screen->GetTransform())->AddComponent<engine::UILabel>();
    countdown->SetFontSize(72);
    countdown->SetText(Clock(3600));
    auto* device = static_cast<engine::sdl::GlDevice*>(engine::ActiveRenderDevice());
    // The text atlas is the process's: each run (and each repetition) starts from an empty one, so every
    // run rasterises the same texts.
    engine::detail::TextEngine::Instance().ClearAtlas();
    for (int i = 0; i < 5; ++i) backend.Step();
    device->TakeCounters();
    int second = 3599;
    int64_t frames = 0, bytes = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
      // A new text each frame: rasterised into the atlas the first time it shows, its rectangle sent.
      countdown->SetText(Clock(second));
      second = second > 0 ? second - 1 : 3599;
      if (wholeAtlas) engine::detail::TextEngine::Instance().Atlas()->Touch();
      backend.Step();
      bytes += device->TakeCounters().textureBytes;
      ++frames;
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
    state.counters["ms_per_frame"] = ms;
    state.counters["texture_KiB_per_frame"] = static_cast<double>(bytes) / frames / 1024.0;
    scene.Clear();
  }
  engine::Scene::SetActive(nullptr);
}

// The countdown as drawn now: each change rasterises the new text and sends its rectangle.
void BM_CountdownLabelChange(benchmark::State& state) { RunCountdown(state, false); }
BENCHMARK(BM_CountdownLabelChange)->Unit(benchmark::kMillisecond)->Iterations(200);

// The same frames with the whole text atlas sent again, as every text change did before.
void BM_CountdownWholeAtlasUpload(benchmark::State& state) { RunCountdown(state, true); }
BENCHMARK(BM_CountdownWholeAtlasUpload)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

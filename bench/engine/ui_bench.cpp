// One frame of the widget toolkit: a screen of 500 widgets (sprites, labels and buttons, 100 of them
// tweening) with ten closed screens of 50 widgets each parked at x 100000 beside it, a finger held down
// and moving over the buttons. The frame lays out and batches every panel, hit-tests the touch and steps
// the tweens. Each frame is held to 0.5 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "engine/app/frame_loop.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_box_collider.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_template.h"
#include "support/targets.h"

namespace {

constexpr int kScreenWidgets = 500;
constexpr int kClosedScreens = 10;
constexpr int kClosedWidgets = 50;
constexpr int kTweening = 100;

// A screen of `count` widgets in rows of ten: every fifth a label, every tenth a button, the rest sprites.
void BuildScreen(engine::Transform* root, const std::string& name, int depth, int count, bool tweens) {
  auto* screen = engine::GameObject::Create(name, root);
  screen->AddComponent<engine::UIPanel>()->SetDepth(depth);
  for (int i = 0; i < count; ++i) {
    auto* object = engine::GameObject::Create("w" + std::to_string(i), screen->GetTransform());
    object->GetTransform()->SetLocalPosition({-450.0f + (i % 10) * 100.0f, 900.0f - (i / 10) * 36.0f, 0});
    engine::UIWidget* widget;
    if (i % 5 == 4) {
      auto* label = object->AddComponent<engine::UILabel>();
      label->SetFontSize(24);
      label->SetText("Item " + std::to_string(i));
      widget = label;
    } else {
      auto* sprite = object->AddComponent<engine::UISprite>();
      sprite->SetAtlas(engine::UIAtlas::Builtin());
      sprite->SetSpriteName("round");
      sprite->SetType(engine::UIBasicSprite::Type::Sliced);
      sprite->SetSize(90, 32);
      widget = sprite;
      if (i % 10 == 0) {
        object->AddComponent<engine::UIBoxCollider>();
        object->AddComponent<engine::UIButton>();
      }
    }
    widget->SetDepth(i % 7);
    if (tweens && i < kTweening) {
      auto* tween = object->AddComponent<engine::TweenAlpha>();
      tween->from = 0.2f;
      tween->to = 1.0f;
      tween->SetDuration(1.0f + (i % 4) * 0.25f);
      tween->SetStyle(engine::UITweener::Style::PingPong);
    }
  }
}

void BM_UIFrame(benchmark::State& state) {
  engine::Time::Reset();
  engine::Input::Reset();
  engine::UISystem::Reset();
  engine::Scene scene("Bench");
  engine::Scene::SetActive(&scene);
  engine::UIRoot* root = engine::CreateUIRoot();
  BuildScreen(root->GetTransform(), "Open", 10001, kScreenWidgets, true);
  for (int s = 0; s < kClosedScreens; ++s) {
    BuildScreen(root->GetTransform(), "Closed" + std::to_string(s), 1 + s * 10, kClosedWidgets, false);
    root->GetTransform()->GetChild(root->GetTransform()->ChildCount() - 1)->SetLocalPosition({100000, 0, 0});
  }
  engine::FrameLoop loop(scene);
  loop.RunFrame(1.0f / 60.0f);  // starts, and rasterises the labels once
  engine::Input::Inject(engine::InputEvent::TouchDown(1, {90, 1860}));
  loop.RunFrame(1.0f / 60.0f);
  int frame = 0;
  for (auto _ : state) {
    // The finger wanders over the top rows, so each frame hits a different widget or none.
    float x = 90.0f + static_cast<float>(frame % 9) * 100.0f;
    float y = 1860.0f - static_cast<float>(frame % 13) * 36.0f;
    engine::Input::Inject(engine::InputEvent::TouchMove(1, {x, y}));
    loop.RunFrame(1.0f / 60.0f);
    ++frame;
  }
  const engine::UIStats& stats = engine::UISystem::LastStats();
  bench_support::HoldTimeTo(state, 0.5, "ms");
  state.counters["widgets"] = stats.widgets;
  state.counters["culled"] = stats.culled;
  state.counters["draw_calls"] = stats.drawCalls;
  engine::Input::Reset();
  scene.Clear();
  engine::Scene::SetActive(nullptr);
}
BENCHMARK(BM_UIFrame)->Unit(benchmark::kMicrosecond);

// The hit test of one touch alone over the same trees.
void BM_UIHitTest(benchmark::State& state) {
  engine::Time::Reset();
  engine::UISystem::Reset();
  engine::Scene scene("Bench");
  engine::Scene::SetActive(&scene);
  engine::UIRoot* root = engine::CreateUIRoot();
  BuildScreen(root->GetTransform(), "Open", 10001, kScreenWidgets, false);
  for (int s = 0; s < kClosedScreens; ++s) {
    BuildScreen(root->GetTransform(), "Closed" + std::to_string(s), 1 + s * 10, kClosedWidgets, false);
    root->GetTransform()->GetChild(root->GetTransform()->ChildCount() - 1)->SetLocalPosition({100000, 0, 0});
  }
  engine::FrameLoop loop(scene);
  loop.RunFrame(1.0f / 60.0f);
  engine::UIHit hit;
  int hits = 0;
  for (auto _ : state) {
    hits += root->Camera()->Raycast({90, 1860}, hit) ? 1 : 0;
    benchmark::DoNotOptimize(hit);
  }
  benchmark::DoNotOptimize(hits);
  scene.Clear();
  engine::Scene::SetActive(nullptr);
}
BENCHMARK(BM_UIHitTest)->Unit(benchmark::kMicrosecond);

}  // namespace

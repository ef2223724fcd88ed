// A frame of a running track drawn through OpenGL, as the game's run shows it on a portrait phone:
// 36 rows of 5 tiles, 200 dangers and pickups, 31 scenery blocks beside the track, 3000 parked pool
// copies, running particles, fog and one full-screen pass, at 720 x 1280 with vertical sync off.
// Run it under a display (xvfb-run -a -s "-screen 0 720x1280x24" ...). It reports the frame rate and
// the slowest frame's rate; the aim is 60 frames a second, never below 30.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "engine/backend/sdl/gl_device.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/render/camera.h"
#include "engine/render/image_effect.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

#include "gl_bench_window.h"
#include "support/display.h"
#include "support/targets.h"

namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::Vector3;

constexpr int kRows = 36;
constexpr int kColumns = 5;
constexpr int kDangersAndPickups = 200;
constexpr int kSceneryBlocks = 31;
constexpr int kParkedCopies = 3000;
constexpr float kRunSpeed = 8.0f;  // rows per second

class TintPass : public engine::ImageEffectBase {
 public:
  void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override {
    engine::Material* m = GetEffectMaterial();
    if (!m) return engine::Graphics::Blit(source, destination);
    m->SetColor("_Color", Color(1.0f, 0.95f, 0.9f, 1));
    m->SetFloat("_Ammount", 0.5f);
    engine::Graphics::Blit(source, destination, m);
  }
};

// Moves the ball's camera along the track and wraps rows that fall behind to the front.
class Runner : public engine::Component {
 public:
  std::vector<engine::Transform*> rows;
  void Update() override {
    Vector3 p = GetTransform()->Position();
    p.z += kRunSpeed * (1.0f / 60.0f);
    GetTransform()->SetPosition(p);
    for (engine::Transform* row : rows) {
      Vector3 r = row->Position();
      if (r.z < p.z - 4.0f) {
        r.z += kRows;
        row->SetPosition(r);
      }
    }
  }
};

std::shared_ptr<engine::Material> Make(const char* shader, const Color& c, const char* colorName = "_Color") {
  auto m = engine::Material::Create(shader, shader);
  m->SetColor(colorName, c);
  return m;
}

engine::MeshRenderer* Add(const std::string& name, engine::Transform* parent, Vector3 at, PrimitiveType type, Vector3 size,
                          const std::shared_ptr<engine::Material>& m) {
  auto* o = engine::GameObject::Create(name, parent);
  o->GetTransform()->SetLocalPosition(at);
  auto* r = o->AddComponent<engine::MeshRenderer>();
  r->SetPrimitive(type, size);
  r->SetSharedMaterial(m);
  return r;
}

void BM_RunningTrackFrame(benchmark::State& state) {
  if (bench_support::SkipWithoutADisplay(state)) return;
  engine::sdl::SdlSettings settings = engine_bench::UncappedWindow(720, 1280);
  engine::Scene scene("Track");
  engine::Scene::SetActive(&scene);
  // TR_TRACK_SHOT=file.png writes the 20th frame, to see what is measured.
  if (const char* shot = std::getenv("TR_TRACK_SHOT")) {
    settings.screenshotFile = shot;
    settings.screenshotFrame = 20;
  }
  {
    engine::sdl::SdlBackend backend(scene, settings);
    if (!backend.Ok()) {
      state.SkipWithError("no OpenGL 3.3 window (run under a display)");
      return;
    }
    engine::RenderSettings::SetFog(true);
    engine::RenderSettings::SetFogColor(Color(0.55f, 0.6f, 0.8f, 1));
    engine::RenderSettings::SetFogStartDistance(15);
    engine::RenderSettings::SetFogEndDistance(40);
    auto tile = Make("Lit/Diffuse", Color(0.9f, 0.9f, 0.95f, 1), "_ColorD");
    auto danger = Make("Lit/Diffuse", Color(0.9f, 0.2f, 0.2f, 1), "_ColorD");
    auto pickup = Make("Unlit/Color", Color(1, 0.85f, 0.1f, 1));
    auto scenery = Make("Unlit/Color", Color(0.35f, 0.4f, 0.6f, 1));
    auto spark = Make("Particles/Alpha", Color(1, 0.8f, 0.4f, 1));

    auto* camObject = engine::GameObject::Create("Main Camera");
    camObject->SetTag("MainCamera");
    auto* camera = camObject->AddComponent<engine::Camera>();
    camera->backgroundColor = Color(0.55f, 0.6f, 0.8f, 1);
    camera->farClipPlane = 60.0f;
    camObject->GetTransform()->SetPosition({2.5f, 4.5f, -3.0f});
    camObject->GetTransform()->SetEulerAngles({28, 0, 0});
    auto* pass = camObject->AddComponent<TintPass>();
    pass->shaderName = "Engine/Tint";
    auto* runner = camObject->AddComponent<Runner>();

    int placed = 0;
    for (int row = 0; row < kRows; ++row) {
      auto* rowObject = engine::GameObject::Create("row" + std::to_string(row));
      rowObject->GetTransform()->SetPosition({0, 0, static_cast<float>(row)});
      runner->rows.push_back(rowObject->GetTransform());
      for (int c = 0; c < kColumns; ++c) {
        Add("tile", rowObject->GetTransform(), {c + 0.5f, 0, 0.5f}, PrimitiveType::Box, {0.95f, 0.3f, 0.95f}, tile);
        // Dangers and pickups spread over the rows until 200 stand on the track.
        if (placed < kDangersAndPickups && (row * kColumns + c) % 9 < 2) {
          const bool isPickup = placed % 2 == 0;
          Add(isPickup ? "pickup" : "danger", rowObject->GetTransform(), {c + 0.5f, 0.6f, 0.5f},
              isPickup ? PrimitiveType::Sphere : PrimitiveType::Cone, {0.4f, 0.6f, 0.4f}, isPickup ? pickup : danger);
          ++placed;
        }
      }
      if (row % 7 == 0) {
        auto* sparks = engine::GameObject::Create("sparks", rowObject->GetTransform());
        sparks->GetTransform()->SetLocalPosition({2.5f, 0.3f, 0.5f});
        auto* ps = sparks->AddComponent<engine::ParticleSystem>();
        ps->SetSharedMaterial(spark);
        ps->rateOverTime = 40;
        ps->startSize = 0.15f;
        ps->startSpeed = 1.5f;
        ps->startLifetime = 0.8f;
      }
    }
    // Extra dangers and pickups on the rows when the pattern left some to place.
    for (int i = 0; placed < kDangersAndPickups; ++i, ++placed) {
      Add("pickup", runner->rows[static_cast<size_t>(i % kRows)], {(i % kColumns) + 0.5f, 1.2f, 0.5f}, PrimitiveType::Sphere,
          {0.3f, 0.3f, 0.3f}, pickup);
    }
    for (int b = 0; b < kSceneryBlocks; ++b) {
      const float side = b % 2 ? -3.5f : 8.5f;
      Add("scenery", nullptr, {side, -2.0f - (b % 4), b * 1.3f}, PrimitiveType::Box, {2.5f, 3.0f + (b % 5), 1.2f}, scenery);
    }
    auto* buffered = engine::GameObject::Create("_Buffered");
    buffered->GetTransform()->SetPosition({-1000, -1000, 0});
    for (int i = 0; i < kParkedCopies; ++i) {
      Add("copy", buffered->GetTransform(), {0, 0, 0}, i % 3 ? PrimitiveType::Box : PrimitiveType::Cylinder, {1, 1, 1},
          i % 2 ? tile : danger);
    }

    for (int i = 0; i < 30; ++i) {  // warm-up: shaders compile, meshes upload, particles fill
      backend.Step();
      glFinish();
    }
    double slowest = 0.0, total = 0.0;
    int64_t frames = 0;
    for (auto _ : state) {
      const auto t0 = std::chrono::steady_clock::now();
      backend.Step();
      glFinish();
      const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      slowest = std::max(slowest, s);
      total += s;
      ++frames;
    }
    // One more frame's drawing, held before Present, tells where the measured frames drew their picture.
    auto* gl = dynamic_cast<engine::sdl::GlDevice*>(engine::ActiveRenderDevice());
    if (gl) gl->TakeCounters();
    engine::RenderPipeline::RenderFrame(gl);
    const bool inWindow = gl && gl->DrawsInWindow();
    const long long triangles = gl ? static_cast<long long>(gl->TakeCounters().triangles) : 0;
    const auto& stats = engine::RenderPipeline::LastStats();
    state.counters["fps"] = frames / total;
    state.counters["min_fps"] = 1.0 / slowest;
    // 60 frames a second on average, never below 30.
    bench_support::HoldTo(state, "mean frame", 1000.0 * total / frames, 1000.0 / 60.0, "ms");
    bench_support::HoldTo(state, "slowest frame", 1000.0 * slowest, 1000.0 / 30.0, "ms");
    state.counters["drawn"] = stats.renderersDrawn;
    state.counters["culled"] = stats.renderersCulled;
    state.counters["batches"] = stats.batches;
    std::printf("track frame: %.1f frames a second on average, %.1f at the slowest frame (%d drawn, %d culled, %d draws, "
                "%lld triangles, the last pass into %s)\n",
                frames / total, 1.0 / slowest, stats.renderersDrawn, stats.renderersCulled, stats.batches, triangles,
                inWindow ? "the window" : "the frame image");
    scene.Clear();
  }
  engine::Scene::SetActive(nullptr);
}
BENCHMARK(BM_RunningTrackFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

// Building objects from a template (a pooled piece: a root, two children, three components with
// references) and copying a live object of the same shape.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/scene/scene.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/instantiate.h"
#include "engine/templates/template.h"

namespace {

// Compares two overloads of Instantiate, one building from a parsed template and one copying a
// live object. Each benchmark registers Piece, parses the text once and then times only the
// Instantiate call, with destruction kept off the clock.
struct Piece : engine::Component {
  float speed = 0;
  engine::Handle<engine::GameObject> target;
  engine::Handle<Piece> partner;
  // These names are the property keys used in kPiece, so a rename has to be made in both places.
  void Properties(engine::PropertyIO& io) {
    io.Field("speed", speed);
    io.Field("target", target);
    io.Field("partner", partner);
  }
};

// The references point forward as well as back: p0 targets "a" before it is described, and p1 and
// p2 name each other, so no single in-order pass could resolve them all.
const char* kPiece = R"({"root": {"id": "root", "name": "Enemy",
  "components": [{"type": "BenchPiece", "id": "p0", "properties": {"speed": 2, "target": {"object": "a"}}}],
  "children": [
    {"id": "a", "name": "AnimRoot", "position": [0, 1, 0],
     "components": [{"type": "BenchPiece", "id": "p1", "properties": {"partner": {"component": "p2"}}}]},
    {"id": "b", "name": "Particles",
     "components": [{"type": "BenchPiece", "id": "p2", "properties": {"partner": {"component": "p1"}, "target": {"object": "root"}}}]}
  ]}})";

void BM_InstantiateTemplate(benchmark::State& state) {
  // The name must equal the "type" in kPiece. Both benchmarks register it, so either can be run
  // alone with a filter.
  engine::ComponentRegistry::Instance().Register<Piece>("BenchPiece");
  auto tmpl = engine::Template::FromText(kPiece, "bench");
  engine::Scene scene("Bench");
  engine::InstantiateOptions options;
  options.scene = &scene;
  for (auto _ : state) {
    engine::GameObject* o = engine::Instantiate(*tmpl, options);
    benchmark::DoNotOptimize(o);
    state.PauseTiming();
    // Removing each object keeps the scene from growing with the iteration count.
    scene.DestroyImmediate(o);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InstantiateTemplate);

void BM_CopyLiveObject(benchmark::State& state) {
  engine::ComponentRegistry::Instance().Register<Piece>("BenchPiece");
  auto tmpl = engine::Template::FromText(kPiece, "bench");
  engine::Scene scene("Bench");
  engine::InstantiateOptions options;
  options.scene = &scene;
  // Built once outside the loop and never destroyed there, so each iteration copies the same
  // source and removes only its copy.
  engine::GameObject* original = engine::Instantiate(*tmpl, options);
  for (auto _ : state) {
    engine::GameObject* o = engine::Instantiate(*original, options);
    benchmark::DoNotOptimize(o);
    state.PauseTiming();
    scene.DestroyImmediate(o);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CopyLiveObject);

}  // namespace

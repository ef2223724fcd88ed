// The animation clip reader on any text: what it accepts is played over a small tree of objects at its start,
// middle and end, and its printed form must read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/render/animation_clip.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::SetLogSink([](engine::LogLevel, std::string_view, const void*) {}), true);
  (void)quiet;
  static engine::Scene scene("Fuzz");
  static engine::GameObject* root = [] {
    engine::Scene::SetActive(&scene);
    engine::GameObject* model = engine::GameObject::Create("model");
    engine::GameObject::Create("part1", model->GetTransform());
    return model;
  }();
  const nlohmann::json json = nlohmann::json::parse(std::string_view(reinterpret_cast<const char*>(data), size),
                                                    nullptr, false);
  if (json.is_discarded()) return 0;
  std::string error;
  auto clip = engine::AnimationClip::FromJson(json, "fuzz", &error);
  if (!clip) return 0;
  const float length = clip->Length();
  for (float t : {0.0f, length * 0.5f, length}) clip->SampleAt(*root->GetTransform(), t);
  // What the reader took is printed in a form it takes again.
  if (!engine::AnimationClip::FromJson(clip->ToJson(), "fuzz again", &error)) std::abort();
  return 0;
}

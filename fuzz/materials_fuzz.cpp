// The material file reader on any text: what it accepts is copied, and read back from what it holds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/render/material.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::SetLogSink([](engine::LogLevel, std::string_view, const void*) {}), true);
  (void)quiet;
  const nlohmann::json json = nlohmann::json::parse(std::string_view(reinterpret_cast<const char*>(data), size),
                                                    nullptr, false);
  if (json.is_discarded()) return 0;
  auto material = engine::Material::FromJson(json, "Fuzz");
  if (!material) return 0;
  auto copy = engine::Material::Copy(*material);
  (void)copy->RenderQueue();
  (void)copy->MainColor();
  (void)copy->GetTextureScale("_MainTex");
  return 0;
}

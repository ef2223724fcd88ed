#pragma once
// Single shader properties of one renderer, set without touching the shared material it draws with: the
// value goes into the renderer's own property overrides. Reading answers the shared material's value.

#include <string_view>

#include "engine/math/types.h"

namespace engine {
class Renderer;
}

class MaterialTool {
 public:
  static void SetMaterialColor(engine::Renderer& renderer, std::string_view name, const engine::Color& color);
  static void SetMaterialFloat(engine::Renderer& renderer, std::string_view name, float value);
  // Kept without a caller: one of the operations MaterialTool offers; nothing in the game uses it yet.
  static engine::Color GetMaterialColor(const engine::Renderer& renderer, std::string_view name);
  static float GetMaterialFloat(const engine::Renderer& renderer, std::string_view name);
};

#include "render/look/material_tool.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace {

// The one block every call goes through, made once: the renderer's overrides are copied in, changed and
// stored back, then it is cleared for the next call.
engine::MaterialPropertyBlock& SharedBlock() {
  static engine::MaterialPropertyBlock block;
  return block;
}

template <class Write>
void Override(engine::Renderer& renderer, Write write) {
  engine::MaterialPropertyBlock& block = SharedBlock();
  renderer.GetPropertyBlock(block);
  write(block);
  renderer.SetPropertyBlock(block);
  block.Clear();
}

}  // namespace

void MaterialTool::SetMaterialColor(engine::Renderer& renderer, std::string_view name, const engine::Color& color) {
  Override(renderer, [&](engine::MaterialPropertyBlock& block) { block.SetColor(name, color); });
}

void MaterialTool::SetMaterialFloat(engine::Renderer& renderer, std::string_view name, float value) {
  Override(renderer, [&](engine::MaterialPropertyBlock& block) { block.SetFloat(name, value); });
}

engine::Color MaterialTool::GetMaterialColor(const engine::Renderer& renderer, std::string_view name) {
  const auto material = renderer.GetSharedMaterial();
  return material ? material->GetColor(name) : engine::Color(0.0f);
}

float MaterialTool::GetMaterialFloat(const engine::Renderer& renderer, std::string_view name) {
  const auto material = renderer.GetSharedMaterial();
  return material ? material->GetFloat(name) : 0.0f;
}

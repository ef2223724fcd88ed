/*
 * Edits a texture's offset on a renderer's shared material. Each setter and shifter passes a small
 * function from old offset to new into EditOffset, which does the checking, reading and writing,
 * so a missing renderer or material is handled in one place. The renderer comes from the caller,
 * or from OwnRenderer for the transform forms in the header. Nothing is cached between calls.
 */
#include "util/scene/smart_renderer.h"

#include <memory>

#include "app/core/debuger.h"
#include "engine/render/material.h"
#include "util/math/error_strings.h"

namespace {

// The shared material of a present renderer, else null.
engine::Material* SharedMaterial(engine::Renderer* renderer) {
  // The liveness test must come before the dereference. A renderer without a material also yields
  // null, so callers need only one check.
  if (!SmartRenderer::DoesExist(renderer)) return nullptr;
  return renderer->GetSharedMaterial().get();
}

// Reads the offset just before writing, so that the kept coordinate is the material's current one.
template <class Edit>
void EditOffset(engine::Renderer* renderer, std::string_view textureName, Edit edit) {
  engine::Material* material = SharedMaterial(renderer);
  if (!material) return;
  material->SetTextureOffset(textureName, edit(material->GetTextureOffset(textureName)));
}

}  // namespace

// The object's own renderer wins over one further down. Both failures are logged, so this suits
// set-up code more than a search repeated each frame.
engine::Renderer* SmartRenderer::GetRenderer(engine::Transform* componentTransform) {
  if (!DoesExist(componentTransform)) {
    Debuger::LogError(ErrorStrings::ValueNull(componentTransform, "componentTransform"));
    return nullptr;
  }
  engine::GameObject* object = componentTransform->GetGameObject();
  if (engine::Renderer* own = object->GetComponent<engine::Renderer>()) return own;
  if (engine::Renderer* below = object->GetComponentInChildren<engine::Renderer>()) return below;
  Debuger::LogError(ErrorStrings::UnableToFind<engine::Renderer>(componentTransform->Name()));
  return nullptr;
}

// Fails silently, unlike GetRenderer: the null goes on to the renderer forms, which then do
// nothing.
engine::Renderer* SmartRenderer::OwnRenderer(engine::Transform* transform) {
  if (!DoesExist(transform)) return nullptr;
  return transform->GetGameObject()->GetComponent<engine::Renderer>();
}

void SmartRenderer::SetUV(engine::Renderer* renderer, engine::Vector2 newUV, std::string_view textureName) {
  // The old offset is ignored; EditOffset is used for its checks.
  EditOffset(renderer, textureName, [&](engine::Vector2) { return newUV; });
}

void SmartRenderer::SetU(engine::Renderer* renderer, float newU, std::string_view textureName) {
  EditOffset(renderer, textureName, [&](engine::Vector2 uv) { return engine::Vector2(newU, uv.y); });
}

void SmartRenderer::SetV(engine::Renderer* renderer, float newV, std::string_view textureName) {
  EditOffset(renderer, textureName, [&](engine::Vector2 uv) { return engine::Vector2(uv.x, newV); });
}

void SmartRenderer::ShiftUV(engine::Renderer* renderer, engine::Vector2 uvShift, std::string_view textureName) {
  // The sum is not wrapped here: 0.75 shifted by 0.5 is stored as 1.25.
  EditOffset(renderer, textureName, [&](engine::Vector2 uv) { return uv + uvShift; });
}

void SmartRenderer::ShiftU(engine::Renderer* renderer, float uShift, std::string_view textureName) {
  EditOffset(renderer, textureName, [&](engine::Vector2 uv) { return engine::Vector2(uv.x + uShift, uv.y); });
}

void SmartRenderer::ShiftV(engine::Renderer* renderer, float vShift, std::string_view textureName) {
  EditOffset(renderer, textureName, [&](engine::Vector2 uv) { return engine::Vector2(uv.x, uv.y + vShift); });
}

void SmartRenderer::SetUShiftV(engine::Renderer* renderer, engine::Vector2 newUandVShift, std::string_view textureName) {
  // With offset (0.2, 0.5) and argument (0.7, 0.1) the result is (0.7, 0.6).
  EditOffset(renderer, textureName,
             [&](engine::Vector2 uv) { return engine::Vector2(newUandVShift.x, uv.y + newUandVShift.y); });
}

void SmartRenderer::SetVShiftU(engine::Renderer* renderer, engine::Vector2 newVandUShift, std::string_view textureName) {
  // The argument's x still belongs to u and its y to v, despite the name's order: offset (0.2,
  // 0.5) with (0.1, 0.9) gives (0.3, 0.9).
  EditOffset(renderer, textureName,
             [&](engine::Vector2 uv) { return engine::Vector2(uv.x + newVandUShift.x, newVandUShift.y); });
}

engine::Vector2 SmartRenderer::GetUV(engine::Renderer* renderer, std::string_view textureName) {
  engine::Material* material = SharedMaterial(renderer);
  // A caller can't tell this fallback from a real offset of (0, 0).
  return material ? material->GetTextureOffset(textureName) : engine::Vector2(0.0f);
}

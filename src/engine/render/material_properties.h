#pragma once
// A set of named shader properties: colours, vectors, floats and textures with their scale and offset.
// Materials hold one; per-renderer overrides (MaterialPropertyBlock) hold another that is laid over the
// material when that renderer draws. Names are the shader's property names ("_Color", "_MainTex").

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/types.h"

namespace engine {

class Texture;

enum class PropertyKind { Color, Vector, Float, Texture };

struct MaterialProperty {
  std::string name;
  PropertyKind kind = PropertyKind::Float;
  Vector4 value{0, 0, 0, 0};           // colours and vectors; x holds a float
  std::shared_ptr<Texture> texture;    // textures
  Vector4 scaleOffset{1, 1, 0, 0};     // textures: scale x, y and offset x, y
};

class MaterialProperties {
 public:
  void SetColor(std::string_view name, const Color& color) { Put(name, PropertyKind::Color).value = color; }
  void SetVector(std::string_view name, const Vector4& v) { Put(name, PropertyKind::Vector).value = v; }
  void SetFloat(std::string_view name, float v) { Put(name, PropertyKind::Float).value = Vector4(v, 0, 0, 0); }
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    Put(name, PropertyKind::Texture).texture = std::move(texture);
  }
  void SetTextureOffset(std::string_view name, const Vector2& offset);
  void SetTextureScale(std::string_view name, const Vector2& scale);

  // Nothing when the property is not set here (or set with another kind: colours and vectors read
  // each other, floats are floats, textures are textures).
  std::optional<Color> FindColor(std::string_view name) const;
  std::optional<Vector4> FindVector(std::string_view name) const { return FindColor(name); }
  std::optional<float> FindFloat(std::string_view name) const;
  const MaterialProperty* FindTexture(std::string_view name) const;

  const MaterialProperty* Find(std::string_view name) const;
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  bool Remove(std::string_view name);
  void Clear() { m_items.clear(); ++m_version; }
  bool Empty() const { return m_items.empty(); }
  const std::vector<MaterialProperty>& Items() const { return m_items; }
  // Changes on every write; batching compares sets by it together with their contents.
  uint64_t Version() const { return m_version; }
  bool SameValues(const MaterialProperties& other) const;

 private:
  MaterialProperty& Put(std::string_view name, PropertyKind kind);
  std::vector<MaterialProperty> m_items;
  uint64_t m_version = 0;
};

// Per-renderer property overrides: set them on a renderer with Renderer::SetPropertyBlock, read them back
// with Renderer::GetPropertyBlock. The renderer keeps its own copy, so one block can serve many renderers.
class MaterialPropertyBlock {
 public:
  void SetColor(std::string_view name, const Color& c) { m_properties.SetColor(name, c); }
  void SetVector(std::string_view name, const Vector4& v) { m_properties.SetVector(name, v); }
  void SetFloat(std::string_view name, float v) { m_properties.SetFloat(name, v); }
  void SetTexture(std::string_view name, std::shared_ptr<Texture> t) { m_properties.SetTexture(name, std::move(t)); }
  // Read back what was set here; the defaults when it was not.
  Color GetColor(std::string_view name) const { return m_properties.FindColor(name).value_or(Color(0, 0, 0, 0)); }
  Vector4 GetVector(std::string_view name) const { return m_properties.FindVector(name).value_or(Vector4(0)); }
  float GetFloat(std::string_view name) const { return m_properties.FindFloat(name).value_or(0.0f); }
  std::shared_ptr<Texture> GetTexture(std::string_view name) const {
    const auto* p = m_properties.FindTexture(name);
    return p ? p->texture : nullptr;
  }
  bool Has(std::string_view name) const { return m_properties.Has(name); }
  bool IsEmpty() const { return m_properties.Empty(); }
  void Clear() { m_properties.Clear(); }

  const MaterialProperties& Properties() const { return m_properties; }
  MaterialProperties& Properties() { return m_properties; }

 private:
  MaterialProperties m_properties;
};

}  // namespace engine

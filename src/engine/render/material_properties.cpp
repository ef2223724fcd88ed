/*
 * Keeps shader properties in a vector searched by name, so a name appears at most once and entries
 * stay in the order they were first set. Every setter goes through Put, which finds or appends the
 * entry and advances the version; the typed readers go through Find and then check the kind.
 * References and pointers into the set last only until an entry is added or removed.
 */
#include "engine/render/material_properties.h"

namespace engine {

MaterialProperty& MaterialProperties::Put(std::string_view name, PropertyKind kind) {
  ++m_version;
  for (auto& p : m_items) {
    if (p.name == name) {
      // A texture keeps its scale and offset when its texture changes; other kinds take the new kind.
      if (p.kind != kind) {
        p.kind = kind;
        // Drops the shared reference, so a name turned into a float or colour no longer keeps its
        // old texture alive.
        if (kind != PropertyKind::Texture) p.texture.reset();
      }
      return p;
    }
  }
  m_items.push_back(MaterialProperty{std::string(name), kind});
  return m_items.back();
}

void MaterialProperties::SetTextureOffset(std::string_view name, const Vector2& offset) {
  const MaterialProperty* existing = FindTexture(name);
  auto texture = existing ? existing->texture : nullptr;
  MaterialProperty& p = Put(name, PropertyKind::Texture);
  p.texture = texture;
  p.scaleOffset.z = offset.x;
  p.scaleOffset.w = offset.y;
}

void MaterialProperties::SetTextureScale(std::string_view name, const Vector2& scale) {
  const MaterialProperty* existing = FindTexture(name);
  auto texture = existing ? existing->texture : nullptr;
  MaterialProperty& p = Put(name, PropertyKind::Texture);
  p.texture = texture;
  p.scaleOffset.x = scale.x;
  p.scaleOffset.y = scale.y;
}

const MaterialProperty* MaterialProperties::Find(std::string_view name) const {
  for (const auto& p : m_items) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

std::optional<Color> MaterialProperties::FindColor(std::string_view name) const {
  const auto* p = Find(name);
  if (!p || (p->kind != PropertyKind::Color && p->kind != PropertyKind::Vector)) return std::nullopt;
  return p->value;
}

std::optional<float> MaterialProperties::FindFloat(std::string_view name) const {
  const auto* p = Find(name);
  if (!p || p->kind != PropertyKind::Float) return std::nullopt;
  return p->value.x;
}

const MaterialProperty* MaterialProperties::FindTexture(std::string_view name) const {
  const auto* p = Find(name);
  return p && p->kind == PropertyKind::Texture ? p : nullptr;
}

bool MaterialProperties::Remove(std::string_view name) {
  for (auto it = m_items.begin(); it != m_items.end(); ++it) {
    if (it->name == name) {
      m_items.erase(it);
      // Only a removal that finds the name counts as a write.
      ++m_version;
      return true;
    }
  }
  return false;
}

// Compares entry by entry in stored order, so equal properties set in a different order count as
// different. Textures match by pointer, and the version plays no part.
bool MaterialProperties::SameValues(const MaterialProperties& other) const {
  if (m_items.size() != other.m_items.size()) return false;
  for (size_t i = 0; i < m_items.size(); ++i) {
    const auto& a = m_items[i];
    const auto& b = other.m_items[i];
    if (a.name != b.name || a.kind != b.kind || a.value != b.value || a.texture != b.texture ||
        a.scaleOffset != b.scaleOffset) {
      return false;
    }
  }
  return true;
}

}  // namespace engine

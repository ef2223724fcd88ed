#include "engine/render/material.h"

#include <fmt/format.h>

#include <map>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"

namespace engine {

namespace {

std::map<std::string, std::shared_ptr<Material>, std::less<>>& Registry() {
  static std::map<std::string, std::shared_ptr<Material>, std::less<>> registry;
  return registry;
}

uint64_t NextMaterialId() {
  static uint64_t next = 1;
  return next++;
}

bool ReadVector(const nlohmann::json& j, Vector4& out, int minCount) {
  if (!j.is_array() || static_cast<int>(j.size()) < minCount || j.size() > 4) return false;
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) return false;
    out[static_cast<int>(i)] = j[i].get<float>();
  }
  return true;
}

}  // namespace

Material::Material(std::shared_ptr<Shader> shader, std::string name)
    : m_name(std::move(name)), m_shader(std::move(shader)), m_id(NextMaterialId()) {}

std::shared_ptr<Material> Material::Create(std::string_view shaderName, std::string name) {
  return std::make_shared<Material>(Shader::Find(shaderName), std::move(name));
}

std::shared_ptr<Material> Material::Copy(const Material& original) {
  auto copy = std::make_shared<Material>(original.m_shader, original.m_name + " (Instance)");
  copy->CopyPropertiesFrom(original);
  return copy;
}

void Material::CopyPropertiesFrom(const Material& other) {
  m_properties = other.m_properties;
  m_keywords = other.m_keywords;
  m_queue = other.m_queue;
}

std::shared_ptr<Material> Material::Find(std::string_view name) {
  if (auto it = Registry().find(name); it != Registry().end()) return it->second;
  const std::string path = "Materials/" + std::string(name);
  if (name.empty() || !Resources::IsSafeRelativePath(name) || !Resources::Instance().Exists(path)) {
    LogError(fmt::format("RNDR: ERROR: there is no material \"{0}\"", name));
    return nullptr;
  }
  auto asset = Resources::Instance().Load<DataAsset>(path);
  if (!asset) return nullptr;
  auto material = FromJson(asset->Data(), std::string(name));
  if (material) Registry().emplace(std::string(name), material);
  return material;
}

void Material::Register(std::string name, std::shared_ptr<Material> material) {
  Registry()[std::move(name)] = std::move(material);
}

void Material::Unregister(std::string_view name) {
  if (auto it = Registry().find(name); it != Registry().end()) Registry().erase(it);
}

void Material::ClearRegistry() { Registry().clear(); }

std::shared_ptr<Material> Material::FromJson(const nlohmann::json& doc, std::string name) {
  const std::string where = "RNDR: ERROR: the material \"" + name + "\"";
  if (!doc.is_object()) {
    LogError(fmt::format("{0} is not a JSON object", where));
    return nullptr;
  }
  std::shared_ptr<Shader> shader;
  if (doc.contains("shader")) {
    if (!doc["shader"].is_string()) {
      LogError(fmt::format("{0}: \"shader\" must be a shader name", where));
      return nullptr;
    }
    shader = Shader::Find(doc["shader"].get<std::string>());
  }
  auto material = std::make_shared<Material>(shader, name);
  if (auto it = doc.find("renderQueue"); it != doc.end()) {
    if (it->is_number_integer()) material->SetRenderQueue(it->get<int>());
    else LogWarning(fmt::format("{0}: \"renderQueue\" must be a whole number", where));
  }
  auto section = [&](const char* key, auto&& apply) {
    auto it = doc.find(key);
    if (it == doc.end()) return;
    if (!it->is_object()) {
      LogWarning(fmt::format("{0}: \"{1}\" must be an object of property names", where, key));
      return;
    }
    for (auto& [prop, value] : it->items()) {
      if (!apply(prop, value)) LogWarning(fmt::format(
          "{0}: the value of {1} \"{2}\" is not usable: {3}",
          where, key, prop, value.dump()));
    }
  };
  section("colors", [&](const std::string& p, const nlohmann::json& v) {
    Vector4 c(0, 0, 0, 1);
    if (!ReadVector(v, c, 3)) return false;
    material->SetColor(p, c);
    return true;
  });
  section("vectors", [&](const std::string& p, const nlohmann::json& v) {
    Vector4 c(0);
    if (!ReadVector(v, c, 1)) return false;
    material->SetVector(p, c);
    return true;
  });
  section("floats", [&](const std::string& p, const nlohmann::json& v) {
    if (!v.is_number()) return false;
    material->SetFloat(p, v.get<float>());
    return true;
  });
  section("textures", [&](const std::string& p, const nlohmann::json& v) {
    if (!v.is_string()) return false;
    auto texture = Texture::Load(v.get<std::string>());
    material->SetTexture(p, texture);
    return texture != nullptr;
  });
  section("offsets", [&](const std::string& p, const nlohmann::json& v) {
    Vector4 o(0);
    if (!ReadVector(v, o, 2)) return false;
    material->SetTextureOffset(p, Vector2(o.x, o.y));
    return true;
  });
  section("scales", [&](const std::string& p, const nlohmann::json& v) {
    Vector4 s(0);
    if (!ReadVector(v, s, 2)) return false;
    material->SetTextureScale(p, Vector2(s.x, s.y));
    return true;
  });
  if (auto it = doc.find("keywords"); it != doc.end()) {
    if (!it->is_array()) {
      LogWarning(fmt::format("{0}: \"keywords\" must be an array of names", where));
    } else {
      for (const auto& k : *it) {
        if (k.is_string()) material->EnableKeyword(k.get<std::string>());
      }
    }
  }
  return material;
}

void Material::SetShader(std::shared_ptr<Shader> shader) { m_shader = std::move(shader); }

std::string Material::ShaderName() const { return m_shader ? m_shader->Name() : std::string(); }

int Material::RenderQueue() const {
  if (m_queue >= 0) return m_queue;
  return m_shader ? m_shader->RenderQueue() : render_queue::kGeometry;
}

Color Material::GetColor(std::string_view name) const {
  if (auto c = m_properties.FindColor(name)) return *c;
  if (m_shader) {
    if (const auto* p = m_shader->FindProperty(name)) {
      if (p->type == ShaderPropertyType::Color || p->type == ShaderPropertyType::Vector) return p->defaultValue;
    }
  }
  return Color(0, 0, 0, 0);
}

float Material::GetFloat(std::string_view name) const {
  if (auto f = m_properties.FindFloat(name)) return *f;
  if (m_shader) {
    if (const auto* p = m_shader->FindProperty(name); p && p->type == ShaderPropertyType::Float) return p->defaultValue.x;
  }
  return 0.0f;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
  const auto* p = m_properties.FindTexture(name);
  return p ? p->texture : nullptr;
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
  const auto* p = m_properties.FindTexture(name);
  return p ? Vector2(p->scaleOffset.z, p->scaleOffset.w) : Vector2(0, 0);
}

Vector2 Material::GetTextureScale(std::string_view name) const {
  const auto* p = m_properties.FindTexture(name);
  return p ? Vector2(p->scaleOffset.x, p->scaleOffset.y) : Vector2(1, 1);
}

bool Material::HasProperty(std::string_view name) const {
  return m_properties.Has(name) || (m_shader && m_shader->HasProperty(name));
}

void Material::DisableKeyword(std::string_view keyword) {
  if (auto it = m_keywords.find(keyword); it != m_keywords.end()) m_keywords.erase(it);
}

}  // namespace engine

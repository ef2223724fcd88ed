#include "engine/render/material.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/log_faults.h"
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

// A list of `minCount` to 4 finite numbers that a float holds.
bool ReadVector(const nlohmann::json& j, Vector4& out, int minCount) {
  if (!j.is_array() || static_cast<int>(j.size()) < minCount || j.size() > 4) return false;
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) return false;
    const double v = j[i].get<double>();
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return false;
    out[static_cast<int>(i)] = static_cast<float>(v);
  }
  return true;
}

// The members a material file may hold; any other is a sign of a damaged or mistyped file.
constexpr const char* kMembers[] = {"shader", "renderQueue", "colors", "vectors", "floats",
                                    "textures", "offsets", "scales", "keywords"};

// The highest render queue a material file may name (-1: the shader's own).
constexpr int64_t kMaxRenderQueue = 5000;

// Every member is checked before the material is made: a file that holds anything it cannot use is refused
// whole, so that a damaged file never draws half right.
std::shared_ptr<Material> ReadMaterial(const nlohmann::json& doc, const std::string& name, std::string& why) {
  if (!doc.is_object()) {
    why = "it is not a JSON object";
    return nullptr;
  }
  for (const auto& item : doc.items()) {
    // A named copy, not a structured binding: clang 14 (the fuzz build) cannot capture those in a lambda.
    const std::string& key = item.key();
    if (std::none_of(std::begin(kMembers), std::end(kMembers), [&](const char* m) { return key == m; })) {
      why = fmt::format("\"{0}\" is not a member of a material (those are {1})", key, fmt::join(kMembers, ", "));
      return nullptr;
    }
  }
  std::shared_ptr<Shader> shader;
  if (auto it = doc.find("shader"); it != doc.end()) {
    if (!it->is_string() || it->get_ref<const std::string&>().empty()) {
      why = "\"shader\" must be a shader name";
      return nullptr;
    }
    shader = Shader::Find(it->get_ref<const std::string&>());
  }
  auto material = std::make_shared<Material>(shader, name);
  if (auto it = doc.find("renderQueue"); it != doc.end()) {
    const int64_t queue = it->is_number_integer() ? it->get<int64_t>() : -2;
    if (queue < -1 || queue > kMaxRenderQueue) {
      why = fmt::format("\"renderQueue\" must be a whole number from 0 to {0} (-1: the shader's)", kMaxRenderQueue);
      return nullptr;
    }
    material->SetRenderQueue(static_cast<int>(queue));
  }
  // A section is an object of property names; `apply` takes one value and says what it wants when it
  // cannot use it.
  auto section = [&](const char* key, const char* wanted, auto&& apply) {
    auto it = doc.find(key);
    if (it == doc.end()) return true;
    if (!it->is_object()) {
      why = fmt::format("\"{0}\" must be an object of property names", key);
      return false;
    }
    for (const auto& [prop, value] : it->items()) {
      if (prop.empty() || !apply(prop, value)) {
        why = fmt::format("{0} \"{1}\": {2} is not {3}", key, prop, value.dump(), wanted);
        return false;
      }
    }
    return true;
  };
  const bool read =
      section("colors", "3 or 4 numbers", [&](const std::string& p, const nlohmann::json& v) {
        Vector4 c(0, 0, 0, 1);
        if (!ReadVector(v, c, 3)) return false;
        material->SetColor(p, c);
        return true;
      }) &&
      section("vectors", "1 to 4 numbers", [&](const std::string& p, const nlohmann::json& v) {
        Vector4 c(0);
        if (!ReadVector(v, c, 1)) return false;
        material->SetVector(p, c);
        return true;
      }) &&
      section("floats", "a number", [&](const std::string& p, const nlohmann::json& v) {
        Vector4 f(0);
        if (!ReadVector(nlohmann::json::array({v}), f, 1)) return false;
        material->SetFloat(p, f.x);
        return true;
      }) &&
      section("textures", "a texture name", [&](const std::string& p, const nlohmann::json& v) {
        if (!v.is_string() || v.get_ref<const std::string&>().empty()) return false;
        // A texture that is missing is the texture's fault, not the file's: the material keeps its other
        // values and the texture loader says what is missing.
        material->SetTexture(p, Texture::Load(v.get_ref<const std::string&>()));
        return true;
      }) &&
      section("offsets", "2 to 4 numbers", [&](const std::string& p, const nlohmann::json& v) {
        Vector4 o(0);
        if (!ReadVector(v, o, 2)) return false;
        material->SetTextureOffset(p, Vector2(o.x, o.y));
        return true;
      }) &&
      section("scales", "2 to 4 numbers", [&](const std::string& p, const nlohmann::json& v) {
        Vector4 sc(0);
        if (!ReadVector(v, sc, 2)) return false;
        material->SetTextureScale(p, Vector2(sc.x, sc.y));
        return true;
      });
  if (!read) return nullptr;
  if (auto it = doc.find("keywords"); it != doc.end()) {
    if (!it->is_array()) {
      why = "\"keywords\" must be an array of names";
      return nullptr;
    }
    for (const auto& k : *it) {
      if (!k.is_string() || k.get_ref<const std::string&>().empty()) {
        why = fmt::format("\"keywords\" must be an array of names, not {0}", k.dump());
        return nullptr;
      }
      material->EnableKeyword(k.get_ref<const std::string&>());
    }
  }
  return material;
}

// The names refused since the registry was last cleared, each with its file and its fault line.
std::map<std::string, std::pair<std::string, std::string>, std::less<>>& Refused() {
  static std::map<std::string, std::pair<std::string, std::string>, std::less<>> refused;
  return refused;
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
  // A name that was refused is not looked up again: each renderer that asks for it only counts the fault.
  auto& refused = Refused();
  if (auto it = refused.find(name); it != refused.end()) {
    LogFileFault(LogLevel::Error, it->second.first, it->second.second);
    return nullptr;
  }
  auto refuse = [&](std::string file, std::string line) -> std::shared_ptr<Material> {
    LogFileFault(LogLevel::Error, file, line);
    refused.emplace(std::string(name), std::make_pair(std::move(file), std::move(line)));
    return nullptr;
  };
  const std::string path = "Materials/" + std::string(name);
  if (name.empty() || !Resources::IsSafeRelativePath(name) || !Resources::Instance().Exists(path)) {
    return refuse(path, fmt::format("RNDR: ERROR: there is no material \"{0}\"", name));
  }
  auto asset = Resources::Instance().Load<DataAsset>(path);
  if (!asset) return nullptr;  // logged by the resources, once for the file
  std::string why;
  auto material = ReadMaterial(asset->Data(), std::string(name), why);
  if (!material) {
    const std::string file = asset->File().string();
    return refuse(file, fmt::format("RNDR: ERROR: the material file {0} is refused: {1}", file, why));
  }
  Registry().emplace(std::string(name), material);
  return material;
}

void Material::Register(std::string name, std::shared_ptr<Material> material) {
  Registry()[std::move(name)] = std::move(material);
}

void Material::Unregister(std::string_view name) {
  if (auto it = Registry().find(name); it != Registry().end()) Registry().erase(it);
}

// The refused names go too: the package read next may hold them.
void Material::ClearRegistry() {
  Registry().clear();
  Refused().clear();
}

std::shared_ptr<Material> Material::FromJson(const nlohmann::json& doc, std::string name) {
  std::string why;
  auto material = ReadMaterial(doc, name, why);
  if (!material) LogError(fmt::format("RNDR: ERROR: the material \"{0}\" is refused: {1}", name, why));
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

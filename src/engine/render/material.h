#pragma once
// Materials: a shader, its property values, keywords and a render queue.
//
// Shared materials are registered by name (Material::Find): every renderer that uses "General" draws with
// the same object, so changing one of its properties changes them all. A name not yet registered is
// looked up as a material file "Materials/<name>" in the package, a JSON document:
//   { "shader": "Unlit/Color", "renderQueue": 2000,
//     "colors": {"_Color": [1, 0, 0, 1]}, "vectors": {...}, "floats": {"_Ammount": 0},
//     "textures": {"_MainTex": "Textures/tile"}, "offsets": {"_MainTex": [0, 0.5]},
//     "scales": {"_MainTex": [1, 1]}, "keywords": ["FOG_ON"] }
// Reading a property never set answers the shader's declared default, then a zero value. Setting a
// property the shader does not declare is kept (a later shader may declare it) and is not an error.
// Copies (Material::Copy, Renderer::GetMaterial) start with the original's values and go their own way.

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/types.h"
#include "engine/render/material_properties.h"
#include "engine/render/shader.h"

namespace engine {

class Texture;

class Material {
 public:
  // A new material on a shader (null: the engine's fallback "Hidden/Error" look, logged by the caller).
  explicit Material(std::shared_ptr<Shader> shader, std::string name = "Material");
  // A new material on the shader of that name; its shader is null (logged) when the name is unknown.
  static std::shared_ptr<Material> Create(std::string_view shaderName, std::string name = "Material");
  // A copy with the same shader, values, keywords and render queue, named "<name> (Instance)".
  static std::shared_ptr<Material> Copy(const Material& original);

  // The shared material of a name: registered first, else loaded from "Materials/<name>". Null (logged)
  // when neither exists.
  static std::shared_ptr<Material> Find(std::string_view name);
  // Registers (or replaces) a shared material under a name.
  static void Register(std::string name, std::shared_ptr<Material> material);
  static void Unregister(std::string_view name);
  static void ClearRegistry();
  // Reads a material file's JSON; null with a logged reason when it is bad.
  static std::shared_ptr<Material> FromJson(const nlohmann::json& document, std::string name);

  const std::string& Name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }

  const std::shared_ptr<Shader>& GetShader() const { return m_shader; }
  // Swaps the shader at run time; property values stay.
  void SetShader(std::shared_ptr<Shader> shader);
  // The shader's name, "" without one.
  std::string ShaderName() const;

  // The queue this material draws in: its own when set, else its shader's.
  int RenderQueue() const;
  // -1 goes back to the shader's queue.
  void SetRenderQueue(int queue) { m_queue = queue; }

  void SetColor(std::string_view name, const Color& color) { m_properties.SetColor(name, color); }
  void SetVector(std::string_view name, const Vector4& v) { m_properties.SetVector(name, v); }
  void SetFloat(std::string_view name, float v) { m_properties.SetFloat(name, v); }
  void SetInt(std::string_view name, int v) { m_properties.SetFloat(name, static_cast<float>(v)); }
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) { m_properties.SetTexture(name, std::move(texture)); }
  void SetTextureOffset(std::string_view name, const Vector2& offset) { m_properties.SetTextureOffset(name, offset); }
  void SetTextureScale(std::string_view name, const Vector2& scale) { m_properties.SetTextureScale(name, scale); }
  Color GetColor(std::string_view name) const;
  Vector4 GetVector(std::string_view name) const { return GetColor(name); }
  float GetFloat(std::string_view name) const;
  int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  Vector2 GetTextureOffset(std::string_view name) const;
  Vector2 GetTextureScale(std::string_view name) const;
  // "_Color" and "_MainTex", the names most shaders use for their main colour and texture.
  Color MainColor() const { return GetColor("_Color"); }
  void SetMainColor(const Color& c) { SetColor("_Color", c); }
  std::shared_ptr<Texture> MainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }
  // Set on this material, or declared by its shader.
  bool HasProperty(std::string_view name) const;

  void EnableKeyword(std::string_view keyword) { m_keywords.emplace(keyword); }
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const { return m_keywords.count(std::string(keyword)) > 0; }
  const std::set<std::string, std::less<>>& Keywords() const { return m_keywords; }

  const MaterialProperties& Properties() const { return m_properties; }
  // Copies every value, keyword and the queue from another material; the shader stays.
  void CopyPropertiesFrom(const Material& other);

  uint64_t Id() const { return m_id; }

 private:
  std::string m_name;
  std::shared_ptr<Shader> m_shader;
  int m_queue = -1;
  MaterialProperties m_properties;
  std::set<std::string, std::less<>> m_keywords;
  uint64_t m_id;
};

}  // namespace engine

#pragma once
// Reading and writing a component's properties for templates.
//
// A registered component type lists its properties once, in one function used both ways:
//
//   struct Spinner : engine::Component {
//     float speed = 90.0f;                          // degrees per second
//     engine::Handle<engine::GameObject> target;    // an object of the same tree
//     engine::Handle<Spinner> partner;              // a component of the same tree
//     engine::AssetRef<engine::AudioClipAsset> sound;
//     void Properties(engine::PropertyIO& io) {
//       io.Field("speed", speed);
//       io.Field("target", target);
//       io.Field("partner", partner);
//       io.Field("sound", sound);
//     }
//   };
//
// Reading (instantiation) sets the fields the template names and leaves the others at their defaults;
// a value of the wrong shape is logged and skipped. Writing (copying a live object) writes every field.
// Supported field types: bool, integers, floats, enumerations (as their number), std::string, Vector2,
// Vector3, Vector4/Color, Quaternion ([w, x, y, z]), nlohmann::json, std::vector of any of these,
// Handle<GameObject>, Handle<T> for a component type T, and AssetRef<T>.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include "engine/log.h"
#include "engine/math/types.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"

namespace engine {

// A reference to an asset by its resource path, loaded when the template is instantiated.
template <class T>
struct AssetRef {
  std::string path;
  ResourceRoot root = ResourceRoot::Package;
  std::shared_ptr<T> asset;  // null when the path is empty or names nothing of kind T
};

// How references are turned into and out of JSON; the instantiation and the copy provide it.
class ReferenceMap {
 public:
  virtual ~ReferenceMap() = default;
  // Reading: the object or component a reference value names, or null (logged by the caller).
  virtual Object* Resolve(const nlohmann::json& reference) = 0;
  // Writing: the reference value for an object or component (null for none).
  virtual nlohmann::json Name(Object* object) = 0;
};

class PropertyIO {
 public:
  enum class Mode { Read, Write };

  // `where` names the component in log lines.
  PropertyIO(Mode mode, nlohmann::json& properties, ReferenceMap& references, std::string where)
      : m_mode(mode), m_properties(properties), m_references(references), m_where(std::move(where)) {}

  bool IsReading() const { return m_mode == Mode::Read; }

  template <class T>
  void Field(std::string_view name, T& value) {
    const std::string key(name);
    if (m_mode == Mode::Write) {
      m_properties[key] = ToJson(value);
      return;
    }
    auto it = m_properties.find(key);
    if (it == m_properties.end()) return;
    if (!FromJson(*it, value)) {
      LogWarning(fmt::format("TMPL: {0}: the property \"{1}\" could not be set from {2}", m_where, key, it->dump()));
    }
  }

 private:
  template <class T>
  struct IsHandle : std::false_type {};
  template <class T>
  struct IsHandle<Handle<T>> : std::true_type {};
  template <class T>
  struct IsAssetRef : std::false_type {};
  template <class T>
  struct IsAssetRef<AssetRef<T>> : std::true_type {};
  template <class T>
  struct IsVector : std::false_type {};
  template <class T, class A>
  struct IsVector<std::vector<T, A>> : std::true_type {};

  template <class T>
  nlohmann::json ToJson(const T& value) {
    if constexpr (std::is_same_v<T, nlohmann::json>) {
      return value;
    } else if constexpr (IsHandle<T>::value) {
      return m_references.Name(value.Get());
    } else if constexpr (IsAssetRef<T>::value) {
      if (value.path.empty()) return nullptr;
      nlohmann::json out = {{"asset", value.path}};
      if (value.root == ResourceRoot::PersistentData) out["root"] = "persistent";
      return out;
    } else if constexpr (IsVector<T>::value) {
      nlohmann::json out = nlohmann::json::array();
      for (const auto& element : value) out.push_back(ToJson(element));
      return out;
    } else if constexpr (std::is_same_v<T, Quaternion>) {
      return nlohmann::json::array({value.w, value.x, value.y, value.z});
    } else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4>) {
      nlohmann::json out = nlohmann::json::array();
      for (int i = 0; i < T::length(); ++i) out.push_back(value[i]);
      return out;
    } else if constexpr (std::is_enum_v<T>) {
      return static_cast<std::underlying_type_t<T>>(value);
    } else {
      static_assert(std::is_arithmetic_v<T> || std::is_same_v<T, std::string>, "unsupported property type");
      return value;
    }
  }

  template <class T>
  bool FromJson(const nlohmann::json& in, T& value) {
    if constexpr (std::is_same_v<T, nlohmann::json>) {
      value = in;
      return true;
    } else if constexpr (IsHandle<T>::value) {
      using Target = std::remove_pointer_t<decltype(value.Get())>;
      if (in.is_null()) {
        value = nullptr;
        return true;
      }
      Object* object = m_references.Resolve(in);
      if (!object) return false;
      if constexpr (std::is_same_v<Target, GameObject>) {
        // A component reference given where an object is wanted means the component's object.
        if (auto* c = dynamic_cast<Component*>(object)) object = c->GetGameObject();
        value = dynamic_cast<GameObject*>(object);
      } else {
        Target* target = dynamic_cast<Target*>(object);
        // An object reference given where a component is wanted means that object's component.
        if (!target) {
          if (auto* o = dynamic_cast<GameObject*>(object)) target = o->GetComponent<Target>();
        }
        value = target;
      }
      return value.Get() != nullptr;
    } else if constexpr (IsAssetRef<T>::value) {
      using Kind = typename decltype(value.asset)::element_type;
      if (in.is_null()) {
        value = T{};
        return true;
      }
      if (!in.is_object() || !in.contains("asset") || !in["asset"].is_string()) return false;
      value.path = in["asset"].template get<std::string>();
      value.root = in.value("root", std::string()) == "persistent" ? ResourceRoot::PersistentData : ResourceRoot::Package;
      value.asset = Resources::Instance().Load<Kind>(value.path, value.root);
      return true;  // a missing asset is logged by the loader; the path is kept
    } else if constexpr (IsVector<T>::value) {
      if (!in.is_array()) return false;
      T out;
      out.reserve(in.size());
      bool ok = true;
      for (const auto& element : in) {
        typename T::value_type v{};
        ok = FromJson(element, v) && ok;
        out.push_back(std::move(v));
      }
      value = std::move(out);
      return ok;
    } else if constexpr (std::is_same_v<T, Quaternion>) {
      if (!in.is_array() || in.size() != 4) return false;
      for (const auto& n : in) {
        if (!n.is_number()) return false;
      }
      value = Quaternion(in[0].get<float>(), in[1].get<float>(), in[2].get<float>(), in[3].get<float>());
      return true;
    } else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4>) {
      if (!in.is_array() || static_cast<int>(in.size()) != T::length()) return false;
      for (int i = 0; i < T::length(); ++i) {
        if (!in[i].is_number()) return false;
        value[i] = in[i].get<float>();
      }
      return true;
    } else if constexpr (std::is_enum_v<T>) {
      if (!in.is_number_integer()) return false;
      value = static_cast<T>(in.get<std::underlying_type_t<T>>());
      return true;
    } else if constexpr (std::is_same_v<T, bool>) {
      if (!in.is_boolean()) return false;
      value = in.get<bool>();
      return true;
    } else if constexpr (std::is_integral_v<T>) {
      if (!in.is_number_integer()) return false;
      value = in.get<T>();
      return true;
    } else if constexpr (std::is_floating_point_v<T>) {
      if (!in.is_number()) return false;
      value = in.get<T>();
      return true;
    } else {
      static_assert(std::is_same_v<T, std::string>, "unsupported property type");
      if (!in.is_string()) return false;
      value = in.get<std::string>();
      return true;
    }
  }

  Mode m_mode;
  nlohmann::json& m_properties;
  ReferenceMap& m_references;
  std::string m_where;
};

}  // namespace engine

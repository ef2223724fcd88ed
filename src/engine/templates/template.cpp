#include "engine/templates/template.h"

#include <set>
#include <utility>

#include "engine/log.h"
#include "engine/math/rotation.h"

namespace engine {
namespace {

using nlohmann::json;

// Reads and checks one document; every fault becomes the first error text, which stops the read.
class Reader {
 public:
  std::string error;

  bool Document(const json& doc, std::vector<TemplateNode>& roots) {
    if (!doc.is_object()) return Fail("", "a template is a JSON object");
    for (const auto& [key, value] : doc.items()) {
      if (key != "root" && key != "objects" && key != "version") return Fail("", "unknown key \"" + key + "\"");
    }
    if (doc.contains("version") && doc["version"] != 1) return Fail("", "\"version\" must be 1");
    const bool hasRoot = doc.contains("root"), hasObjects = doc.contains("objects");
    if (hasRoot == hasObjects) return Fail("", "a template has either \"root\" or \"objects\"");
    if (hasRoot) {
      roots.emplace_back();
      return Node(doc["root"], "root", roots.back());
    }
    const json& objects = doc["objects"];
    if (!objects.is_array()) return Fail("objects", "must be an array");
    for (size_t i = 0; i < objects.size(); ++i) {
      roots.emplace_back();
      if (!Node(objects[i], "objects[" + std::to_string(i) + "]", roots.back())) return false;
    }
    return true;
  }

 private:
  bool Fail(const std::string& where, const std::string& what) {
    if (error.empty()) error = where.empty() ? what : where + ": " + what;
    return false;
  }

  bool Id(const json& value, const std::string& where, std::string& out) {
    if (!value.is_string() || value.get_ref<const std::string&>().empty())
      return Fail(where, "an id is a non-empty text");
    out = value.get<std::string>();
    if (out.find('/') != std::string::npos) return Fail(where, "an id may not contain '/'");
    if (!m_ids.insert(out).second) return Fail(where, "the id \"" + out + "\" is used twice");
    return true;
  }

  bool Vector(const json& value, const std::string& where, Vector3& out) {
    if (!value.is_array() || value.size() != 3) return Fail(where, "must be an array of 3 numbers");
    for (int i = 0; i < 3; ++i) {
      if (!value[i].is_number()) return Fail(where, "must be an array of 3 numbers");
      out[i] = value[i].get<float>();
    }
    return true;
  }

  bool Rotation(const json& value, const std::string& where, Quaternion& out) {
    if (value.is_array() && value.size() == 3) {
      Vector3 euler;
      if (!Vector(value, where, euler)) return false;
      out = Euler(euler);
      return true;
    }
    if (!value.is_array() || value.size() != 4) {
      return Fail(where, "is 3 Euler angles in degrees or a quaternion [w, x, y, z]");
    }
    for (const auto& n : value) {
      if (!n.is_number()) return Fail(where, "is 3 Euler angles in degrees or a quaternion [w, x, y, z]");
    }
    out = Quaternion(value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), value[3].get<float>());
    return true;
  }

  bool Component(const json& value, const std::string& where, TemplateComponent& out) {
    if (!value.is_object()) return Fail(where, "a component is a JSON object");
    for (const auto& [key, v] : value.items()) {
      if (key == "type") {
        if (!v.is_string() || v.get_ref<const std::string&>().empty()) return Fail(where, "\"type\" is a non-empty text");
        out.type = v.get<std::string>();
      } else if (key == "id") {
        if (!Id(v, where + ".id", out.id)) return false;
      } else if (key == "enabled") {
        if (!v.is_boolean()) return Fail(where, "\"enabled\" is true or false");
        out.enabled = v.get<bool>();
      } else if (key == "properties") {
        if (!v.is_object()) return Fail(where, "\"properties\" is a JSON object");
        out.properties = v;
      } else {
        return Fail(where, "unknown key \"" + key + "\"");
      }
    }
    if (out.type.empty()) return Fail(where, "a component needs a \"type\"");
    return true;
  }

  bool Node(const json& value, const std::string& where, TemplateNode& out) {
    if (!value.is_object()) return Fail(where, "an object is a JSON object");
    for (const auto& [key, v] : value.items()) {
      const std::string at = where + "." + key;
      if (key == "id") {
        if (!Id(v, at, out.id)) return false;
      } else if (key == "template") {
        if (!v.is_string() || v.get_ref<const std::string&>().empty()) return Fail(at, "is a resource path");
        out.templatePath = v.get<std::string>();
      } else if (key == "name" || key == "tag") {
        if (!v.is_string()) return Fail(at, "is a text");
        (key == "name" ? out.name : out.tag) = v.get<std::string>();
      } else if (key == "layer") {
        if (!v.is_number_integer()) return Fail(at, "is a whole number");
        out.layer = v.get<int>();
      } else if (key == "active") {
        if (!v.is_boolean()) return Fail(at, "is true or false");
        out.active = v.get<bool>();
      } else if (key == "position" || key == "scale") {
        Vector3 vec;
        if (!Vector(v, at, vec)) return false;
        (key == "position" ? out.position : out.scale) = vec;
      } else if (key == "rotation") {
        Quaternion q;
        if (!Rotation(v, at, q)) return false;
        out.rotation = q;
      } else if (key == "components") {
        if (!v.is_array()) return Fail(at, "is an array");
        for (size_t i = 0; i < v.size(); ++i) {
          out.components.emplace_back();
          if (!Component(v[i], at + "[" + std::to_string(i) + "]", out.components.back())) return false;
        }
      } else if (key == "children") {
        if (!v.is_array()) return Fail(at, "is an array");
        for (size_t i = 0; i < v.size(); ++i) {
          out.children.emplace_back();
          if (!Node(v[i], at + "[" + std::to_string(i) + "]", out.children.back())) return false;
        }
      } else if (key == "overrides") {
        if (!v.is_object()) return Fail(at, "is a JSON object of component ids");
        for (const auto& [compId, props] : v.items()) {
          if (!props.is_object()) return Fail(at + "." + compId, "is a JSON object of properties");
        }
        out.overrides = v;
      } else {
        return Fail(where, "unknown key \"" + key + "\"");
      }
    }
    if (!out.overrides.empty() && out.templatePath.empty()) {
      return Fail(where, "\"overrides\" belongs to an object placed from another template");
    }
    return true;
  }

  std::set<std::string> m_ids;
};

json VectorJson(const Vector3& v) { return json::array({v.x, v.y, v.z}); }

json NodeJson(const TemplateNode& node) {
  json out = json::object();
  if (!node.id.empty()) out["id"] = node.id;
  if (!node.templatePath.empty()) out["template"] = node.templatePath;
  if (node.name) out["name"] = *node.name;
  if (node.tag) out["tag"] = *node.tag;
  if (node.layer) out["layer"] = *node.layer;
  if (node.active) out["active"] = *node.active;
  if (node.position) out["position"] = VectorJson(*node.position);
  if (node.rotation) out["rotation"] = json::array({node.rotation->w, node.rotation->x, node.rotation->y, node.rotation->z});
  if (node.scale) out["scale"] = VectorJson(*node.scale);
  if (!node.components.empty()) {
    json& list = out["components"] = json::array();
    for (const auto& c : node.components) {
      json entry = {{"type", c.type}};
      if (!c.id.empty()) entry["id"] = c.id;
      if (!c.enabled) entry["enabled"] = false;
      if (!c.properties.empty()) entry["properties"] = c.properties;
      list.push_back(std::move(entry));
    }
  }
  if (!node.children.empty()) {
    json& list = out["children"] = json::array();
    for (const auto& child : node.children) list.push_back(NodeJson(child));
  }
  if (!node.overrides.empty()) out["overrides"] = node.overrides;
  return out;
}

}  // namespace

std::string Template::Validate(const nlohmann::json& document) {
  Reader reader;
  std::vector<TemplateNode> roots;
  reader.Document(document, roots);
  return reader.error;
}

std::shared_ptr<const Template> Template::FromJson(const nlohmann::json& document, std::string_view source) {
  Reader reader;
  std::vector<TemplateNode> roots;
  if (!reader.Document(document, roots)) {
    LogError("TMPL: ERROR: bad template " + std::string(source) + ": " + reader.error);
    return nullptr;
  }
  return std::make_shared<const Template>(std::move(roots), std::string(source));
}

std::shared_ptr<const Template> Template::FromText(std::string_view text, std::string_view source) {
  json document = json::parse(text.begin(), text.end(), nullptr, false);
  if (document.is_discarded()) {
    // Parse again with exceptions only to learn where the text goes wrong.
    std::string why = "not valid JSON";
    try {
      const json ignored = json::parse(text.begin(), text.end());
    } catch (const json::parse_error& e) {
      why = e.what();
    }
    LogError("TMPL: ERROR: bad template " + std::string(source) + ": " + why);
    return nullptr;
  }
  return FromJson(document, source);
}

nlohmann::json Template::ToJson() const {
  json out = json::object();
  if (m_roots.size() == 1) {
    out["root"] = NodeJson(m_roots.front());
  } else {
    json& list = out["objects"] = json::array();
    for (const auto& r : m_roots) list.push_back(NodeJson(r));
  }
  return out;
}

}  // namespace engine

/*
 * Turns template JSON into a tree of TemplateNode and back again. Text first goes through
 * ReadJson, where a scan that builds nothing must pass before the real parse runs. The parsed
 * document then goes to Reader, which walks it recursively, fills the nodes and stops at the first
 * fault. FromJson logs that fault, while Validate hands it back as text. NodeJson does the reverse
 * walk for ToJson, leaving out whatever was not set.
 */
#include "engine/templates/template.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "engine/math/rotation.h"

namespace engine {
namespace {

using nlohmann::json;

int DepthOf(const json& document, int limit);

// Reads and checks one document; every fault becomes the first error text, which stops the read.
class Reader {
 public:
  // Empty as long as no fault has been met; Validate returns it as its answer.
  std::string error;

  // On failure `roots` holds a partly filled tree, which both callers throw away.
  bool Document(const json& doc, std::vector<TemplateNode>& roots) {
    if (!doc.is_object()) return Fail("", "a template is a JSON object");
    // Checked here as well as in ReadJson, because Validate and FromJson accept documents that
    // never went through it. It has to come before Node, which recurses once per level of
    // children.
    if (DepthOf(doc, Template::kMaxDepth) > Template::kMaxDepth) {
      return Fail("", fmt::format("nested deeper than {0} levels", Template::kMaxDepth));
    }
    // Unknown keys are refused at each level outside "properties" and "overrides", so a misspelt
    // key is reported instead of silently dropped.
    for (const auto& [key, value] : doc.items()) {
      if (key != "root" && key != "objects" && key != "version") return Fail("", fmt::format("unknown key \"{0}\"", key));
    }
    // Compared as a JSON value: 1 and 1.0 pass, the text "1" does not. A document without the key
    // is accepted.
    if (doc.contains("version") && doc["version"] != 1) return Fail("", "\"version\" must be 1");
    const bool hasRoot = doc.contains("root"), hasObjects = doc.contains("objects");
    // Equal flags mean both keys or neither, so one test refuses both cases.
    if (hasRoot == hasObjects) return Fail("", "a template has either \"root\" or \"objects\"");
    if (hasRoot) {
      roots.emplace_back();
      return Node(doc["root"], "root", roots.back());
    }
    const json& objects = doc["objects"];
    if (!objects.is_array()) return Fail("objects", "must be an array");
    // An empty array passes and gives a template with no roots.
    for (size_t i = 0; i < objects.size(); ++i) {
      roots.emplace_back();
      // The reference to the last root stays valid during the call, since Node appends only to
      // that node's own lists and not to `roots`.
      if (!Node(objects[i], fmt::format("objects[{0}]", i), roots.back())) return false;
    }
    return true;
  }

 private:
  // Returns false in every case, so a check can report and leave in one statement. A bad position
  // in the first child reads "root.children[0].position: must be an array of 3 numbers".
  bool Fail(const std::string& where, const std::string& what) {
    if (error.empty()) error = where.empty() ? what : fmt::format("{0}: {1}", where, what);
    return false;
  }

  // Objects and components of all roots share one set of ids, so a component may not reuse the id
  // of an object either.
  bool Id(const json& value, const std::string& where, std::string& out) {
    if (!value.is_string() || value.get_ref<const std::string&>().empty())
      return Fail(where, "an id is a non-empty text");
    out = value.get<std::string>();
    if (out.find('/') != std::string::npos) return Fail(where, "an id may not contain '/'");
    if (!m_ids.insert(out).second) return Fail(where, fmt::format("the id \"{0}\" is used twice", out));
    return true;
  }

  // May leave `out` half written when a later element is not a number, so callers pass a local and
  // copy it only on success.
  bool Vector(const json& value, const std::string& where, Vector3& out) {
    if (!value.is_array() || value.size() != 3) return Fail(where, "must be an array of 3 numbers");
    for (int i = 0; i < 3; ++i) {
      if (!value[i].is_number()) return Fail(where, "must be an array of 3 numbers");
      out[i] = value[i].get<float>();
    }
    return true;
  }

  // The length picks the form: three numbers are Euler angles in degrees, four are a quaternion
  // with w first. Only the quaternion is stored, so ToJson writes four numbers even where the
  // source had three angles.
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
        if (!Id(v, fmt::format("{0}.id", where), out.id)) return false;
      } else if (key == "enabled") {
        if (!v.is_boolean()) return Fail(where, "\"enabled\" is true or false");
        out.enabled = v.get<bool>();
      } else if (key == "properties") {
        if (!v.is_object()) return Fail(where, "\"properties\" is a JSON object");
        // Kept as raw JSON; names and value shapes are not checked until PropertyIO reads them
        // into a component.
        out.properties = v;
      } else {
        return Fail(where, fmt::format("unknown key \"{0}\"", key));
      }
    }
    // Tested after the loop, once all keys have been seen. An empty "type" was already refused
    // above, so this catches a missing one.
    if (out.type.empty()) return Fail(where, "a component needs a \"type\"");
    return true;
  }

  // Sets only the fields whose keys are present. The optionals left unset matter for a nested
  // node, where they let the values of the placed template's root stand.
  bool Node(const json& value, const std::string& where, TemplateNode& out) {
    if (!value.is_object()) return Fail(where, "an object is a JSON object");
    for (const auto& [key, v] : value.items()) {
      const std::string at = fmt::format("{0}.{1}", where, key);
      if (key == "id") {
        if (!Id(v, at, out.id)) return false;
      } else if (key == "template") {
        if (!v.is_string() || v.get_ref<const std::string&>().empty()) return Fail(at, "is a resource path");
        // Only the path is recorded; the nested template is not loaded or looked for here.
        out.templatePath = v.get<std::string>();
      } else if (key == "name" || key == "tag") {
        if (!v.is_string()) return Fail(at, "is a text");
        (key == "name" ? out.name : out.tag) = v.get<std::string>();
      } else if (key == "layer") {
        // Tests the JSON number type, so 2 passes and 2.0 is refused.
        if (!v.is_number_integer()) return Fail(at, "is a whole number");
        out.layer = v.get<int>();
      } else if (key == "active") {
        if (!v.is_boolean()) return Fail(at, "is true or false");
        out.active = v.get<bool>();
      } else if (key == "position" || key == "scale") {
        // Read into a local so that the optional becomes set only once all three numbers are good.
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
          if (!Component(v[i], fmt::format("{0}[{1}]", at, i), out.components.back())) return false;
        }
      } else if (key == "children") {
        if (!v.is_array()) return Fail(at, "is an array");
        for (size_t i = 0; i < v.size(); ++i) {
          out.children.emplace_back();
          if (!Node(v[i], fmt::format("{0}[{1}]", at, i), out.children.back())) return false;
        }
      } else if (key == "overrides") {
        if (!v.is_object()) return Fail(at, "is a JSON object of component ids");
        // Checks the shape alone. Whether the nested template has a component with such an id
        // cannot be told from this document.
        for (const auto& [compId, props] : v.items()) {
          if (!props.is_object()) return Fail(fmt::format("{0}.{1}", at, compId), "is a JSON object of properties");
        }
        out.overrides = v;
      } else {
        return Fail(where, fmt::format("unknown key \"{0}\"", key));
      }
    }
    // Needs the whole node read, as the path and the overrides are separate keys. An empty
    // "overrides" object is let through without a template.
    if (!out.overrides.empty() && out.templatePath.empty()) {
      return Fail(where, "\"overrides\" belongs to an object placed from another template");
    }
    return true;
  }

  // Ids seen so far. Each document gets a new Reader, so ids need be unique only within one
  // document.
  std::set<std::string> m_ids;
};

// Line and column (from 1) of a byte offset in a text.
std::pair<size_t, size_t> LineAndColumn(std::string_view text, size_t offset) {
  size_t line = 1, column = 1;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return {line, column};
}

// A first pass over the text that builds nothing: it stops at the first fault the reader can meet (any
// kind: bad syntax, a number out of range) with its position, and at the first level past kMaxDepth.
class CheckingSax : public nlohmann::json_sax<json> {
 public:
  std::string error;

  explicit CheckingSax(std::string_view text) : m_text(text) {}

  // Returning true tells the parser to go on; the values themselves are dropped.
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool key(string_t&) override { return true; }
  bool start_object(std::size_t) override { return Enter(); }
  bool end_object() override { return Leave(); }
  bool start_array(std::size_t) override { return Enter(); }
  bool end_array() override { return Leave(); }
  // The test for 0 keeps the unsigned subtraction from wrapping round to a huge offset.
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) override {
    // The reader counts the byte it stopped at from 1.
    const auto [line, column] = LineAndColumn(m_text, position > 0 ? position - 1 : 0);
    error = fmt::format("invalid JSON at line {0}, column {1}: {2}", line, column, e.what());
    return false;
  }

 private:
  // The outermost object or array is level 1, as in DepthOf, so level 256 passes and 257 stops the
  // parse.
  bool Enter() {
    if (++m_depth <= Template::kMaxDepth) return true;
    error = fmt::format("nested deeper than {0} levels", Template::kMaxDepth);
    return false;
  }
  bool Leave() {
    --m_depth;
    return true;
  }

  std::string_view m_text;
  int m_depth = 0;
};

// How deep a parsed document nests, counted without recursion; stops counting past `limit`.
int DepthOf(const json& document, int limit) {
  // Holds pointers into `document` with their levels. A bare number gives 0, and {"a": [1]} gives
  // 2.
  std::vector<std::pair<const json*, int>> stack{{&document, 1}};
  int deepest = 0;
  while (!stack.empty()) {
    // Copies the pair, because the pop and the pushes below would invalidate a reference to it.
    const auto [value, depth] = stack.back();
    stack.pop_back();
    if (!value->is_structured()) continue;
    deepest = std::max(deepest, depth);
    if (deepest > limit) return deepest;
    for (const json& child : *value) stack.emplace_back(&child, depth + 1);
  }
  return deepest;
}

json VectorJson(const Vector3& v) { return json::array({v.x, v.y, v.z}); }

json NodeJson(const TemplateNode& node) {
  json out = json::object();
  if (!node.id.empty()) out["id"] = node.id;
  if (!node.templatePath.empty()) out["template"] = node.templatePath;
  // Tests whether a value is set, not what it is, so "active" false and "layer" 0 are still
  // written.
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
      // Written only when false, since true is what a reader assumes without the key.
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

// Builds the full node tree just to run the checks, then discards it.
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
    LogError(fmt::format("TMPL: ERROR: bad template {0}: {1}", source, reader.error));
    return nullptr;
  }
  return std::make_shared<const Template>(std::move(roots), std::string(source));
}

std::optional<nlohmann::json> Template::ReadJson(std::string_view text, std::string* error) {
  CheckingSax check(text);
  // Depth is limited during this scan, before any JSON tree exists for the text.
  if (!json::sax_parse(text.begin(), text.end(), &check)) {
    if (error) *error = check.error.empty() ? "not valid JSON" : check.error;
    return std::nullopt;
  }
  // The check above met every fault this parse could throw; the guard keeps a throw from ever escaping.
  try {
    return json::parse(text.begin(), text.end());
  } catch (const json::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

std::shared_ptr<const Template> Template::FromText(std::string_view text, std::string_view source) {
  std::string why;
  std::optional<json> document = ReadJson(text, &why);
  if (!document) {
    LogError(fmt::format("TMPL: ERROR: bad template {0}: {1}", source, why));
    return nullptr;
  }
  return FromJson(*document, source);
}

// The number of roots picks the form, so a one-entry "objects" list comes back as "root". Both
// read into the same nodes.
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

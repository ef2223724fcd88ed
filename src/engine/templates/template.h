#pragma once
// A template: a tree of scene objects with their components and properties, read from the JSON format
// that docs/templates.md describes. A parsed template is immutable and shared; instantiating it
// (engine/templates/instantiate.h) builds a fresh, independent copy in a scene.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/types.h"

namespace engine {

struct TemplateComponent {
  std::string type;                // the registered type name
  std::string id;                  // unique within the template; empty when nothing refers to it
  bool enabled = true;
  nlohmann::json properties = nlohmann::json::object();
};

struct TemplateNode {
  std::string id;  // unique within the template; empty when nothing refers to it
  // For a nested node, the path of the template it places here; the fields below that are set override
  // that template's root (name, tag, layer, active, pose) and add components and children to it.
  std::string templatePath;
  std::optional<std::string> name;
  std::optional<std::string> tag;
  std::optional<int> layer;
  std::optional<bool> active;
  std::optional<Vector3> position;
  std::optional<Quaternion> rotation;
  std::optional<Vector3> scale;
  std::vector<TemplateComponent> components;
  std::vector<TemplateNode> children;
  // For a nested node: property values laid over the nested template's components, by component id.
  nlohmann::json overrides = nlohmann::json::object();
};

class Template {
 public:
  // The deepest a template document may nest JSON objects and arrays. Readers and tree walks recurse once
  // per level, so a deeper file (a damaged or hostile one) is refused before it can exhaust the stack.
  static constexpr int kMaxDepth = 256;

  // Reads JSON text as templates and the content tool do: nothing, with `error` set to the line, the
  // column and what is wrong, when the text is not JSON, holds a number no double can carry, or nests
  // deeper than kMaxDepth. Never throws.
  static std::optional<nlohmann::json> ReadJson(std::string_view text, std::string* error);

  // Reads a template from JSON text or a parsed document. `source` names it in log lines (a resource
  // path or a file). Bad input is logged with the source and answers null.
  static std::shared_ptr<const Template> FromText(std::string_view text, std::string_view source);
  static std::shared_ptr<const Template> FromJson(const nlohmann::json& document, std::string_view source);

  // The same check without logging: an empty answer when the document is a well-formed template, else
  // the reason. The content tool uses it to refuse bad templates at build time.
  static std::string Validate(const nlohmann::json& document);

  // The document form of the template (the inverse of FromJson).
  nlohmann::json ToJson() const;

  // The root objects in order: one for an object template, any number for a scene.
  const std::vector<TemplateNode>& Roots() const { return m_roots; }
  const std::string& Source() const { return m_source; }

  Template(std::vector<TemplateNode> roots, std::string source) : m_roots(std::move(roots)), m_source(std::move(source)) {}

 private:
  std::vector<TemplateNode> m_roots;
  std::string m_source;
};

}  // namespace engine

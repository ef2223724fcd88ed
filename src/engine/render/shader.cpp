/*
 * Parses shader text into header settings plus the source of two GLSL stages, and caches the
 * shaders loaded by name. Parse walks the text line by line through three sections, header, vertex
 * and fragment, and stops at the first error, which it reports with its line number. Find checks
 * the name, loads the text asset, runs Parse and stores the result under the requested name. The
 * cache shares ownership with its callers, and neither it nor the id counter is locked.
 */
#include "engine/render/shader.h"

#include <fmt/format.h>

#include <map>
#include <sstream>

#include "engine/log.h"
#include "engine/resources/resources.h"

namespace engine {

namespace {

// The transparent comparator lets Find look up a string_view without building a string first.
std::map<std::string, std::shared_ptr<Shader>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<Shader>, std::less<>> cache;
  return cache;
}

// Ids start at 1, so 0 stays the mark of a Shader that did not come from Parse. A parse that fails
// still uses up an id.
uint64_t NextShaderId() {
  static uint64_t next = 1;
  return next++;
}

std::string Trim(std::string_view s) {
  size_t a = 0, b = s.size();
  while (a < b && (s[a] == ' ' || s[a] == '\t' || s[a] == '\r')) ++a;
  while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\r')) --b;
  return std::string(s.substr(a, b - a));
}

// Leaves the output untouched on any other word, so the caller's default survives until it reports
// the error.
bool OnOff(const std::string& word, bool& out) {
  if (word == "on") out = true;
  else if (word == "off") out = false;
  else return false;
  return true;
}

}  // namespace

const ShaderProperty* Shader::FindProperty(std::string_view name) const {
  for (const auto& p : m_properties) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

std::shared_ptr<Shader> Shader::Parse(std::string_view text, std::string_view name, std::string* error) {
  auto shader = std::make_shared<Shader>();
  shader->m_name = std::string(name);
  shader->m_id = NextShaderId();
  enum class Section { Header, Vertex, Fragment } section = Section::Header;
  std::string fail;
  int lineNo = 0;
  size_t pos = 0;
  // The bound is inclusive, so text ending in a newline yields one last empty line, and empty text
  // yields one pass before the missing-stage check rejects it. For "a\nb" the passes start at 0
  // and 2, and then pos is 4, past the size of 3.
  while (pos <= text.size() && fail.empty()) {
    const size_t end = std::min(text.find('\n', pos), text.size());
    const std::string_view raw = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNo;
    const std::string line = Trim(raw);
    // Lines starting with @ are directives in every section, so no GLSL line may begin with that
    // character, even after spaces. Once a stage has begun, only the two stage markers are still
    // accepted.
    if (!line.empty() && line[0] == '@') {
      std::istringstream words(line.substr(1));
      std::string key;
      words >> key;
      const std::string where = "line " + std::to_string(lineNo) + ": ";
      if (key == "vertex") {
        section = Section::Vertex;
      } else if (key == "fragment") {
        section = Section::Fragment;
      } else if (section != Section::Header) {
        fail = where + "\"@" + key + "\" after the GLSL began";
      } else if (key == "shader") {
        std::string n;
        words >> n;
        if (n.empty()) fail = where + "@shader needs a name";
        else shader->m_name = n;
      } else if (key == "queue") {
        if (!(words >> shader->m_queue)) fail = where + "@queue needs a number";
      } else if (key == "blend") {
        std::string m;
        words >> m;
        if (m == "off") shader->m_blend = BlendMode::Off;
        else if (m == "alpha") shader->m_blend = BlendMode::Alpha;
        else if (m == "additive") shader->m_blend = BlendMode::Additive;
        else fail = where + "@blend is off, alpha or additive, not \"" + m + "\"";
      } else if (key == "zwrite" || key == "ztest") {
        std::string m;
        words >> m;
        // The conditional picks which member OnOff writes to, so both switches share one branch.
        if (!OnOff(m, key == "zwrite" ? shader->m_zwrite : shader->m_ztest)) fail = where + "@" + key + " is on or off";
      } else if (key == "tinted") {
        std::string m;
        words >> m;
        if (!OnOff(m, shader->m_tinted)) fail = where + "@tinted is on or off";
      } else if (key == "cull") {
        std::string m;
        words >> m;
        if (m == "back") shader->m_cull = CullMode::Back;
        else if (m == "front") shader->m_cull = CullMode::Front;
        else if (m == "off") shader->m_cull = CullMode::Off;
        else fail = where + "@cull is back, front or off";
      } else if (key == "property") {
        std::string type;
        ShaderProperty p;
        words >> type >> p.name;
        if (p.name.empty()) {
          fail = where + "@property needs a type and a name";
        } else if (type == "color" || type == "vector") {
          p.type = type == "color" ? ShaderPropertyType::Color : ShaderPropertyType::Vector;
          p.defaultValue = type == "color" ? Vector4(1, 1, 1, 1) : Vector4(0);
          // Components that are missing keep the default: "@property color _C 0.5" gives (0.5, 1,
          // 1, 1). After a word that is not a number the stream stays failed, so the components
          // behind it keep their defaults too.
          for (int i = 0; i < 4; ++i) {
            float v;
            if (words >> v) p.defaultValue[i] = v;
          }
        } else if (type == "float") {
          p.type = ShaderPropertyType::Float;
          float v = 0;
          if (words >> v) p.defaultValue.x = v;
        } else if (type == "texture") {
          p.type = ShaderPropertyType::Texture;
          words >> p.defaultTexture;
          if (p.defaultTexture.empty()) p.defaultTexture = "white";
        } else {
          fail = where + "@property type is color, vector, float or texture, not \"" + type + "\"";
        }
        if (fail.empty()) {
          // Names must be unique because FindProperty returns the first match.
          if (shader->FindProperty(p.name)) fail = where + "the property " + p.name + " is declared twice";
          else shader->m_properties.push_back(std::move(p));
        }
      } else {
        fail = where + "unknown header line \"@" + key + "\"";
      }
      continue;
    }
    // The stages take the raw line, not the trimmed one, so indentation and blank lines reach the
    // GLSL as written. In the header, blank lines and lines starting with // are skipped.
    if (section == Section::Vertex) shader->m_vertex.append(raw).append("\n");
    else if (section == Section::Fragment) shader->m_fragment.append(raw).append("\n");
    else if (!line.empty() && line.rfind("//", 0) != 0) fail = "line " + std::to_string(lineNo) + ": text before @vertex";
  }
  // Checked only when no line failed, so the first error found is the one reported.
  if (fail.empty() && (shader->m_vertex.empty() || shader->m_fragment.empty())) fail = "it needs a @vertex and a @fragment part";
  if (!fail.empty()) {
    if (error) *error = fail;
    return nullptr;
  }
  return shader;
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
  // Only successful parses are cached, so a name that failed is looked up again on the next call.
  if (auto it = Cache().find(name); it != Cache().end()) return it->second;
  const std::string path = "Shaders/" + std::string(name);
  // An empty name or one that is not an accepted relative path is refused before the package is
  // asked for it.
  if (name.empty() || !Resources::IsSafeRelativePath(name) || !Resources::Instance().Exists(path)) {
    LogError(fmt::format("RNDR: ERROR: there is no shader \"{0}\"", name));
    return nullptr;
  }
  auto asset = Resources::Instance().Load<TextAsset>(path);
  if (!asset) return nullptr;
  std::string error;
  auto shader = Parse(asset->Text(), name, &error);
  if (!shader) {
    LogError(fmt::format("RNDR: ERROR: the shader \"{0}\" cannot be read: {1}", name, error));
    return nullptr;
  }
  // The path names the shader, whatever its @shader line says, so Find answers one object per name.
  shader->m_name = std::string(name);
  Cache().emplace(std::string(name), shader);
  return shader;
}

// Shaders still held elsewhere stay alive, but the next Find builds a new object with a new id.
void Shader::ClearCache() { Cache().clear(); }

}  // namespace engine

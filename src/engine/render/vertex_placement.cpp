/*
 * Decides from a shader's text whether gl_Position is plainly the view-projection times the model
 * times the vertex position, and answers false for any form it doesn't recognise.
 */
#include "engine/render/vertex_placement.h"

#include <cctype>
#include <cstring>

namespace engine {

bool PlacesVerticesByModel(const std::string& source) {
  // Whitespace is dropped so that layout can't affect the matches; "vec4 world =" becomes
  // "vec4world=".
  std::string s;
  s.reserve(source.size());
  for (char c : source) {
    if (!std::isspace(static_cast<unsigned char>(c))) s += c;
  }
  auto count = [&s](const std::string& what) {
    size_t n = 0;
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
    return n;
  };
  // Preprocessor lines could change what the text means, so a single '#' is enough to refuse.
  if (count("gl_Position") != 1 || count("#") != 0) return false;
  if (count("gl_Position=tr_ViewProjection*tr_Model*vec4(tr_Position,1.0);") == 1 ||
      count("gl_Position=tr_ViewProjection*(tr_Model*vec4(tr_Position,1.0));") == 1) {
    return true;
  }
  if (count("vec4world=tr_Model*vec4(tr_Position,1.0);") != 1 || count("gl_Position=tr_ViewProjection*world;") != 1) {
    return false;
  }
  // `world` written after its declaration (a swizzle or the whole) places the vertex elsewhere.
  for (size_t at = s.find("world"); at != std::string::npos; at = s.find("world", at + 1)) {
    // Skips longer names that merely contain the word, such as worldPos.
    if (at > 0 && (std::isalnum(static_cast<unsigned char>(s[at - 1])) || s[at - 1] == '_')) continue;
    size_t end = at + 5;
    if (end < s.size() && (std::isalnum(static_cast<unsigned char>(s[end])) || s[end] == '_')) continue;
    if (s.compare(at > 4 ? at - 4 : 0, 4, "vec4") == 0) continue;  // the declaration
    // Steps over a swizzle to reach the operator: in "world.y+=1.0;" it lands on "+=", which is
    // refused, while "world.xyz;" is only a read.
    if (end < s.size() && s[end] == '.') {
      ++end;
      while (end < s.size() && std::isalpha(static_cast<unsigned char>(s[end]))) ++end;
    }
    if (end < s.size() && s[end] == '[') return false;
    if (end + 1 < s.size() && std::strchr("+-*/", s[end]) && s[end + 1] == '=') return false;
    // A lone '=' is a write, but "==" only compares.
    if (end + 1 < s.size() && s[end] == '=' && s[end + 1] != '=') return false;
    if (end + 1 < s.size() && (s.compare(end, 2, "++") == 0 || s.compare(end, 2, "--") == 0)) return false;
    if (at >= 2 && (s.compare(at - 2, 2, "++") == 0 || s.compare(at - 2, 2, "--") == 0)) return false;
  }
  return true;
}

}  // namespace engine

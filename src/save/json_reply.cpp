/*
 * Guards the step between raw reply text and JSON values: length is checked first, then nesting,
 * and only then does the parser run. The member readers work on the parsed value and report a
 * missing member as nothing instead of throwing. Dump goes the other way and turns a writer
 * exception into a reason text.
 */
#include "save/json_reply.h"

#include <charconv>
#include <limits>

#include "app/core/whole_number.h"

namespace json_reply {

namespace {

// The deepest nesting of arrays and objects outside strings.
int NestingDepth(std::string_view text) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    // Brackets inside strings do not count, and an escaped quote does not end the string:
    // [{"a":"]"}] has depth 2.
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > deepest) deepest = depth;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

}  // namespace

std::optional<nlohmann::json> Parse(std::string_view text, std::string& why) {
  if (text.size() > kMaxBytes) {
    why = "too long";
    return std::nullopt;
  }
  if (NestingDepth(text) > kMaxDepth) {
    why = "nested too deeply";
    return std::nullopt;
  }
  // With exceptions turned off, a syntax error comes back as a discarded value, which has to be
  // tested before use.
  nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
  if (value.is_discarded()) {
    why = "not JSON";
    return std::nullopt;
  }
  return value;
}

std::optional<std::string> Text(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::string:
      return value.get<std::string>();
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
    case nlohmann::json::value_t::boolean:
      return value.dump();
    default:
      return std::nullopt;
  }
}

std::optional<std::string> Text(const nlohmann::json& object, std::string_view member) {
  if (!object.is_object()) return std::nullopt;
  auto it = object.find(member);
  if (it == object.end()) return std::nullopt;
  return Text(*it);
}

std::optional<long long> Integer(const nlohmann::json& object, std::string_view member) {
  if (!object.is_object()) return std::nullopt;
  auto it = object.find(member);
  if (it == object.end()) return std::nullopt;
  // The parser stores non-negative integers as unsigned, and is_number_integer is true for both
  // kinds, so the signed branch must exclude them.
  if (it->is_number_integer() && !it->is_number_unsigned()) {
    const auto v = it->get<long long>();
    if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) return v;
    return std::nullopt;
  }
  if (it->is_number_unsigned()) {
    const auto v = it->get<unsigned long long>();
    // Compared as unsigned before the cast, so 2147483648 gives nothing rather than a wrapped
    // value.
    if (v <= static_cast<unsigned long long>(std::numeric_limits<int>::max())) return static_cast<long long>(v);
    return std::nullopt;
  }
  // A present member of another type, such as "5", 5.0 or null, ends here.
  return 0;
}

std::optional<long long> ParseInteger(std::string_view text, long long low, long long high) {
  const std::optional<int64_t> value = WholeNumber::Long(text);
  if (!value || *value < low || *value > high) return std::nullopt;
  return *value;
}

std::optional<std::string> Dump(const nlohmann::ordered_json& request, std::string& why) {
  try {
    return request.dump();
  } catch (const nlohmann::json::exception& e) {
    why = e.what();
    return std::nullopt;
  }
}

}  // namespace json_reply

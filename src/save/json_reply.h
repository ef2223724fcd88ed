#pragma once
// Reading the JSON replies of the game's online peers (game server, redeem server) safely: a reply is
// parsed only when it is at most kMaxBytes long and nests at most kMaxDepth arrays and objects, so a hostile
// or broken peer can neither exhaust memory nor the stack. Members that the peers send as a number or as a
// string are read as text.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace json_reply {

inline constexpr std::size_t kMaxBytes = 1u << 20;
inline constexpr int kMaxDepth = 32;

// The parsed reply, or nothing with `why` set ("too long", "nested too deeply", the parser's message).
std::optional<nlohmann::json> Parse(std::string_view text, std::string& why);

// A member as text: a string as it is, an integer in decimal, a floating number as the parser prints it,
// true/false. Nothing for a missing member, null, an array or an object.
std::optional<std::string> Text(const nlohmann::json& object, std::string_view member);
std::optional<std::string> Text(const nlohmann::json& value);

// A member that must be a JSON integer within int's range: its value; any other JSON type reads as 0.
// Nothing when the member is missing.
std::optional<long long> Integer(const nlohmann::json& object, std::string_view member);

// A decimal integer text ("-12", no blanks, no sign-only or empty text) within [low, high].
std::optional<long long> ParseInteger(std::string_view text, long long low, long long high);

// A request as text. Stored texts go into requests as they are, and one that is not UTF-8 (a damaged stored
// name) cannot be written as JSON: then nothing, with `why` set to the writer's message.
std::optional<std::string> Dump(const nlohmann::ordered_json& request, std::string& why);

}  // namespace json_reply

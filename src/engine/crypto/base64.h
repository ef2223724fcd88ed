#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
//
// Decoding is strict about what it reads: a character outside the alphabet, data after the padding or a last
// group that does not end on a whole byte answers nothing. Spaces, tabs and line breaks between characters are
// skipped, as wrapped Base64 text has them.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Base64 {
 public:
  using Bytes = std::vector<std::uint8_t>;

  static std::string Encode(std::span<const std::uint8_t> data);
  static std::optional<Bytes> Decode(std::string_view text);
};

}  // namespace engine

#pragma once
// DES in CBC mode with PKCS#7 padding, with a key and an initial vector of 8 bytes each given by the caller.
//
// n plain bytes give 8 * (n / 8 + 1) cipher bytes. Weak DES keys are used as they are (the cipher still works
// with them; choosing a good key is the caller's business). Enciphering answers nothing when the key or the
// vector is not 8 bytes; deciphering also when the cipher text is empty, not whole blocks, or its padding
// does not check out.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

class DesCbc {
 public:
  using Bytes = std::vector<std::uint8_t>;
  static constexpr std::size_t kBlockBytes = 8;

  static std::optional<Bytes> Encrypt(std::span<const std::uint8_t> plain, std::string_view key,
                                      std::string_view iv);
  static std::optional<Bytes> Decrypt(std::span<const std::uint8_t> cipher, std::string_view key,
                                      std::string_view iv);
};

}  // namespace engine

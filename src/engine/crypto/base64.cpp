#include "engine/crypto/base64.h"

#include <nettle/base64.h>

namespace engine {

std::string Base64::Encode(std::span<const std::uint8_t> data) {
  std::string out(BASE64_ENCODE_RAW_LENGTH(data.size()), '\0');
  if (!data.empty()) base64_encode_raw(out.data(), data.size(), data.data());
  return out;
}

std::optional<Base64::Bytes> Base64::Decode(std::string_view text) {
  base64_decode_ctx ctx;
  base64_decode_init(&ctx);
  // One spare byte: the library wants room for a whole group even when the text ends early.
  Bytes out(BASE64_DECODE_LENGTH(text.size()) + 1);
  size_t written = out.size();
  if (!base64_decode_update(&ctx, &written, out.data(), text.size(), text.data())) return std::nullopt;
  if (!base64_decode_final(&ctx)) return std::nullopt;
  out.resize(written);
  return out;
}

}  // namespace engine

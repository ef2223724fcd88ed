/*
 * Enciphers and deciphers whole buffers with nettle's DES in CBC mode. Both directions go through
 * Prepare for the size checks, the key schedule and a copy of the vector; Encrypt then pads before
 * the cipher runs, and Decrypt checks and strips the padding after it.
 */
#include "engine/crypto/des_cbc.h"

#include <nettle/cbc.h>
#include <nettle/des.h>

#include <cstring>

namespace engine {
namespace {

constexpr size_t kBlock = DesCbc::kBlockBytes;
static_assert(kBlock == DES_BLOCK_SIZE);

bool Prepare(std::string_view key, std::string_view iv, des_ctx& ctx, std::uint8_t (&ivBytes)[kBlock]) {
  if (key.size() != kBlock || iv.size() != kBlock) return false;
  // The library reports weak keys through the result but sets them all the same.
  des_set_key(&ctx, reinterpret_cast<const std::uint8_t*>(key.data()));
  // A copy is needed because the CBC calls overwrite the vector with the last cipher block as they
  // go.
  std::memcpy(ivBytes, iv.data(), kBlock);
  return true;
}

}  // namespace

std::optional<DesCbc::Bytes> DesCbc::Encrypt(std::span<const std::uint8_t> plain, std::string_view key,
                                             std::string_view iv) {
  des_ctx ctx;
  std::uint8_t ivBytes[kBlock];
  if (!Prepare(key, iv, ctx, ivBytes)) return std::nullopt;
  // Always 1 to 8: 13 bytes get 3 bytes of value 3, and 8 bytes get a whole block of 8s, so
  // Decrypt always has padding to remove.
  const size_t pad = kBlock - plain.size() % kBlock;
  Bytes buffer(plain.size() + pad);
  if (!plain.empty()) std::memcpy(buffer.data(), plain.data(), plain.size());
  std::memset(buffer.data() + plain.size(), static_cast<int>(pad), pad);
  cbc_encrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(des_encrypt), kBlock, ivBytes, buffer.size(), buffer.data(),
              buffer.data());
  return buffer;
}

std::optional<DesCbc::Bytes> DesCbc::Decrypt(std::span<const std::uint8_t> cipher, std::string_view key,
                                             std::string_view iv) {
  des_ctx ctx;
  std::uint8_t ivBytes[kBlock];
  if (!Prepare(key, iv, ctx, ivBytes)) return std::nullopt;
  if (cipher.empty() || cipher.size() % kBlock != 0) return std::nullopt;
  Bytes plain(cipher.size());
  cbc_decrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(des_decrypt), kBlock, ivBytes, cipher.size(), plain.data(),
              cipher.data());
  const size_t pad = plain.back();
  // This range check also keeps the loop's start inside the buffer, which holds at least 8 bytes.
  if (pad < 1 || pad > kBlock) return std::nullopt;
  for (size_t i = plain.size() - pad; i < plain.size(); ++i) {
    if (plain[i] != pad) return std::nullopt;
  }
  plain.resize(plain.size() - pad);
  return plain;
}

}  // namespace engine

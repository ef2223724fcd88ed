#include "save/system_safety.h"

#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>
#include <nettle/md5.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "app/core/debuger.h"
#include "engine/platform/key_store.h"
#include "save/cipher_settings.h"

namespace {

constexpr size_t kBlock = DES_BLOCK_SIZE;

bool PrepareDes(std::string_view key, std::string_view iv, des_ctx& ctx, std::uint8_t (&ivBytes)[kBlock]) {
  if (key.size() != kBlock || iv.size() != kBlock) return false;
  // Weak keys are refused by the library's key check but still usable; the game's own key is not weak.
  des_set_key(&ctx, reinterpret_cast<const std::uint8_t*>(key.data()));
  std::memcpy(ivBytes, iv.data(), kBlock);
  return true;
}

std::optional<SystemSafety::Bytes> Encrypt(const std::uint8_t* plain, size_t length, std::string_view key,
                                           std::string_view iv) {
  des_ctx ctx;
  std::uint8_t ivBytes[kBlock];
  if (!PrepareDes(key, iv, ctx, ivBytes)) return std::nullopt;
  const size_t pad = kBlock - length % kBlock;
  SystemSafety::Bytes buffer(length + pad);
  if (length > 0) std::memcpy(buffer.data(), plain, length);
  std::memset(buffer.data() + length, static_cast<int>(pad), pad);
  cbc_encrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(des_encrypt), kBlock, ivBytes, buffer.size(), buffer.data(),
              buffer.data());
  return buffer;
}

std::optional<SystemSafety::Bytes> Decrypt(const SystemSafety::Bytes& cipher, std::string_view key,
                                           std::string_view iv) {
  des_ctx ctx;
  std::uint8_t ivBytes[kBlock];
  if (!PrepareDes(key, iv, ctx, ivBytes)) return std::nullopt;
  if (cipher.empty() || cipher.size() % kBlock != 0) return std::nullopt;
  SystemSafety::Bytes plain(cipher.size());
  cbc_decrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(des_decrypt), kBlock, ivBytes, cipher.size(), plain.data(),
              cipher.data());
  const size_t pad = plain.back();
  if (pad < 1 || pad > kBlock) return std::nullopt;
  for (size_t i = plain.size() - pad; i < plain.size(); ++i) {
    if (plain[i] != pad) return std::nullopt;
  }
  plain.resize(plain.size() - pad);
  return plain;
}

}  // namespace

std::string SystemSafety::ToBase64(const std::uint8_t* data, size_t length) {
  std::string out(BASE64_ENCODE_RAW_LENGTH(length), '\0');
  if (length > 0) base64_encode_raw(out.data(), length, data);
  return out;
}

std::optional<SystemSafety::Bytes> SystemSafety::FromBase64(std::string_view text) {
  base64_decode_ctx ctx;
  base64_decode_init(&ctx);
  Bytes out(BASE64_DECODE_LENGTH(text.size()) + 1);
  size_t written = out.size();
  if (!base64_decode_update(&ctx, &written, out.data(), text.size(), text.data())) return std::nullopt;
  if (!base64_decode_final(&ctx)) return std::nullopt;
  out.resize(written);
  return out;
}

std::optional<SystemSafety::Bytes> SystemSafety::BytesEncryptByDES(const Bytes& plain, std::string_view key,
                                                                   std::string_view iv) {
  return Encrypt(plain.data(), plain.size(), key, iv);
}

std::optional<SystemSafety::Bytes> SystemSafety::BytesDecryptByDES(const Bytes& cipher, std::string_view key,
                                                                   std::string_view iv) {
  return Decrypt(cipher, key, iv);
}

std::optional<std::string> SystemSafety::StringEncryptByDES(std::string_view encryptInfo, std::string_view key,
                                                            std::string_view iv) {
  auto cipher = Encrypt(reinterpret_cast<const std::uint8_t*>(encryptInfo.data()), encryptInfo.size(), key, iv);
  if (!cipher) {
    // The plain text stays out of the log: it is the value being protected.
    Debuger::Log("String Encrypt By DES is error!!!! : the key and the vector must be 8 bytes each");
    return std::nullopt;
  }
  return ToBase64(cipher->data(), cipher->size());
}

std::optional<std::string> SystemSafety::StringDecryptByDES(std::string_view encryptedString, std::string_view key,
                                                            std::string_view iv) {
  auto cipher = FromBase64(encryptedString);
  std::optional<Bytes> plain = cipher ? Decrypt(*cipher, key, iv) : std::nullopt;
  if (!plain) {
    Debuger::Log("String Decrypt By DES is error!!!! : " + std::string(encryptedString));
    return std::nullopt;
  }
  return std::string(plain->begin(), plain->end());
}

std::optional<std::string> SystemSafety::StringEncryptByDES(std::string_view encryptInfo) {
  const CipherSettings& s = CurrentCipherSettings();
  return StringEncryptByDES(encryptInfo, s.desKey, s.desIv);
}

std::optional<std::string> SystemSafety::StringDecryptByDES(std::string_view encryptedString) {
  const CipherSettings& s = CurrentCipherSettings();
  return StringDecryptByDES(encryptedString, s.desKey, s.desIv);
}

std::optional<std::string> SystemSafety::PathEncryptToStringByMD5(const std::filesystem::path& path, int bufferSize) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::string();
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) {
    Debuger::Log("PathEncryptToStringByMD5 ------>\ncannot open " + path.string());
    return std::nullopt;
  }
  md5_ctx ctx;
  md5_init(&ctx);
  std::vector<std::uint8_t> buffer(static_cast<size_t>(bufferSize > 0 ? bufferSize : 16384));
  size_t read = 0;
  while ((read = std::fread(buffer.data(), 1, buffer.size(), file.get())) > 0) md5_update(&ctx, read, buffer.data());
  if (std::ferror(file.get())) {
    Debuger::Log("PathEncryptToStringByMD5 ------>\nread error in " + path.string());
    return std::nullopt;
  }
  std::uint8_t digest[MD5_DIGEST_SIZE];
  md5_digest(&ctx, MD5_DIGEST_SIZE, digest);
  return ToBase64(digest, MD5_DIGEST_SIZE);
}

SystemSafety::Bytes SystemSafety::BytesEncryptByMD5(const Bytes& bytes) {
  md5_ctx ctx;
  md5_init(&ctx);
  md5_update(&ctx, bytes.size(), bytes.data());
  Bytes digest(MD5_DIGEST_SIZE);
  md5_digest(&ctx, MD5_DIGEST_SIZE, digest.data());
  return digest;
}

std::string SystemSafety::BytesEncryptToStringByMD5(const Bytes& bytes) {
  const Bytes digest = BytesEncryptByMD5(bytes);
  return ToBase64(digest.data(), digest.size());
}

std::string SystemSafety::StringEncryptByMD5(std::string_view text) {
  return BytesEncryptToStringByMD5(Bytes(text.begin(), text.end()));
}

std::optional<SystemSafety::Bytes> SystemSafety::BytesEncryptByRSA(const Bytes& data, std::string_view key) {
  std::optional<Bytes> cipher = engine::KeyStore::EncryptPkcs1(key, data);
  if (!cipher) {
    Debuger::Log("Bytes Encrypt By RSA is error!!!! : " + std::to_string(data.size()) +
                 " bytes do not fit the key of container " + std::string(key));
  }
  return cipher;
}

std::optional<SystemSafety::Bytes> SystemSafety::BytesDecryptByRSA(const Bytes& data, std::string_view key) {
  std::optional<Bytes> plain = engine::KeyStore::DecryptPkcs1(key, data);
  if (!plain) Debuger::Log("Bytes Decrypt By RSA is error!!!! : not a cipher text of container " + std::string(key));
  return plain;
}

std::optional<std::string> SystemSafety::StringEncryptByRSA(std::string_view text, std::string_view key) {
  const std::optional<Bytes> cipher = BytesEncryptByRSA(Bytes(text.begin(), text.end()), key);
  if (!cipher) return std::nullopt;
  return ToBase64(cipher->data(), cipher->size());
}

std::optional<std::string> SystemSafety::StringDecryptByRSA(std::string_view encryptedString, std::string_view key) {
  const std::optional<Bytes> cipher = FromBase64(encryptedString);
  if (!cipher) {
    Debuger::Log("String Decrypt By RSA is error!!!! : not Base64");
    return std::nullopt;
  }
  const std::optional<Bytes> plain = BytesDecryptByRSA(*cipher, key);
  if (!plain) return std::nullopt;
  return std::string(plain->begin(), plain->end());
}

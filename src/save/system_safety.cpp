/*
 * Turns text and bytes into DES or RSA cipher text and MD5 digests, with Base64 as the text form
 * of each result. The text methods are layers over the byte methods: they convert, call the layer
 * below and encode what comes back. Ciphers, digests and key containers belong to the engine, and
 * this code adds the logging and passes failures on as an empty optional.
 */
#include "save/system_safety.h"

#include "app/core/debuger.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/des_cbc.h"
#include "engine/crypto/md5.h"
#include "engine/platform/key_store.h"
#include "save/cipher_settings.h"

std::string SystemSafety::ToBase64(const std::uint8_t* data, size_t length) {
  // The span only views the caller's bytes, so they must stay valid until the call returns.
  return engine::Base64::Encode(std::span<const std::uint8_t>(data, length));
}

std::optional<SystemSafety::Bytes> SystemSafety::FromBase64(std::string_view text) {
  return engine::Base64::Decode(text);
}

std::optional<std::string> SystemSafety::StringEncryptByDES(std::string_view encryptInfo, std::string_view key,
                                                            std::string_view iv) {
  auto cipher = engine::DesCbc::Encrypt(
      std::span(reinterpret_cast<const std::uint8_t*>(encryptInfo.data()), encryptInfo.size()), key, iv);
  if (!cipher) {
    // The plain text stays out of the log: it is the value being protected.
    Debuger::Log("String Encrypt By DES is error!!!! : the key and the vector must be 8 bytes each");
    return std::nullopt;
  }
  // Five plain bytes pad to 8 cipher bytes and 12 Base64 characters; eight plain bytes gain a
  // whole padding block, giving 16 bytes and 24 characters.
  return ToBase64(cipher->data(), cipher->size());
}

std::optional<std::string> SystemSafety::StringDecryptByDES(std::string_view encryptedString, std::string_view key,
                                                            std::string_view iv) {
  auto cipher = FromBase64(encryptedString);
  // Decrypt runs only on text that decoded, so bad Base64 and a failed decryption both end in the
  // one check below. The log line there carries the enciphered text, not the plain one.
  std::optional<Bytes> plain = cipher ? engine::DesCbc::Decrypt(*cipher, key, iv) : std::nullopt;
  if (!plain) {
    Debuger::LogFormat("String Decrypt By DES is error!!!! : {0}", encryptedString);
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
  // A zero or negative size is passed as 0, because a negative int cast to size_t would become an
  // enormous buffer size.
  const engine::Md5::FileDigest file = engine::Md5::OfFile(path, bufferSize > 0 ? static_cast<size_t>(bufferSize) : 0);
  switch (file.status) {
    case engine::Md5::FileStatus::Missing:
      // An absent file is an answer, not a failure: callers tell it from an unreadable one by the
      // empty text in a filled optional.
      return std::string();
    case engine::Md5::FileStatus::CannotOpen:
      Debuger::LogFormat("PathEncryptToStringByMD5 ------>\ncannot open {0}", path.string());
      return std::nullopt;
    case engine::Md5::FileStatus::ReadError:
      Debuger::LogFormat("PathEncryptToStringByMD5 ------>\nread error in {0}", path.string());
      return std::nullopt;
    case engine::Md5::FileStatus::Ok:
      break;
  }
  // The 16 digest bytes are encoded directly, not as hexadecimal digits, which is why the text has
  // 24 characters and not 32.
  return ToBase64(file.digest.data(), file.digest.size());
}

SystemSafety::Bytes SystemSafety::BytesEncryptByMD5(const Bytes& bytes) {
  const engine::Md5::Digest digest = engine::Md5::Of(bytes);
  return Bytes(digest.begin(), digest.end());
}

std::string SystemSafety::BytesEncryptToStringByMD5(const Bytes& bytes) {
  const Bytes digest = BytesEncryptByMD5(bytes);
  return ToBase64(digest.data(), digest.size());
}

std::string SystemSafety::StringEncryptByMD5(std::string_view text) {
  // The bytes are hashed exactly as given, with no trimming or change of case, so texts that
  // differ in one blank are hashed as different input.
  return BytesEncryptToStringByMD5(Bytes(text.begin(), text.end()));
}

std::optional<SystemSafety::Bytes> SystemSafety::BytesEncryptByRSA(const Bytes& data, std::string_view key) {
  std::optional<Bytes> cipher = engine::KeyStore::EncryptPkcs1(key, data);
  if (!cipher) {
    // The line names the container and the input's length, and leaves the input itself out.
    Debuger::LogFormat("Bytes Encrypt By RSA is error!!!! : {0} bytes do not fit the key of container {1}", data.size(),
                       key);
  }
  return cipher;
}

std::optional<SystemSafety::Bytes> SystemSafety::BytesDecryptByRSA(const Bytes& data, std::string_view key) {
  std::optional<Bytes> plain = engine::KeyStore::DecryptPkcs1(key, data);
  if (!plain) Debuger::LogFormat("Bytes Decrypt By RSA is error!!!! : not a cipher text of container {0}", key);
  return plain;
}

std::optional<std::string> SystemSafety::StringEncryptByRSA(std::string_view text, std::string_view key) {
  const std::optional<Bytes> cipher = BytesEncryptByRSA(Bytes(text.begin(), text.end()), key);
  // BytesEncryptByRSA has already logged the failure, so it is passed on without a second line.
  if (!cipher) return std::nullopt;
  return ToBase64(cipher->data(), cipher->size());
}

std::optional<std::string> SystemSafety::StringDecryptByRSA(std::string_view encryptedString, std::string_view key) {
  const std::optional<Bytes> cipher = FromBase64(encryptedString);
  // FromBase64 logs nothing itself, so this case is reported here, whereas a failed decryption
  // below was already logged by BytesDecryptByRSA.
  if (!cipher) {
    Debuger::Log("String Decrypt By RSA is error!!!! : not Base64");
    return std::nullopt;
  }
  const std::optional<Bytes> plain = BytesDecryptByRSA(*cipher, key);
  if (!plain) return std::nullopt;
  // The length comes from the byte range, so zero bytes inside the plain text are kept.
  return std::string(plain->begin(), plain->end());
}

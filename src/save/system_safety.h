#pragma once
// DES text cipher, MD5 digests and the RSA helpers over the platform key store.
//
// Cipher: DES in CBC mode with PKCS#7 padding over the UTF-8 bytes of the text; the enciphered form is
// standard Base64 (with "=" padding, no line breaks) of the cipher bytes, so n plain bytes give
// 8 * (n / 8 + 1) cipher bytes. Key and vector are 8-byte texts (CurrentCipherSettings() holds the game's).
//
// A failure is answered as a failure, never as a result: enciphering with a key or vector that is not 8 bytes
// answers nothing, and so does deciphering text that is not Base64 or whose padding does not check out.
// Log lines never carry the plain text.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SystemSafety {
 public:
  using Bytes = std::vector<std::uint8_t>;

  static std::optional<std::string> StringEncryptByDES(std::string_view encryptInfo, std::string_view key,
                                                       std::string_view iv);
  static std::optional<std::string> StringDecryptByDES(std::string_view encryptedString, std::string_view key,
                                                       std::string_view iv);
  // The same with the game's key and vector.
  static std::optional<std::string> StringEncryptByDES(std::string_view encryptInfo);
  static std::optional<std::string> StringDecryptByDES(std::string_view encryptedString);

  // Base64 MD5 digest of the file (24 characters ending "=="); empty text when no file is there; nothing when
  // the file could not be read (logged).
  static std::optional<std::string> PathEncryptToStringByMD5(const std::filesystem::path& path, int bufferSize);

  static Bytes BytesEncryptByMD5(const Bytes& bytes);
  static std::string BytesEncryptToStringByMD5(const Bytes& bytes);
  static std::string StringEncryptByMD5(std::string_view text);

  // RSA with PKCS#1 v1.5 padding, using the key pair of the platform key store's container named `key` (made
  // on first use). The text forms encipher the UTF-8 bytes of the text and answer Base64, and the reverse.
  // A failure (input too long for the key, cipher text not of this key, bad Base64) answers nothing, logged.
  static std::optional<Bytes> BytesEncryptByRSA(const Bytes& data, std::string_view key);
  static std::optional<Bytes> BytesDecryptByRSA(const Bytes& data, std::string_view key);
  static std::optional<std::string> StringEncryptByRSA(std::string_view text, std::string_view key);
  static std::optional<std::string> StringDecryptByRSA(std::string_view encryptedString, std::string_view key);

  static std::string ToBase64(const std::uint8_t* data, size_t length);
  static std::optional<Bytes> FromBase64(std::string_view text);
};

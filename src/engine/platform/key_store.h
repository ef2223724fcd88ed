#pragma once
// The platform key store: named key containers, each holding one RSA key pair, and the RSA operations
// (PKCS#1 v1.5 padding) done with the pair of a container. A container that does not exist yet is made with
// a fresh 2048-bit pair on first use, as a device key store does.
//
// Desktop stand-in: each container is one file in the key store folder (by default "KeyStore" under the
// persistent data folder), readable by the user only, holding the pair as a canonical S-expression. The
// file name is the container name in hexadecimal, so no container name can reach outside the folder.
// Pairs are kept in memory once read; Forget() drops that copy (tests simulate a new process with it).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class KeyStore {
 public:
  using Bytes = std::vector<std::uint8_t>;

  // The folder that holds the containers; until set, "KeyStore" under the device's persistent data folder.
  static void SetFolder(std::filesystem::path folder);
  static std::filesystem::path Folder();

  // Enciphers with the container's public key. Nothing when the input is longer than the key allows
  // (key bytes - 11) or the container cannot be read or made.
  static std::optional<Bytes> EncryptPkcs1(std::string_view container, const Bytes& plain);
  // Deciphers with the container's private key. Nothing when the cipher text is not one of this key's.
  static std::optional<Bytes> DecryptPkcs1(std::string_view container, const Bytes& cipher);

  // The largest input EncryptPkcs1 takes for the container's key; 0 when the container cannot be had.
  static std::size_t MaxPlainBytes(std::string_view container);

  static bool Exists(std::string_view container);
  // Removes the container's pair from the folder and from memory.
  static void Delete(std::string_view container);
  // Drops the pairs held in memory; the files stay.
  static void Forget();
};

}  // namespace engine

/*
 * Keeps RSA key pairs by container name in one process-wide map, backed by a file for each
 * container, and enciphers and deciphers with them. Encryption, decryption and the size query all
 * reach their key through PairOf, which tries the map, then the file, and otherwise makes and
 * stores a new pair. The map owns the pairs, so a KeyPair pointer holds good only until the folder
 * is changed or the pair is dropped. Nothing here takes a lock, so calls from several threads need
 * one outside.
 */
#include "engine/platform/key_store.h"

#include <nettle/buffer.h>
#include <nettle/rsa.h>
#include <sys/random.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <fmt/format.h>

#include "engine/device/device.h"
#include "engine/log.h"

namespace engine {
namespace {

constexpr unsigned kModulusBits = 2048;
constexpr unsigned kSexpLimit = 8192;  // largest modulus accepted when reading a stored pair

// Nettle's random callback over the system's random source.
void SystemRandom(void*, size_t length, std::uint8_t* out) {
  // getrandom may deliver fewer bytes than asked for, so the loop moves on by what came until the
  // buffer is full.
  while (length > 0) {
    const ssize_t got = getrandom(out, length, 0);
    if (got <= 0) continue;
    out += got;
    length -= static_cast<size_t>(got);
  }
}

struct KeyPair {
  KeyPair() {
    rsa_public_key_init(&pub);
    rsa_private_key_init(&priv);
  }
  ~KeyPair() {
    rsa_public_key_clear(&pub);
    rsa_private_key_clear(&priv);
  }
  // A copy would share the big numbers' memory with its source, and both destructors would free
  // it.
  KeyPair(const KeyPair&) = delete;
  KeyPair& operator=(const KeyPair&) = delete;

  rsa_public_key pub;
  rsa_private_key priv;
};

struct Store {
  std::filesystem::path folder;
  bool folderSet = false;
  std::map<std::string, std::unique_ptr<KeyPair>, std::less<>> pairs;
};

Store& TheStore() {
  static Store store;
  return store;
}

// Two hex digits per byte: "ab" becomes "6162.key". The empty name becomes "_.key", which no other
// name can produce because '_' is not a hex digit.
std::string FileNameOf(std::string_view container) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string name;
  for (unsigned char c : container) {
    name += kHex[c >> 4];
    name += kHex[c & 15];
  }
  return (name.empty() ? std::string("_") : name) + ".key";
}

std::filesystem::path PathOf(std::string_view container) { return KeyStore::Folder() / FileNameOf(container); }

std::unique_ptr<KeyPair> ReadPair(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto pair = std::make_unique<KeyPair>();
  if (!rsa_keypair_from_sexp(&pair->pub, &pair->priv, kSexpLimit, text.size(),
                             reinterpret_cast<const std::uint8_t*>(text.data()))) {
    LogWarning(fmt::format("KeyStore: the key container file {0} is damaged", path.filename().string()));
    return nullptr;
  }
  return pair;
}

// Writes the pair under a temporary name, then renames it, so a failed write never leaves half a key.
bool WritePair(const std::filesystem::path& path, KeyPair& pair) {
  nettle_buffer buffer;
  nettle_buffer_init(&buffer);
  const bool formed = rsa_keypair_to_sexp(&buffer, nullptr, &pair.pub, &pair.priv) != 0;
  std::string text(reinterpret_cast<const char*>(buffer.contents), buffer.size);
  nettle_buffer_clear(&buffer);
  if (!formed) return false;

  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  const std::filesystem::path temp = path.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    // Narrowed while the file is still empty, before the private key goes in.
    std::filesystem::permissions(temp, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::replace, ec);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out.flush()) return false;
  }
  // The block above has closed the stream by now, and the temporary file lies in the same folder,
  // so the rename replaces the target in one step.
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

// A new pair enters the map only once WritePair has succeeded, so no caller enciphers with a key
// that was never stored.
KeyPair* PairOf(std::string_view container) {
  Store& store = TheStore();
  if (auto it = store.pairs.find(container); it != store.pairs.end()) return it->second.get();
  const std::filesystem::path path = PathOf(container);
  std::unique_ptr<KeyPair> pair;
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) {
    pair = ReadPair(path);
    if (!pair) return nullptr;  // a damaged pair is never silently replaced: what it enciphered would be lost
  } else {
    pair = std::make_unique<KeyPair>();
    // With a last argument of 0 the generator takes the exponent already set here rather than
    // choosing one.
    mpz_set_ui(pair->pub.e, 65537);  // the usual public exponent
    if (!rsa_generate_keypair(&pair->pub, &pair->priv, nullptr, SystemRandom, nullptr, nullptr, kModulusBits, 0)) {
      LogWarning("KeyStore: could not make a key pair");
      return nullptr;
    }
    if (!WritePair(path, *pair)) {
      LogWarning(fmt::format("KeyStore: could not store the key container file {0}", path.filename().string()));
      return nullptr;
    }
  }
  KeyPair* raw = pair.get();
  store.pairs.emplace(std::string(container), std::move(pair));
  return raw;
}

}  // namespace

void KeyStore::SetFolder(std::filesystem::path folder) {
  Store& store = TheStore();
  store.folder = std::move(folder);
  store.folderSet = true;
  // The map is keyed by name alone, so pairs from the former folder would otherwise answer for the
  // new one.
  store.pairs.clear();
}

std::filesystem::path KeyStore::Folder() {
  const Store& store = TheStore();
  if (store.folderSet) return store.folder;
  return std::filesystem::path(Device::PersistentDataFolder()) / "KeyStore";
}

std::size_t KeyStore::MaxPlainBytes(std::string_view container) {
  KeyPair* pair = PairOf(container);
  // The padding takes at least 11 bytes: a 2048-bit key has 256, which leaves 245. The comparison
  // keeps the unsigned subtraction from wrapping.
  return pair && pair->pub.size > 11 ? pair->pub.size - 11 : 0;
}

std::optional<KeyStore::Bytes> KeyStore::EncryptPkcs1(std::string_view container, const Bytes& plain) {
  KeyPair* pair = PairOf(container);
  if (!pair) return std::nullopt;
  mpz_t cipher;
  mpz_init(cipher);
  std::optional<Bytes> out;
  if (rsa_encrypt(&pair->pub, nullptr, SystemRandom, plain.size(), plain.data(), cipher)) {
    // Fixed-length output (the key's byte size), as PKCS#1 writes it.
    Bytes bytes(pair->pub.size, 0);
    size_t count = 0;
    Bytes raw(pair->pub.size + 1, 0);
    // The export drops leading zero bytes, so a cipher of 255 significant bytes is copied to
    // positions 1 to 255 and position 0 stays zero.
    mpz_export(raw.data(), &count, 1, 1, 1, 0, cipher);
    if (count <= bytes.size()) {
      std::copy(raw.begin(), raw.begin() + static_cast<std::ptrdiff_t>(count),
                bytes.end() - static_cast<std::ptrdiff_t>(count));
      out = std::move(bytes);
    }
  }
  mpz_clear(cipher);
  return out;
}

std::optional<KeyStore::Bytes> KeyStore::DecryptPkcs1(std::string_view container, const Bytes& cipher) {
  KeyPair* pair = PairOf(container);
  // Shorter input passes, since lost leading zeros do not change the number it is read as.
  if (!pair || cipher.empty() || cipher.size() > pair->pub.size) return std::nullopt;
  mpz_t value;
  mpz_init(value);
  mpz_import(value, cipher.size(), 1, 1, 1, 0, cipher.data());
  std::optional<Bytes> out;
  if (mpz_cmp(value, pair->pub.n) < 0) {
    Bytes plain(pair->pub.size, 0);
    // Goes in as the room in the buffer and comes back as the message's length.
    size_t length = plain.size();
    if (rsa_decrypt_tr(&pair->pub, &pair->priv, nullptr, SystemRandom, &length, plain.data(), value)) {
      plain.resize(length);
      out = std::move(plain);
    }
  }
  mpz_clear(value);
  return out;
}

// Unlike PairOf, this never makes the container.
bool KeyStore::Exists(std::string_view container) {
  if (TheStore().pairs.count(std::string(container)) > 0) return true;
  std::error_code ec;
  return std::filesystem::exists(PathOf(container), ec);
}

// The next use of this name makes a new pair, which cannot decipher what the old one enciphered.
void KeyStore::Delete(std::string_view container) {
  Store& store = TheStore();
  if (auto it = store.pairs.find(container); it != store.pairs.end()) store.pairs.erase(it);
  std::error_code ec;
  std::filesystem::remove(PathOf(container), ec);
}

void KeyStore::Forget() { TheStore().pairs.clear(); }

}  // namespace engine

#pragma once
// MD5 digests of bytes and of files. The digest is used to recognise content (file checks, save values), never
// as a protection of its own.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

namespace engine {

class Md5 {
 public:
  static constexpr std::size_t kDigestBytes = 16;
  using Digest = std::array<std::uint8_t, kDigestBytes>;

  // How reading a file for its digest ended; the digest is only meaningful with Ok.
  enum class FileStatus { Ok, Missing, CannotOpen, ReadError };
  struct FileDigest {
    FileStatus status = FileStatus::Missing;
    Digest digest{};
  };

  static Digest Of(std::span<const std::uint8_t> data);
  // Reads the file in chunks of `chunkBytes` (16 KiB when 0), so large files never sit in memory whole.
  // Missing when the path is not a regular file.
  static FileDigest OfFile(const std::filesystem::path& path, std::size_t chunkBytes);
};

}  // namespace engine

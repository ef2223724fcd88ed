#pragma once
// Zip archives: writing entries into a new archive and reading the entries of an existing one.
//
// Names are stored as UTF-8 with "/" between folders; a folder entry's name ends in "/". Failures answer
// false or nothing, and Error() then holds the archive library's own description of what went wrong.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct zip;

namespace engine {

class ZipWriter {
 public:
  struct EntryOptions {
    int compressionLevel = 6;  // deflate level, 1 (fastest) to 9 (smallest)
    std::string password;      // AES-256 encryption of the entry when not empty
  };

  // Creates the archive at `path`, replacing one that is there; the file is only written by Close().
  explicit ZipWriter(const std::filesystem::path& path);
  // Drops everything added when Close() did not run.
  ~ZipWriter();
  ZipWriter(const ZipWriter&) = delete;
  ZipWriter& operator=(const ZipWriter&) = delete;

  bool IsOpen() const { return m_archive != nullptr; }
  const std::string& Error() const { return m_error; }

  // Each added entry carries the current local time.
  bool AddDirectory(const std::string& name);
  // The file is read when the archive is closed.
  bool AddFile(const std::string& name, const std::filesystem::path& file, const EntryOptions& options);
  bool AddBytes(const std::string& name, std::span<const std::uint8_t> data, const EntryOptions& options);
  // Writes the archive; false (with Error()) when that fails. The writer is closed afterwards either way.
  bool Close();

 private:
  bool Finish(std::int64_t index, const EntryOptions& options);
  bool Failed();

  zip* m_archive = nullptr;
  std::string m_error;
};

class ZipReader {
 public:
  using Bytes = std::vector<std::uint8_t>;

  explicit ZipReader(const std::filesystem::path& path);
  ~ZipReader();
  ZipReader(const ZipReader&) = delete;
  ZipReader& operator=(const ZipReader&) = delete;

  bool IsOpen() const { return m_archive != nullptr; }
  const std::string& Error() const { return m_error; }

  // The password tried for encrypted entries.
  void SetPassword(const std::string& password);

  std::size_t EntryCount() const;
  // Nothing when the index is out of range or the entry has no name.
  std::optional<std::string> EntryName(std::size_t index) const;
  // The entry's whole content; nothing (with Error()) when it cannot be opened or is damaged.
  std::optional<Bytes> ReadEntry(std::size_t index);

 private:
  zip* m_archive = nullptr;
  std::string m_error;
};

}  // namespace engine

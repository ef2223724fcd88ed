#pragma once
// Reading, writing, copying and deleting files and folders under the app's data folder.
//
// An absent source is not a failure: reading answers empty, deleting and copying do nothing. Any other failure
// runs the storage check (ExceptionManager::Handle) and raises a FileError whose message is the operation's
// label, a line break and the underlying message; when the storage is full the label is followed by the free
// bytes at the content path and "b    \n" instead. Nested calls wrap at each level.
//
// Every file that replaces another is written under a temporary name beside it and renamed into place, so a
// failed write, copy or unzip leaves the old file as it was. Writes do not create missing folders.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class FileManager {
 public:
  using Bytes = std::vector<std::uint8_t>;
  enum class Encoding { Utf8, Utf8WithBom, Utf16LittleEndian, Utf16BigEndian };

  // The whole text (encoding from a byte-order mark, UTF-8 otherwise); empty when the file does not exist.
  static std::string ReadAllText(const std::string& path);
  // The bytes; nothing when the file does not exist.
  static std::optional<Bytes> ReadAllBytes(const std::string& path);

  static void CreateDirectory(const std::string& path);
  static void CopyDirectory(const std::string& from, const std::string& to);
  static void CopyFile(const std::string& from, const std::string& to);

  // Writes the text in the given encoding ("Save" in the failure label).
  static void WriteAllBytes(const std::string& path, std::string_view info, Encoding enconding);
  static void WriteAllBytes(const std::string& path, const Bytes& bytes);
  // UTF-8 without a byte-order mark.
  static void WriteAllText(const std::string& path, std::string_view info);
  static void WriteAllText(const std::string& path, std::string_view info, Encoding encoding);

  static void DelectDirectory(const std::string& path);
  static void DeleteFile(const std::string& path);
  static void DeleteFile(const std::vector<std::string>& paths);
  // Deletes every file of the folder and its subfolders that matches one of the wildcard patterns (*.txt).
  static void DeleteFiles(const std::string& directoryName, const std::vector<std::string>& searchPatterns);

  // The file's length; a missing file raises a FileError without the storage check.
  static std::int64_t GetLength(const std::string& path);

  static Bytes GetBytesByString(std::string_view info) { return Bytes(info.begin(), info.end()); }
  static std::string GetStringByBytes(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }
  // MD5 of the bytes as 32 lower-case hexadecimal digits.
  static std::string GetMD5String(const Bytes& bytes);

  // Files directly in the folder matching each pattern in turn, then the same for every subfolder.
  static std::vector<std::string> GetFiles(const std::string& directoryName,
                                           const std::vector<std::string>& searchPatterns);

  // Writes `data` to a temporary file beside `path` and renames it over `path`. Raises std::system_error.
  static void WriteReplacing(const std::filesystem::path& path, const void* data, size_t size);
  // Copies `from` over `to` through a temporary file beside `to`. Raises std::system_error.
  static void CopyReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

  // Runs the storage check and builds the FileError of a failed operation (used by the zip helpers too).
  [[noreturn]] static void Fail(std::string_view label, const std::exception& error, bool checkDiskFull);
};

/*
 * Implements the file operations on std::filesystem and stdio, and converts their exceptions into
 * labelled errors. Most public operations wrap their body in a try block and pass what they catch
 * to Fail, which runs the storage check and throws. Text is encoded completely in memory before
 * writing, and both writes and copies end in a rename from a temporary name. WriteReplacing and
 * CopyReplacing throw system_error themselves, so the calling operation supplies the label. Folder
 * operations recurse through their public forms, so an inner failure passes through the catch
 * blocks of the outer calls.
 */
#include "save/file_manager.h"

#include <fnmatch.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

#include "app/core/debuger.h"
#include "app/core/singleton.h"
#include "engine/crypto/md5.h"
#include "save/exception_manager.h"
#include "save/file_error.h"
#include "save/number_format.h"

namespace fs = std::filesystem;

namespace {

// Library failures arrive as filesystem_error, which derives from system_error, so they carry a
// code to test just like the errors thrown below. Other exception types can be recognised only by
// their text.
bool IsDiskFull(const std::exception& error) {
  if (const auto* system = dynamic_cast<const std::system_error*>(&error)) {
    if (system->code() == std::errc::no_space_on_device) return true;
  }
  return std::string_view(error.what()).find("Disk full") != std::string_view::npos;
}

// `start` skips the byte-order mark. A single byte left over at the end is ignored, since a unit
// needs two.
std::string Utf16ToUtf8(const std::string& bytes, size_t start, bool littleEndian) {
  std::string out;
  auto unit = [&](size_t i) -> std::uint32_t {
    const auto a = static_cast<std::uint8_t>(bytes[i]);
    const auto b = static_cast<std::uint8_t>(bytes[i + 1]);
    return littleEndian ? (a | (b << 8)) : ((a << 8) | b);
  };
  for (size_t i = start; i + 1 < bytes.size(); i += 2) {
    std::uint32_t code = unit(i);
    if (code >= 0xD800 && code < 0xDC00 && i + 3 < bytes.size()) {
      const std::uint32_t low = unit(i + 2);
      if (low >= 0xDC00 && low < 0xE000) {
        // Joins a surrogate pair: D83D DE00 gives 10000 + F400 + 200 = 1F600 (hexadecimal). The
        // extra step over the low half comes on top of the loop's own step of 2.
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      }
    }
    // The byte count follows from the size of the code: 20AC is below 10000 and becomes the three
    // bytes E2 82 AC.
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return out;
}

std::string Utf8ToUtf16(std::string_view text, bool littleEndian) {
  std::string out;
  auto put = [&](std::uint32_t unit) {
    const char hi = static_cast<char>(unit >> 8), lo = static_cast<char>(unit & 0xFF);
    if (littleEndian) {
      out += lo;
      out += hi;
    } else {
      out += hi;
      out += lo;
    }
  };
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<std::uint8_t>(text[i]);
    std::uint32_t code = c;
    size_t extra = 0;
    // Lead bytes are tested from the highest range down, so each test needs only a lower bound;
    // reordering them would give four-byte characters the wrong length.
    if (c >= 0xF0) {
      code = c & 0x07;
      extra = 3;
    } else if (c >= 0xE0) {
      code = c & 0x0F;
      extra = 2;
    } else if (c >= 0xC0) {
      code = c & 0x1F;
      extra = 1;
    }
    // A character cut off at the end of the text stops here instead of reading past it, and the
    // full step afterwards ends the loop.
    for (size_t k = 1; k <= extra && i + k < text.size(); ++k)
      code = (code << 6) | (static_cast<std::uint8_t>(text[i + k]) & 0x3F);
    i += extra + 1;
    if (code >= 0x10000) {
      // The reverse of the pair joining above: 1F600 less 10000 is F600, whose upper bits 3D give
      // D83D and whose lower ten bits 200 give DE00.
      code -= 0x10000;
      put(0xD800 + (code >> 10));
      put(0xDC00 + (code & 0x3FF));
    } else {
      put(code);
    }
  }
  return out;
}

std::string Encode(std::string_view info, FileManager::Encoding encoding) {
  switch (encoding) {
    case FileManager::Encoding::Utf8:
      return std::string(info);
    case FileManager::Encoding::Utf8WithBom:
      return "\xEF\xBB\xBF" + std::string(info);
    case FileManager::Encoding::Utf16LittleEndian:
      return "\xFF\xFE" + Utf8ToUtf16(info, true);
    case FileManager::Encoding::Utf16BigEndian:
      return "\xFE\xFF" + Utf8ToUtf16(info, false);
  }
  return std::string(info);
}

// The name stays in the target's own folder, so the later rename does not cross file systems. The
// suffix is 5 characters plus 16 hexadecimal digits, which fits the buffer with its terminator.
// The generator is seeded once and shared by later calls.
std::string TemporaryNameFor(const fs::path& path) {
  static std::mt19937_64 random{std::random_device{}()};
  char suffix[32];
  std::snprintf(suffix, sizeof suffix, ".tmp-%016llx", static_cast<unsigned long long>(random()));
  return path.string() + suffix;
}

void WriteAll(const fs::path& path, const void* data, size_t size) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) throw std::system_error(errno, std::generic_category(), "cannot create " + path.string());
  // An empty content may come with a null pointer, so fwrite is skipped and an empty file results.
  const size_t written = size ? std::fwrite(data, 1, size, file) : 0;
  // errno is saved before fclose, which may overwrite it.
  const int writeError = written != size ? errno : 0;
  // Closing flushes the buffered bytes, so a write can fail here even though fwrite accepted
  // everything. Such a failure is reported as EIO, and the partial file is removed in either case.
  const bool closed = std::fclose(file) == 0;
  if (written != size || !closed) {
    std::error_code ignored;
    fs::remove(path, ignored);
    throw std::system_error(writeError ? writeError : EIO, std::generic_category(), "cannot write " + path.string());
  }
}

}  // namespace

// The storage check comes first, so its dialog is requested before the exception leaves. When an
// outer operation catches the resulting error and calls this again, the check runs again and the
// outer label is put in front of the inner message.
void FileManager::Fail(std::string_view label, const std::exception& error, bool checkDiskFull) {
  Singleton<ExceptionManager>::GetSingleton().Handle();
  std::string message(label);
  if (checkDiskFull && IsDiskFull(error)) {
    message += save_format::FloatText(Singleton<ExceptionManager>::GetSingleton().GetLaveMem()) + "b    \n";
  } else {
    message += "\n";
  }
  message += error.what();
  throw FileError(message);
}

// Until the rename succeeds the old file is untouched, and readers see either the old content or
// the new. The temporary file is removed when the rename fails; WriteAll cleans up after its own
// failures.
void FileManager::WriteReplacing(const fs::path& path, const void* data, size_t size) {
  const fs::path temporary = TemporaryNameFor(path);
  WriteAll(temporary, data, size);
  std::error_code ec;
  fs::rename(temporary, path, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    throw std::system_error(ec, "cannot replace " + path.string());
  }
}

void FileManager::CopyReplacing(const fs::path& from, const fs::path& to) {
  const fs::path temporary = TemporaryNameFor(to);
  std::error_code ec;
  fs::copy_file(from, temporary, fs::copy_options::overwrite_existing, ec);
  // The rename runs only after a complete copy, and both steps share `ec`, so one branch cleans up
  // after either failure.
  if (!ec) fs::rename(temporary, to, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    throw std::system_error(ec, "cannot copy " + from.string() + " to " + to.string());
  }
}

std::string FileManager::ReadAllText(const std::string& path) {
  try {
    // A folder or other non-regular path also answers empty text, just as an absent file does.
    if (!fs::is_regular_file(path)) return {};
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::system_error(errno, std::generic_category(), "cannot open " + path);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw std::system_error(EIO, std::generic_category(), "cannot read " + path);
    // The mark is dropped from the result, so text written with a mark reads back without it.
    // Bytes without a known mark are returned unchanged and are not checked for valid UTF-8.
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) return bytes.substr(3);
    if (bytes.rfind("\xFF\xFE", 0) == 0) return Utf16ToUtf8(bytes, 2, true);
    if (bytes.rfind("\xFE\xFF", 0) == 0) return Utf16ToUtf8(bytes, 2, false);
    return bytes;
  } catch (const FileError&) {
    throw;
  } catch (const std::exception& e) {
    Fail("ReadAllText ------>", e, false);
  }
}

std::optional<FileManager::Bytes> FileManager::ReadAllBytes(const std::string& path) {
  try {
    // No value means there is no regular file, whereas an existing empty file gives an empty
    // vector; callers can tell the two apart.
    if (!fs::is_regular_file(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::system_error(errno, std::generic_category(), "cannot open " + path);
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw std::system_error(EIO, std::generic_category(), "cannot read " + path);
    return bytes;
  } catch (const FileError&) {
    throw;
  } catch (const std::exception& e) {
    Fail("ReadAllBytes ------>", e, false);
  }
}

void FileManager::CreateDirectory(const std::string& path) {
  try {
    if (!fs::is_directory(path)) fs::create_directories(path);
  } catch (const std::exception& e) {
    Debuger::LogFormat("CreateDirectory is miss  {0}", e.what());
    Fail("CreateDirectory ------>", e, true);
  }
}

void FileManager::CopyDirectory(const std::string& from, const std::string& to) {
  try {
    // The target folder is created before the source is examined, so it exists afterwards even
    // when the source does not.
    if (!fs::is_directory(to)) fs::create_directories(to);
    if (!fs::is_directory(from)) return;
    // The listing is finished before any copying starts, so no directory handle stays open during
    // the recursion. Entries that are neither folders nor regular files are left out.
    std::vector<fs::path> files, folders;
    for (const auto& entry : fs::directory_iterator(from)) {
      if (entry.is_directory()) {
        folders.push_back(entry.path());
      } else if (entry.is_regular_file()) {
        files.push_back(entry.path());
      }
    }
    for (const fs::path& file : files) {
      const fs::path target = fs::path(to) / file.filename();
      Debuger::LogFormat("拷贝文件 --->{0}-->{1}", file.parent_path().string(), target.string());
      CopyReplacing(file, target);
    }
    for (const fs::path& folder : folders) CopyDirectory(folder.string(), (fs::path(to) / folder.filename()).string());
  } catch (const std::exception& e) {
    Debuger::LogFormat("CreateDirectory is miss  {0}", e.what());
    Fail("CopyDirectory ------>", e, true);
  }
}

void FileManager::CopyFile(const std::string& from, const std::string& to) {
  try {
    if (!fs::is_regular_file(from)) return;
    const fs::path parent = fs::path(to).parent_path();
    // A bare file name has an empty parent path, for which there is no folder to create.
    if (!parent.empty()) CreateDirectory(parent.string());
    CopyReplacing(from, to);
  } catch (const std::exception& e) {
    Fail(".CopyFile(string from, string to) ------>", e, true);
  }
}

void FileManager::WriteAllBytes(const std::string& path, std::string_view info, Encoding enconding) {
  try {
    // The whole text is converted before the temporary file is created.
    const std::string bytes = Encode(info, enconding);
    WriteReplacing(path, bytes.data(), bytes.size());
  } catch (const std::exception& e) {
    Fail("Save(string path, string info, Encoding enconding) ------>", e, true);
  }
}

void FileManager::WriteAllBytes(const std::string& path, const Bytes& bytes) {
  try {
    WriteReplacing(path, bytes.data(), bytes.size());
  } catch (const std::exception& e) {
    Fail("WriteAllBytes(string path, byte[] bytes) ------>", e, true);
  }
}

void FileManager::WriteAllText(const std::string& path, std::string_view info) {
  try {
    WriteReplacing(path, info.data(), info.size());
  } catch (const std::exception& e) {
    Fail("WriteAllText(string path, string info) ------>", e, true);
  }
}

void FileManager::WriteAllText(const std::string& path, std::string_view info, Encoding encoding) {
  try {
    const std::string bytes = Encode(info, encoding);
    WriteReplacing(path, bytes.data(), bytes.size());
  } catch (const std::exception& e) {
    Fail("WriteAllText(string path, string info, Encoding encoding) ------>", e, true);
  }
}

void FileManager::DelectDirectory(const std::string& path) {
  try {
    if (!fs::is_directory(path)) return;
    // Entries of a folder without write permission cannot be removed; the folder is opened up first.
    std::error_code ignored;
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ignored);
    // The entries are collected before the first removal, because changing a folder while
    // iterating over it leaves unspecified what the iterator still returns.
    std::vector<fs::directory_entry> entries(fs::directory_iterator(path), fs::directory_iterator{});
    for (const auto& entry : entries) {
      // is_directory follows links, so the second test keeps the recursion out of a linked folder;
      // only the link itself is removed.
      if (entry.is_directory() && !entry.is_symlink()) {
        DelectDirectory(entry.path().string());
      } else {
        // A read-only file is made writable first, as the platform refuses to delete it otherwise.
        fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add, ignored);
        fs::remove(entry.path());
      }
    }
    // By now the folder is normally empty, and this removes the folder itself along with anything
    // added in the meantime.
    if (fs::exists(path)) fs::remove_all(path);
  } catch (const FileError&) {
    throw;
  } catch (const std::exception& e) {
    Fail("DelectDirectory(string path) ------>", e, false);
  }
}

void FileManager::DeleteFile(const std::string& path) {
  try {
    // symlink_status looks at the link rather than its target, so a link is removed even when its
    // target is gone. Folders are left alone.
    if (fs::is_regular_file(fs::symlink_status(path)) || fs::is_symlink(fs::symlink_status(path))) fs::remove(path);
  } catch (const std::exception& e) {
    Fail("DeleteFile(string path) ------>", e, false);
  }
}

void FileManager::DeleteFile(const std::vector<std::string>& paths) {
  try {
    // The first failure ends the loop, and the remaining paths are not deleted. Its message
    // carries the label of the single deletion behind the one below.
    for (const std::string& path : paths) DeleteFile(path);
  } catch (const std::exception& e) {
    Fail("DeleteFile(string[] paths) ------>", e, false);
  }
}

std::vector<std::string> FileManager::GetFiles(const std::string& directoryName,
                                               const std::vector<std::string>& searchPatterns) {
  std::vector<std::string> found;
  std::vector<fs::path> files, folders;
  // Nothing is caught here: a missing or unreadable folder raises filesystem_error to the caller.
  for (const auto& entry : fs::directory_iterator(directoryName)) {
    if (entry.is_directory()) {
      folders.push_back(entry.path());
    } else if (entry.is_regular_file()) {
      files.push_back(entry.path());
    }
  }
  // Patterns form the outer loop, so results are grouped by pattern and a file can appear twice:
  // a.txt is listed two times for *.txt and a*.
  for (const std::string& pattern : searchPatterns) {
    for (const fs::path& file : files) {
      // Only the file name is matched, not its path. Without flags, a leading * also matches names
      // that begin with a period.
      if (fnmatch(pattern.c_str(), file.filename().c_str(), 0) == 0) found.push_back(file.string());
    }
  }
  for (const fs::path& folder : folders) {
    std::vector<std::string> inner = GetFiles(folder.string(), searchPatterns);
    found.insert(found.end(), inner.begin(), inner.end());
  }
  return found;
}

void FileManager::DeleteFiles(const std::string& directoryName, const std::vector<std::string>& searchPatterns) {
  try {
    if (searchPatterns.empty() || !fs::is_directory(directoryName)) return;
    for (const std::string& file : GetFiles(directoryName, searchPatterns)) {
      // A file listed under several patterns is already gone at its second turn, which the test
      // passes over.
      if (fs::exists(file)) fs::remove(file);
    }
  } catch (const std::exception& e) {
    Fail("DeleteFiles(string directoryName, params string[] searchPatterns) ------>", e, false);
  }
}

std::int64_t FileManager::GetLength(const std::string& path) {
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  if (ec) throw FileError("GetLength ------>\n" + ec.message() + ": " + path);
  return static_cast<std::int64_t>(size);
}

std::string FileManager::GetMD5String(const Bytes& bytes) {
  const engine::Md5::Digest digest = engine::Md5::Of(bytes);
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (std::uint8_t b : digest) {
    // The high half comes first and each byte gives two digits, so 0F becomes "0f" and the text
    // keeps its fixed length.
    out += hex[b >> 4];
    out += hex[b & 15];
  }
  return out;
}

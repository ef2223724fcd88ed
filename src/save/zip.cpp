/*
 * Packs files and folders into zip archives and writes an archive's entries back to disk. CreatZip
 * picks the folder or the single-file path; both open a Writer, add entries and report failure as
 * false, while ZipNo packs without a password and turns a failed open, add or close into a
 * FileError. Folders go through the recursive WriteFolder, which lists each one with
 * SortedEntries. UnZip takes the entries in index order and passes each name through
 * SafeOutputPath before touching the disk.
 */
#include "save/zip.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "app/core/debuger.h"
#include "engine/archive/zip_archive.h"
#include "save/file_error.h"
#include "save/file_manager.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLevel = 6;

// Cuts spaces, tabs and line ends from both ends and keeps inner ones: " ab\n" has first 1 and
// last 2, so substr(1, 2) gives "ab". Once a first character is found, a last one exists too, so
// only the first search needs the npos check.
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// Trailing separators go first so that the archive lands beside the folder and not in it:
// "data/levels/" gives "data/levels.zip", not "data/levels/.zip". The size check leaves a lone "/"
// standing.
std::string ArchiveNameFor(const std::string& source, const std::string& archive) {
  if (!archive.empty()) return archive;
  std::string base = source;
  while (base.size() > 1 && (base.back() == '/' || base.back() == '\\')) base.pop_back();
  return base + ".zip";
}

// The archive writer with the packing rules above: every file at level kLevel, AES-256 under the password.
class Writer {
 public:
  Writer(const std::string& path, const std::string& password) : m_archive(path) {
    m_options.compressionLevel = kLevel;
    // The password is used trimmed, so an archive packed with " key " opens with "key".
    m_options.password = Trimmed(password);
  }
  bool IsOpen() const { return m_archive.IsOpen(); }
  const std::string& Error() const { return m_archive.Error(); }

  bool AddDirectory(const std::string& name) { return m_archive.AddDirectory(name); }
  bool AddFile(const std::string& name, const fs::path& file) { return m_archive.AddFile(name, file, m_options); }
  bool Close() { return m_archive.Close(); }

 private:
  engine::ZipWriter m_archive;
  engine::ZipWriter::EntryOptions m_options;
};

// Sorting makes the entry order independent of the order in which the file system lists a folder.
// Anything that is neither a folder nor a regular file is left out. The results are appended, so
// callers pass empty vectors.
void SortedEntries(const fs::path& folder, std::vector<fs::path>& files, std::vector<fs::path>& folders) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_directory()) {
      folders.push_back(entry.path());
    } else if (entry.is_regular_file()) {
      files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  std::sort(folders.begin(), folders.end());
}

// Writes the folder as prefix/ and its files; subfolders follow even when the files failed.
bool WriteFolder(Writer& writer, const fs::path& folder, const std::string& parentName) {
  const std::string prefix =
      parentName.empty() ? folder.filename().string() : parentName + "/" + folder.filename().string();
  bool result = true;
  std::vector<fs::path> files, folders;
  try {
    SortedEntries(folder, files, folders);
    if (!writer.AddDirectory(prefix + "/")) {
      result = false;
    } else {
      for (const fs::path& file : files) {
        if (!writer.AddFile(prefix + "/" + file.filename().string(), file)) {
          result = false;
          break;
        }
      }
    }
  } catch (const std::exception&) {
    // A listing error ends here as a plain false; the subfolders gathered before it are still
    // walked below.
    result = false;
  }
  for (const fs::path& sub : folders) {
    // Unlike a failed file, a failed subfolder ends the walk at once, so its later siblings are
    // not written.
    if (!WriteFolder(writer, sub, prefix)) return false;
  }
  return result;
}

bool ZipFileDictory(const std::string& folder, const std::string& archive, const std::string& password) {
  if (!fs::is_directory(folder)) return false;
  fs::path source = fs::path(folder);
  // A path ending in a separator has an empty filename, which would leave the top folder nameless:
  // "data/levels/" is cut to "data/levels", so entries start with "levels/".
  if (!source.has_filename()) source = source.parent_path();
  Writer writer(ArchiveNameFor(folder, archive), password);
  if (!writer.IsOpen()) return false;
  const bool written = WriteFolder(writer, source, "");
  // Close stands first so that it runs even after a failed write; with the operands swapped, &&
  // would skip it.
  return writer.Close() && written;
}

bool ZipFile(const std::string& file, const std::string& archive, const std::string& password) {
  // CreatZip has already checked the file, so from there this is reached only when the file
  // disappears between the two checks.
  if (!fs::is_regular_file(file)) throw FileNotFoundError("指定要压缩的文件: " + file + " 不存在!");
  Writer writer(ArchiveNameFor(file, archive), password);
  if (!writer.IsOpen()) return false;
  const bool written = writer.AddFile(fs::path(file).filename().string(), file);
  return writer.Close() && written;
}

// The entry's output path below the target, or nothing when the entry would leave it.
std::optional<fs::path> SafeOutputPath(const fs::path& target, std::string name) {
  // Works on its own copy of the name, so the caller still sees the original separators. Absolute
  // names and drive prefixes such as "C:" are refused before joining, because joining an absolute
  // path would replace the target.
  std::replace(name.begin(), name.end(), '\\', '/');
  if (name.empty() || name[0] == '/' || (name.size() > 1 && name[1] == ':')) return std::nullopt;
  const fs::path joined = (target / fs::path(name)).lexically_normal();
  // Both sides are normalised before they are compared, so the test looks at where the path ends
  // up. With target "out", "a/../b" gives "out/b" and passes, while "a/../../b" gives "b",
  // relative "../b", and is refused.
  const fs::path relative = joined.lexically_relative(target.lexically_normal());
  if (relative.empty() || *relative.begin() == "..") return std::nullopt;
  return joined;
}

}  // namespace

bool Zip::CreatZip(const std::string& FileToZip, const std::string& ZipedFile, const std::string& Password) {
  if (fs::is_directory(FileToZip)) return ZipFileDictory(FileToZip, ZipedFile, Password);
  if (fs::is_regular_file(FileToZip)) return ZipFile(FileToZip, ZipedFile, Password);
  return false;
}

bool Zip::ZipNo(const std::string& FolderToZip, const std::string& ZipedFile) {
  if (!fs::is_directory(FolderToZip)) return false;
  Writer writer(ArchiveNameFor(FolderToZip, ZipedFile), {});
  if (!writer.IsOpen()) throw FileError("ZipNo ---->\n" + writer.Error());
  std::vector<fs::path> files, folders;
  SortedEntries(FolderToZip, files, folders);
  for (const fs::path& file : files) {
    if (!writer.AddFile(file.filename().string(), file)) throw FileError("ZipNo ---->\n" + writer.Error());
  }
  for (const fs::path& sub : folders) {
    // The empty parent name puts each subfolder at the top level of the archive, next to the files
    // added above.
    if (!WriteFolder(writer, sub, "")) throw FileError("ZipNo ---->\n" + writer.Error());
  }
  if (!writer.Close()) throw FileError("ZipNo ---->\n" + writer.Error());
  return true;
}

bool Zip::UnZip(const std::string& zipFilePath, const std::string& unZipDir) {
  if (zipFilePath.empty()) throw FileNotFoundError("压缩文件不不能为空！");
  if (!fs::is_regular_file(zipFilePath)) throw FileNotFoundError("压缩文件: " + zipFilePath + " 不存在!");
  engine::ZipReader archive(zipFilePath);
  // Whatever fails from here on reaches the caller as a FileError with the "Unzip" prefix; the two
  // checks on the archive path stay outside and keep their own type.
  try {
    if (!archive.IsOpen()) throw FileError(archive.Error());
    const fs::path target = unZipDir.empty() ? fs::path(zipFilePath).parent_path() : fs::path(unZipDir);
    FileManager::CreateDirectory(target.empty() ? "." : target.string());
    // An archive path without a folder, such as "a.zip", has an empty parent path; "." then stands
    // for the current folder, so the path comparisons have a base to work with.
    const fs::path base = target.empty() ? fs::path(".") : target;
    const size_t count = archive.EntryCount();
    for (size_t i = 0; i < count; ++i) {
      const std::optional<std::string> entryName = archive.EntryName(i);
      if (!entryName) continue;
      const std::string& name = *entryName;
      const std::optional<fs::path> output = SafeOutputPath(base, name);
      if (!output) {
        Debuger::LogFormat("UNZP: skipped the entry \"{0}\" of {1}: it leads outside {2}", name, zipFilePath,
                           base.string());
        continue;
      }
      if (fs::path(*output).lexically_relative(base.lexically_normal()) == ".") {
        // "." or "sub/..": the target folder itself, which exists already and is no file to write.
        Debuger::Log(fmt::format("UNZP: skipped the entry \"{0}\" of {1}: it names the target folder itself", name,
                                 zipFilePath));
        continue;
      }
      // back() needs a non-empty name, which SafeOutputPath has ensured. Both separators count
      // because name still holds the entry's original spelling.
      const bool isFolder = name.back() == '/' || name.back() == '\\';
      // A file's parent folder is created as well, since an archive may hold "a/b.txt" without an
      // entry for "a/".
      const fs::path folder = isFolder ? *output : output->parent_path();
      if (!folder.empty()) FileManager::CreateDirectory(folder.string());
      if (isFolder) continue;

      const std::optional<engine::ZipReader::Bytes> data = archive.ReadEntry(i);
      // One unreadable entry ends the unpacking; files written before it stay on disk.
      if (!data) throw FileError(archive.Error());
      FileManager::WriteReplacing(*output, data->data(), data->size());
    }
    return true;
  } catch (const std::exception& e) {
    throw FileError("Unzip ---->\n" + std::string(e.what()));
  }
}

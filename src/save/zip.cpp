#include "save/zip.h"

#include <zip.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/core/debuger.h"
#include "save/file_error.h"
#include "save/file_manager.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLevel = 6;
constexpr size_t kUnzipBlock = 2048;

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

std::string ArchiveNameFor(const std::string& source, const std::string& archive) {
  if (!archive.empty()) return archive;
  std::string base = source;
  while (base.size() > 1 && (base.back() == '/' || base.back() == '\\')) base.pop_back();
  return base + ".zip";
}

class Writer {
 public:
  Writer(const std::string& path, const std::string& password) : m_password(Trimmed(password)) {
    int error = 0;
    m_archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!m_archive) {
      zip_error_t e;
      zip_error_init_with_code(&e, error);
      m_error = zip_error_strerror(&e);
      zip_error_fini(&e);
    }
  }
  ~Writer() {
    if (m_archive) zip_discard(m_archive);
  }
  bool IsOpen() const { return m_archive != nullptr; }
  const std::string& Error() const { return m_error; }

  bool AddDirectory(const std::string& name) {
    const zip_int64_t index = zip_dir_add(m_archive, name.c_str(), ZIP_FL_ENC_UTF_8);
    if (index < 0) return Failed();
    zip_file_set_mtime(m_archive, static_cast<zip_uint64_t>(index), std::time(nullptr), 0);
    return true;
  }
  bool AddFile(const std::string& name, const fs::path& file) {
    zip_source_t* source = zip_source_file(m_archive, file.c_str(), 0, -1);
    if (!source) return Failed();
    const zip_int64_t index = zip_file_add(m_archive, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
      zip_source_free(source);
      return Failed();
    }
    const auto i = static_cast<zip_uint64_t>(index);
    zip_set_file_compression(m_archive, i, ZIP_CM_DEFLATE, kLevel);
    zip_file_set_mtime(m_archive, i, std::time(nullptr), 0);
    if (!m_password.empty() && zip_file_set_encryption(m_archive, i, ZIP_EM_AES_256, m_password.c_str()) < 0) {
      return Failed();
    }
    return true;
  }
  bool Close() {
    if (!m_archive) return false;
    const bool ok = zip_close(m_archive) == 0;
    if (!ok) {
      m_error = zip_strerror(m_archive);
      zip_discard(m_archive);
    }
    m_archive = nullptr;
    return ok;
  }

 private:
  bool Failed() {
    m_error = zip_strerror(m_archive);
    return false;
  }
  zip_t* m_archive = nullptr;
  std::string m_password;
  std::string m_error;
};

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
    result = false;
  }
  for (const fs::path& sub : folders) {
    if (!WriteFolder(writer, sub, prefix)) return false;
  }
  return result;
}

bool ZipFileDictory(const std::string& folder, const std::string& archive, const std::string& password) {
  if (!fs::is_directory(folder)) return false;
  fs::path source = fs::path(folder);
  if (!source.has_filename()) source = source.parent_path();
  Writer writer(ArchiveNameFor(folder, archive), password);
  if (!writer.IsOpen()) return false;
  const bool written = WriteFolder(writer, source, "");
  return writer.Close() && written;
}

bool ZipFile(const std::string& file, const std::string& archive, const std::string& password) {
  if (!fs::is_regular_file(file)) throw FileNotFoundError("指定要压缩的文件: " + file + " 不存在!");
  Writer writer(ArchiveNameFor(file, archive), password);
  if (!writer.IsOpen()) return false;
  const bool written = writer.AddFile(fs::path(file).filename().string(), file);
  return writer.Close() && written;
}

// The entry's output path below the target, or nothing when the entry would leave it.
std::optional<fs::path> SafeOutputPath(const fs::path& target, std::string name) {
  std::replace(name.begin(), name.end(), '\\', '/');
  if (name.empty() || name[0] == '/' || (name.size() > 1 && name[1] == ':')) return std::nullopt;
  const fs::path joined = (target / fs::path(name)).lexically_normal();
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
    if (!WriteFolder(writer, sub, "")) throw FileError("ZipNo ---->\n" + writer.Error());
  }
  if (!writer.Close()) throw FileError("ZipNo ---->\n" + writer.Error());
  return true;
}

bool Zip::UnZip(const std::string& zipFilePath, const std::string& unZipDir) {
  if (zipFilePath.empty()) throw FileNotFoundError("压缩文件不不能为空！");
  if (!fs::is_regular_file(zipFilePath)) throw FileNotFoundError("压缩文件: " + zipFilePath + " 不存在!");
  int openError = 0;
  std::unique_ptr<zip_t, void (*)(zip_t*)> archive(zip_open(zipFilePath.c_str(), ZIP_RDONLY, &openError), [](zip_t* z) {
    if (z) zip_discard(z);
  });
  try {
    if (!archive) {
      zip_error_t e;
      zip_error_init_with_code(&e, openError);
      const std::string message = zip_error_strerror(&e);
      zip_error_fini(&e);
      throw FileError(message);
    }
    const fs::path target = unZipDir.empty() ? fs::path(zipFilePath).parent_path() : fs::path(unZipDir);
    FileManager::CreateDirectory(target.empty() ? "." : target.string());
    const fs::path base = target.empty() ? fs::path(".") : target;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    std::vector<char> block(kUnzipBlock);
    for (zip_int64_t i = 0; i < count; ++i) {
      const char* rawName = zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
      if (!rawName) continue;
      const std::string name = rawName;
      const std::optional<fs::path> output = SafeOutputPath(base, name);
      if (!output) {
        Debuger::Log("UNZP: skipped the entry \"" + name + "\" of " + zipFilePath + ": it leads outside " +
                     base.string());
        continue;
      }
      const bool isFolder = name.back() == '/' || name.back() == '\\';
      const fs::path folder = isFolder ? *output : output->parent_path();
      if (!folder.empty()) FileManager::CreateDirectory(folder.string());
      if (isFolder) continue;

      std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(
          zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(i), 0), &zip_fclose);
      if (!entry) throw FileError(zip_strerror(archive.get()));
      std::string data;
      zip_int64_t read = 0;
      while ((read = zip_fread(entry.get(), block.data(), block.size())) > 0)
        data.append(block.data(), static_cast<size_t>(read));
      if (read < 0) throw FileError(zip_file_strerror(entry.get()));
      FileManager::WriteReplacing(*output, data.data(), data.size());
    }
    return true;
  } catch (const std::exception& e) {
    throw FileError("Unzip ---->\n" + std::string(e.what()));
  }
}

/*
 * Wraps libzip handles for writing and reading archives. ZipWriter queues entries through
 * AddDirectory, AddFile and AddBytes, and libzip produces the output only in Close, so sources
 * must stay valid until then. ZipReader opens read-only and copies names and contents out. In both
 * classes a null m_archive means the archive did not open, or for the writer that it was closed,
 * and the methods then do nothing.
 */
#include "engine/archive/zip_archive.h"

#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>

namespace engine {
namespace {

constexpr size_t kReadBlock = 2048;

// When zip_open fails there is no archive to ask for its error, so the text comes from the code
// alone. It is copied before zip_error_fini releases it.
std::string OpenErrorText(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

}  // namespace

ZipWriter::ZipWriter(const std::filesystem::path& path) {
  int error = 0;
  m_archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!m_archive) m_error = OpenErrorText(error);
}

ZipWriter::~ZipWriter() {
  if (m_archive) zip_discard(m_archive);
}

// Answers false in every case so that callers can record the error and return in one statement. It
// needs an open archive.
bool ZipWriter::Failed() {
  m_error = zip_strerror(m_archive);
  return false;
}

bool ZipWriter::AddDirectory(const std::string& name) {
  if (!m_archive) return false;
  const zip_int64_t index = zip_dir_add(m_archive, name.c_str(), ZIP_FL_ENC_UTF_8);
  if (index < 0) return Failed();
  zip_file_set_mtime(m_archive, static_cast<zip_uint64_t>(index), std::time(nullptr), 0);
  return true;
}

bool ZipWriter::Finish(std::int64_t index, const EntryOptions& options) {
  const auto i = static_cast<zip_uint64_t>(index);
  zip_set_file_compression(m_archive, i, ZIP_CM_DEFLATE, static_cast<zip_uint32_t>(options.compressionLevel));
  zip_file_set_mtime(m_archive, i, std::time(nullptr), 0);
  // An empty password skips the encryption call and leaves the entry plain.
  if (!options.password.empty() && zip_file_set_encryption(m_archive, i, ZIP_EM_AES_256, options.password.c_str()) < 0) {
    return Failed();
  }
  return true;
}

bool ZipWriter::AddFile(const std::string& name, const std::filesystem::path& file, const EntryOptions& options) {
  if (!m_archive) return false;
  zip_source_t* source = zip_source_file(m_archive, file.c_str(), 0, -1);
  if (!source) return Failed();
  // With the overwrite flag a second file of the same name replaces the first; AddDirectory has no
  // such flag, so repeating a folder fails.
  const zip_int64_t index = zip_file_add(m_archive, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
  if (index < 0) {
    // The archive owns the source only once zip_file_add succeeds; after a failure it is still
    // ours to free.
    zip_source_free(source);
    return Failed();
  }
  return Finish(index, options);
}

bool ZipWriter::AddBytes(const std::string& name, std::span<const std::uint8_t> data, const EntryOptions& options) {
  if (!m_archive) return false;
  // The archive keeps its own copy: the bytes are only read when it is closed.
  void* copy = std::malloc(data.empty() ? 1 : data.size());
  // At least one byte is requested above because malloc(0) may answer null, which would look like
  // running out of memory for an empty entry.
  if (!copy) {
    m_error = "out of memory";
    return false;
  }
  if (!data.empty()) std::memcpy(copy, data.data(), data.size());
  // The final 1 hands the buffer to libzip, which releases it with free; that is why it comes from
  // malloc and not new.
  zip_source_t* source = zip_source_buffer(m_archive, copy, data.size(), 1);
  if (!source) {
    std::free(copy);
    return Failed();
  }
  const zip_int64_t index = zip_file_add(m_archive, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
  if (index < 0) {
    zip_source_free(source);
    return Failed();
  }
  return Finish(index, options);
}

bool ZipWriter::Close() {
  if (!m_archive) return false;
  const bool ok = zip_close(m_archive) == 0;
  if (!ok) {
    // A failed zip_close leaves the archive open, so it must be discarded here, after its error
    // text has been copied.
    m_error = zip_strerror(m_archive);
    zip_discard(m_archive);
  }
  m_archive = nullptr;
  return ok;
}

ZipReader::ZipReader(const std::filesystem::path& path) {
  int error = 0;
  m_archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
  if (!m_archive) m_error = OpenErrorText(error);
}

ZipReader::~ZipReader() {
  if (m_archive) zip_discard(m_archive);
}

void ZipReader::SetPassword(const std::string& password) {
  // A null password clears the default one.
  if (m_archive) zip_set_default_password(m_archive, password.empty() ? nullptr : password.c_str());
}

std::size_t ZipReader::EntryCount() const {
  if (!m_archive) return 0;
  const zip_int64_t count = zip_get_num_entries(m_archive, 0);
  return count > 0 ? static_cast<std::size_t>(count) : 0;
}

std::optional<std::string> ZipReader::EntryName(std::size_t index) const {
  if (!m_archive) return std::nullopt;
  const char* name = zip_get_name(m_archive, static_cast<zip_uint64_t>(index), ZIP_FL_ENC_GUESS);
  if (!name) return std::nullopt;
  return std::string(name);
}

std::optional<ZipReader::Bytes> ZipReader::ReadEntry(std::size_t index) {
  if (!m_archive) return std::nullopt;
  std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(
      zip_fopen_index(m_archive, static_cast<zip_uint64_t>(index), 0), &zip_fclose);
  if (!entry) {
    m_error = zip_strerror(m_archive);
    return std::nullopt;
  }
  Bytes data;
  std::uint8_t block[kReadBlock];
  zip_int64_t read = 0;
  while ((read = zip_fread(entry.get(), block, sizeof block)) > 0) data.insert(data.end(), block, block + read);
  // A negative count is a read error, and the blocks gathered so far are dropped rather than
  // returned as a short entry. A 5000-byte entry takes at least three reads, since a block holds
  // 2048.
  if (read < 0) {
    m_error = zip_file_strerror(entry.get());
    return std::nullopt;
  }
  return data;
}

}  // namespace engine

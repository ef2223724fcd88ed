/*
 * Computes MD5 through nettle, in one call for bytes in memory and chunk by chunk for a file, so
 * both give the same digest for the same content.
 */
#include "engine/crypto/md5.h"

#include <nettle/md5.h>

#include <cstdio>
#include <memory>
#include <system_error>
#include <vector>

namespace engine {
namespace {

constexpr std::size_t kDefaultChunk = 16384;
static_assert(Md5::kDigestBytes == MD5_DIGEST_SIZE);

}  // namespace

Md5::Digest Md5::Of(std::span<const std::uint8_t> data) {
  md5_ctx ctx;
  md5_init(&ctx);
  md5_update(&ctx, data.size(), data.data());
  Digest digest;
  md5_digest(&ctx, digest.size(), digest.data());
  return digest;
}

Md5::FileDigest Md5::OfFile(const std::filesystem::path& path, std::size_t chunkBytes) {
  FileDigest result;
  std::error_code ec;
  // Passing the error code keeps a failed lookup from throwing; the result still holds its default
  // status, Missing.
  if (!std::filesystem::is_regular_file(path, ec)) return result;
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) {
    result.status = FileStatus::CannotOpen;
    return result;
  }
  md5_ctx ctx;
  md5_init(&ctx);
  std::vector<std::uint8_t> buffer(chunkBytes > 0 ? chunkBytes : kDefaultChunk);
  size_t read = 0;
  while ((read = std::fread(buffer.data(), 1, buffer.size(), file.get())) > 0) md5_update(&ctx, read, buffer.data());
  // fread answers 0 both at the end and on failure, so only this test keeps a partly read file
  // from yielding a digest.
  if (std::ferror(file.get())) {
    result.status = FileStatus::ReadError;
    return result;
  }
  md5_digest(&ctx, result.digest.size(), result.digest.data());
  result.status = FileStatus::Ok;
  return result;
}

}  // namespace engine

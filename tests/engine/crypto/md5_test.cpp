/*
 * Checks MD5 digests of memory and of files against known values, reading each file in several
 * chunk sizes that must agree. Digests come back as raw bytes, so Hex turns them into the
 * lower-case text of the expected values. File digests also carry a status, which is checked
 * first.
 */
#include "engine/crypto/md5.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "support/temp_folder.h"

namespace {

using engine::Md5;

std::string Hex(const Md5::Digest& digest) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (std::uint8_t b : digest) {
    // The high half comes first, so the byte 0xd4 is written as "d4".
    out += kHex[b >> 4];
    out += kHex[b & 15];
  }
  return out;
}

Md5::Digest OfText(std::string_view text) {
  return Md5::Of(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

struct Vector {
  const char* text;
  const char* digest;
};

TEST(Md5Test, KnownVectorsOfBytesAndOfFilesInAnyChunkSize) {
  const Vector vectors[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
  };
  testing_support::TempFolder folder("md5-test");
  for (const Vector& v : vectors) {
    EXPECT_EQ(Hex(OfText(v.text)), v.digest) << v.text;
    const auto file = folder.Write("f.txt", v.text);
    // Chunks of 1 and 7 split the 43-byte sentence over several reads, while 4096 holds it whole;
    // zero must work too.
    for (std::size_t chunk : {std::size_t{0}, std::size_t{1}, std::size_t{7}, std::size_t{4096}}) {
      const Md5::FileDigest digest = Md5::OfFile(file, chunk);
      ASSERT_EQ(digest.status, Md5::FileStatus::Ok) << chunk;
      EXPECT_EQ(Hex(digest.digest), v.digest) << v.text << " in chunks of " << chunk;
    }
  }
}

TEST(Md5Test, AFileThatIsNotThereOrIsAFolderIsMissing) {
  testing_support::TempFolder folder("md5-test");
  EXPECT_EQ(Md5::OfFile(folder.Path() / "none", 0).status, Md5::FileStatus::Missing);
  EXPECT_EQ(Md5::OfFile(folder.Path(), 0).status, Md5::FileStatus::Missing);
}

}  // namespace

/*
 * Pins DES in CBC mode to a known example, then checks round trips, padding and refusals. Encrypt
 * and Decrypt take the data, an eight-byte key and an eight-byte vector, and their result tests
 * false when the input is refused.
 */
#include "engine/crypto/des_cbc.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using engine::DesCbc;
using Bytes = DesCbc::Bytes;

Bytes BytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

// The CBC example of the DES modes of operation standard: three whole blocks under a fixed key and vector.
constexpr std::string_view kKey = "\x01\x23\x45\x67\x89\xab\xcd\xef";
constexpr std::string_view kIv = "\x12\x34\x56\x78\x90\xab\xcd\xef";
// The trailing space counts: with it the text is 24 bytes, exactly three blocks.
constexpr std::string_view kPlain = "Now is the time for all ";
const Bytes kCipher = {0xe5, 0xc7, 0xcd, 0xde, 0x87, 0x2b, 0xf2, 0x7c, 0x43, 0xe9, 0x34, 0x00,
                       0x8c, 0x38, 0x9c, 0x0f, 0x68, 0x37, 0x88, 0x49, 0x9a, 0x7c, 0x05, 0xf6};

TEST(DesCbcTest, KnownVectorWithAWholePaddingBlock) {
  const auto cipher = DesCbc::Encrypt(BytesOf(kPlain), kKey, kIv);
  ASSERT_TRUE(cipher);
  // Text that ends on a block boundary still gets padding, a whole block of it, so 24 bytes become
  // 32. The example covers only the first 24, hence the comparison of a prefix.
  ASSERT_EQ(cipher->size(), kCipher.size() + DesCbc::kBlockBytes);
  EXPECT_EQ(Bytes(cipher->begin(), cipher->begin() + kCipher.size()), kCipher);
  const auto plain = DesCbc::Decrypt(*cipher, kKey, kIv);
  ASSERT_TRUE(plain);
  EXPECT_EQ(*plain, BytesOf(kPlain));
}

TEST(DesCbcTest, EveryLengthRoundTripsInWholeBlocks) {
  std::string text;
  // The text grows by one letter after each pass, so its length equals n: 7 bytes give 8, 8 give
  // 16 and 17 give 24.
  for (std::size_t n = 0; n <= 17; ++n, text += static_cast<char>('a' + n)) {
    const auto cipher = DesCbc::Encrypt(BytesOf(text), "key12345", "iv876543");
    ASSERT_TRUE(cipher);
    EXPECT_EQ(cipher->size(), 8 * (n / 8 + 1)) << n;
    EXPECT_EQ(DesCbc::Decrypt(*cipher, "key12345", "iv876543"), BytesOf(text)) << n;
  }
}

TEST(DesCbcTest, RefusesBadKeysVectorsAndCipherTexts) {
  const Bytes some = BytesOf("secret");
  EXPECT_FALSE(DesCbc::Encrypt(some, "short", kIv));
  EXPECT_FALSE(DesCbc::Encrypt(some, kKey, "ninebytes"));
  const auto cipher = DesCbc::Encrypt(some, kKey, kIv);
  ASSERT_TRUE(cipher);
  EXPECT_FALSE(DesCbc::Decrypt(*cipher, "short", kIv));
  EXPECT_FALSE(DesCbc::Decrypt(Bytes{}, kKey, kIv));
  EXPECT_FALSE(DesCbc::Decrypt(Bytes(cipher->begin(), cipher->end() - 1), kKey, kIv));
  // Under another key the last block's padding no longer checks out.
  EXPECT_FALSE(DesCbc::Decrypt(*cipher, "otherkey", kIv));
}

}  // namespace

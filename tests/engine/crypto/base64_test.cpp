/*
 * Checks Base64 in both directions against known pairs, then the decoder alone with malformed and
 * line-wrapped text. Decoding reports failure through its result, which is tested before its bytes
 * are read.
 */
#include "engine/crypto/base64.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Base64;

std::string Encoded(const std::string& text) {
  return Base64::Encode(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

TEST(Base64Test, EncodesAndDecodesTheStandardVectors) {
  const std::pair<std::string, std::string> vectors[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xff\xfe\x3f", "//4/"},
  };
  for (const auto& [plain, encoded] : vectors) {
    EXPECT_EQ(Encoded(plain), encoded);
    const auto decoded = Base64::Decode(encoded);
    ASSERT_TRUE(decoded) << encoded;
    EXPECT_EQ(std::string(decoded->begin(), decoded->end()), plain);
  }
}

TEST(Base64Test, RejectsTextThatIsNotBase64) {
  // In turn: a foreign character, missing padding, padding one short, data after the padding, the
  // URL-safe alphabet, and padding with no data.
  for (const char* bad : {"Zm9v!", "Zm9vYmF", "Zg=", "Zg==Zg", "Zm9v-_", "===="}) {
    EXPECT_FALSE(Base64::Decode(bad)) << bad;
  }
}

TEST(Base64Test, SkipsSpacesAndLineBreaksOfWrappedText) {
  for (const char* wrapped : {"Zm9v\nYmFy", "Zm9v YmFy", "Zm9vYmFy\r\n", "\tZm9vYmFy"}) {
    const auto decoded = Base64::Decode(wrapped);
    ASSERT_TRUE(decoded) << wrapped;
    EXPECT_EQ(std::string(decoded->begin(), decoded->end()), "foobar");
  }
}

}  // namespace

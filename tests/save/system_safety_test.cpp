/*
 * Pins the DES text cipher, the MD5 digests and the settings that supply the cipher's default key
 * and vector. Fixed cipher texts catch a change in padding, encoding or chaining, while the round
 * trips use the overloads without a key, which read the installed settings. Those settings are
 * process-wide, so a test that installs others puts the earlier ones back. A failed cipher call
 * answers an empty optional and logs a line, and the log must not carry plain text or key values.
 */
#include "save/system_safety.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "save/cipher_settings.h"
#include "support/log_capture.h"

namespace {

// Eight characters each, as DES needs for its key and its block. Both equal the built-in defaults,
// so the settings tests below also expect them where a value is rejected.
constexpr const char* kKey = "47196304";
constexpr const char* kIv = "90817263";

// Pairs computed with OpenSSL's DES-CBC (legacy provider) from the game's key and vector.
TEST(SystemSafetyTest, MatchesPinnedCipherTexts) {
  struct Pair {
    const char* plain;
    const char* cipher;
  };
  const Pair pairs[] = {
      {"", "+l2pw2qvwZc="},
      {"0", "fn2LnyhPilk="},
      {"12345", "1b9Hxx/GMko="},
      {"100", "1sWkvkJmVFk="},
      {"hello world", "tO3rJZ8ma2k5UUf0rSKNpA=="},
      {"\xE9\x92\xBB\xE7\x9F\xB3\xE4\xB8\x80\xE7\x99\xBE", "WrbXJwp3MO/UzWOBNickGg=="},  // 钻石一百
      {"OpenOver", "ZzDuQmBtIbFdw1z0YJFAOQ=="},
  };
  for (const Pair& p : pairs) {
    // Each direction is compared with a fixed value, because a mistake made the same way in both
    // would still pass a round trip.
    EXPECT_EQ(SystemSafety::StringEncryptByDES(p.plain, kKey, kIv), std::optional<std::string>(p.cipher)) << p.plain;
    EXPECT_EQ(SystemSafety::StringDecryptByDES(p.cipher, kKey, kIv), std::optional<std::string>(p.plain)) << p.cipher;
  }
}

TEST(SystemSafetyTest, RoundTripsAndSizesCipherByBlocks) {
  const std::string texts[] = {
      "", "7", "1234567", "12345678", "0,0,0", "\xE4\xB8\xAD\xE6\x96\x87", std::string(100, 'x')};
  for (const std::string& text : texts) {
    auto cipher = SystemSafety::StringEncryptByDES(text);
    ASSERT_TRUE(cipher.has_value());
    auto bytes = SystemSafety::FromBase64(*cipher);
    ASSERT_TRUE(bytes.has_value());
    // Padding adds one to eight bytes, so a text that already fills its blocks grows by a whole
    // one: 7 bytes give 8, 8 give 16 and 100 give 104.
    EXPECT_EQ(bytes->size(), 8 * (text.size() / 8 + 1)) << text;
    EXPECT_EQ(SystemSafety::StringDecryptByDES(*cipher), std::optional<std::string>(text));
  }
  // Even an empty text yields one block of padding, and 8 bytes become 12 Base64 characters.
  EXPECT_EQ(SystemSafety::StringEncryptByDES("")->size(), 12u);
}

TEST(SystemSafetyTest, FailuresAnswerNothingAndNeverLogThePlainText) {
  testing_support::LogCapture log;
  // Key and vector must be exactly eight characters: five is refused here and nine on the next
  // line, neither being padded nor cut.
  EXPECT_FALSE(SystemSafety::StringEncryptByDES("secret-value", "short", kIv).has_value());
  EXPECT_FALSE(SystemSafety::StringEncryptByDES("secret-value", kKey, "123456789").has_value());
  EXPECT_FALSE(log.Contains("secret-value"));
  EXPECT_TRUE(log.Contains("String Encrypt By DES is error!!!! : "));

  struct Bad {
    const char* what;
    const char* text;
  };
  // The entries fail at different stages: Base64 decoding, the check for whole blocks and the
  // padding check. The last one is a valid cipher text that lost its closing '='.
  const Bad bad[] = {
      {"not base64", "%%%not base64%%%"},
      {"wrong length", "QUJD"},         // 3 bytes
      {"bad padding", "AAAAAAAAAAA="},  // 8 zero bytes decipher to garbage padding
      {"truncated base64", "+l2pw2qvwZc"},
  };
  for (const Bad& b : bad) {
    // Cleared for each case, so the count of 1 below also catches a failure that is logged twice.
    log.Clear();
    EXPECT_FALSE(SystemSafety::StringDecryptByDES(b.text, kKey, kIv).has_value()) << b.what;
    EXPECT_EQ(log.Count("String Decrypt By DES is error!!!! : "), 1u) << b.what;
  }
  EXPECT_FALSE(SystemSafety::StringDecryptByDES("+l2pw2qvwZc=", "short", kIv).has_value());
}

TEST(SystemSafetyTest, FileDigestIsBase64Md5) {
  const auto dir = std::filesystem::temp_directory_path() / "tr_save_md5";
  std::filesystem::create_directories(dir);
  const auto empty = dir / "empty.bin";
  const auto abc = dir / "abc.bin";
  // Both streams are temporaries, so each file is flushed and closed at the end of its statement,
  // before it is hashed.
  std::ofstream(empty, std::ios::binary).close();
  std::ofstream(abc, std::ios::binary) << "abc";
  EXPECT_EQ(SystemSafety::PathEncryptToStringByMD5(empty, 16384),
            std::optional<std::string>("1B2M2Y8AsgTpgAmY7PhCfg=="));
  // MD5("abc") = 900150983cd24fb0d6963f7d28e17f72; a buffer smaller than the file takes several reads.
  EXPECT_EQ(SystemSafety::PathEncryptToStringByMD5(abc, 2), std::optional<std::string>("kAFQmDzST7DWlj99KOF/cg=="));
  // A missing file answers an empty text inside the optional, not an empty optional, so callers
  // must test for both.
  EXPECT_EQ(SystemSafety::PathEncryptToStringByMD5(dir / "missing.bin", 16384), std::optional<std::string>(""));
  EXPECT_EQ(SystemSafety::StringEncryptByMD5("abc"), "kAFQmDzST7DWlj99KOF/cg==");
  std::filesystem::remove_all(dir);
}

TEST(CipherSettingsTest, ReadsValuesAndReplacesBadOnesWithDefaults) {
  struct Case {
    const char* json;
    const char* key;
    const char* iv;
    size_t problems;
  };
  // Each value is judged alone: a bad key falls back to its default while a good vector is kept. A
  // missing value and a number in place of a string count as problems too, but text that is not
  // JSON counts as one although both values fall back.
  const Case cases[] = {
      {R"({"desKey":"ABCDEFGH","desIv":"12345678"})", "ABCDEFGH", "12345678", 0},
      {R"({"desKey":"TOOLONGKEY","desIv":"12345678"})", "47196304", "12345678", 1},
      {R"({"desKey":"ABCDEFGH"})", "ABCDEFGH", "90817263", 1},
      {R"({"desKey":12345678,"desIv":"short"})", "47196304", "90817263", 2},
      {"not json", "47196304", "90817263", 1},
  };
  for (const Case& c : cases) {
    // The game's debug switch off, as in a release build: a damaged file is still reported, once, as an error.
    testing_support::LogCapture log(false);
    const CipherSettingsRead read = ParseCipherSettings(c.json, "cipher.json");
    EXPECT_EQ(read.settings.desKey, c.key) << c.json;
    EXPECT_EQ(read.settings.desIv, c.iv) << c.json;
    EXPECT_EQ(read.problems.size(), c.problems) << c.json;
    // Two problems in one file still give a single log line.
    ASSERT_EQ(log.Lines().size(), c.problems ? 1u : 0u) << c.json;
    if (c.problems) {
      EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
      EXPECT_TRUE(log.Contains("SFTY: ERROR: the cipher settings are damaged: cipher.json: ")) << c.json;
    }
    // The line names the file but must not repeat the key, whether it was rejected or accepted.
    EXPECT_FALSE(log.Contains("TOOLONGKEY"));
    EXPECT_FALSE(log.Contains("ABCDEFGH"));
  }
}

TEST(CipherSettingsTest, PackagedFileHoldsTheDefaults) {
  // Keeps the shipped file and the compiled-in defaults in step; changing just one of them fails
  // here.
  const CipherSettingsRead read =
      ReadCipherSettingsFile(std::filesystem::path(TR_SOURCE_DIR) / "content" / kCipherSettingsPath);
  EXPECT_TRUE(read.problems.empty());
  EXPECT_EQ(read.settings.desKey, CipherSettings::kDefaultDesKey);
  EXPECT_EQ(read.settings.desIv, CipherSettings::kDefaultDesIv);
}

TEST(CipherSettingsTest, InstalledSettingsDriveTheDefaultCipher) {
  // A copy, so the installs below cannot alter what is put back at the end.
  const CipherSettings before = CurrentCipherSettings();
  // The vector has three characters, so only the key is taken over and the vector becomes the
  // default.
  InstallCipherSettings(CipherSettings{"ABCDEFGH", "bad"});
  EXPECT_EQ(CurrentCipherSettings().desKey, "ABCDEFGH");
  EXPECT_EQ(CurrentCipherSettings().desIv, CipherSettings::kDefaultDesIv);
  EXPECT_EQ(SystemSafety::StringEncryptByDES("x"), SystemSafety::StringEncryptByDES("x", "ABCDEFGH", kIv));
  InstallCipherSettings(before);
}

}  // namespace

namespace {

TEST(CipherSettingsTest, BuiltPackageCarriesTheSettingsFile) {
  const CipherSettings before = CurrentCipherSettings();
  // Installs values other than the defaults first, so the defaults seen afterwards must come from
  // the package call and not from an earlier state.
  InstallCipherSettings(CipherSettings{"ABCDEFGH", "ABCDEFGH"});
  InstallCipherSettingsFromPackage(TR_PACKAGE_DIR);
  EXPECT_EQ(CurrentCipherSettings().desKey, CipherSettings::kDefaultDesKey);
  EXPECT_EQ(CurrentCipherSettings().desIv, CipherSettings::kDefaultDesIv);
  // Checked separately, because the default values alone do not show that a file supplied them.
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(TR_PACKAGE_DIR) / kCipherSettingsPath));
  InstallCipherSettings(before);
}

}  // namespace

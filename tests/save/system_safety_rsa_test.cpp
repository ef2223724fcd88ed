/*
 * Exercises the RSA text and byte ciphers together with the key containers that hold their key
 * pairs. The first encryption under a name creates its container, one file in the key folder, and
 * the pair stays in memory until KeyStore::Forget. The key folder is process-wide state, so the
 * fixture points it at a temporary folder before each test and resets it afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/key_store.h"
#include "save/system_safety.h"
#include "support/log_capture.h"
#include "temp_folder.h"

namespace {

using Bytes = SystemSafety::Bytes;

// Every test keeps its key containers in a folder of its own.
class RsaTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::KeyStore::SetFolder(m_folder.Path() / "KeyStore"); }
  // Runs before m_folder is destroyed, so the store has let go of the folder by the time it is
  // deleted.
  void TearDown() override { engine::KeyStore::SetFolder({}); }
  save_test::TempFolder m_folder;
};

TEST_F(RsaTest, TextsRoundTripThroughTheNamedContainer) {
  // The 245 characters are the longest text that fits: a 256-byte block less the 11 bytes PKCS #1
  // v1.5 padding takes.
  const std::string texts[] = {"", "1234567890", "\xE9\x92\xBB\xE7\x9F\xB3 diamonds", std::string(245, 'x')};
  for (const std::string& text : texts) {
    const auto cipher = SystemSafety::StringEncryptByRSA(text, "player");
    ASSERT_TRUE(cipher.has_value()) << text.size();
    // 256 bytes make 86 groups of three, the last one padded, and 86 * 4 = 344 characters.
    EXPECT_EQ(cipher->size(), 344u);  // Base64 of one 2048-bit block
    EXPECT_EQ(SystemSafety::StringDecryptByRSA(*cipher, "player"), text);
  }
  // The padding is random: the same text enciphers differently each time.
  EXPECT_NE(SystemSafety::StringEncryptByRSA("same", "player"), SystemSafety::StringEncryptByRSA("same", "player"));
}

TEST_F(RsaTest, KeyPairSurvivesARestartAndContainersAreSeparate) {
  const auto cipher = SystemSafety::BytesEncryptByRSA(Bytes{1, 2, 3}, "a");
  ASSERT_TRUE(cipher.has_value());
  engine::KeyStore::Forget();  // a new process reads the pair back from its file
  EXPECT_EQ(SystemSafety::BytesDecryptByRSA(*cipher, "a"), (Bytes{1, 2, 3}));

  testing_support::LogCapture log;
  EXPECT_FALSE(SystemSafety::BytesDecryptByRSA(*cipher, "b").has_value());
  EXPECT_TRUE(log.Contains("Bytes Decrypt By RSA is error!!!! : "));
}

TEST_F(RsaTest, FailuresAnswerNothingWithALogLine) {
  testing_support::LogCapture log;
  EXPECT_EQ(engine::KeyStore::MaxPlainBytes("k"), 245u);
  // One byte over the limit is refused as a whole rather than split over two blocks.
  EXPECT_FALSE(SystemSafety::BytesEncryptByRSA(Bytes(246, 7), "k").has_value());
  EXPECT_TRUE(log.Contains("Bytes Encrypt By RSA is error!!!! : 246 bytes"));
  EXPECT_FALSE(SystemSafety::StringDecryptByRSA("not base64 !", "k").has_value());
  EXPECT_FALSE(SystemSafety::BytesDecryptByRSA(Bytes(256, 0xFF), "k").has_value());  // above the modulus
  EXPECT_FALSE(SystemSafety::BytesDecryptByRSA(Bytes{}, "k").has_value());
}

TEST_F(RsaTest, ContainerNamesNeverLeaveTheKeyFolder) {
  // This name would climb two levels up if used as a path. The empty name gets a file too, hence
  // the count of 2 below.
  ASSERT_TRUE(SystemSafety::StringEncryptByRSA("x", "../../outside").has_value());
  ASSERT_TRUE(SystemSafety::StringEncryptByRSA("x", "").has_value());
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(m_folder.Path())) {
    if (!entry.is_regular_file()) continue;
    ++files;
    EXPECT_EQ(entry.path().parent_path(), m_folder.Path() / "KeyStore") << entry.path();
    EXPECT_EQ((std::filesystem::status(entry.path()).permissions() & std::filesystem::perms::group_read),
              std::filesystem::perms::none);
  }
  EXPECT_EQ(files, 2);
  EXPECT_TRUE(engine::KeyStore::Exists("../../outside"));
  engine::KeyStore::Delete("../../outside");
  EXPECT_FALSE(engine::KeyStore::Exists("../../outside"));
}

TEST_F(RsaTest, DamagedContainerIsRefusedNotReplaced) {
  ASSERT_TRUE(SystemSafety::StringEncryptByRSA("x", "d").has_value());
  // Drops the pair held in memory; otherwise encryption could succeed without reading the damaged
  // file.
  engine::KeyStore::Forget();
  for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path() / "KeyStore")) {
    save_test::TempFolder::Write(entry.path(), "garbage");
  }
  EXPECT_FALSE(SystemSafety::StringEncryptByRSA("x", "d").has_value());
  // The file must stay, since a new pair in its place could not open anything enciphered with the
  // old one.
  EXPECT_TRUE(engine::KeyStore::Exists("d"));
}

}  // namespace

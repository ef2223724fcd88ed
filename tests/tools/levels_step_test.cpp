// The content tool's level step, run as the build runs it: Level files go in enciphered, End files plain,
// and a file the loader would complain about fails the build with the loader's message.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "save/system_safety.h"
#include "support/temp_folder.h"

namespace {

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string Layer(const std::string& rows) { return "[layer]\ntype=Tile Layer 1\ndata=\n" + rows + "\n"; }
std::string File(const std::string& layers) {
  return "[header]\nwidth=5\nheight=3\ntilewidth=64\ntileheight=64\norientation=orthogonal\n[tilesets]\ntileset=t\n" +
         layers;
}
const std::string kRows = "1,1,1,1,1,\n1,81,1,1,1,\n1,1,182,1,1,\n";

class LevelsStepTest : public ::testing::Test {
 protected:
  // Runs the tool on a content folder holding the cipher settings and the given level files.
  int Pack(const std::string& levelText, const std::string& endText) {
    // The table step needs the game's tables in every package.
    std::filesystem::copy(std::string(TR_SOURCE_DIR) + "/content/Base", m_content.Path() / "Base",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    m_content.Write("Settings/cipher.json", ReadAll(std::string(TR_SOURCE_DIR) + "/content/Settings/cipher.json"));
    // World 54: a world the level tables do not describe, so only the level step judges these files.
    m_content.Write("Buckets/Level54.txt", levelText);
    m_content.Write("Buckets/End54.txt", endText);
    const std::string command = std::string(TR_BINARY_DIR) + "/tools/packtool " + m_content.Path().string() + " " +
                                (m_out.Path() / "package").string() + " 2> " + (m_out.Path() / "errors.txt").string();
    return std::system(command.c_str());
  }
  std::string Errors() const { return ReadAll(m_out.Path() / "errors.txt"); }

  testing_support::TempFolder m_content{"tr-pack-content"};
  testing_support::TempFolder m_out{"tr-pack-out"};
};

TEST_F(LevelsStepTest, LevelFilesGoInEncipheredAndEndFilesPlain) {
  const std::string level = File(Layer(kRows));
  const std::string end = File(Layer(kRows) + Layer(kRows));
  ASSERT_EQ(Pack(level, end), 0) << Errors();
  const std::string packed = ReadAll(m_out.Path() / "package/Buckets/Level54.txt");
  EXPECT_NE(packed, level);
  EXPECT_EQ(SystemSafety::StringDecryptByDES(packed), level);
  EXPECT_EQ(ReadAll(m_out.Path() / "package/Buckets/End54.txt"), end);
}

TEST_F(LevelsStepTest, FilesTheLoaderWouldComplainAboutFailTheBuild) {
  struct Case {
    const char* name;
    std::string level;
    std::string end;
    const char* message;
  };
  const std::string good = File(Layer(kRows));
  const Case cases[] = {
      {"a cell that is no number", File(Layer("1,1,1,1,1,\n1,x,1,1,1,\n1,1,182,1,1,\n")), good,
       "couldn't be converted to an integer(its value is 'x')"},
      {"a code that does not exist", File(Layer("1,1,1,1,1,\n1,999,1,1,1,\n1,1,182,1,1,\n")), good,
       "contains an INVALID tile value of 999"},
      {"two layers in a Level file", File(Layer(kRows) + Layer(kRows)), good, "holds 2 layers; a Level file holds exactly one"},
      {"an End segment with a gap of four", good,
       File(Layer("1,1,1,1,1,\n0,0,0,0,0,\n0,0,0,0,0,\n0,0,0,0,0,\n0,0,0,0,0,\n1,1,1,1,1,\n1,1,182,1,1,\n")),
       "is impossible: contained a gap of 4 or more tiles"},
      {"a layer without rows", File(Layer("0,0,0,0,0,\n")), good, "Found empty segment in Bucket LevelA"},
      {"CR line ends", "[header]\r\nwidth=5\r\n", good, "has CR characters"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NE(Pack(c.level, c.end), 0);
    EXPECT_NE(Errors().find(c.message), std::string::npos) << Errors();
    EXPECT_FALSE(std::filesystem::exists(m_out.Path() / "package")) << "a failed build leaves no package";
  }
}

}  // namespace

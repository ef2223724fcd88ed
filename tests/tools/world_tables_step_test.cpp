// The content tool's check of the level tables against the worlds: the shipped content agrees, and each kind of
// disagreement, planted in a copy of it, fails the build with a message that names the world.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "track/level_loader.h"
#include "track/tile_code_table.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The edits are plain text searches, so a planted fault is exactly the text it names.

// On the first line that begins with `lineStart`, replaces the first `from` (searched from the line's start).
std::string ReplaceOnLine(const std::string& text, const std::string& lineStart, const std::string& from,
                          const std::string& to) {
  size_t line = text.starts_with(lineStart) ? 0 : text.find("\n" + lineStart);
  if (line == std::string::npos) return text;
  if (text[line] == '\n') ++line;
  const size_t end = std::min(text.find('\n', line), text.size());
  const size_t at = text.find(from, line);
  if (at == std::string::npos || at + from.size() > end) return text;
  std::string out = text;
  return out.replace(at, from.size(), to);
}

// Replaces the first cell of a level file that is exactly `cell` (a number between commas or line ends).
std::string ReplaceCell(const std::string& text, const std::string& cell, const std::string& to) {
  const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  for (size_t at = text.find(cell); at != std::string::npos; at = text.find(cell, at + 1)) {
    const bool startsCell = at == 0 || !isDigit(text[at - 1]);
    const bool endsCell = at + cell.size() == text.size() || !isDigit(text[at + cell.size()]);
    if (startsCell && endsCell) {
      std::string out = text;
      return out.replace(at, cell.size(), to);
    }
  }
  return text;
}

// Replaces the file's ending `ending`.
std::string ReplaceEnding(const std::string& text, const std::string& ending, const std::string& to) {
  if (!text.ends_with(ending)) return text;
  return text.substr(0, text.size() - ending.size()) + to;
}

class WorldTablesStepTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path source = fs::path(TR_SOURCE_DIR) / "content";
    fs::copy(source / "Base", m_content.Path() / "Base", fs::copy_options::recursive);
    fs::copy(source / "Buckets", m_content.Path() / "Buckets", fs::copy_options::recursive);
    m_content.Write("Settings/cipher.json", ReadAll(source / "Settings/cipher.json"));
  }
  // Runs the tool; answers its exit code, with what it printed in m_errors.
  int Pack() {
    const std::string command = std::string(TR_BINARY_DIR) + "/tools/packtool " + m_content.Path().string() + " " +
                                (m_out.Path() / "package").string() + " 2> " + (m_out.Path() / "errors.txt").string();
    const int code = std::system(command.c_str());
    m_errors = ReadAll(m_out.Path() / "errors.txt");
    return code;
  }
  fs::path In(const std::string& relative) const { return m_content.Path() / relative; }
  void Edit(const std::string& relative, const std::string& what,
            const std::function<std::string(const std::string&)>& change) {
    const std::string before = ReadAll(In(relative));
    const std::string after = change(before);
    ASSERT_NE(before, after) << relative << ": " << what;
    m_content.Write(relative, after);
  }

  testing_support::TempFolder m_content{"tr-tables-content"};
  testing_support::TempFolder m_out{"tr-tables-out"};
  std::string m_errors;
};

// The first cell of the world (row in play order, column) that holds a danger.
std::pair<int, int> FirstDanger(const std::string& levelText) {
  LevelLoader::BucketGroup group(SegmentType::Level, levelText);
  group.Load();
  int row = 0;
  const auto& segments = group[0]->Segments;
  for (auto s = segments.rbegin(); s != segments.rend(); ++s) {
    for (int r = s->Rows() - 1; r >= 0; --r, ++row) {
      for (int c = 0; c < LevelLoader::RowWidth; ++c) {
        const TileCodeRow* code = tile_codes::Find(s->Tile(r, c));
        if (code && code->type == tile_types::Type::Enemy) return {row, c};
      }
    }
  }
  return {-1, -1};
}

TEST_F(WorldTablesStepTest, EveryDisagreementFailsTheBuildNamingTheWorld) {
  // World 3 builds one gem fewer than the table pays.
  Edit("Base/ExcelData/Levels_levelTable.tsv", "world 3's gems",
       [](const std::string& t) { return ReplaceOnLine(t, "3\tWorld 3: ", "\t1\t1\t72\t", "\t1\t1\t73\t"); });
  // World 8 draws its crowns at random but loses one of its ten crown tiles.
  const auto dropCrown = [](const std::string& t) { return ReplaceCell(t, "261", "1"); };
  Edit("Buckets/Level8.txt", "a crown tile", dropCrown);
  // World 16 keeps ten, but its last two come early: taken from the end, put on its opening rows.
  Edit("Buckets/Level16.txt", "a crown tile", dropCrown);
  Edit("Buckets/Level16.txt", "a crown tile", dropCrown);
  Edit("Buckets/Level16.txt", "its opening rows", [](const std::string& t) {
    return ReplaceEnding(t, "1,1,1,1,1,\n1,1,1,1,1,\n1,1,1,1,1,\n1,1,1,1,1,\n1,1,182,1,1,\n",
                         "1,1,1,1,1,\n261,1,1,1,1,\n261,1,1,1,1,\n1,1,1,1,1,\n1,1,182,1,1,\n");
  });
  // World 20's difficulty in the attribute table is not what the world measures.
  Edit("Base/ExcelData/Levels_LevelAttribute.tsv", "world 20's difficulty",
       [](const std::string& t) { return ReplaceOnLine(t, "20\t20\t", "\t0\t3\t-1", "\t0\t5\t-1"); });
  // Row 1 of the attribute table names another world.
  Edit("Base/ExcelData/Levels_LevelAttribute.tsv", "row 1's world",
       [](const std::string& t) { return ReplaceOnLine(t, "1\t", "1\t1\t", "1\t2\t"); });
  // World 5's first checkpoint moved onto a danger.
  const auto [row, column] = FirstDanger(ReadAll(In("Buckets/Level5.txt")));
  ASSERT_GT(row, 0);
  {
    std::string asset = ReadAll(In("Base/ScriptableObject/ArchivingScriptable.asset"));
    const std::string entry = "\"m_levelNumber\": 5, \"m_nodes\": [";
    const size_t at = asset.find("[", asset.find("m_archivingPosition", asset.find(entry))) + 1;
    ASSERT_NE(at, std::string::npos);
    asset.replace(at, asset.find(", 0]", at) - at, std::to_string(column + 1) + ".0, " + std::to_string(1199 - row));
    m_content.Write("Base/ScriptableObject/ArchivingScriptable.asset", asset);
  }
  // World 2's music is packaged but the table says it is not built.
  m_content.Write("Music/Music2.mid", ReadAll(fs::path(TR_SOURCE_DIR) / "content/Music/Music2.mid"));
  Edit("Base/ExcelData/Levels_levelTable.tsv", "world 2's isbuild", [](const std::string& t) {
    const size_t name = t.find("\n2\tWorld 2: ");
    const size_t tab = name == std::string::npos ? name : t.find('\t', name + 3);  // the tab after the name
    return tab != std::string::npos && t.compare(tab, 3, "\t1\t") == 0 ? std::string(t).replace(tab, 3, "\t0\t") : t;
  });

  ASSERT_NE(Pack(), 0);
  const std::vector<std::string> expected = {
      "world 3: diamonds is 73 in Levels_levelTable.tsv, but its files build 72 gems",
      "world 8: crowns_type 2 draws its crowns from ten crown tiles, but its files build 9",
      "world 16: crowns_type 2 wants its last two crown tiles late",
      "world 20: LevelDifficulty is 5 in Levels_LevelAttribute.tsv, but the world measures 3",
      "row 1 of Levels_LevelAttribute.tsv does not name world 1",
      "world 5: checkpoint 1 (row " + std::to_string(row) + ", column " + std::to_string(column) +
          ") is not on safe ground",
      "world 2: isbuild is 0 in Levels_levelTable.tsv, but its music is packaged",
      "world 4: isbuild is 1 in Levels_levelTable.tsv, but its music is not packaged",
  };
  for (const std::string& message : expected) {
    EXPECT_NE(m_errors.find(message), std::string::npos) << message << "\n" << m_errors;
  }
}

TEST_F(WorldTablesStepTest, TheShippedTablesAgreeWithTheShippedWorlds) {
  EXPECT_EQ(Pack(), 0) << m_errors;
}

}  // namespace

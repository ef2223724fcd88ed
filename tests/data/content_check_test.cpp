// The content check over the shipped sources with one fault put in at a time: each broken reference or
// unreadable number fails the check with a message that names it.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

#include "data/content_check.h"
#include "data/table_compiler.h"
#include "data/table_schemas.h"

namespace {

// Read in binary mode, so the parser sees the bytes as shipped; a file that cannot be opened gives
// an empty string.
std::string SourceOf(const std::string& fileName) {
  std::ifstream in(std::string(TR_SOURCE_DIR) + "/content/Base/ExcelData/" + fileName + ".tsv", std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Undoes the unescaping of the parser, so that cells can be written out again as source. The
// backslash has to be escaped too: a cell holding a backslash followed by "t" would otherwise come
// back as a tab.
std::string Escaped(const std::string& cell) {
  std::string out;
  for (const char c : cell) {
    if (c == '\\') out += "\\\\";
    else if (c == '\t') out += "\\t";
    else if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else out.push_back(c);
  }
  return out;
}

// One fault: in `table`, the row whose id is `id` ("*" for every row) gets `value` in `column`; an empty
// column deletes the row instead.
struct Fault {
  const char* what;
  const char* table;
  const char* id;
  const char* column;
  const char* value;
  const char* expected;  // a fragment of the fault message
};

// Takes each shipped table through the whole path: parse, apply the faults, write back as source
// text, compile, and hand the bytes to the check from memory. The files on disk stay untouched, so
// cases cannot influence each other.
std::vector<std::string> CheckWith(const std::vector<Fault>& faults) {
  std::map<std::string, data::TableBytes> compiled;
  for (const auto& schema : data::AllTableSchemas()) {
    std::vector<std::string> header;
    std::vector<data::SourceRow> rows;
    std::vector<std::string> errors;
    EXPECT_TRUE(data::ParseTableSource(SourceOf(schema.fileName), schema.fileName, header, rows, errors));
    for (const auto& fault : faults) {
      // A fault for another table leaves this one as shipped. Several faults on one table apply in
      // order, each to the rows left by the one before.
      if (schema.fileName != fault.table) continue;
      std::vector<data::SourceRow> kept;
      for (auto& row : rows) {
        // The row is matched by its first cell before anything is changed, so a fault may
        // overwrite the id itself.
        const bool hit = std::string(fault.id) == "*" || row.cells[0] == fault.id;
        // With "*" this drops every row and leaves a table of nothing but its header, which still
        // has to compile.
        if (hit && std::string(fault.column).empty()) continue;
        if (hit) {
          for (std::size_t c = 0; c < header.size(); ++c) {
            // A misspelt column name matches nothing and changes nothing; the case then shows up
            // as one that raised no fault.
            if (header[c] == fault.column) row.cells[c] = fault.value;
          }
        }
        kept.push_back(row);
      }
      rows = kept;
    }
    std::string source;
    // Header names are written as they are; only cells go through Escaped().
    for (std::size_t c = 0; c < header.size(); ++c) source += (c ? "\t" : "") + header[c];
    source += "\n";
    for (const auto& row : rows) {
      for (std::size_t c = 0; c < row.cells.size(); ++c) {
        if (c) source += '\t';
        source += Escaped(row.cells[c]);
      }
      source += "\n";
    }
    std::string bytes;
    // The altered source must still compile. The faults are wrong in meaning, not in form, so it
    // is the content check that has to find them, not the compiler.
    EXPECT_TRUE(data::CompileTableSource(source, schema.columns, schema.fileName, bytes, errors))
        << (errors.empty() ? "" : errors.front());
    compiled[schema.fileName] = std::make_shared<const std::string>(bytes);
  }
  // Borrows the local map by reference, which is enough because the check runs before this
  // function returns. A table that was not compiled is answered with null.
  return data::CheckContent([&](const std::string& name) -> data::TableBytes {
    const auto it = compiled.find(name);
    return it == compiled.end() ? nullptr : it->second;
  });
}

TEST(ContentCheck, TheSourcesAsShippedAreSound) {
  // The baseline for the cases below: since the untouched sources raise nothing, a fault found
  // there comes from the one change made.
  const auto faults = CheckWith({});
  EXPECT_TRUE(faults.empty()) << faults.front();
}

TEST(ContentCheck, EachBrokenReferenceFailsWithAMessageNamingIt) {
  // Most values point to something that does not exist, such as gift 77. Others collide with a row
  // that does: role 9 moved to sortid 4 takes the place of ball 4, and ball 3 given world 3
  // repeats a world of ball 2. Deleted rows test what must be present.
  const Fault cases[] = {
      {"trial product", "Levels_LevelExperience", "1", "product_id", "999", "product_id 999"},
      {"gift bundle", "Prop_product", "201", "gift_id", "77", "gift_id 77"},
      {"prop of a product", "Prop_product", "101", "prop_id", "4242", "prop 4242"},
      {"prop of a gift slot", "Prop_gift", "1", "prop_2", "31337", "prop 31337"},
      {"prop of a ball", "Balls_ballsTable", "5", "prop_id", "555", "prop 555"},
      {"unlock prop", "Prop_unlock", "46", "unlock_prop", "9999", "prop 9999"},
      {"tickets world without trial row", "Prop_unlock", "45", "unlock_type", "4", "world 45 unlocks with tickets but has no trial row"},
      {"trial row of another world", "Levels_LevelExperience", "2", "level", "40", "world 40 does not unlock with tickets"},
      {"missing world row", "Levels_levelTable", "53", "", "", "world 53 has no row"},
      {"missing first attribute row", "Levels_LevelAttribute", "1", "", "", "id 1"},
      {"missing ball", "Balls_ballsTable", "13", "", "", "ball type 13"},
      {"world in two balls", "Balls_ballsTable", "3", "level_num", "3", "already in the level_num of ball 2"},
      {"empty tower", "Activity_reward", "*", "", "", "the tower has 0 floors; it needs six"},
      {"tower floor with one row", "Activity_reward", "4", "", "", "floor 2 (level 7) has one row"},
      {"tower floor with three rows", "Activity_reward", "3", "level", "3", "floor 1 has more than two rows"},
      {"seventh tower floor", "Activity_reward", "12", "level", "34", "the tower has 7 floors"},
      {"missing storage dialog", "Error_errorTable", "1001", "", "", "1001"},
      {"dialog text", "Error_errorTable", "1000", "titleId", "424242", "text 424242"},
      {"world name text", "Levels_LevelAttribute", "4", "LanguageID", "77777", "text 77777"},
      {"role text", "Balls_ballMessage", "2", "sublanguageid", "88888", "text 88888"},
      {"missing role", "Balls_ballMessage", "7", "", "", "ball type 7 has no role row"},
      {"shared role place", "Balls_ballMessage", "9", "sortid", "4", "sortid 4 is also the place of ball 4"},
      {"ball without trial key", "Balls_ballsTable", "8", "testkey", "", "testkey is empty"},
      {"language row id", "Language_logogramtable", "4", "id", "40", "typeid + 1"},
      {"language code", "Language_logogramtable", "3", "logogram", "zh", "'zh_cn'"},
      {"colour text", "Levels_LevelAttribute", "2", "levelName", "FF0000", "not an RRGGBBAA colour"},
      {"per cent text", "Balls_ballsTable", "4", "probability", "often", "probability 'often'"},
      {"world list text", "Levels_LevelList", "1", "levelNumber", "1-two-3", "levelNumber '1-two-3'"},
      {"ball worlds text", "Balls_ballsTable", "6", "level_num", "22;23", "level_num '22;23'"},
      {"world out of range", "Levels_LevelList", "2", "levelNumber", "12-54", "54 is no world"},
      {"lost placeholder", "Language_languagetable", "902", "german", "Zu wenig Speicher.", "german does not keep"},
      {"duplicate id", "Prop_prop", "12", "id", "3", "id 3 occurs twice"},
      {"shared lock key", "Prop_unlock", "7", "name", "level_lock_state_6", "also the lock-state key of row 6"},
      {"locked new player's world", "Prop_unlock", "37", "id", "36", "world 36 is where a new player starts"},
      {"listed world on the carousel", "Levels_LevelAttribute", "52", "levelType", "0", "isopen 2"},
      {"reward world", "Levels_LevelAttribute", "12", "levelType", "1", "is a reward world"},
  };
  for (const auto& c : cases) {
    // One fault at a time, so that one cannot mask another.
    const auto faults = CheckWith({c});
    // Ends the whole test at the first case that goes unnoticed, and keeps front() below from
    // running on an empty list.
    ASSERT_FALSE(faults.empty()) << c.what;
    bool named = false;
    // One change may raise several faults in any order, so all messages are searched for the
    // fragment, not just the first.
    for (const auto& f : faults) named = named || f.find(c.expected) != std::string::npos;
    EXPECT_TRUE(named) << c.what << ": " << faults.front();
  }
}

TEST(TableCompiler, RefusesSourcesThatDoNotFitTheirTable) {
  // The order matters as well as the names: the first case below has the same three columns with
  // two of them swapped.
  static constexpr data::ColumnSpec kColumns[] = {{"id", data::ColumnCoding::Int},
                                                  {"scale", data::ColumnCoding::Float},
                                                  {"name", data::ColumnCoding::String}};
  struct Case {
    const char* what;
    std::string source;
    const char* expected;
  };
  // Each source breaks one rule. 4294967296 is 2 to the power of 32 and would wrap to 0 in 32
  // bits, so it must be refused rather than cut down. "1x" begins with a valid number, so the
  // whole cell has to be consumed. The long text is one byte over the limit.
  const Case cases[] = {
      {"wrong header", "id\tname\tscale\n1\t2\tx\n", "header row must name the columns id scale name"},
      {"missing cell", "id\tscale\tname\n1\t2.5\n", "has 2 cells"},
      {"bad integer", "id\tscale\tname\n1x\t2.5\tn\n", "'1x' is not an int32"},
      {"integer out of range", "id\tscale\tname\n4294967296\t2.5\tn\n", "is not an int32"},
      {"bad number", "id\tscale\tname\n1\tfast\tn\n", "'fast' is not a number"},
      {"text too long", "id\tscale\tname\n1\t1\t" + std::string(data::kMaxStringBytes + 1, 'x') + "\n", "longer than the 32765"},
      {"no header", "# only a comment\n", "no header row"},
  };
  for (const auto& c : cases) {
    std::string bytes;
    std::vector<std::string> errors;
    EXPECT_FALSE(data::CompileTableSource(c.source, kColumns, "t.tsv", bytes, errors)) << c.what;
    ASSERT_FALSE(errors.empty()) << c.what;
    // The expected fragment must be in the first error, so a follow-up error does not count.
    EXPECT_NE(errors.front().find(c.expected), std::string::npos) << c.what << ": " << errors.front();
  }
}

TEST(TableCompiler, EscapesCommentsAndLineEndings) {
  static constexpr data::ColumnSpec kColumns[] = {{"id", data::ColumnCoding::Int}, {"text", data::ColumnCoding::String}};
  std::string bytes;
  std::vector<std::string> errors;
  // Starts with a byte order mark, ends lines with CR LF and has a comment and a blank line, none
  // of which may reach the table. In the cell, backslash t and backslash n become tab and newline,
  // a double backslash becomes one, and the unknown escape backslash q keeps its backslash.
  ASSERT_TRUE(data::CompileTableSource("\xEF\xBB\xBFid\ttext\r\n# note\r\n\r\n-3\ta\\tb\\nc\\\\d\\q\r\n", kColumns, "t.tsv", bytes, errors));
  data::TableWriter expected;
  expected.BeginRow();
  expected.WriteInt(-3);
  expected.WriteString("a\tb\nc\\d\\q");
  // Compares the complete bytes with those of a writer fed by hand, so an extra row or a stray CR
  // at the end of the text would show.
  EXPECT_EQ(bytes, expected.Finish());
}

}  // namespace

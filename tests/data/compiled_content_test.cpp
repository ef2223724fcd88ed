// The package's tables as the build compiled them from content/: every cell of every table reads back as
// its source wrote it, and the rows the game looks up directly are there.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "data/content_check.h"
#include "data/language_manager.h"
#include "data/table_color.h"
#include "data/table_compiler.h"
#include "data/table_schemas.h"
#include "engine/resources/resources.h"
#include "support/log_capture.h"
#include "table_test_support.h"
#include "support/process_reset_door.h"

namespace {

using data_testing::PackageTables;

// Binary mode keeps line endings and escapes as they are on disk. A file that cannot be opened
// gives an empty string here, so the failure shows up in the parsing step of the caller.
std::string SourceOf(const std::string& fileName) {
  std::ifstream in(std::string(TR_SOURCE_DIR) + "/content/Base/ExcelData/" + fileName + ".tsv", std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Compares every row of a compiled table with its source rows, cell by cell.
template <class Model>
void ExpectTableMatchesSource(const Model& model) {
  using Row = typename Model::Row;
  std::vector<std::string> header;
  std::vector<data::SourceRow> rows;
  std::vector<std::string> errors;
  // An ASSERT leaves this helper, not the test that called it, so a table that fails here does not
  // keep the following tables from being compared.
  ASSERT_TRUE(data::ParseTableSource(SourceOf(Row::data_file), Row::data_file, header, rows, errors));
  const auto& read = model.GetAllElements();
  // The sizes must agree before the loop, which uses one index for both sides. Row r is compared
  // with source row r, so the order of the rows is checked along with their content.
  ASSERT_EQ(read.size(), rows.size()) << Row::data_file;
  ASSERT_FALSE(read.empty()) << Row::data_file;
  const auto columns = Row::Columns();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const auto cells = read[r]->CellTexts();
    // Guards the cell loop, which indexes both the texts and the columns up to columns.size().
    ASSERT_EQ(cells.size(), columns.size());
    for (std::size_t c = 0; c < columns.size(); ++c) {
      // A float need not read back with the spelling of the source: "1.50" and "1.5" are different
      // texts for the same number. Both sides are therefore turned into float and compared as
      // values; the other codings must match as text.
      if (columns[c].coding == data::ColumnCoding::Float) {
        float expected = 0;
        ASSERT_TRUE(data::ParseFloat32(rows[r].cells[c], expected));
        EXPECT_EQ(std::stof(cells[c]), expected) << Row::data_file << " line " << rows[r].line << " " << columns[c].name;
      } else {
        EXPECT_EQ(cells[c], rows[r].cells[c]) << Row::data_file << " line " << rows[r].line << " " << columns[c].name;
      }
    }
  }
}

TEST(CompiledContent, EveryTableReadsBackAsItsSourceWroteIt) {
  PackageTables package;
  // Set up before the first model is read, so a message logged while any of the tables loads is
  // caught by the last check.
  testing_support::LogCapture capture;
  auto& m = Singleton<LocalModelManager>::GetSingleton();
  ExpectTableMatchesSource(m.GetLevels_LevelAttributeModelInstance());
  ExpectTableMatchesSource(m.GetLevels_levelTableModelInstance());
  ExpectTableMatchesSource(m.GetLevels_LevelExperienceModelInstance());
  ExpectTableMatchesSource(m.GetLevels_LevelListModelInstance());
  ExpectTableMatchesSource(m.GetLevels_LevelUnlimitedModelInstance());
  ExpectTableMatchesSource(m.GetProp_propModelInstance());
  ExpectTableMatchesSource(m.GetProp_unlockModelInstance());
  ExpectTableMatchesSource(m.GetProp_tokensproductModelInstance());
  ExpectTableMatchesSource(m.GetProp_productModelInstance());
  ExpectTableMatchesSource(m.GetProp_giftModelInstance());
  ExpectTableMatchesSource(m.GetProp_cnproductModelInstance());
  ExpectTableMatchesSource(m.GetBalls_ballsTableModelInstance());
  ExpectTableMatchesSource(m.GetBalls_ballMessageModelInstance());
  ExpectTableMatchesSource(m.GetActivity_rewardModelInstance());
  ExpectTableMatchesSource(m.GetCountryList_countryModelInstance());
  ExpectTableMatchesSource(m.GetError_errorTableModelInstance());
  ExpectTableMatchesSource(m.GetLanguage_languagetableModelInstance());
  ExpectTableMatchesSource(m.GetLanguageCn_languagetableModelInstance());
  ExpectTableMatchesSource(m.GetLanguage_logogramtableModelInstance());
  // A second row type reads the Chinese table's file.
  Language_cntableModel cn;
  // Compares the number of rows only; the cells of that file were checked through the other row
  // type above.
  EXPECT_EQ(cn.GetAllElements().size(), m.GetLanguageCn_languagetableModelInstance().GetAllElements().size());
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(capture.Lines().empty()) << capture.Texts().front();
}

TEST(CompiledContent, TheShippedTablesPassTheContentCheck) {
  // The check receives its tables through this callback, which reads the compiled files straight
  // from the package folder, without the models or the engine resources.
  const auto faults = data::CheckContent([](const std::string& name) {
    return data::ReadWholeFile(std::string(TR_PACKAGE_DIR) + "/Base/ExcelData/" + name);
  });
  EXPECT_TRUE(faults.empty()) << faults.front();
}

TEST(CompiledContent, RowsTheGameLooksUpDirectly) {
  PackageTables package;
  auto& m = Singleton<LocalModelManager>::GetSingleton();

  const auto* first = m.GetLevels_LevelAttributeModelInstance().GetElementById(1);
  // Ends the test early when the first row is missing, before the wider checks below.
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(m.GetLevels_LevelAttributeModelInstance().GetAllElements().size(), 53u);
  // World numbers run from 1 to 53 without a gap, and a lookup by id has to return the row that
  // carries that id.
  for (int world = 1; world <= 53; ++world) {
    const auto* row = m.GetLevels_levelTableModelInstance().GetElementById(world);
    ASSERT_NE(row, nullptr) << world;
    EXPECT_EQ(row->id, world);
  }
  for (const auto& attribute : m.GetLevels_LevelAttributeModelInstance().GetAllElements()) {
    // Despite its name, levelName holds a colour text and must parse as one. The text id follows
    // from the level: level 4 has LanguageID 10004.
    engine::Color color;
    EXPECT_TRUE(data::ParseTableColor(attribute->levelName, color)) << attribute->levelName;
    EXPECT_EQ(attribute->LanguageID, 10000 + attribute->level);
  }
  for (int ball = 1; ball <= 13; ++ball) {
    const auto* row = m.GetBalls_ballsTableModelInstance().GetElementById(ball);
    ASSERT_NE(row, nullptr) << ball;
    // Ball 1 belongs to prop 100 and ball 13 to prop 112. The next check makes sure that prop has
    // a row, so the reference does not dangle.
    EXPECT_EQ(row->prop_id, ball + 99);
    EXPECT_NE(m.GetProp_propModelInstance().GetElementById(row->prop_id), nullptr);
  }
  // Ids that must exist one by one, with gaps between them, so a count of rows could not replace
  // this list.
  for (const int prop : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1000, 1013, 1014, 1015, 2001, 2002, 2003, 2004}) {
    EXPECT_NE(m.GetProp_propModelInstance().GetElementById(prop), nullptr) << prop;
  }
  for (const int goods : {1, 2, 3, 4, 5, 6, 7, 15, 2001, 2002, 2003, 2004}) {
    EXPECT_NE(m.GetProp_tokensproductModelInstance().GetElementById(goods), nullptr) << goods;
  }
  EXPECT_FALSE(m.GetActivity_rewardModelInstance().GetAllElements().empty());

  // Both error dialogs carry "{0}" in their notes and in their content text.
  auto& texts = Singleton<LanguageManager>::GetSingleton();
  for (const int error : {1000, 1001}) {
    const auto* row = m.GetError_errorTableModelInstance().GetElementById(error);
    // The pointer is dereferenced right below, so a missing row has to end the test here.
    ASSERT_NE(row, nullptr) << error;
    EXPECT_NE(row->notes.find("{0}"), std::string::npos);
    // The placeholder has to survive in every language. A missing text id fails here too, because
    // the answer for one is "#" and the id, which holds no "{0}".
    for (int language = 0; language < kLanguageCount; ++language) {
      EXPECT_NE(texts.GetInfoByID(static_cast<LanguageType>(language), row->contentId).find("{0}"), std::string::npos)
          << error << " " << language;
    }
  }

  // The language list: twelve rows, id = typeid + 1, the codes the picker knows.
  const auto& languages = m.GetLanguage_logogramtableModelInstance().GetAllElements();
  // Must be an ASSERT: the loop indexes codes by row, and a thirteenth row would read past its
  // end.
  ASSERT_EQ(languages.size(), 12u);
  const char* codes[] = {"en", "es", "zh_cn", "zh_tw", "ja", "fr", "de", "it", "nl", "ru", "ar", "ko"};
  for (std::size_t i = 0; i < languages.size(); ++i) {
    // Position, typeid and id are tied together: row 2 has typeid 2, id 3 and the code "zh_cn".
    EXPECT_EQ(languages[i]->typeid_, static_cast<int>(i));
    EXPECT_EQ(languages[i]->id, languages[i]->typeid_ + 1);
    EXPECT_EQ(languages[i]->logogram, codes[i]);
  }
}

}  // namespace

namespace {

// The game's own road to the tables: the engine's resources over the package folder.
TEST(CompiledContent, TheDefaultLoaderReadsThePackageThroughTheEngineResources) {
  auto& resources = engine::Resources::Instance();
  // Folder and loader are process-wide settings, so both old values are kept and put back at the
  // end. The body uses EXPECT and no ASSERT, so a failed check still reaches those last lines.
  const auto previousFolder = resources.Folder(engine::ResourceRoot::Package);
  resources.SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
  // A null loader selects the default one, which goes through the engine resources.
  const auto previousLoader = data::SetTableBytesLoader(nullptr);
  auto& m = Singleton<LocalModelManager>::GetSingleton();
  // Models that an earlier test loaded would answer from memory, so they are dropped to make the
  // next access read the files again.
  ProcessReset::Forget<LocalModelManager>();
  {
    // The block limits the capture to this stage; the stage with the missing folder gets its own.
    testing_support::LogCapture capture;
    EXPECT_EQ(m.GetLevels_levelTableModelInstance().GetAllElements().size(), 53u);
    EXPECT_NE(m.GetLanguage_languagetableModelInstance().GetElementById(59), nullptr);
    Language_cntableModel cn;
    EXPECT_FALSE(cn.GetAllElements().empty());
    EXPECT_TRUE(capture.Lines().empty());
  }
  // A package without the tables gives empty models and no log line.
  resources.SetFolder(engine::ResourceRoot::Package, std::string(TR_BINARY_DIR) + "/no-such-package");
  // Without this second reset the 53 rows just loaded would still be there and hide the missing
  // folder.
  ProcessReset::Forget<LocalModelManager>();
  {
    testing_support::LogCapture capture;
    EXPECT_TRUE(m.GetLevels_levelTableModelInstance().GetAllElements().empty());
    EXPECT_EQ(m.GetLevels_levelTableModelInstance().GetElementById(1), nullptr);
    EXPECT_TRUE(capture.Lines().empty());
  }
  // Drops the empty models as well, so later tests load real tables instead of inheriting them.
  ProcessReset::Forget<LocalModelManager>();
  data::SetTableBytesLoader(previousLoader);
  resources.SetFolder(engine::ResourceRoot::Package, previousFolder);
}

}  // namespace

// The table file format: hand-written bytes read by the generic model, and the writer checked against
// the same bytes and against the reader.

#include <gtest/gtest.h>

#include "data/local_model.h"
#include "data/table_format.h"
#include "data/table_row.h"
#include "support/log_capture.h"
#include "table_test_support.h"

namespace {

// The column order is the byte order within a row, so Row below must write id, value and text in
// this same sequence.
#define TEST_ROW_COLUMNS(C) C(Int, id) C(Float, value) C(String, text)
TR_TABLE(SampleRow, "SampleRow", TEST_ROW_COLUMNS)

using data_testing::Hex;
using data_testing::ServedTables;
using testing_support::LogCapture;

// One row: its length field, id, float bits and a text (length L = bytes + 2).
std::string Row(std::string_view lengthField, std::string_view id, std::string_view floatBits, std::string_view text) {
  // The length field is taken as given and not worked out from the columns, so a test can state a
  // wrong one.
  std::string row = Hex(lengthField) + Hex(id) + Hex(floatBits);
  // The two-byte length counts itself: "one" is stored as 0005 and an empty text as 0002.
  data::AppendBigEndian(row, text.size() + 2, 2);
  return row + std::string(text);
}

// The count is independent of the rows passed in, which lets tests claim more rows than the bytes
// hold.
std::string Table(std::string_view count, std::initializer_list<std::string> rows) {
  std::string out = Hex(count);
  for (const auto& r : rows) out += r;
  return out;
}

// What one read leaves behind: the whole rows, the reader's verdict and the messages it logged.
struct Loaded {
  std::vector<std::unique_ptr<SampleRow>> rows;
  bool ok = false;
  std::vector<std::string> log;
};

// gameLog false reads as a release build does: the game's debug switch off.
Loaded Read(const std::string& bytes, bool gameLog = true) {
  // The capture has to exist before the read, or the reader's messages would be missed.
  LogCapture capture(gameLog);
  Loaded out;
  // Calls the reader directly, without a loader or model. The path names the table in messages; no
  // file is opened for it.
  out.ok = data::ReadRows<SampleRow>(std::make_shared<const std::string>(bytes), "Base/ExcelData/SampleRow", out.rows);
  out.log = capture.Texts();
  return out;
}

TEST(TableFormat, ReadsBigEndianNumbersFromTheFormatsExamples) {
  // 3F800000 is 1.0; FFFFFFFE is -2.
  const auto loaded = Read(Table("00000001", {Row("0000", "FFFFFFFE", "3F800000", "one")}));
  ASSERT_EQ(loaded.rows.size(), 1u);
  EXPECT_EQ(loaded.rows[0]->id, -2);
  EXPECT_EQ(loaded.rows[0]->value, 1.0f);
  EXPECT_EQ(loaded.rows[0]->text, "one");
  EXPECT_TRUE(loaded.log.empty());
}

TEST(TableFormat, ThreeRowsInFileOrderFoundById) {
  ServedTables served;
  // The ids are deliberately out of order, so the list can only match if it keeps file order
  // instead of sorting. C0400000 is -3.0.
  served.Serve("SampleRow", Table("00000003", {Row("0000", "0000000A", "40000000", "ten"),
                                                Row("0000", "00000003", "C0400000", "three"),
                                                Row("0000", "00000007", "00000000", "")}));
  SampleRowModel model;
  ASSERT_EQ(model.GetAllElements().size(), 3u);
  EXPECT_EQ(model.GetAllElements()[0]->id, 10);
  EXPECT_EQ(model.GetAllElements()[1]->id, 3);
  EXPECT_EQ(model.GetAllElements()[2]->id, 7);
  ASSERT_NE(model.GetElementById(3), nullptr);
  EXPECT_EQ(model.GetElementById(3)->value, -3.0f);
  EXPECT_EQ(model.GetElementById(3)->text, "three");
  EXPECT_EQ(model.GetElementById(7)->text, "");
  EXPECT_EQ(model.GetElementById(4), nullptr);
}

TEST(TableFormat, CountLargerThanTheRowsPresentKeepsTheWholeRowsAndLogsOnce) {
  const std::string bytes = Table("00000005", {Row("0000", "00000001", "00000000", "a"), Row("0000", "00000002", "00000000", "b"),
                                               Row("0000", "00000003", "00000000", "c")});
  ServedTables served;
  served.Serve("SampleRow", bytes);
  LogCapture capture;
  SampleRowModel model;
  EXPECT_EQ(model.GetAllElements().size(), 3u);
  EXPECT_NE(model.GetElementById(3), nullptr);
  EXPECT_EQ(model.GetElementById(4), nullptr);
  // Two rows are missing, but the read stops at the first one, so there is one message and not one
  // per row.
  EXPECT_EQ(capture.Lines().size(), 1u);
  EXPECT_TRUE(capture.Contains("Base/ExcelData/SampleRow"));
}

TEST(TableFormat, AHugeStatedCountOnATruncatedFileLoadsWhatIsThere) {
  // A damaged count must neither allocate by its value nor read past the bytes.
  std::string bytes = Table("7FFFFFFF", {Row("0000", "00000001", "00000000", "x"), Row("0000", "00000002", "00000000", "y")});
  // The last row's length field still promises one byte of text, and that byte is now gone. The
  // row is dropped whole instead of being kept with a shorter text.
  bytes.resize(bytes.size() - 1);
  const auto loaded = Read(bytes);
  EXPECT_FALSE(loaded.ok);
  ASSERT_EQ(loaded.rows.size(), 1u);
  EXPECT_EQ(loaded.rows[0]->text, "x");
  EXPECT_EQ(loaded.log.size(), 1u);
}

TEST(TableFormat, ADamagedTableIsReportedAsAnErrorInAReleaseBuild) {
  std::string bytes = Table("00000002", {Row("0000", "00000001", "00000000", "x"), Row("0000", "00000002", "00000000", "y")});
  // Removes the "y" and both bytes of its length field, so the second row ends right after its
  // float.
  bytes.resize(bytes.size() - 3);
  // With the game's debug switch off the message must still come through, and it names both the
  // table and the number of rows kept.
  const auto loaded = Read(bytes, false);
  EXPECT_FALSE(loaded.ok);
  ASSERT_EQ(loaded.log.size(), 1u);
  EXPECT_NE(loaded.log[0].find("Base/ExcelData/SampleRow: "), std::string::npos) << loaded.log[0];
  EXPECT_NE(loaded.log[0].find("(1 whole rows kept)"), std::string::npos) << loaded.log[0];
}

TEST(TableFormat, EmptyTablesWithoutAMessage) {
  struct Case {
    const char* name;
    bool present;
    std::string bytes;
  };
  // FFFFFFFF is -1 as a signed count, so the row behind it is not read. A missing file reaches the
  // model as a null pointer and an empty file as an empty string; both mean a table without rows.
  const Case cases[] = {
      {"count 0", true, Hex("00000000")},
      {"negative count", true, Hex("FFFFFFFF") + Row("0000", "00000001", "00000000", "a")},
      {"missing file", false, ""},
      {"empty file", true, ""},
  };
  for (const auto& c : cases) {
    ServedTables served;
    if (c.present) served.Serve("SampleRow", c.bytes);
    LogCapture capture;
    SampleRowModel model;
    EXPECT_TRUE(model.GetAllElements().empty()) << c.name;
    EXPECT_EQ(model.GetElementById(1), nullptr) << c.name;
    EXPECT_TRUE(capture.Lines().empty()) << c.name;
  }
}

TEST(TableFormat, FewerThanFourBytesIsLoggedAsAnEmptyTable) {
  // Two bytes can't hold the four-byte count. Unlike a file of no bytes at all, this counts as
  // damage and is logged.
  const auto loaded = Read(Hex("0000"));
  EXPECT_FALSE(loaded.ok);
  EXPECT_TRUE(loaded.rows.empty());
  EXPECT_EQ(loaded.log.size(), 1u);
}

TEST(TableFormat, StringLengthFieldBelowTwoEndsTheTableAtThatRow) {
  // The length includes its own two bytes, so 0 and 1 are impossible. FFFF is -1 as a signed
  // 16-bit number.
  for (const char* badLength : {"0000", "0001", "FFFF"}) {
    const std::string bad = Hex("0000 00000002 00000000") + Hex(badLength) + "zz";
    const auto loaded = Read(Table("00000003", {Row("0000", "00000001", "00000000", "ok"), bad,
                                                Row("0000", "00000003", "00000000", "after")}));
    // The third row is well formed but lost too: without a usable text length there is no telling
    // where the next row starts.
    ASSERT_EQ(loaded.rows.size(), 1u) << badLength;
    EXPECT_EQ(loaded.rows[0]->id, 1);
    EXPECT_EQ(loaded.log.size(), 1u) << badLength;
  }
}

TEST(TableFormat, StringLengthReachingPastTheEndEndsTheTable) {
  // 0064 is 100, which asks for 98 bytes of text where only five follow.
  const std::string bad = Hex("0000 00000002 00000000 0064") + "short";
  const auto loaded = Read(Table("00000002", {Row("0000", "00000001", "00000000", "ok"), bad}));
  EXPECT_EQ(loaded.rows.size(), 1u);
  EXPECT_EQ(loaded.log.size(), 1u);
}

TEST(TableFormat, TheRowLengthFieldChangesNothingAndTrailingBytesAreIgnored) {
  // The second row claims 7FFF bytes. Rows are found by reading their columns one after another,
  // so the claim is only kept for getLength. Reading ends after the two counted rows, before the
  // extra text.
  const auto loaded = Read(Table("00000002", {Row("0000", "00000001", "3F800000", "a"), Row("7FFF", "00000002", "3F800000", "b")}) +
                           "trailing garbage");
  ASSERT_EQ(loaded.rows.size(), 2u);
  EXPECT_EQ(loaded.rows[1]->text, "b");
  EXPECT_EQ(loaded.rows[1]->getLength(), 0x7FFF);
  EXPECT_TRUE(loaded.log.empty());
}

TEST(TableFormat, DuplicateIdsStayInTheListAndTheLastWinsTheLookup) {
  ServedTables served;
  served.Serve("SampleRow", Table("00000003", {Row("0000", "00000007", "00000000", "first"), Row("0000", "00000001", "00000000", "other"),
                                                Row("0000", "00000007", "00000000", "second")}));
  SampleRowModel model;
  ASSERT_EQ(model.GetAllElements().size(), 3u);
  EXPECT_EQ(model.GetAllElements()[0]->text, "first");
  // The list still holds both rows with id 7, but the first can be reached only through the list.
  EXPECT_EQ(model.GetElementById(7)->text, "second");
}

TEST(TableFormat, MalformedUtf8BecomesReplacementCharactersWithoutAMessage) {
  // FF is not valid anywhere in UTF-8, and C3 opens a two-byte character that the end of the text
  // cuts off. Each becomes U+FFFD, the bytes EF BF BD. The literal is split because "\xFFb" would
  // be read as one longer hex escape.
  const auto loaded = Read(Table("00000001", {Row("0000", "00000001", "00000000", "a\xFF" "b\xC3")}));
  ASSERT_EQ(loaded.rows.size(), 1u);
  EXPECT_EQ(loaded.rows[0]->text, "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
  EXPECT_TRUE(loaded.log.empty());
}

// The expected bytes start with the row count, 2. "hi" takes 0004 and two letters, while the empty
// text is just 0002.
TEST(TableWriter, WritesExactlyTheBytesTheFormatDescribes) {
  data::TableWriter writer;
  writer.BeginRow();
  writer.WriteInt(-2);
  writer.WriteFloat(1.0f);
  ASSERT_TRUE(writer.WriteString("hi"));
  writer.BeginRow();
  writer.WriteInt(7);
  writer.WriteFloat(-3.0f);
  ASSERT_TRUE(writer.WriteString(""));
  // Each row length counts the bytes of its columns: 4 + 4 + 4 and 4 + 4 + 2.
  EXPECT_EQ(writer.Finish(), Hex("00000002  000C FFFFFFFE 3F800000 0004 6869  000A 00000007 C0400000 0002"));
}

TEST(TableWriter, TextsUpToTheFormatsLimitRoundTripAndLongerOnesAreRefused) {
  data::TableWriter writer;
  writer.BeginRow();
  writer.WriteInt(1);
  writer.WriteFloat(0.5f);
  // The longest text is accepted and one byte more is refused with false. The row must still read
  // back with the text that was accepted.
  const std::string longest(data::kMaxStringBytes, 'x');
  ASSERT_TRUE(writer.WriteString(longest));
  EXPECT_FALSE(writer.WriteString(longest + "x"));
  const auto loaded = Read(writer.Finish());
  ASSERT_EQ(loaded.rows.size(), 1u);
  EXPECT_EQ(loaded.rows[0]->text, longest);
}

TEST(TableWriter, OtherCodingsRoundTripThroughTheRowReaders) {
  // A row type that reads every coding the format knows.
  class AllCodings : public LocalBean {
   public:
    std::string GetFilename() const override { return "AllCodings"; }
    std::unique_ptr<LocalBean> createBean() const override { return std::make_unique<AllCodings>(); }
    int16_t s = 0;
    // b2 starts as true, so finding it false afterwards proves that the read set it.
    bool b1 = false, b2 = true;
    int64_t l = 0;
    double d = 0;
    Date date{};
    std::string common;

   protected:
    bool readImpl() override {
      s = readShort();
      b1 = readBool();
      b2 = readBool();
      l = readLong();
      d = readDouble();
      date = readDate();
      common = readCommonString();
      return true;
    }
  };
  data::TableWriter writer;
  writer.BeginRow();
  writer.WriteShort(-300);
  writer.WriteBool(true);
  // Writing a short where a bool is read keeps the columns aligned, because both take the same
  // number of bytes.
  writer.WriteShort(2);  // a bool is true only when it is exactly 1
  // The value does not fit in 32 bits, so losing the upper half would show.
  writer.WriteLong(-5000000000LL);
  writer.WriteDouble(-0.125);
  // A date is stored as milliseconds since the epoch: 86400000 is exactly 24 hours.
  writer.WriteDate(86400000LL);
  writer.WriteString("common");
  const auto bytes = std::make_shared<const std::string>(writer.Finish());
  AllCodings row;
  // Reading starts at 4 to skip the table's row count. The answer is the position after the last
  // column, and equality with the size shows that the reads consumed every byte.
  EXPECT_EQ(row.readFromBytes(bytes, 4), static_cast<int32_t>(bytes->size()));
  EXPECT_EQ(row.s, -300);
  EXPECT_TRUE(row.b1);
  EXPECT_FALSE(row.b2);
  EXPECT_EQ(row.l, -5000000000LL);
  EXPECT_EQ(row.d, -0.125);
  EXPECT_EQ(row.date.time_since_epoch(), std::chrono::hours(24));
  EXPECT_EQ(row.common, "common");
}

TEST(LocalModelManager, AGetterLoadsItsTableOnceAndAnswersTheSameModel) {
  // Creating this also forgets any manager left from earlier, so the getter below has to load from
  // these bytes. The manager is forgotten again when it goes out of scope, so references to it
  // must not be kept longer.
  ServedTables served;
  // The columns are an id and two texts, and the second text is the one read back as the code.
  served.Serve("CountryList_country", [] {
    data::TableWriter writer;
    writer.BeginRow();
    writer.WriteInt(1);
    writer.WriteString("note");
    writer.WriteString("US");
    return writer.Finish();
  }());
  auto& manager = Singleton<LocalModelManager>::GetSingleton();
  auto& first = manager.GetCountryList_countryModelInstance();
  auto& second = manager.GetCountryList_countryModelInstance();
  EXPECT_EQ(&first, &second);
  // Two getter calls but one request: the second answer comes from the model already loaded.
  EXPECT_EQ(served.requests["Base/ExcelData/CountryList_country"], 1);
  EXPECT_EQ(first.GetElementById(1)->code, "US");
}

}  // namespace

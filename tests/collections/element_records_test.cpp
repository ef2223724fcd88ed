// Collections of value records: what each element type contributes (equality, text, default and its name).
// The records of the track model are stood in for by records of the same shape and qualified names.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "collections/array.h"
#include "collections/list.h"
#include "support/log_capture.h"
#include "util/math/int_pair.h"

using ArrayUtils::Array;
using ArrayUtils::List;
using testing_support::LogCapture;

// It has no equality operator. IndexedTransform holds it by pointer, so two objects with the same
// name still count as different.
struct SceneTransform {
  std::string name;
};

// The nesting matters: messages print the enclosing class and the record joined by a plus sign, as
// in SegmentTracker+SegmentID.
class SegmentTracker {
 public:
  struct SegmentID {
    int Number = 0;
    int Type = 0;
    int TotalRows = 0;
    int Difficulty = 0;
    int BucketNumber = 0;
    // The text is the difficulty alone, so a default record prints as 0, while equality compares
    // all five fields.
    std::string ToString() const { return std::to_string(Difficulty); }
    bool operator==(const SegmentID&) const = default;
  };
};

class Tile {
 public:
  struct IndexedTransform {
    MathUtils::IntTrio Index;
    SceneTransform* Transform = nullptr;
    bool operator==(const IndexedTransform&) const = default;
  };
  // With no ToString, this record prints as its type name, though equality still covers all four
  // fields.
  struct IndexedType {
    MathUtils::IntTrio Index;
    int Type = 0;
    int DangerType = 0;
    bool HasPickup = false;
    bool operator==(const IndexedType&) const = default;
  };
};

TEST(ValueRecords, TrioMembershipIsFieldByField) {
  List<MathUtils::IntTrio> cells;
  cells.Add(MathUtils::IntTrio(1, 2, 3));
  // Starting at 9 lets the checks see the index being written in both outcomes: 0 when found, -1
  // when not.
  int index = 9;
  EXPECT_TRUE(cells.Contains(MathUtils::IntTrio(1, 2, 3), index));
  EXPECT_EQ(index, 0);
  EXPECT_FALSE(cells.Contains(MathUtils::IntTrio(1, 2, 4), index));
  EXPECT_EQ(index, -1);
  // An equal trio is already held, so AddNew leaves the length at 1.
  cells.AddNew(MathUtils::IntTrio(1, 2, 3));
  EXPECT_EQ(cells.Length(), 1);
}

TEST(ValueRecords, TransformsCompareByIdentity) {
  // The names match on purpose, so the address is the only difference between the two.
  SceneTransform a{"a"}, b{"a"};
  List<Tile::IndexedTransform> children;
  children.Add({MathUtils::IntTrio(0, 1, 2), &a});
  EXPECT_FALSE(children.Contains({MathUtils::IntTrio(0, 1, 2), &b}));
  EXPECT_TRUE(children.Contains({MathUtils::IntTrio(0, 1, 2), &a}));

  List<Tile::IndexedType> kinds;
  kinds.Add({MathUtils::IntTrio(1, 1, 1), 2, 3, false});
  // Only the last field differs from the stored record, and that is enough to miss.
  EXPECT_FALSE(kinds.Contains({MathUtils::IntTrio(1, 1, 1), 2, 3, true}));
}

TEST(ValueRecords, TextForms) {
  struct Case {
    std::string text;
    std::string expected;
  };
  // A pair prints its two numbers with the same separator the list uses, so two pairs read as one
  // run of four.
  List<MathUtils::IntPair> pairs{MathUtils::IntPair(1, 2), MathUtils::IntPair(3, 4)};
  List<SegmentTracker::SegmentID> segments{{0, 0, 0, 3, 0}, {0, 0, 0, 5, 0}};
  List<Tile::IndexedType> kinds{Tile::IndexedType{}, Tile::IndexedType{}};
  // The second argument marks a value as special. A Tri made from (true, true) prints Special,
  // while a Quad can also be special and false.
  List<MathUtils::Tri> tris{MathUtils::Tri(true), MathUtils::Tri(true, true), MathUtils::Tri()};
  List<MathUtils::Quad> quads{MathUtils::Quad(false, true), MathUtils::Quad(true)};
  const std::vector<Case> cases = {
      {pairs.ToString(), "1, 2, 3, 4"},
      {segments.ToString(), "3, 5"},
      {kinds.ToString(), "Tile+IndexedType, Tile+IndexedType"},
      {tris.ToString(), "True, Special, False"},
      {quads.ToString(), "Special False, True"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
}

// A failed read ends at the range; a failed write closes with the record type's name and its default.
TEST(ValueRecords, FailedWriteNamesTheRecordTypeAndItsDefault) {
  List<SegmentTracker::SegmentID> segments{{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}};
  LogCapture log;
  EXPECT_EQ(segments.Item(5), SegmentTracker::SegmentID{});
  EXPECT_EQ(log.Texts(), std::vector<std::string>{"LIST: attempt to get value from List using the invalid index: 5 "
                                                  "(outside of current index range 0 to 2 (2)"});
  // Clearing drops the line logged by the failed read, so the count of one belongs to the write.
  log.Clear();
  segments.SetItem(5, SegmentTracker::SegmentID{});
  ASSERT_EQ(log.Lines().size(), 1u);
  // The closing 0 is the default record's own text, which is its difficulty. Searching for a part
  // leaves the start of the message untested.
  EXPECT_NE(log.Lines()[0].text.find("range 0 to 2 (2).  Returning default SegmentTracker+SegmentID value of 0"),
            std::string::npos)
      << log.Lines()[0].text;

  List<MathUtils::IntTrio> cells;
  log.Clear();
  // The list is empty, so even index 0 is out of range.
  cells.SetItem(0, MathUtils::IntTrio{});
  EXPECT_NE(log.Lines()[0].text.find("Returning default MathUtils+IntTrio value of 0, 0, 0"), std::string::npos);
}

TEST(ValueRecords, ReadsAreCopies) {
  List<SegmentTracker::SegmentID> segments{{1, 0, 0, 4, 0}};
  // Changing the copy leaves the stored difficulty at 4; only SetItem brings the 8 into the list.
  SegmentTracker::SegmentID copy = segments.Item(0);
  copy.Difficulty = 8;
  EXPECT_EQ(segments.Item(0).Difficulty, 4);
  segments.SetItem(0, copy);
  EXPECT_EQ(segments.Item(0).Difficulty, 8);
}

TEST(ValueRecords, FloatsAndArraysOfRecords) {
  // The search must treat NaN as equal to NaN, which the plain == operator does not, and must
  // match 0 with -0.
  List<float> rows{std::nanf(""), 0.0f};
  EXPECT_TRUE(rows.Contains(std::nanf("")));
  EXPECT_TRUE(rows.Contains(-0.0f));
  LogCapture log;
  rows.SetItem(3, 1.0f);
  EXPECT_NE(log.Lines()[0].text.find("Returning default float value of 0"), std::string::npos);

  // The single argument is a length, and the entries start as default records with a null pointer.
  Array<Tile::IndexedTransform> sets(4);
  EXPECT_EQ(sets.Length(), 4);
  EXPECT_EQ(sets.Item(2).Transform, nullptr);
}

enum class SegmentType { Start = 0, Normal = 1, Finish = 2 };
// Gives each enumerator its printed name. An explicit specialization must be declared before the
// first use that would instantiate the general template for this type, so it stands above the
// test.
template <>
struct EnumTable<SegmentType> {
  static constexpr EnumEntry<SegmentType> entries[] = {
      {SegmentType::Start, "Start"}, {SegmentType::Normal, "Normal"}, {SegmentType::Finish, "Finish"}};
};
// It has no name table, so One prints as its number, 1.
enum class Unnamed { Zero, One };

TEST(ValueRecords, EnumerationsPrintTheirNames) {
  List<SegmentType> types{SegmentType::Finish, SegmentType::Start};
  EXPECT_EQ(types.ToString(), "Finish, Start");
  List<Unnamed> plain{Unnamed::One};
  EXPECT_EQ(plain.ToString(), "1");
  LogCapture log;
  // The default is the enumerator with value 0, which the message prints by name as Start.
  types.SetItem(4, SegmentType::Normal);
  EXPECT_NE(log.Lines()[0].text.find("Returning default SegmentType value of Start"), std::string::npos);
}

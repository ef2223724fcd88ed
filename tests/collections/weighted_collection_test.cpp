/*
 * Checks lists that reach their stored values through a separate list of references, so one stored
 * value can fill several logical positions. The plain weighted list covers storage, weights and
 * index handling; the chooser adds random picks that avoid what was picked recently; the
 * de-duplicating list shares one stored copy between equal entries. Tests of picks either seed the
 * generator and check a general property, or script the draws and trace one exact path. Log lines
 * are compared too, since a rejected call answers with a default value or leaves the list
 * unchanged.
 */
#include "collections/weighted_collection.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "collections/geni_list.h"
#include "collections/weighted_list_random.h"
#include "support/log_capture.h"
#include "util/math/randomizer.h"

using ArrayUtils::GeniList;
using ArrayUtils::WeightedList;
using ArrayUtils::WeightedListRandom;
using testing_support::LogCapture;

namespace {

// Feeds the random source a script of logical indexes to draw from a collection of `length` entries, and
// restores the generator afterwards.
class ScriptedDraws {
 public:
  // The length must equal the number of logical entries, because it sets the width of the bands
  // aimed at. With 4 entries, index 3 gives 3.5 / 3.4, about 1.03, and 3.4 times that truncates
  // back to 3.
  explicit ScriptedDraws(int length) : m_length(length) {
    // The source captures this, so the object has to stay in place until its destructor puts the
    // previous source back.
    m_previous = Randomizer::SetDrawSource([this] {
      // An exhausted script goes on drawing index 0, and those draws count in Draws() as well.
      int index = m_script.empty() ? 0 : m_script.front();
      if (!m_script.empty()) m_script.pop_front();
      ++m_draws;
      // GetRandomIndex(n) truncates (n - 1 + 0.4) * r: aim at the middle of the index's band.
      return (static_cast<float>(index) + 0.5f) / (static_cast<float>(m_length) - 1.0f + 0.4f);
    });
  }
  ~ScriptedDraws() { Randomizer::SetDrawSource(m_previous); }
  // Appends behind whatever is left of the script, so indexes an earlier pick did not use are
  // drawn first.
  void Push(std::vector<int> indexes) { m_script.insert(m_script.end(), indexes.begin(), indexes.end()); }
  int Draws() const { return m_draws; }

 private:
  int m_length;
  std::deque<int> m_script;
  int m_draws = 0;
  Randomizer::DrawSource m_previous;
};

// The lists under test hold pointers to this type, and their text is built from ToString() of the
// pointee, not from the address.
struct Texture {
  std::string name;
  std::string ToString() const { return name; }
};

}  // namespace

// ---- weighted lists ---------------------------------------------------------------------------------------

TEST(WeightedList, WeightsRepeatTheStoragePosition) {
  WeightedList<std::string> list;
  // Add() returns the storage position, not a logical index: "a" takes position 0 with three
  // references, and "b" below gets 1 although it is logical entry 3.
  EXPECT_EQ(list.Add("a", 3), 0);
  EXPECT_EQ(list.Length(), 3);
  EXPECT_EQ(list.LengthReal(), 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(list.Item(i), "a");
  EXPECT_EQ(list.Add("b", 1), 1);
  EXPECT_EQ(list.Length(), 4);
  EXPECT_EQ(list.ToString(), "a, a, a, b");
  EXPECT_EQ(list.ToString(true), "a, b");

  EXPECT_EQ(list.Add("a", 2), 2);  // equal values are not merged
  EXPECT_EQ(list.LengthReal(), 3);
  // 3 + 1 + 2 references, spread over three stored values.
  EXPECT_EQ(list.Length(), 6);
}

TEST(WeightedList, ZeroAndNegativeWeights) {
  LogCapture log;
  WeightedList<int> list;
  // Weight 0 is refused silently, while the negative weight below is reported; both answer -1 in
  // place of a position.
  EXPECT_EQ(list.Add(5, 0), -1);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(list.ToString(), "Null");  // weight 0 initialises nothing

  WeightedListRandom<int> chooser;
  EXPECT_EQ(chooser.Add(5, -2), -1);
  EXPECT_EQ(log.Texts(),
            std::vector<std::string>{
                "WTLR: Input error: received invalid value of -2 for weights in Weighted List Random.Add() "
                "- please enter a value of 1 or more"});
  EXPECT_EQ(chooser.LengthReal(), 0);
}

TEST(WeightedList, SmartAddCountsDistinctValuesInOrderOfFirstAppearance) {
  WeightedList<std::string> list;
  // The result counts stored values, not the five inputs: "B" occurs three times and is stored
  // once with weight 3.
  EXPECT_EQ(list.SmartAdd({"B", "A", "B", "C", "B"}), 3);
  EXPECT_EQ(list.ToString(), "B, B, B, A, C");
  EXPECT_EQ(list.SmartAdd({}), 0);

  WeightedListRandom<std::string> counted(std::vector<std::string>{"X", "Y", "X", "X"});
  EXPECT_EQ(counted.Length(), 4);
  EXPECT_EQ(counted.LengthReal(), 2);
  EXPECT_EQ(counted.ToString(true), "X, Y");
  EXPECT_EQ(counted.ToString(), "X, X, X, Y");

  // Braces select the list of values; the same numbers in parentheses would be read as constructor
  // arguments, as in the window tests below.
  WeightedListRandom<int> braced{3, 1, 3};  // values, not a starting size and window
  EXPECT_EQ(braced.ToString(), "3, 3, 1");
}

TEST(WeightedList, WritingALogicalEntryChangesEveryEntryOfThatValue) {
  WeightedList<int> list;
  list.Add(1, 2);
  list.Add(2, 1);
  // Logical entry 1 is the second reference to storage position 0. The write goes to the stored
  // value, so entry 0 changes with it.
  list.SetItem(1, 9);
  EXPECT_EQ(list.ToString(), "9, 9, 2");
}

// A logical index outside the index list used to read the value stored first (position 0) and let a write
// overwrite it; it now reads the default and drops the write.
TEST(WeightedList, OutOfRangeLogicalIndexAnswersDefaultAndRefusesTheWrite) {
  WeightedList<int> list;
  list.Add(7, 2);
  list.Add(8, 1);
  LogCapture log;
  // 2 + 1 references make 0 to 2 the valid indexes, so 3 is the first one past the end.
  EXPECT_EQ(list.Item(3), 0);
  list.SetItem(5, 1);
  list.SetItem(-1, 1);
  EXPECT_EQ(list.ToString(), "7, 7, 8");
  // One read and two writes were out of range, and the refused writes leave this line as well as
  // the read.
  EXPECT_EQ(log.Count("LIST: attempt to get value from List using the invalid index: "), 3u);
  EXPECT_TRUE(
      log.Contains("WTLT: attempt to get value from Weighted List using the invalid index: 3 (outside of "
                   "current index range 0 to 3 (2)"));
  EXPECT_TRUE(log.Contains("WTLT: attempt to set value of 1 for Weighted List using the invalid index: 5"));
}

TEST(WeightedChooser, OutOfRangeLogicalIndexAnswersDefaultAndRefusesTheWrite) {
  WeightedListRandom<int> chooser;
  chooser.Add(7, 2);
  LogCapture log;
  EXPECT_EQ(chooser.Item(2), 0);
  chooser.SetItem(2, 5);
  EXPECT_EQ(chooser.ToString(), "7, 7");
  EXPECT_TRUE(log.Contains("WTLR: attempt to set value of 5 for Weighted List Random using the invalid index: 2"));
}

TEST(WeightedList, RemovalsKeepTheIndexListReferringToTheRightValues) {
  WeightedList<std::string> list;
  list.Add("a", 2);
  list.Add("b", 1);
  list.Add("c", 2);
  // RemoveAt() takes a storage position. Both references to "a" go with it, and those to "b" and
  // "c" must drop from 1 and 2 to 0 and 1, or they would point one value too far.
  list.RemoveAt(0);  // the stored "a"
  EXPECT_EQ(list.ToString(), "b, c, c");
  EXPECT_EQ(list.Length(), 3);
  // Storage and logical order part here: "z" is stored first and moves the other positions up by
  // one, but its single reference is appended at the end.
  list.Insert(0, "z");
  EXPECT_EQ(list.ToString(true), "z, b, c");
  EXPECT_EQ(list.ToString(), "b, c, c, z");
  list.Clear();
  EXPECT_EQ(list.Length(), 0);
}

// ---- the chooser ------------------------------------------------------------------------------------------

TEST(WeightedChooser, EmptyChooserReportsAndAnswersDefaults) {
  WeightedListRandom<int> chooser;
  LogCapture log;
  // Starts at a value that is neither 0 nor -1, to show that the call overwrites it even when
  // there is nothing to pick.
  int index = 5;
  EXPECT_EQ(chooser.GetRandomNext(), 0);
  EXPECT_EQ(chooser.GetRandom(index), 0);
  EXPECT_EQ(index, -1);
  EXPECT_EQ(chooser.GetRandomIndex(), -1);
  EXPECT_EQ(log.Texts(),
            (std::vector<std::string>{
                "ARUT.WTRN: ERROR: Attempt to GetRandomNext() from WeightedListRandom BEFORE any entries were added.  "
                "Returning default int value of '0' instead",
                "ARUT.WTRN: ERROR: Attempt to GetRandom() from WeightedListRandom BEFORE any entries were added.  "
                "Returning default int value of '0' instead",
                "ARUT.WTRN: ERROR: Attempt to GetRandomIndex() from WeightedListRandom BEFORE any entries were added.  "
                "Returning index of -1 instead"}));
}

TEST(WeightedChooser, TwoEqualValuesAlternateStrictly) {
  // The draws are real here. With two values and a window of one pick, one value is free at a
  // time, so strict alternation holds for any sequence.
  Randomizer::SeedRandom(35);
  WeightedListRandom<std::string> chooser;
  chooser.Add("p", 1);
  chooser.Add("q", 1);
  std::string last = chooser.GetRandomNext();
  for (int i = 0; i < 50; ++i) {
    std::string next = chooser.GetRandomNext();
    EXPECT_NE(next, last);
    last = next;
  }
}

TEST(WeightedChooser, HeavyValueCountsAsOnePick) {
  WeightedListRandom<std::string> chooser;
  chooser.Add("A", 3);
  chooser.Add("B", 1);
  ScriptedDraws draws(4);
  // Index 3, the one reference to B, is not in the script, so B can come only from the probe.
  draws.Push({0, 1, 2, 0, 1, 2, 0});  // keeps drawing A
  EXPECT_EQ(chooser.GetRandomNext(), "A");
  EXPECT_EQ(chooser.GetRandomNext(), "B");  // every reference to A is in the window: the probe finds B
  // B has replaced A in the window, so the next scripted index, which refers to A, is accepted
  // again.
  EXPECT_EQ(chooser.GetRandomNext(), "A");
}

TEST(WeightedChooser, ProbeStartsAfterTheLastDrawAndWraps) {
  WeightedListRandom<std::string> chooser(1, 2);  // window of two picks
  chooser.SmartAdd({"a", "b", "c", "d"});
  ScriptedDraws draws(4);
  draws.Push({3, 2});
  EXPECT_EQ(chooser.GetRandomNext(), "d");
  EXPECT_EQ(chooser.GetRandomNext(), "c");
  draws.Push({3, 2, 3, 2});  // four discarded draws, the last at 2: probing goes to 3 (taken), then wraps to 0
  EXPECT_EQ(chooser.GetRandomNext(), "a");
  // One draw for each of the first two picks plus the four discarded ones; probing itself draws
  // nothing.
  EXPECT_EQ(draws.Draws(), 6);
}

TEST(WeightedChooser, SingleValueWarnsFromTheSecondPickOn) {
  WeightedListRandom<int> chooser;
  // Both references belong to one stored value, so the first pick already leaves nothing free. The
  // totals in the message count that value once.
  chooser.Add(42, 2);
  LogCapture log;
  EXPECT_EQ(chooser.GetRandomNext(), 42);
  EXPECT_TRUE(log.Lines().empty());
  // With nothing free the chooser still answers with its value and adds a warning.
  EXPECT_EQ(chooser.GetRandomNext(), 42);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
  EXPECT_EQ(log.Lines()[0].text,
            "ARUT.WTRN: ERROR: Unable to GetRandomNext() entry for WeightedListRandom, as there are apparently NO "
            "available entries that have not recently been returned\n  Total entries: 1\n  Total previous tracked "
            "indexes: 1\n  Entries: 42\n  Previously tracked indexes: 0");
}

TEST(WeightedChooser, WindowSizes) {
  struct Case {
    const char* name;
    WeightedListRandom<int> chooser;
    int expected;
  };
  // A starting size alone determines the window (6 gives 4), while an explicit second argument is
  // kept as given, 0 included.
  Case cases[] = {
      {"default", WeightedListRandom<int>(), 1},
      {"from starting size 6", WeightedListRandom<int>(6), 4},
      {"given", WeightedListRandom<int>(6, 2), 2},
      {"given 0", WeightedListRandom<int>(1, 0), 0},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.chooser.Add(1, 1);
    EXPECT_EQ(c.chooser.PreviousSize(), c.expected);
  }
}

TEST(WeightedChooser, WindowOfZeroStillRemembersTheLastPick) {
  Randomizer::SeedRandom(7);
  // Although the reported window size is 0, two picks in a row must still differ.
  WeightedListRandom<int> chooser(1, 0);
  chooser.SmartAdd({1, 2, 3});
  int last = chooser.GetRandomNext();
  for (int i = 0; i < 30; ++i) {
    int next = chooser.GetRandomNext();
    EXPECT_NE(next, last);
    last = next;
  }
}

TEST(WeightedChooser, PlainDrawsLeaveTheWindowAlone) {
  WeightedListRandom<std::string> chooser;
  chooser.SmartAdd({"a", "b"});
  ScriptedDraws draws(2);
  draws.Push({0});
  EXPECT_EQ(chooser.GetRandomNext(), "a");
  // Two plain draws at index 0 succeed although 0 is in the window, and the window still reads "0"
  // afterwards. The third index is left for GetRandomNext(), which has to skip "a".
  draws.Push({0, 0, 1});
  int index = -1;
  EXPECT_EQ(chooser.GetRandom(index), "a");
  EXPECT_EQ(index, 0);
  EXPECT_EQ(chooser.GetRandomIndex(), 0);
  EXPECT_EQ(chooser.PreviousToString(), "0");
  EXPECT_EQ(chooser.GetRandomNext(), "b");

  chooser.ClearPrevious();
  draws.Push({1});
  EXPECT_EQ(chooser.GetRandomNext(), "b");  // unconstrained after clearing the window
}

TEST(WeightedChooser, DrawsFollowTheWeights) {
  Randomizer::SeedRandom(35);
  WeightedListRandom<int> chooser;
  chooser.Add(0, 1);
  chooser.Add(1, 3);
  // Over 4000 draws the share of value 1 has a standard deviation of about 0.007, so the tolerance
  // of 0.03 is roughly four of those; the fixed seed makes the run repeatable.
  std::map<int, int> counts;
  for (int i = 0; i < 4000; ++i) ++counts[chooser.GetRandom()];
  // Logical entries 0 to 3; the last one comes with weight 0.4 (the random index draw), so value 1 holds
  // 2.4 of 3.4 parts.
  EXPECT_NEAR(counts[1] / 4000.0, 2.4 / 3.4, 0.03);
}

// ---- the de-duplicating list ------------------------------------------------------------------------------

TEST(GeniList, StoresEachValueOnceAndSharesIt) {
  Texture t1{"t1"}, t2{"t2"}, t3{"t3"};
  GeniList<Texture*> list;
  EXPECT_EQ(list.Add(&t1), 0);
  EXPECT_EQ(list.Add(&t2), 1);
  EXPECT_EQ(list.Add(&t1), 1);
  // The second &t1 adds a position but no stored value. The elements are pointers, so it is the
  // address that makes two of them equal.
  EXPECT_EQ(list.LengthReal(), 2);
  EXPECT_EQ(list.Length(), 3);
  EXPECT_EQ(list.ToString(), "t1, t2, t1");

  list.SetItem(2, &t3);  // replaces the one stored copy of t1
  EXPECT_EQ(list.Item(0), &t3);
  EXPECT_EQ(list.ToString(), "t3, t2, t3");
}

TEST(GeniList, OutOfRangePositionReadsNoneAndRefusesTheWrite) {
  Texture t1{"t1"}, t2{"t2"};
  GeniList<Texture*> list;
  list.Add(&t1);
  LogCapture log;
  // The list has one position, so 4 and the 1 used below are both outside. The read gives a null
  // pointer, and the write must not reach t1.
  EXPECT_EQ(list.Item(4), nullptr);
  list.SetItem(1, &t2);
  EXPECT_EQ(list.Item(0), &t1);
  EXPECT_EQ(log.Count("GNLT: attempt to"), 2u);
}

TEST(GeniList, StartingValuesGiveOnePositionEach) {
  // The second 4 gets position 2 and shares the copy stored for position 0.
  GeniList<int> list(std::vector<int>{4, 5, 4});
  EXPECT_EQ(list.Length(), 3);
  EXPECT_EQ(list.LengthReal(), 2);
  EXPECT_EQ(list.ToString(), "4, 5, 4");
}

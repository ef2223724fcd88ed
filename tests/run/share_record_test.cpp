// The share record of a recorded run: its keys in order, and the title by high score and gems.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run/share_record.h"

namespace {

// Gathers the keys alone, in stored order, so one comparison catches a missing, extra or misplaced
// key.
std::vector<std::string> Keys(const RunShareRecord& record) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : record) keys.push_back(key);
  return keys;
}

std::string Title(const RunShareRecord& record) {
  for (const auto& [key, value] : record) {
    if (key == "Title") return std::get<std::string>(value);
  }
  return "<none>";
}

TEST(ShareRecord, KeysComeInOrderAndGemsOnlyWhenTaken) {
  const RunShareRecord none = BuildShareRecord({"Ember", 40, false, 0, 13});
  EXPECT_EQ(Keys(none), (std::vector<std::string>{"World", "Progress", "Highscore", "Title"}));
  EXPECT_EQ(std::get<std::string>(none[0].second), "Ember");
  EXPECT_EQ(std::get<int>(none[1].second), 40);
  EXPECT_FALSE(std::get<bool>(none[2].second));

  // With 5 gems taken, Gems enters at index 3 and Title moves from 3 to 4. The earlier indexes
  // stay put, which is why the high score is still read at 2.
  const RunShareRecord some = BuildShareRecord({"Ember", 40, true, 5, 13});
  EXPECT_EQ(Keys(some), (std::vector<std::string>{"World", "Progress", "Highscore", "Gems", "Title"}));
  EXPECT_EQ(std::get<int>(some[3].second), 5);
  EXPECT_TRUE(std::get<bool>(some[2].second));
}

TEST(ShareRecord, TitleFollowsTheHighScoreAndTheGems) {
  struct Case {
    bool highscore;
    int gems;
    int total;
    const char* title;
  };
  // The rows fix which wording wins where several could apply. Taking 1 of 1 reads "with 1 gem"
  // although that is all of them, 13 of 13 reads "ALL gems!", 12 of 13 counts what is missing, and
  // 7 of 13 gives the plain number.
  for (const Case& c : std::vector<Case>{
           {false, 0, 13, "I scored 40% in World Ember #Quillmarch"},
           {true, 0, 13, "New Highscore of 40% in World Ember #Quillmarch"},
           {false, 1, 13, "I scored 40% in World Ember, with 1 gem #Quillmarch"},
           {false, 1, 1, "I scored 40% in World Ember, with 1 gem #Quillmarch"},
           {false, 13, 13, "I scored 40% in World Ember, with ALL gems! #Quillmarch"},
           {true, 12, 13, "New Highscore of 40% in World Ember, missing only 1 gem! #Quillmarch"},
           {false, 7, 13, "I scored 40% in World Ember, with 7 gems #Quillmarch"},
       }) {
    EXPECT_EQ(Title(BuildShareRecord({"Ember", 40, c.highscore, c.gems, c.total})), c.title)
        << c.gems << " of " << c.total << (c.highscore ? ", high score" : "");
  }
}

}  // namespace

/*
 * Checks values that are stored beside a check text, so that a change to the value alone is
 * noticed. Writing puts the plain value under its key and the encoded one under a second key
 * derived from it; Get compares the two, logs a mismatch and falls back to a value the tests state
 * case by case. Tests imitate outside changes by calling Store().SetInt after StoreSecured, which
 * leaves the check text behind. Set, Append and Get treat a mismatch differently, and several
 * tests depend on the exact number of log lines. One test swaps in a recording store to see how
 * writes are grouped.
 */
#include "save/persistant_secured.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/prefs/pref_store.h"

#include "save_fixture.h"
#include "support/log_capture.h"

namespace {

using save_test::SaveFixture;
using Secured = PersistantSecured::SecurityString;

class PersistantSecuredTest : public SaveFixture {
 protected:
  // Stores a value with its check text, as an earlier session of the game would have left it.
  void StoreSecured(const std::string& key, int value) {
    // Both entries go directly to the store, so the object under test first meets them when it
    // loads.
    Store().SetInt(key, value);
    Store().SetString(Secured::KeyFor(key), Secured::CalculateSecurityStringFor(value));
  }
};

// "GRN" reversed is "NRG", which gives "SNRGK"; changing this rule would orphan the check entries
// of existing saves.
TEST_F(PersistantSecuredTest, CheckKeyIsReversedKeyBetweenSAndK) { EXPECT_EQ(Secured::KeyFor("GRN"), "SNRGK"); }

TEST_F(PersistantSecuredTest, CheckTextRoundTripsAndStaysPrintable) {
  // Besides small numbers and both signs, the list holds the two ends of the int range, where
  // negating or multiplying would overflow most easily.
  const int values[] = {0,
                        1,
                        31,
                        32,
                        33,
                        1023,
                        1024,
                        120,
                        9999,
                        123456789,
                        std::numeric_limits<int>::max(),
                        -1,
                        -31,
                        -32,
                        -1000,
                        std::numeric_limits<int>::min()};
  for (int v : values) {
    const std::string text = Secured::CalculateSecurityStringFor(v);
    ASSERT_FALSE(text.empty());
    // Space and control characters are excluded, so the text is made of visible ASCII only.
    for (char c : text) EXPECT_TRUE(c > ' ' && c < 127) << v;
    // An assertion, not an expectation, because the next line dereferences the optional.
    ASSERT_TRUE(Secured::ReverseSecurityString(text).has_value()) << v;
    EXPECT_EQ(*Secured::ReverseSecurityString(text), v);
  }
  EXPECT_EQ(Secured::CalculateSecurityStringFor(0).size(), 1u);
  EXPECT_EQ(Secured::CalculateSecurityStringFor(Secured::divisionUnit).size(), 2u);
  // Digits are written lowest first: divisionUnit has the digits 0 and 1, and its first character
  // is the one that stands for 0.
  EXPECT_EQ(Secured::CalculateSecurityStringFor(Secured::divisionUnit)[0], Secured::CalculateSecurityStringFor(0)[0]);
  EXPECT_EQ(Secured::ReverseSecurityString(""), 0);
}

// Text that cannot be read answers an empty optional, which keeps it apart from a check text that
// stands for 0. The middle case has an acceptable number of digits but too large a value, so
// counting characters alone is not enough.
TEST_F(PersistantSecuredTest, OverflowingCheckTextIsUnreadable) {
  EXPECT_FALSE(Secured::ReverseSecurityString("________").has_value());  // eight digits
  EXPECT_FALSE(Secured::ReverseSecurityString("______~").has_value());   // seven digits beyond 2^31
  EXPECT_FALSE(Secured::ReverseSecurityString("~").has_value());
}

TEST_F(PersistantSecuredTest, FreshZeroStartWritesNothingAndCreatesEmptyCheck) {
  testing_support::LogCapture log;
  PersistantSecured::Int gems("GRN", 0);
  EXPECT_EQ(gems.Get(), 0);
  EXPECT_FALSE(Store().HasKey("GRN"));
  EXPECT_TRUE(Store().HasKey("SNRGK"));
  // The default "x" would be returned if the entry were missing, so this also proves that it
  // exists.
  EXPECT_EQ(Store().GetString("SNRGK", "x"), "");
  // Creating the check entry does not count as having a value; the plain key decides.
  EXPECT_FALSE(gems.HasValue());
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PersistantSecuredTest, RangedStartWritesValueAndCheck) {
  PersistantSecured::IntRanged lives("Lives", 0, 5, 3);
  // A starting value other than zero is stored on reading, unlike the zero start above, and its
  // check text has to go with it or the next session would find a mismatch.
  EXPECT_EQ(lives.Get(), 3);
  EXPECT_EQ(Store().GetInt("Lives"), 3);
  EXPECT_EQ(Store().GetString(Secured::KeyFor("Lives")), Secured::CalculateSecurityStringFor(3));
}

TEST_F(PersistantSecuredTest, TamperedValueIsLoggedAndReset) {
  struct Case {
    const char* what;
    int stored;
    int tampered;
    int expectedAfter;
    bool logsAgain;
  };
  // In both cases the smaller of the stored number and the one in the check text is kept. Raising
  // 120 to 9999 goes back to 120, which agrees with the check text, so a second read is quiet.
  // Lowering it to 7 keeps 7 while the check text still says 120, so the second read complains
  // again.
  const Case cases[] = {
      {"raised", 120, 9999, 120, false},
      {"lowered", 120, 7, 7, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Persistant::SimulateRestart();
    StoreSecured("Score", c.stored);
    // Changes the plain entry only; the check text still encodes the original number.
    Store().SetInt("Score", c.tampered);
    PersistantSecured::Int score("Score", "Score", "Records", 0);
    // The game's log switch off, as in a Release build: a fault of the saved data is written all the same.
    testing_support::LogCapture log(/*enableGameLog=*/false);
    EXPECT_EQ(score.Get(), c.expectedAfter);
    // at(0) throws if nothing was logged, so an empty log fails the test instead of reading past
    // the end.
    EXPECT_EQ(log.Lines().at(0).level, engine::LogLevel::Error);
    EXPECT_TRUE(log.Contains("PRST: ERROR: Found unsecured persisted int value of " + std::to_string(c.tampered) +
                             " for Records's Score (expected " + std::to_string(c.stored) + "). Reseting to " +
                             std::to_string(c.expectedAfter)));
    EXPECT_EQ(Store().GetInt("Score"), c.expectedAfter);
    // Drops the first read's lines, so the count below belongs to the second read alone.
    log.Clear();
    score.Get();
    EXPECT_EQ(log.Count("PRST: ERROR:"), c.logsAgain ? 1u : 0u) << "second read";
  }
}

// A store that records which writes it was given inside a batch, and how often a batch ended.
class BatchRecordingStore final : public engine::PrefStore {
 public:
  // Takes ownership of the real store and forwards reads and writes to it, so values behave as
  // usual while the keys are recorded.
  explicit BatchRecordingStore(std::unique_ptr<engine::PrefStore> inner) : m_inner(std::move(inner)) {}
  bool HasKey(std::string_view key) override { return m_inner->HasKey(key); }
  int GetInt(std::string_view key, int d) override { return m_inner->GetInt(key, d); }
  float GetFloat(std::string_view key, float d) override { return m_inner->GetFloat(key, d); }
  std::string GetString(std::string_view key, std::string_view d) override { return m_inner->GetString(key, d); }
  // The comma operator notes the key first and then returns the inner store's own result, so
  // callers still learn whether the write succeeded.
  bool SetInt(std::string_view key, int v) override { return Note(key), m_inner->SetInt(key, v); }
  bool SetFloat(std::string_view key, float v) override { return Note(key), m_inner->SetFloat(key, v); }
  bool SetString(std::string_view key, std::string_view v) override { return Note(key), m_inner->SetString(key, v); }
  bool DeleteKey(std::string_view key) override { return Note(key), m_inner->DeleteKey(key); }
  bool DeleteAll() override { return m_inner->DeleteAll(); }
  // Batches may nest; only the depth is counted, and the inner store is not told about them.
  void BeginBatch() override { ++m_depth; }
  void EndBatch() override {
    // Only the outermost end closes a batch. It opens a new empty list at once, so back() is
    // always the list being filled and a finished run ends with one empty list.
    if (--m_depth == 0) m_batches.emplace_back();
  }
  void Save() override {}
  std::string Describe() const override { return "recording"; }

  // The keys written in each batch that ended, and those written outside any batch.
  std::vector<std::vector<std::string>> m_batches{{}};
  std::vector<std::string> m_alone;

 private:
  // A key written twice in a row (a check entry made empty by its first load, then set) is noted once.
  void Note(std::string_view key) {
    if (m_depth > 0) {
      if (m_batches.back().empty() || m_batches.back().back() != key) m_batches.back().emplace_back(key);
    } else {
      // Outside a batch repeated keys are kept, since no entry at all is expected here.
      m_alone.emplace_back(key);
    }
  }
  std::unique_ptr<engine::PrefStore> m_inner;
  int m_depth = 0;
};

// A value and its check entry are written in one batch, so a process killed between the two writes keeps
// both or neither, and a restart never finds a value its check entry disowns.
TEST_F(PersistantSecuredTest, ValueAndCheckEntryAreWrittenInOneBatch) {
  auto recording = std::make_unique<BatchRecordingStore>(engine::MakeMemoryPrefStore());
  // The reference is taken before ownership moves into SetPrefs, as the unique_ptr is empty
  // afterwards.
  BatchRecordingStore& store = *recording;
  auto previous = engine::SetPrefs(std::move(recording));
  // Built after the swap, so its loading and writing go through the recording store.
  PersistantSecured::Int best("P0", 0);
  best.Set(100);
  best.Append(5);
  PersistantSecured::IntRanged lives("Lives", 0, 5, 3);
  lives.Get();  // the starting value is written with its check text
  const std::string bestCheck = Secured::KeyFor("P0");
  const std::string livesCheck = Secured::KeyFor("Lives");
  using Keys = std::vector<std::string>;
  // Set(100), Append(5) and the first Get of lives each give one batch with the value's key before
  // its check key; the empty list at the end is the one still open.
  EXPECT_EQ(store.m_batches,
            (std::vector<Keys>{{"P0", bestCheck}, {"P0", bestCheck}, {"Lives", livesCheck}, {}}));
  EXPECT_EQ(store.m_alone, Keys{}) << "a plain entry or check entry written outside a batch";
  // Puts the earlier store back for the tests that follow. The recording store is no longer
  // installed after this, so the reference to it must not be used again.
  engine::SetPrefs(std::move(previous));
}

TEST_F(PersistantSecuredTest, LoweredValueKeepsLoggingUntilADifferentSet) {
  StoreSecured("Best", 120);
  Store().SetInt("Best", 7);
  PersistantSecured::Int best("Best", 0);
  testing_support::LogCapture log;
  best.Get();
  best.Get();
  EXPECT_EQ(log.Count("PRST: ERROR:"), 2u);
  // Set compares with the held 7, finds no change and returns false without writing, so it cannot
  // silence the mismatch either.
  EXPECT_FALSE(best.Set(7));  // unchanged: the check text stays that of 120
  best.Get();
  EXPECT_EQ(log.Count("PRST: ERROR:"), 3u);
  // A different number rewrites both entries, which ends the mismatch.
  EXPECT_TRUE(best.Set(8));
  log.Clear();
  EXPECT_EQ(best.Get(), 8);
  EXPECT_EQ(log.Count("PRST: ERROR:"), 0u);
  EXPECT_EQ(Store().GetString(Secured::KeyFor("Best")), Secured::CalculateSecurityStringFor(8));
}

TEST_F(PersistantSecuredTest, RaisedValueIsSecuredAgainByNextSet) {
  StoreSecured("Coins", 120);
  Store().SetInt("Coins", 9999);
  PersistantSecured::Int coins("Coins", 0);
  testing_support::LogCapture log;
  EXPECT_EQ(coins.Get(), 120);
  // The reset leaves the check text; it still stands for 120, so the next read passes.
  EXPECT_EQ(coins.Get(), 120);
  // Only the first read complained, because the reset made the plain entry agree with the check
  // text again.
  EXPECT_EQ(log.Count("PRST: ERROR:"), 1u);
  EXPECT_TRUE(coins.Set(121));
  EXPECT_EQ(Store().GetString(Secured::KeyFor("Coins")), Secured::CalculateSecurityStringFor(121));
}

TEST_F(PersistantSecuredTest, LostCheckEntryResetsTowardStartingValue) {
  Store().SetInt("Gems", 50);
  PersistantSecured::Int gems("Gems", 0);
  testing_support::LogCapture log;
  // Without a check entry the expected number is 0, so the smaller of 50 and 0 is kept.
  EXPECT_EQ(gems.Get(), 0);
  EXPECT_TRUE(log.Contains("(expected 0). Reseting to 0"));
}

TEST_F(PersistantSecuredTest, DamagedCheckTextCountsAsMismatch) {
  Store().SetInt("Crowns", 40);
  // Twelve digits are more than an int can need, so the text is unreadable; that has to end as a
  // mismatch and not as an exception.
  Store().SetString(Secured::KeyFor("Crowns"), "~~~~~~~~~~~~");
  PersistantSecured::Int crowns("Crowns", 0);
  testing_support::LogCapture log;
  EXPECT_EQ(crowns.Get(), 0);
  EXPECT_TRUE(log.Contains("PRST: ERROR:"));
}

TEST_F(PersistantSecuredTest, AppendOnTamperedValueSecuresWithoutLog) {
  StoreSecured("Row", 10);
  Store().SetInt("Row", 500);
  PersistantSecured::Int row("Row", 0);
  testing_support::LogCapture log;
  // Append builds on the stored 500 without comparing it with the check text. It writes 501 with a
  // matching check text, so the later Get passes without a log line and the 10 is no longer known.
  row.Append();
  EXPECT_EQ(Store().GetInt("Row"), 501);
  EXPECT_EQ(row.Get(), 501);
  EXPECT_FALSE(log.Contains("PRST"));
}

TEST_F(PersistantSecuredTest, RangedClampsEveryWrite) {
  struct Case {
    int set;
    int stored;
  };
  PersistantSecured::IntRanged ranged("Ranged", 0, 5, 3);
  // Values are limited before they are stored: 9 becomes 5 and -2 becomes 0, while both ends of
  // the range are allowed.
  for (Case c : {Case{9, 5}, Case{-2, 0}, Case{4, 4}, Case{5, 5}}) {
    ranged.Set(c.set);
    EXPECT_EQ(Store().GetInt("Ranged"), c.stored) << c.set;
    EXPECT_EQ(ranged.Get(), c.stored);
  }
  // The limited value is already held, so nothing changes and Set returns false.
  EXPECT_FALSE(ranged.Set(5));
  EXPECT_TRUE(ranged.IsMaximum());
  ranged.Set(2);
  // Two in a range from 0 to 5 is 2 / 5 = 0.4, or 40 percent.
  EXPECT_FLOAT_EQ(ranged.GetAsPercent(), 0.4f);
  EXPECT_EQ(ranged.GetAsPercentageInt(), 40);
  EXPECT_FALSE(ranged.IsBelowPercent(0.4f));
  // The comparison is strict by default; passing false lets the limit itself count as below.
  EXPECT_TRUE(ranged.IsBelowPercent(0.4f, false));
}

TEST_F(PersistantSecuredTest, PercentageUsesItsValueDirectly) {
  PersistantSecured::IntPercentage percent("Percent", 37);
  // The held number already is the percentage, and the fraction is that number divided by 100.
  EXPECT_EQ(percent.GetAsPercentageInt(), 37);
  EXPECT_FLOAT_EQ(percent.GetAsPercent(), 0.37f);
}

TEST_F(PersistantSecuredTest, SetBeforeFirstReadComparesWithStoredValue) {
  StoreSecured("Early", 30);
  PersistantSecured::Int early("Early", 0);
  // Set has to load before it compares; measured against the starting value 0, this 30 would look
  // like a change.
  EXPECT_FALSE(early.Set(30));  // the stored value already is 30
  // Zero equals the starting value but not the stored 30, so it must be written, and the check
  // text with it.
  EXPECT_TRUE(early.Set(0));
  EXPECT_EQ(Store().GetInt("Early"), 0);
  EXPECT_EQ(Store().GetString(Secured::KeyFor("Early")), Secured::CalculateSecurityStringFor(0));
}

TEST_F(PersistantSecuredTest, SurvivesRestart) {
  PersistantSecured::Int value("Kept", 0);
  value.Set(77);
  Persistant::SimulateRestart();
  PersistantSecured::Int again("Kept", 0);
  testing_support::LogCapture log;
  EXPECT_EQ(again.Get(), 77);
  // The object made before the restart loads again as well and finds the same pair of entries.
  EXPECT_EQ(value.Get(), 77);
  EXPECT_FALSE(log.Contains("PRST"));
}

TEST_F(PersistantSecuredTest, FloatKeyKeepsFourDecimals) {
  PersistantSecured::Float01 fraction("Fraction", 0.25);
  EXPECT_FLOAT_EQ(fraction.Get(), 0.25f);
  fraction.Set(0.1234f);
  Persistant::SimulateRestart();
  testing_support::LogCapture log;
  // 0.1234 has exactly four decimals, so it must come back unchanged apart from float rounding,
  // and its check must still match.
  EXPECT_NEAR(fraction.Get(), 0.1234f, 1e-6);
  EXPECT_FALSE(log.Contains("PRST"));
  // Values above 1 are limited to 1.
  fraction.Set(3.0f);
  EXPECT_FLOAT_EQ(fraction.Get(), 1.0f);
}

TEST_F(PersistantSecuredTest, GateOffPassesWithStartingValue) {
  StoreSecured("Off", 9);
  PlayerPrefences::m_Is_Enable = false;
  PersistantSecured::Int off("Off", 4);
  testing_support::LogCapture log;
  // With the switch off the stored 9 is not consulted, so the starting value is answered and there
  // is nothing to compare or log.
  EXPECT_EQ(off.Get(), 4);
  EXPECT_FALSE(log.Contains("PRST"));
  off.Set(6);
  // Set does not reach the store either, so the saved 9 is still there.
  EXPECT_EQ(Store().GetInt("Off"), 9);
}

}  // namespace

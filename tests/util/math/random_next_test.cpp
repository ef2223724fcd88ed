// Non-repeating choosers and the chance roller.

#include "util/math/random_next.h"

#include <gtest/gtest.h>

#include "random_fixture.h"
#include "support/log_capture.h"

namespace {

using RandomNextTest = ScriptedDraws;

// Drives choosers that keep a window of recent picks and step past any pick still in it. Most
// tests run on the fixture, where queued draws are used first and then one fallback value repeats,
// so each pick can be worked out by hand. The final test has no fixture and uses the real seeded
// generator. Log captures are opened just before the calls whose messages are counted, since
// constructors can log too.
TEST_F(RandomNextTest, SingleValueRangesRecordNothing) {
  Randomizer::RandomIndex one(1);
  EXPECT_TRUE(one.IsSingleMode());
  for (int i = 0; i < 5; ++i) EXPECT_EQ(one.GetNext(), 0);
  EXPECT_EQ(one.GetValue(), 0);
  EXPECT_EQ(one.ToString(), "Rand choice: [empty]");
  EXPECT_EQ(DrawsTaken(), 0);
}

TEST_F(RandomNextTest, WindowSizesFollowTheHalfCeiledLength) {
  Randomizer::RandomIndex five(5);
  ASSERT_NE(five.GetRange(), nullptr);
  EXPECT_EQ(five.GetRange()->Max(), 4);
  // Half of five is 2.5, rounded up to a window of 3, which leaves two of the five slots free for
  // the next pick.
  EXPECT_EQ(five.Previous()->LengthMax(), 3);
  Randomizer::RandomNext upToFive(5);
  EXPECT_EQ(upToFive.GetRange()->Max(), 5);
  // The range 0 to 5 holds six values, but its length here is the distance 5, so the window is
  // again 3.
  EXPECT_EQ(upToFive.GetRange()->Length(), 5);
  EXPECT_EQ(upToFive.Previous()->LengthMax(), 3);
}

TEST_F(RandomNextTest, TwoSlotIndexAlternates) {
  Randomizer::RandomIndex two(2);
  // Every plain draw gives 0, so the alternation can come only from the window refusing the last
  // pick.
  Always(0.0f);
  int previous = two.GetNext();
  for (int i = 0; i < 6; ++i) {
    const int next = two.GetNext();
    EXPECT_NE(next, previous);
    previous = next;
  }
}

TEST_F(RandomNextTest, RepeatedDrawsProbeUpwardWithWrap) {
  Randomizer::RandomIndex five(5);
  Always(1.0f);  // every plain draw gives 4
  EXPECT_EQ(five.GetNext(), 4);
  EXPECT_EQ(five.GetNext(), 0);  // 4 is recent: the probe wraps to 0
  EXPECT_EQ(five.GetNext(), 1);  // 4 and 0 are recent
  EXPECT_EQ(five.ToString(), "Rand choice: [1Range: 0 to 4, length: 5IntBuffer: [0, 1, 1]]");
}

TEST_F(RandomNextTest, ProbeFailureIsLoggedAndClearsTheWindow) {
  Randomizer::RandomNext coin(0, 1);
  // The draws match the two-slot index test, but this chooser gives up after one attempt. It then
  // empties the window and returns 0 again, so a repeat is possible on this path.
  Always(0.0f);
  EXPECT_EQ(coin.GetNext(), 0);
  testing_support::LogCapture log;
  EXPECT_EQ(coin.GetNext(), 0);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Texts()[0],
            "MTUT: ERROR: UCC: randNext class was unable to choose a new next choice after 1 attempts - clearing buffer of "
            "previous choices(IntBuffer: [0])and choosing 0 instead");
}

TEST_F(RandomNextTest, UnconfirmedDrawsAndTheirConfirmation) {
  Randomizer::RandomNextConfirmed choice(0, 9);
  Draws({0.5f});
  const int v = choice.GetNextUnconfirmed();
  // The unconfirmed pick is already the current value; confirming is a separate step that works
  // once per pick, and a second confirm only logs a warning.
  EXPECT_EQ(choice.GetValue(), v);
  testing_support::LogCapture log;
  choice.ConfirmLastChoice();
  EXPECT_EQ(log.Lines().size(), 0u);
  choice.ConfirmLastChoice();
  EXPECT_EQ(log.Texts(), std::vector<std::string>{"RNNT: Attempt to confirm choice when no choice has been confirmed"});
  EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
}

TEST_F(RandomNextTest, ForcedValuesOutsideTheRangeAreNotRecorded) {
  Randomizer::RandomIndex five(5);
  // The caller gets 7 back although the range ends at 4, but the window stays empty, so later
  // picks are not affected by it.
  EXPECT_EQ(five.ForceTo(7), 7);
  EXPECT_TRUE(five.Previous()->IsEmpty());
  EXPECT_EQ(five.ForceTo(3), 3);
  EXPECT_EQ(five.GetValue(), 3);
  Randomizer::RandomIndex started(0, 5, 2);
  EXPECT_EQ(started.GetValue(), 2);
}

TEST_F(RandomNextTest, ReconfigureKeepsOrReplacesTheWindow) {
  Randomizer::RandomNext chooser(0, 9);
  chooser.ForceTo(4);
  // The new range 0 to 3 no longer holds the forced 4, and the window starts again empty.
  chooser.Reconfigure(0, 3);
  EXPECT_EQ(chooser.GetRange()->Max(), 3);
  EXPECT_TRUE(chooser.Previous()->IsEmpty());
  // Equal bounds switch the chooser to single mode; the wider range below switches it back and
  // takes 1 as its start value.
  chooser.Reconfigure(2, 2);
  EXPECT_TRUE(chooser.IsSingleMode());
  EXPECT_EQ(chooser.GetNext(), 2);
  chooser.Reconfigure(0, 5, 1);
  EXPECT_FALSE(chooser.IsSingleMode());
  EXPECT_EQ(chooser.GetValue(), 1);
}

TEST_F(RandomNextTest, StartValueWithoutARangeIsLoggedAndIgnored) {
  testing_support::LogCapture log;
  // The upper bound 4 is exclusive, which leaves only the value 3. The start value 7 is logged and
  // dropped, and with no range behind it Contains answers false even for 3.
  Randomizer::RandomIndex one(3, 4, 7);
  EXPECT_TRUE(one.IsSingleMode());
  EXPECT_EQ(one.GetValue(), 3);
  EXPECT_EQ(one.ForceTo(3), 3);
  EXPECT_FALSE(one.Contains(3));
  Randomizer::RandomNextConfirmed single(2, 2);
  single.ConfirmLastChoice();
  EXPECT_EQ(log.Count("RNNT: ERROR: a start value of 7 needs a range of two or more values"), 1u);
  EXPECT_EQ(log.Count("RNNT: ERROR: a forced value of 3 needs a range of two or more values"), 1u);
  EXPECT_EQ(log.Count("RNNT: Attempt to confirm choice when no choice has been confirmed"), 1u);
}

TEST_F(RandomNextTest, RollerChance) {
  testing_support::LogCapture log;
  Randomizer::RandomRoller wild(1.5f);
  EXPECT_FLOAT_EQ(wild.chance, 0.5f);
  EXPECT_EQ(log.Texts(),
            std::vector<std::string>{"MTUT: ERROR: OOR: recieved a 'chance' with a value of 1.5 out the expected range of 0 to 1"});
  Randomizer::RandomRoller sure(1.0f);
  // A draw can be exactly 1, so a chance of 1 must win on a draw equal to it; a strict comparison
  // would fail the first roll.
  Draws({1.0f, 0.3f});
  EXPECT_TRUE(sure.Roll());
  EXPECT_TRUE(sure.Roll());
}

TEST(RandomNextSequence, NoConfirmedPickRepeatsThePickBefore) {
  Randomizer::SeedRandom(35);
  Randomizer::RandomIndex five(5);
  int previous = five.GetNext();
  // At most three of the five slots are recent, so the probe can find a free one each time and the
  // failure path that allows a repeat is not reached.
  for (int i = 0; i < 500; ++i) {
    const int next = five.GetNext();
    ASSERT_NE(next, previous);
    ASSERT_GE(next, 0);
    ASSERT_LE(next, 4);
    previous = next;
  }
}

}  // namespace

/*
 * Checks the direction arithmetic and the small value types used beside it. Directions are
 * numbered clockwise from Top at 0 to TopLeft at 7, so turns are additions modulo 8, while
 * mirrors, offsets and descriptions go by case. Inputs without a case are logged and get a neutral
 * answer instead of stopping the run. The later tests cover prefab ids and the number holders that
 * can have absent members.
 */
#include "track/direction.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"
#include "track/prefab_id.h"
#include "track/small_values.h"

namespace {

using D = Direction;

TEST(DirectionsTest, TurnsWrapAroundTheEightDirections) {
  struct Case {
    D from;
    int rotations;
    D expected;
  };
  // Worked through the numbering: Top - 3 = -3 wraps to 5, BottomLeft; Bottom + 12 = 16 wraps to
  // 0, Top; Left - 14 = -8 also wraps to 0. Negative sums must wrap upwards, which a bare % would
  // not do. Null turns here as Top does.
  const Case cases[] = {{D::TopLeft, 1, D::Top},     {D::Top, -3, D::BottomLeft}, {D::Right, 4, D::Left},
                        {D::Null, 1, D::TopRight},   {D::Bottom, 12, D::Top},     {D::Left, -14, D::Top}};
  for (const Case& c : cases) {
    EXPECT_EQ(Directions::GetClockwise(c.from, c.rotations), c.expected) << Directions::Name(c.from) << c.rotations;
  }
  EXPECT_EQ(Directions::GetCounterClockwise(D::Top, 3), D::BottomLeft);
  EXPECT_EQ(Directions::GetFlipped(D::Right), D::Left);
  EXPECT_EQ(Directions::ToDirection(12), D::Bottom);
  EXPECT_EQ(Directions::ToDirection(-1), D::TopLeft);
}

TEST(DirectionsTest, MirrorsStepsAndDescriptionsOfEveryDirection) {
  struct Row {
    D d;
    D horizontal;
    D vertical;
    int x;
    int y;
    const char* description;
    bool corner;
  };
  const Row rows[] = {
      {D::Top, D::Top, D::Bottom, 0, 1, "Upper", false},
      {D::TopRight, D::TopLeft, D::BottomRight, 1, 1, "Upper Right", true},
      {D::Right, D::Left, D::Right, 1, 0, "Right", false},
      {D::BottomRight, D::BottomLeft, D::TopRight, 1, -1, "Lower Right", true},
      {D::Bottom, D::Bottom, D::Top, 0, -1, "Lower", false},
      {D::BottomLeft, D::BottomRight, D::TopLeft, -1, -1, "Lower Left", true},
      {D::Left, D::Right, D::Left, -1, 0, "Left", false},
      {D::TopLeft, D::TopRight, D::BottomLeft, -1, 1, "Upper Left", true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(Directions::Name(r.d));
    EXPECT_EQ(Directions::GetFlippedHorizontal(r.d), r.horizontal);
    EXPECT_EQ(Directions::GetFlippedX(r.d), r.horizontal);
    EXPECT_EQ(Directions::GetFlippedVertical(r.d), r.vertical);
    const MathUtils::IntPair step = Directions::ToOffset(r.d);
    EXPECT_EQ(step.x, r.x);
    EXPECT_EQ(step.y, r.y);
    EXPECT_EQ(Directions::ToDirection(r.x, r.y), r.d);
    // Only the signs count. The factor 0.3 would become 0 if the float were cut to a whole number
    // first, and the uneven factors show that the angle plays no part.
    EXPECT_EQ(Directions::ToDirection(static_cast<float>(r.x) * 0.3f, static_cast<float>(r.y) * 2.0f), r.d);
    EXPECT_EQ(Directions::ToDescription(r.d), r.description);
    EXPECT_EQ(Directions::IsCorner(r.d), r.corner);
  }
  EXPECT_EQ(Directions::ToDescription(D::Null), "Same");
  EXPECT_EQ(Directions::ToDescription(-1, 1), "Upper Left");
  EXPECT_EQ(Directions::ToDirection(0, 0), D::Null);
  // The third component is ignored: 3 and -2 give right and lower. In the next check the only
  // non-zero part is z, so the answer is Null.
  EXPECT_EQ(Directions::ToDirection(MathUtils::IntTrio(3, -2, 9)), D::BottomRight);
  EXPECT_EQ(Directions::ToDirection(engine::Vector3(0.0f, 0.0f, 5.0f)), D::Null);
}

TEST(DirectionsTest, UnhandledValuesAreLoggedAndAnsweredNeutrally) {
  testing_support::LogCapture log;
  EXPECT_EQ(Directions::GetFlippedHorizontal(D::Null), D::Null);
  EXPECT_TRUE(log.Contains("DRTS: ERROR: Recieved unhandled Direction 'Null' in GetFlippedHorizontal's case statement"));
  // A value outside the enumeration comes back unchanged, and the log shows its number because it
  // has no name.
  EXPECT_EQ(Directions::GetFlippedVertical(static_cast<D>(11)), static_cast<D>(11));
  EXPECT_TRUE(log.Contains("Direction '11' in GetFlippedVertical's case statement. Recheck logic"));
  // Non-zero starting values show that ToOffset leaves its outputs untouched for Null, so a caller
  // keeps whatever it passed in.
  int x = 4;
  int y = 7;
  Directions::ToOffset(D::Null, x, y);
  EXPECT_EQ(x, 4);
  EXPECT_EQ(y, 7);
  EXPECT_TRUE(log.Contains("in ToOffset()'s case statement. Recheck logic"));
  // Null is a valid input here and reads "Same"; only values such as 9 fall through to "Error".
  EXPECT_EQ(Directions::ToDescription(static_cast<D>(9)), "Error");
  EXPECT_TRUE(log.Contains("DIRC: ERROR: recieved unhandled Direction input of '9' for ToDescription()'s case statement.  Check logic"));
}

TEST(PrefabIdTest, TextFormAndEquality) {
  EXPECT_EQ(PrefabID(PrefabType::Ground, PrefabName::TileX).ToString(), "Ground.TileX");
  // The third argument makes the id null whatever its type and name are, and it counts in the
  // comparison below.
  EXPECT_EQ(PrefabID(PrefabType::Enemy, PrefabName::Riser, true).ToString(), "Null");
  EXPECT_EQ(PrefabID::Null().ToString(), "Null");
  EXPECT_EQ(static_cast<int>(PrefabID::Null().prefabName), 588);
  EXPECT_EQ(static_cast<int>(PrefabID::Null().prefabType), 15);
  EXPECT_NE(PrefabID(PrefabType::Enemy, PrefabName::Riser), PrefabID(PrefabType::Enemy, PrefabName::Riser, true));
  EXPECT_EQ(PrefabID(PrefabType::Root, PrefabName::Root), PrefabID(PrefabType::Root, PrefabName::Root));
}

TEST(SmallValuesTest, FloatTriBoolAbsentNumbersAndRangeErrors) {
  // Sets only the first number; the other two stay absent. That makes hasNull true, while isNull
  // needs all three to be absent.
  floatTriBool one(2.5f, true);
  EXPECT_FALSE(one.isNull());
  EXPECT_TRUE(one.hasNull());
  one.Set(2, 4.0f);
  EXPECT_FLOAT_EQ(one.Get(2), 4.0f);
  EXPECT_FALSE(one.NotNull(1));
  testing_support::LogCapture log;
  EXPECT_FLOAT_EQ(one.Get(3), -1.0f);
  // An index out of range is logged but still answers true, unlike an absent number. Together with
  // Get(3) and Set(5) this makes the three messages counted below.
  EXPECT_TRUE(one.NotNull(-1));
  one.Set(5, 9.0f);
  EXPECT_EQ(log.Count("Error OOR - recieved an 'index' index with an invalid value of 3(outside range of 0 to 2)"), 1u);
  EXPECT_EQ(log.Count("Error OOR - recieved an 'index' index with an invalid value of"), 3u);
  one.Nullify();
  EXPECT_TRUE(one.isNull());
  // Nullify clears the numbers only; the flag keeps its value.
  EXPECT_TRUE(one.boolean);
}

TEST(SmallValuesTest, IntPairTruncatesFloats) {
  // The single-value form leaves j at -1, the mark of an absent number.
  const intPair a(2.9f);
  EXPECT_EQ(a.i, 2);
  EXPECT_EQ(a.j, -1);
  EXPECT_TRUE(a.hasNull());
  // Truncation goes towards zero: -2.9 becomes -2, not -3.
  const intPair b(-2.9f, 0.5f);
  EXPECT_EQ(b.i, -2);
  EXPECT_EQ(b.j, 0);
  EXPECT_TRUE(intPair().isNull());
}

}  // namespace

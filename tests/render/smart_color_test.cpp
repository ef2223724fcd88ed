/*
 * Checks a colour class through tables of cases and a few tests on shared objects. Each table row
 * pairs a constructed colour or an operation with the four components expected from it, and one
 * helper compares them within a small tolerance. The later tests separate the forms that return a
 * result from the one that changes the object, and objects that are equal from objects that are
 * the same. Integer arguments count as bytes out of 255 and floats are taken as they are, so the
 * literal types in the tables matter.
 */
#include "render/look/smart_color.h"

#include <gtest/gtest.h>

namespace {

using V = SmartColor::Value;

// The tolerance absorbs float rounding, for example when 51 / 255 is compared with 0.2. The case
// name and component index go into the message because every row of a table fails on this same
// line.
void ExpectColor(const V& actual, const V& expected, const char* what) {
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5f) << what << " component " << i;
}

// The colour is built inside the table row, so the literals written there select the constructor
// under test.
struct ConstructorCase {
  const char* name;
  SmartColor color;
  V expected;
};

TEST(SmartColorTest, ConstructorsTakeBytesAsIntegersAndFloatsAsTheyAre) {
  // 128 / 255 is about 0.502, not 0.5, and the difference is far above the tolerance, so the
  // quotient is written out.
  const V half{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1};
  // Changing 51 to 51.0f would pick another overload and another result. 510 / 255 gives 2 and
  // stays 2. For the blends the weight is clamped to 0..1 first: 3 becomes 1 and yields the second
  // colour, -2 becomes 0 and yields the first.
  const ConstructorCase cases[] = {
      {"int grey", SmartColor(128), half},
      {"int grey, int alpha", SmartColor(128, 51), {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 0.2f}},
      {"int rgb", SmartColor(255, 0, 51), {1, 0, 0.2f, 1}},
      {"int rgba", SmartColor(255, 0, 51, 102), {1, 0, 0.2f, 0.4f}},
      {"int grey, float alpha", SmartColor(200, 0.5f), {200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 0.5f}},
      {"int rgb, float alpha", SmartColor(0, 255, 0, 0.25f), {0, 1, 0, 0.25f}},
      {"float grey", SmartColor(0.3f), {0.3f, 0.3f, 0.3f, 1}},
      {"float grey, float alpha", SmartColor(0.3f, 0.6f), {0.3f, 0.3f, 0.3f, 0.6f}},
      {"float grey, int alpha", SmartColor(0.3f, 51), {0.3f, 0.3f, 0.3f, 0.2f}},
      {"float rgb", SmartColor(0.1f, 0.2f, 0.3f), {0.1f, 0.2f, 0.3f, 1}},
      {"float rgba", SmartColor(0.1f, 0.2f, 0.3f, 0.4f), {0.1f, 0.2f, 0.3f, 0.4f}},
      {"float rgb, int alpha", SmartColor(0.1f, 0.2f, 0.3f, 102), {0.1f, 0.2f, 0.3f, 0.4f}},
      // Nothing clamps on construction.
      {"bytes above 255", SmartColor(510, 0, 0), {2, 0, 0, 1}},
      {"negative floats", SmartColor(-0.5f, 0.0f, 1.5f), {-0.5f, 0, 1.5f, 1}},
      {"colour value", SmartColor(V(0.1f, 0.2f, 0.3f, 0.4f)), {0.1f, 0.2f, 0.3f, 0.4f}},
      {"two values halfway", SmartColor(V(0, 0, 0, 0), V(1, 1, 1, 1)), {0.5f, 0.5f, 0.5f, 0.5f}},
      {"two objects weighted", SmartColor(SmartColor(0.0f), SmartColor(1.0f), 0.25f), {0.25f, 0.25f, 0.25f, 1}},
      {"value and object, weight clamped", SmartColor(V(0, 0, 0, 1), SmartColor(1.0f), 3.0f), {1, 1, 1, 1}},
      {"object and value, weight clamped", SmartColor(SmartColor(1.0f), V(0, 0, 0, 1), -2.0f), {1, 1, 1, 1}},
  };
  for (const auto& c : cases) ExpectColor(c.color.Get(), c.expected, c.name);
}

// The text shows components times 255 with one decimal: 0.25 gives 63.75, printed as 63.8. Alpha
// is appended only when the colour has some transparency, so the opaque grey prints three numbers
// and the null colour four.
TEST(SmartColorTest, AlphaFlagsAndText) {
  const SmartColor grey(128, 128, 128);
  EXPECT_FALSE(grey.HasAlpha());
  EXPECT_TRUE(grey.HasNotAlpha());
  EXPECT_EQ(grey.ToString(), "128.0, 128.0, 128.0");
  EXPECT_EQ(SmartColor::Null()->ToString(), "0.0, 0.0, 0.0, 0.0");
  EXPECT_TRUE(SmartColor::Null()->HasAlpha());
  EXPECT_EQ(SmartColor(0.5f, 0.25f, 1.0f, 0.5f).ToString(), "127.5, 63.8, 255.0, 127.5");
}

struct OperationCase {
  const char* name;
  V input;
  // A plain function pointer is enough because the lambdas capture nothing. Each one fixes the
  // arguments of its call, which lets overloads with different parameters share one table.
  V (*operation)(const SmartColor&);
  V expected;
};

TEST(SmartColorTest, OperationsFollowTheirFormulasAndClampOnlyWhereTheyClamp) {
  // The three colour components average exactly 0.25, which keeps the desaturation results easy to
  // follow, and the alpha of 0.3 reveals which operations touch it.
  const V rgba{0.5f, 0.25f, 0.0f, 0.3f};
  // Lightening moves each component towards 1: 0.5 by half gives 0.75, and alpha 0.3 gives 0.65.
  // Saturating moves away from the average: with average 0.5, 0.9 becomes 0.9 + 0.4 = 1.3 before
  // clamping. Burning by 0.5 matches the clamped saturation {1, 0.5, 0} darkened by half.
  // Darkening by 2 gives 0.5 * (1 - 2) = -0.5, which is kept.
  const OperationCase cases[] = {
      {"lighten 0 keeps alpha", rgba, [](const SmartColor& c) { return c.GetLightened(0.0f); }, rgba},
      {"darken 0 keeps alpha", rgba, [](const SmartColor& c) { return c.GetDarkened(0.0f); }, rgba},
      {"desaturate 0 makes opaque", rgba, [](const SmartColor& c) { return c.GetDesaturated(0.0f); }, {0.5f, 0.25f, 0, 1}},
      {"desaturate full is the average", rgba, [](const SmartColor& c) { return c.GetDesaturated(); }, {0.25f, 0.25f, 0.25f, 1}},
      {"desaturate overshoots", {0.9f, 0.3f, 0.3f, 1}, [](const SmartColor& c) { return c.GetDesaturated(2.0f); },
       {0.1f, 0.7f, 0.7f, 1}},
      {"lighten 2 is white", rgba, [](const SmartColor& c) { return c.GetLightened(2.0f); }, {1, 1, 1, 1}},
      {"lighten half blends alpha too", rgba, [](const SmartColor& c) { return c.GetLightened(0.5f); },
       {0.75f, 0.625f, 0.5f, 0.65f}},
      {"darken 1 is black", rgba, [](const SmartColor& c) { return c.GetDarkened(1.0f); }, {0, 0, 0, 1}},
      {"darken 2 goes negative", rgba, [](const SmartColor& c) { return c.GetDarkened(2.0f); }, {-0.5f, -0.25f, 0, 1}},
      {"lighten negative darkens", rgba, [](const SmartColor& c) { return c.GetLightened(-0.5f); },
       SmartColor::GetDarkened(rgba, 0.5f)},
      {"darken negative lightens", rgba, [](const SmartColor& c) { return c.GetDarkened(-0.5f); },
       SmartColor::GetLightened(rgba, 0.5f)},
      {"saturate clamped", {0.9f, 0.5f, 0.1f, 0.5f}, [](const SmartColor& c) { return c.GetSaturated(); }, {1, 0.5f, 0, 1}},
      {"saturate unclamped", {0.9f, 0.5f, 0.1f, 0.5f}, [](const SmartColor& c) { return c.GetSaturated(false); },
       {1.3f, 0.5f, -0.3f, 1}},
      {"saturate half", {0.9f, 0.5f, 0.1f, 1}, [](const SmartColor& c) { return c.GetSaturated(0.5f, false); },
       {1.1f, 0.5f, -0.1f, 1}},
      {"saturate 0 still clamps", {1.5f, 0.5f, -0.5f, 1}, [](const SmartColor& c) { return c.GetSaturated(0.0f); },
       {1, 0.5f, 0, 1}},
      {"burn", {0.9f, 0.5f, 0.1f, 0.5f}, [](const SmartColor& c) { return c.GetBurnt(0.5f); }, {0.5f, 0.25f, 0, 1}},
      {"half keeps alpha", {0.75f, 0.5f, 0.25f, 0.5f}, [](const SmartColor& c) { return c.GetHalfAsColor(); },
       {0.375f, 0.25f, 0.125f, 0.5f}},
      {"half with alpha", {0.75f, 0.5f, 0.25f, 0.5f}, [](const SmartColor& c) { return c.GetHalfAsColor(true); },
       {0.375f, 0.25f, 0.125f, 0.25f}},
      {"mult 2 unclamped", {0.75f, 0.5f, 0.25f, 0.5f}, [](const SmartColor& c) { return c.GetMultAsColor(2.0f); },
       {1.5f, 1, 0.5f, 0.5f}},
      {"mult with alpha", {0.75f, 0.5f, 0.25f, 0.5f}, [](const SmartColor& c) { return c.GetMultAsColor(2.0f, true); },
       {1.5f, 1, 0.5f, 1}},
      {"alpha mult", {0.75f, 0.5f, 0.25f, 0.5f}, [](const SmartColor& c) { return c.GetAlphaMultAsColor(0.5f); },
       {0.75f, 0.5f, 0.25f, 0.25f}},
      {"blend clamps its weight", {0, 0, 0, 0}, [](const SmartColor& c) { return c.GetBlended(V(1, 1, 1, 1), 7.0f); },
       {1, 1, 1, 1}},
  };
  for (const auto& c : cases) ExpectColor(c.operation(SmartColor(c.input)), c.expected, c.name);
}

// Darken stands for the whole family: GetDarkened returns a value, GetDarkenedCopy a new object,
// and Darken writes the result back into the object. The order matters, since the untouched colour
// must be checked before the verb runs.
TEST(SmartColorTest, TheThreeResultFormsAgreeAndOnlyTheVerbChangesTheObject) {
  SmartColor color(0.5f, 0.25f, 0.0f, 0.3f);
  const V before = color.Get();
  const V value = color.GetDarkened(0.5f);
  const SmartColorPtr copy = color.GetDarkenedCopy(0.5f);
  ExpectColor(color.Get(), before, "the value and copy forms leave the object");
  ExpectColor(copy->Get(), value, "the copy holds the value form's result");
  const V stored = color.Darken(0.5f);
  ExpectColor(stored, value, "the verb returns the result");
  ExpectColor(color.Get(), value, "the verb stores the result");

  // The half family names its forms the other way round: the plain name is the object.
  const SmartColorPtr half = color.GetHalf();
  ExpectColor(half->Get(), color.GetHalfAsColor(), "GetHalf");
}

TEST(SmartColorTest, SharedObjectsAreIdentities) {
  const auto first = SmartColor::Make(0.2f, 0.2f, 0.2f);
  const auto second = SmartColor::Make(0.1f, 0.2f, 0.3f);  // equal luminosity
  // On a tie the first argument is returned. Both orders are tried so that the result cannot come
  // from a preference for one of the two colours.
  EXPECT_EQ(SmartColor::GetLightest(first, second), first);
  EXPECT_EQ(SmartColor::GetLightest(second, first), second);
  // The temporary white is the lighter one, so it is the object made invisible, and first must
  // keep its alpha of 1.
  SmartColor::GetLightest(first, SmartColor::Make(1.0f))->MakeInvisible();
  EXPECT_EQ(first->a(), 1.0f);

  // A constant changed in place is changed for every holder; the copy is a new object of equal value.
  const SmartColorPtr& gray = SmartColor::Gray();
  // Addresses of the returned references are compared, which shows that both calls refer to one
  // stored pointer. The constant itself is left unchanged, because a change would reach other
  // tests in the same process.
  EXPECT_EQ(&gray, &SmartColor::Gray());
  const auto copy = gray->GetCopy();
  EXPECT_NE(copy, gray);
  EXPECT_EQ(copy->Get(), gray->Get());
  ExpectColor(SmartColor::GetBlended(*SmartColor::Black(), *SmartColor::White(), 0.5f)->Get(), {0.5f, 0.5f, 0.5f, 1},
              "object blend");
}

}  // namespace

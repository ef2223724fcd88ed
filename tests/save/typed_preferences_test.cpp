/*
 * Covers the layers that keep typed values in the preferences store: conversion and text forms,
 * indexed entries by element type, and collections that mirror their elements into the store. Most
 * store tests write through a layer and then look at the raw keys through Store(), which pins the
 * key format along with the values. A key is the prefix followed by the index in at least two
 * digits, such as P01 or B123.
 */
#include <gtest/gtest.h>

#include "save/persistant_library_collections.h"
#include "save/preferences_interface.h"
#include "save/type_utils.h"
#include "save_fixture.h"
#include "support/log_capture.h"

namespace {

using save_test::SaveFixture;
using TypedPreferencesTest = SaveFixture;
using IntPair = MathUtils::IntPair;

TEST(TypeUtilsTest, ConvertsByFixedRulesAndNeverThrows) {
  // Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
  EXPECT_EQ((TypeUtils::Convert<float, int>(2.5f)), 2);
  EXPECT_EQ((TypeUtils::Convert<float, int>(3.5f)), 4);
  EXPECT_EQ((TypeUtils::Convert<float, int>(-2.5f)), -2);
  EXPECT_FALSE((TypeUtils::Convert<int, bool>(0)));
  EXPECT_TRUE((TypeUtils::Convert<int, bool>(5)));
  EXPECT_EQ((TypeUtils::Convert<bool, int>(true)), 1);
  EXPECT_EQ((TypeUtils::Convert<bool, std::string>(false)), "False");
  EXPECT_EQ((TypeUtils::Convert<std::string, int>(" 42 ")), 42);
  EXPECT_EQ((TypeUtils::Convert<std::string, bool>("TRUE")), true);
  EXPECT_FLOAT_EQ((TypeUtils::Convert<std::string, float>("1.25")), 1.25f);
  EXPECT_EQ((TypeUtils::Convert<float, std::string>(1.5f)), "1.5");

  testing_support::LogCapture log;
  EXPECT_FALSE((TypeUtils::TryConvert<IntPair, int>(IntPair(1, 2))).has_value());
  // 3e10 is beyond the int range of about 2.1e9. A plain cast would be undefined behaviour, so the
  // range has to be tested first.
  EXPECT_FALSE((TypeUtils::TryConvert<float, int>(3e10f)).has_value());
  // Surrounding spaces are accepted, as " 42 " shows above, but trailing letters are not: the
  // whole text must be the number.
  EXPECT_FALSE((TypeUtils::TryConvert<std::string, int>("12abc")).has_value());
  EXPECT_FALSE((TypeUtils::TryConvert<std::string, IntPair>("1, 2")).has_value());
  EXPECT_EQ((TypeUtils::Convert<IntPair, int>(IntPair(1, 2))), 0);
  EXPECT_EQ((TypeUtils::Convert<float, int>(1e20f)), 0);
  // Only the two Convert calls log, and they answer 0; the four TryConvert calls report failure
  // through the empty optional alone.
  EXPECT_EQ(log.Count("TYUT: ERROR: Invalid conversion"), 2u);
}

TEST(TypeUtilsTest, TextForms) {
  EXPECT_EQ(TypeUtils::ToString(true), "True");
  EXPECT_EQ(TypeUtils::ToString(IntPair(3, -4)), "3, -4");
  EXPECT_EQ(TypeUtils::ToString(std::string("x")), "x");
  testing_support::LogCapture log;
  EXPECT_EQ(TypeUtils::ToString(3.0), "3");
  struct Named {
    std::string Name() const { return "Ball"; }
  };
  const Named named;
  const Named* absent = nullptr;
  // A pointer to a type with Name() prints that name, and a null pointer must be caught before
  // Name() is called.
  EXPECT_EQ(TypeUtils::ToString(&named), "Ball");
  EXPECT_EQ(TypeUtils::ToString(absent), "null");
  struct Unknown {};
  // A type without a text form gives an empty text and an error line, not an exception.
  EXPECT_EQ(TypeUtils::ToString(Unknown{}), "");
  EXPECT_TRUE(log.Contains("TYUT: ERROR: Attempt to convert a value of type"));
}

TEST_F(TypedPreferencesTest, EntriesByStoredType) {
  TypeUtils::PreferencesInterface<IntPair> pairs("P");
  pairs.Write(IntPair(3, 4), 1);
  // A pair takes two int entries, one for each half.
  EXPECT_EQ(Store().GetInt("P01.x"), 3);
  EXPECT_EQ(Store().GetInt("P01.y"), 4);
  EXPECT_EQ(pairs.Read(1), IntPair(3, 4));
  EXPECT_TRUE(pairs.CanFind(1));
  Store().DeleteKey("P01.y");
  // Half a pair does not count as found, so a partly deleted entry is not read as a value.
  EXPECT_FALSE(pairs.CanFind(1));

  TypeUtils::PreferencesInterface<bool> flags("B", true);
  flags.Write(true, 0);
  flags.Write(false, 7);
  EXPECT_EQ(Store().GetInt("B00"), 1);
  EXPECT_EQ(Store().GetInt("B07"), 0);
  Store().SetInt("B08", 2);
  // Only a stored 1 reads as true, unlike Convert<int, bool>, where 5 is true. The default is true
  // here, so this false comes from the stored 2.
  EXPECT_FALSE(flags.Read(8));
  EXPECT_TRUE(flags.Read(9));  // missing: the default value
  flags.Write(true, 123);
  EXPECT_TRUE(Store().HasKey("B123"));
  flags.RemoveLast(2, 8);
  EXPECT_FALSE(Store().HasKey("B07"));
  EXPECT_TRUE(Store().HasKey("B00"));
}

TEST_F(TypedPreferencesTest, UnsupportedElementTypeLogsEveryUse) {
  testing_support::LogCapture log;
  TypeUtils::PreferencesInterface<double> doubles("D");
  // Made before its key is set, so the key in the text is still empty.
  EXPECT_TRUE(
      log.Contains("PCPM: ERROR: Attempt to create a PreferencesInterface of type 'double' for Persistant "
                   "variable with a Preferences key of ''.   However, this specific type of "
                   "PreferencesInterface which has not yet been configured"));
  doubles.Write(1.0, 0);
  EXPECT_TRUE(log.Contains("Attempt to write to a PreferencesInterface"));
  EXPECT_FALSE(Store().HasKey("D00"));
  // An entry under the key makes no difference: reading an unsupported type still logs.
  Store().SetFloat("D00", 1.0f);
  doubles.Read(0);
  EXPECT_TRUE(log.Contains("Attempt to read from a PreferencesInterface"));
}

TEST_F(TypedPreferencesTest, PersistedArrayWritesOnlyChangedElements) {
  {
    PersistantCollection::Array<int> array("A", 3);
    array.SetItem(1, 5);
    EXPECT_EQ(Store().GetInt("A01"), 5);
    // Removing the entry behind the array's back makes a second write visible, since it would
    // bring the key back.
    Store().DeleteKey("A01");
    array.SetItem(1, 5);  // unchanged: nothing written
    EXPECT_FALSE(Store().HasKey("A01"));
    array.SetItem(2, 9);
  }
  // The first array is gone, so its values can come only from the store. Nothing is written on
  // destruction either, or A01 would hold 5 again.
  PersistantCollection::Array<int> again("A", std::vector<int>{1, 2, 3});
  EXPECT_EQ(again.Item(0), 1);  // not stored: the starting value
  EXPECT_EQ(again.Item(1), 2);  // its entry was deleted above
  EXPECT_EQ(again.Item(2), 9);  // stored wins over the starting value
}

TEST_F(TypedPreferencesTest, PersistedListFollowsAddsRemovalsAndClear) {
  PersistantCollection::List<std::string> list("L");
  list.Add("a");
  list.Add("b");
  list.Add("c");
  EXPECT_EQ(Store().GetString("L02"), "c");
  // The later elements move down one index and the entry past the new end is deleted, so no stale
  // L02 remains.
  list.RemoveAt(0);
  EXPECT_EQ(Store().GetString("L00"), "b");
  EXPECT_EQ(Store().GetString("L01"), "c");
  EXPECT_FALSE(Store().HasKey("L02"));
  list.Clear();
  EXPECT_FALSE(Store().HasKey("L00"));
  EXPECT_FALSE(Store().HasKey("L01"));
}

TEST_F(TypedPreferencesTest, PersistedBufferKeepsTheWindow) {
  PersistantCollection::Buffer<float> buffer("W", 3);
  // The fourth value pushes out 1 and the others shift down, so W00 holds the oldest value rather
  // than the slots being reused in a ring.
  for (float v : {1.0f, 2.0f, 3.0f, 4.0f}) buffer.Add(v);
  EXPECT_FLOAT_EQ(Store().GetFloat("W00"), 2.0f);
  EXPECT_FLOAT_EQ(Store().GetFloat("W01"), 3.0f);
  EXPECT_FLOAT_EQ(Store().GetFloat("W02"), 4.0f);
}

TEST_F(TypedPreferencesTest, GateOffFindsNothingAndDropsWrites) {
  PlayerPrefences::m_Is_Enable = false;
  TypeUtils::PreferencesInterface<int> ints("G", 7);
  // The store itself still takes direct writes. The gate acts in the interface, which ignores this
  // 3 and answers its default 7.
  Store().SetInt("G00", 3);
  EXPECT_EQ(ints.Read(0), 7);
  ints.Write(5, 1);
  EXPECT_FALSE(Store().HasKey("G01"));
}

}  // namespace

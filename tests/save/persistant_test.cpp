/*
 * Exercises values that keep a preference in memory: the first read loads the key from the store,
 * or writes the starting value there when the key is missing, and later reads come from the held
 * copy. The tests seed and inspect the store directly through Store(), and a difference between it
 * and the value object shows what was held and what was written. Persistant::SimulateRestart()
 * makes the next read go back to the store. PlayerPrefences::m_Is_Enable cuts the values off from
 * the store altogether.
 */
#include "save/persistant.h"

#include <gtest/gtest.h>

#include "save_fixture.h"
#include "support/log_capture.h"

namespace {

using save_test::SaveFixture;
using PersistantTest = SaveFixture;

TEST_F(PersistantTest, MissingKeyAnswersStartingValueAndWritesIt) {
  Persistant::Int withStart("IntStart", 12);
  Persistant::Int noStart("IntNoStart");
  Persistant::Float floatStart("FloatStart", 2.5f);
  Persistant::Bool boolStart("BoolStart", true);
  Persistant::Bool boolNoStart("BoolNoStart");
  Persistant::String text("Text");

  EXPECT_EQ(withStart.Get(), 12);
  // With no starting value given, an Int begins at -1, a Bool at false and a String empty.
  EXPECT_EQ(noStart.Get(), -1);
  EXPECT_FLOAT_EQ(floatStart.Get(), 2.5f);
  EXPECT_TRUE(boolStart.Get());
  EXPECT_FALSE(boolNoStart.Get());
  EXPECT_EQ(text.Get(), "");

  // The fallbacks differ from the expected values so that an absent key would fail: a missing
  // "BoolNoStart" would answer 5, not the 0 that the read above must have written.
  EXPECT_EQ(Store().GetInt("IntStart", 0), 12);
  EXPECT_EQ(Store().GetInt("IntNoStart", 0), -1);
  EXPECT_FLOAT_EQ(Store().GetFloat("FloatStart", 0), 2.5f);
  EXPECT_EQ(Store().GetInt("BoolStart", 5), 1);
  EXPECT_EQ(Store().GetInt("BoolNoStart", 5), 0);
  EXPECT_TRUE(Store().HasKey("Text"));

  // The first read of a missing key reports no stored value until the next process.
  EXPECT_FALSE(noStart.HasValue());
  Persistant::SimulateRestart();
  EXPECT_TRUE(noStart.HasValue());
  EXPECT_EQ(noStart.Get(), -1);
}

TEST_F(PersistantTest, ReadsStoreOnceAndWritesThroughOnChange) {
  Store().SetInt("Coins", 41);
  Persistant::Int coins("Coins", "Coins", "Wallet", 0);
  bool requiredLoading = true;
  // The flag is set in both directions by the call: false from the read that loads 41 out of the
  // store, true from the next one, which is answered by the held copy.
  EXPECT_EQ(coins.Get(requiredLoading), 41);
  EXPECT_FALSE(requiredLoading);
  Store().SetInt("Coins", 99);  // changed behind the value's back: not seen in this process
  EXPECT_EQ(coins.Get(requiredLoading), 41);
  EXPECT_TRUE(requiredLoading);

  coins.Set(50);
  EXPECT_EQ(Store().GetInt("Coins"), 50);
  // The value holds 50 and the store 7; after the restart the read has to answer 7.
  Store().SetInt("Coins", 7);
  Persistant::SimulateRestart();
  EXPECT_EQ(coins.Get(), 7);
}

TEST_F(PersistantTest, SetBeforeFirstReadComparesWithStoredValue) {
  // The stored value differs from the starting value; a Set of the starting value must reach the store.
  Store().SetInt("Level", 9);
  Persistant::Int level("Level", 0);
  level.Set(0);
  EXPECT_EQ(Store().GetInt("Level"), 0);
  EXPECT_EQ(level.Get(), 0);

  Store().SetInt("Same", 4);
  Persistant::Int same("Same", 0);
  same.Set(4);
  EXPECT_EQ(same.Get(), 4);
  EXPECT_EQ(Store().GetInt("Same"), 4);
}

TEST_F(PersistantTest, AppendLoadsStoredValueFirst) {
  Store().SetInt("Count", 41);
  Persistant::Int count("Count");
  // The increment applies to the stored 41. Starting from the -1 of an Int without a starting
  // value would give 0 and lose the count.
  EXPECT_EQ(count.Append(), 42);
  EXPECT_EQ(Store().GetInt("Count"), 42);
  // Descend takes an amount (42 - 10 = 32) and Desend takes one (31); both return the new value.
  EXPECT_EQ(count.Descend(10), 32);
  EXPECT_EQ(count.Desend(), 31);
  EXPECT_EQ(Store().GetInt("Count"), 31);
}

TEST_F(PersistantTest, BoolReadsOnlyOneAsTrue) {
  struct Case {
    int stored;
    bool expected;
  };
  for (Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
    // The restart comes before the seed so that nothing held for this key in the previous round
    // can answer for the new number.
    Persistant::SimulateRestart();
    Store().SetInt("Flag", c.stored);
    Persistant::Bool flag("Flag");
    EXPECT_EQ(flag.Get(), c.expected) << c.stored;
  }
  Store().SetInt("Flag2", 2);
  Persistant::Bool flag("Flag2");
  flag.Set(false);  // held value is already false: nothing written
  EXPECT_EQ(Store().GetInt("Flag2"), 2);
  flag.Set(true);
  EXPECT_EQ(Store().GetInt("Flag2"), 1);
  EXPECT_EQ(flag.ToString(), "True");
  EXPECT_FLOAT_EQ(flag.ToIntSign(), 1.0f);
}

TEST_F(PersistantTest, FloatIgnoresApproximatelyEqualSet) {
  Store().SetFloat("Volume", 1.0f);
  Persistant::Float volume("Volume");
  EXPECT_FLOAT_EQ(volume.Get(), 1.0f);
  // Removing the key makes any write visible. 1.0000001f is one float step above 1.0f, so the key
  // must stay absent, while 1.5f below is far enough away to be stored.
  Store().DeleteKey("Volume");
  volume.Set(1.0000001f);
  EXPECT_FALSE(Store().HasKey("Volume"));
  volume.Set(1.5f);
  EXPECT_FLOAT_EQ(Store().GetFloat("Volume"), 1.5f);
  // The fraction of 1.5 is dropped, not rounded up to 2.
  EXPECT_EQ(volume.GetAsInt(), 1);
  EXPECT_EQ(volume.GetAsString(), "1.5");
  EXPECT_EQ(volume.GetAsString("0.00"), "1.50");
}

TEST_F(PersistantTest, ResetWritesStartingValueEvenWhenUnchanged) {
  Persistant::Int best("Best", 3);
  EXPECT_EQ(best.Get(), 3);
  // The held value stays 3 after the key is gone, so a Reset that skipped equal values would leave
  // the store without the key.
  Store().DeleteKey("Best");
  best.Reset();
  EXPECT_EQ(Store().GetInt("Best"), 3);
}

TEST_F(PersistantTest, DisplayNamesAndCatalogue) {
  struct Case {
    const char* key;
    const char* variable;
    const char* owner;
    const char* name;
  };
  const Case cases[] = {
      {"CatGame", "Game", "", "Game"},
      {"CatCurrency", "Currency", "ScoreManager", "ScoreManager's Currency"},
      {"CatKeyOnly", "", "Owner", "Owner's CatKeyOnly"},
      {"CatPlain", "", "", "CatPlain"},
  };
  for (const Case& c : cases) {
    // Construction alone enters the name in the catalogue. An empty variable name falls back to
    // the key, and an empty owner drops the possessive part.
    Persistant::Int value(c.key, c.variable, c.owner);
    EXPECT_EQ(value.GetName(), c.name);
    EXPECT_EQ(Persistant::AllKeys().Item(c.key), c.name);
  }
  // Two values on one key: the catalogue keeps the first name; each keeps its own held value.
  Persistant::Int counter("CatShared", "Counter", 0);
  Persistant::Bool setting("CatShared", "Setting", true);
  EXPECT_EQ(Persistant::AllKeys().Item("CatShared"), "Counter");
  // The order of these two reads matters: had the setting been read first, it would have created
  // the entry from its own starting value true.
  EXPECT_EQ(counter.Get(), 0);
  // The counter created the entry with 0, which the setting then loads as false.
  EXPECT_FALSE(setting.Get());
}

TEST_F(PersistantTest, GateOffGivesStartingValueAndDropsWrites) {
  Store().SetInt("Off", 8);
  PlayerPrefences::m_Is_Enable = false;
  Persistant::Int off("Off", 2);
  EXPECT_EQ(off.Get(), 2);
  EXPECT_FALSE(off.HasValue());
  // The store still has 8 afterwards, neither the starting value 2 nor the 5 set here.
  off.Set(5);
  EXPECT_EQ(Store().GetInt("Off"), 8);
}

TEST_F(PersistantTest, NullableLogsWhenReadEmpty) {
  testing_support::LogCapture log;
  Persistant::Nullable<int> empty;
  // Reading an empty Nullable logs and answers zero instead of throwing, so the capture must be in
  // place before this call.
  EXPECT_EQ(empty.Value(), 0);
  EXPECT_TRUE(
      log.Contains("PSNL: Attempt to get Nullable<Int32>'s value before any value was defined!  Returning 0 instead"));
  Persistant::Nullable<int> five(5);
  EXPECT_EQ(five.Value(), 5);
  five.Nullify();
  EXPECT_TRUE(five.HasNotValue());
}

TEST_F(PersistantTest, IntTextForms) {
  Persistant::Int value("Fmt", 7);
  EXPECT_EQ(value.ToString(), "7");
  EXPECT_EQ(value.ToString("D3"), "007");
  EXPECT_EQ(value.ToString("0.0"), "7.0");
  EXPECT_FLOAT_EQ(value.ToFloat(), 7.0f);
}

}  // namespace

namespace {

TEST_F(PersistantTest, TextArgumentsAreNamesNeverStartingValues) {
  // A string literal converts to bool more readily than to a string class, so a carelessly added
  // overload could take "Settings" as the starting value true. The read of false below would catch
  // that.
  Persistant::Bool named("NamedBool", "Sound", "Settings");
  EXPECT_EQ(named.GetName(), "Settings's Sound");
  EXPECT_FALSE(named.Get());  // no starting value: the invalid value false
  Persistant::Bool started("StartedBool", "Music", true);
  EXPECT_EQ(started.GetName(), "Music");
  EXPECT_TRUE(started.Get());
}

}  // namespace

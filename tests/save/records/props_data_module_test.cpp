/*
 * Drives PropsDataModule the way the game does, by dispatching events, and reads the outcome from
 * the archiving object it exposes. That object holds three counters: revives used in the level,
 * revive props owned and purchases made today. Each event must take effect before DispatchEvent
 * returns, because the checks follow at once.
 */
#include "save/records/props_data_module.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records_fixture.h"

namespace {

using records_test::RecordsFixture;

class PropsDataModuleTest : public RecordsFixture {
 protected:
  void SetUp() override {
    RecordsFixture::SetUp();
    records.isSameDay = [this] { return sameDay; };
    module.SubscribeEvents();
  }
  // Without a second argument the event carries an empty payload, which is how a message lacking
  // its number is sent.
  void Send(LocalMessageType type, std::any payload = {}) {
    Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(type, std::move(payload)));
  }
  User::Props::Data::Archiving& Archiving() { return module.GetArchiving(); }

  bool sameDay = true;
  PropsDataModule module;
};

TEST_F(PropsDataModuleTest, RevivesReachTheirLimitOnTheThirdAndEnteringALevelClearsThem) {
  for (int revive = 1; revive <= 3; ++revive) {
    // Checked before each revive, so the limit is still open after 0, 1 and 2 revives and closes
    // with the third.
    EXPECT_FALSE(Archiving().IsReviveUpperLimit()) << revive;
    Send(LocalMessageType::CC_SET_REVIVEONCE);
  }
  EXPECT_EQ(Archiving().ReviveCount(), 3);
  EXPECT_TRUE(Archiving().IsReviveUpperLimit());
  Send(LocalMessageType::CC_ENTER_LEVEL);
  EXPECT_EQ(Archiving().ReviveCount(), 0);
  EXPECT_FALSE(Archiving().IsReviveUpperLimit());
}

TEST_F(PropsDataModuleTest, RevivePropsStartAtTwoAndNeverGoBelowZero) {
  EXPECT_EQ(Archiving().PropCount(), 2);
  EXPECT_TRUE(Archiving().IsHaveProp());
  // Three uses against a stock of two: 2, 1, 0, and the third leaves it at 0.
  for (int i = 0; i < 3; ++i) Send(LocalMessageType::CC_EXPEND_REVIVEPROP);
  EXPECT_EQ(Archiving().PropCount(), 0);
  EXPECT_FALSE(Archiving().IsHaveProp());
  Send(LocalMessageType::CC_SET_REVIVEPROP, 5);
  Send(LocalMessageType::CC_SET_REVIVEPROP);  // no payload: ignored
  EXPECT_EQ(Archiving().PropCount(), 5);
  EXPECT_EQ(Store().GetInt(User::Props::Data::Archiving::kPropCountKey), 5);
}

TEST_F(PropsDataModuleTest, PurchaseCountResetsOnANewDayOrOnRequest) {
  // Called with a number, BuyCount sets the counter; without one it reads it. Two purchases reach
  // the limit, one does not.
  Archiving().BuyCount(2);
  EXPECT_TRUE(Archiving().IsBuyUpperLimit());
  Send(LocalMessageType::CC_REFRESH_PROPSDATAMODULE);  // same day: kept
  EXPECT_EQ(Archiving().BuyCount(), 2);
  sameDay = false;
  Send(LocalMessageType::CC_REFRESH_PROPSDATAMODULE);
  EXPECT_EQ(Archiving().BuyCount(), 0);
  EXPECT_FALSE(Archiving().IsBuyUpperLimit());
  Archiving().BuyCount(1);
  EXPECT_FALSE(Archiving().IsBuyUpperLimit());
  Send(LocalMessageType::CC_RESET_SHOWBUYREVIVECOUNT);
  EXPECT_EQ(Archiving().BuyCount(), 0);
}

// The shop opens on the offer by its own listener (the shell's wiring); the revive counters are not told.
TEST_F(PropsDataModuleTest, OfferOfARevivePurchaseLeavesTheCountersAlone) {
  Send(LocalMessageType::CC_SET_SHOWBUYREVIVEONCE);
  EXPECT_EQ(Archiving().BuyCount(), 0);
  EXPECT_EQ(module.GetName(), "PropsDataModule");
}

}  // namespace

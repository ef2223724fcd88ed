/*
 * Checks purchases paid in diamonds, from the price through the balance and the spending total to
 * the messages and callbacks. A purchase succeeds when the balance is at least the price; it then
 * stores the new balance and total before running the success callback, which may itself write
 * preferences or buy again. The fixture's callbacks collect ids and its hook collects prices, so a
 * test can see which path ran. The last test covers the diamond and crown numbers listed by level.
 */
#include "save/records/diamond_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/pref_store.h"

#include "records_fixture.h"
#include "save/encode_config.h"
#include "save/player_prefences.h"
#include "save/records/diamond_crown_util.h"
#include "save/records/prop_util.h"
#include "support/log_capture.h"

namespace {

using records_test::EventRecorder;
using records_test::RecordsFixture;

class DiamondManagerTest : public RecordsFixture {
 protected:
  void SetUp() override {
    RecordsFixture::SetUp();
    // The hook is told the price of an attempt whether or not the balance covers it, so failed
    // purchases show up in this list too.
    records.setBuyDiamondLevelNum = [this](int price) { toldPrices.push_back(price); };
  }
  DiamondManager& Manager() { return Singleton<DiamondManager>::GetSingleton(); }
  DiamondManager::BuyCallBack Success() {
    return [this](int id) { successes.push_back(id); };
  }
  DiamondManager::BuyCallBack Failure() {
    return [this](int id) { failures.push_back(id); };
  }
  // The total is kept as text under an encoded entry; "0" stands in until something has been
  // spent.
  std::string Consumed() { return EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_DIAMOND_CONSUME, "0"); }

  std::vector<int> successes, failures, toldPrices;
};

TEST_F(DiamondManagerTest, BalanceEqualToThePriceBuysAndOneBelowItDoesNot) {
  ASSERT_TRUE(PropUtil::Set_Diamond(100));
  // The recorder has to listen before the purchase, because the order of the two messages is part
  // of what is checked.
  EventRecorder events({LocalMessageType::CC_PROP_REFRESH, LocalMessageType::CC_REFRESH_PROP_BY_DIAMOND});
  Manager().BuyGoodsWithDiamond(1, Success(), Failure());  // priced 100
  EXPECT_EQ(PropUtil::Get_Diamond(), 0);
  EXPECT_EQ(successes, std::vector<int>{1});
  EXPECT_TRUE(failures.empty());
  EXPECT_EQ(Consumed(), "100");
  ASSERT_EQ(events.seen.size(), 2u);
  EXPECT_EQ(events.seen[0].type, LocalMessageType::CC_PROP_REFRESH);
  EXPECT_EQ(events.seen[0].payload, 12);
  EXPECT_EQ(events.seen[1].type, LocalMessageType::CC_REFRESH_PROP_BY_DIAMOND);
  EXPECT_EQ(events.seen[1].payload, 1);

  ASSERT_TRUE(PropUtil::Set_Diamond(100));
  events.seen.clear();
  // 100 is less than 150, so the failure callback gets the id while the balance, the total and the
  // messages stay untouched.
  Manager().BuyGoodsWithDiamond(2, Success(), Failure());  // priced 150
  EXPECT_EQ(PropUtil::Get_Diamond(), 100);
  EXPECT_EQ(failures, std::vector<int>{2});
  EXPECT_EQ(successes.size(), 1u);
  EXPECT_EQ(Consumed(), "100");
  EXPECT_TRUE(events.seen.empty());
  EXPECT_EQ(toldPrices, (std::vector<int>{100, 150}));
}

// A store that notes, for every write, the outermost batch it came in (0 outside any).
class BatchNotingStore final : public engine::PrefStore {
 public:
  explicit BatchNotingStore(std::unique_ptr<engine::PrefStore> inner) : m_inner(std::move(inner)) {}
  bool HasKey(std::string_view key) override { return m_inner->HasKey(key); }
  int GetInt(std::string_view key, int d) override { return m_inner->GetInt(key, d); }
  float GetFloat(std::string_view key, float d) override { return m_inner->GetFloat(key, d); }
  std::string GetString(std::string_view key, std::string_view d) override { return m_inner->GetString(key, d); }
  // The comma operator notes the key first and then returns the inner store's own result, so
  // callers see no difference.
  bool SetInt(std::string_view key, int v) override { return Note(key), m_inner->SetInt(key, v); }
  bool SetFloat(std::string_view key, float v) override { return Note(key), m_inner->SetFloat(key, v); }
  bool SetString(std::string_view key, std::string_view v) override { return Note(key), m_inner->SetString(key, v); }
  bool DeleteKey(std::string_view key) override { return Note(key), m_inner->DeleteKey(key); }
  bool DeleteAll() override { return m_inner->DeleteAll(); }
  // Nested batches count as part of the outermost one. Begin, Begin, write, End, write, End puts
  // both writes in batch 1; the next Begin from depth 0 opens batch 2. The calls are counted here
  // and not passed on to the inner store.
  void BeginBatch() override {
    if (m_depth++ == 0) ++m_batches;
  }
  void EndBatch() override { --m_depth; }
  void Save() override {}
  std::string Describe() const override { return "noting"; }

  std::vector<std::pair<std::string, int>> writes;  // key, batch

 private:
  void Note(std::string_view key) { writes.emplace_back(std::string(key), m_depth > 0 ? m_batches : 0); }
  std::unique_ptr<engine::PrefStore> m_inner;
  int m_depth = 0;
  int m_batches = 0;
};

// A purchase is on the disk whole or not at all: the new balance, the spend total and whatever the success
// callback stores for the goods are written in one batch (a kill between them once kept the diamonds taken
// and the goods not given).
TEST_F(DiamondManagerTest, ThePurchaseAndWhatItsCallbackStoresAreWrittenInOneBatch) {
  ASSERT_TRUE(PropUtil::Set_Diamond(100));
  // SetPrefs hands back the store that was installed, and the wrapper takes ownership of it. The
  // balance was set before this, so that write is not among the noted ones.
  auto owned = std::make_unique<BatchNotingStore>(engine::SetPrefs(nullptr));
  // The reference is taken before the pointer is moved into SetPrefs, as owned is empty
  // afterwards.
  BatchNotingStore& store = *owned;
  engine::SetPrefs(std::move(owned));
  // Level 5, priced 80; the callback marks the level bought out, as the checkpoint revive screen's does.
  Manager().BuyLevelWithDiamond(5, [](int) { PlayerPrefences::SetInt("IsBuyOffGamesByWorld1", 1); }, Failure());
  std::string seen;
  for (const auto& [key, batch] : store.writes) seen += " " + key + "@" + std::to_string(batch);
  // At least three writes are expected: the balance, the spending total and the callback's key. A
  // lower number would let the batch check below pass with something missing.
  ASSERT_GE(store.writes.size(), 3u) << seen;
  for (const auto& [key, batch] : store.writes) EXPECT_EQ(batch, 1) << "written apart:" << seen;
  // The callback's key comes last, which shows that it ran after the purchase was stored but
  // before the batch was closed.
  EXPECT_EQ(store.writes.back().first, "IsBuyOffGamesByWorld1") << seen;
  EXPECT_EQ(PlayerPrefences::GetInt("IsBuyOffGamesByWorld1"), 1);
  // This takes the wrapper out again, and the returned owner is dropped at once, so store must not
  // be used after this line.
  engine::SetPrefs(nullptr);
}

TEST_F(DiamondManagerTest, CallerPricesAndLevelPricesAndMissingCallbacks) {
  ASSERT_TRUE(PropUtil::Set_Diamond(200));
  // 200 - 30 - 80 leaves 90, with 110 spent in total. The first purchase has no success callback
  // and still takes its diamonds.
  Manager().BuyGoodsWithDiamond(901, 30, nullptr, Failure());
  Manager().BuyLevelWithDiamond(5, Success(), nullptr);  // level 5 costs 80
  EXPECT_EQ(PropUtil::Get_Diamond(), 90);
  EXPECT_EQ(successes, std::vector<int>{5});
  EXPECT_EQ(Consumed(), "110");
  // 90 - 80 leaves 10, which is too little for the next attempt at 80; that one must pass over its
  // null failure callback without a crash.
  Manager().BuyLevelWithDiamond(5, Success(), nullptr);
  Manager().BuyLevelWithDiamond(5, Success(), nullptr);  // no failure callback to run
  EXPECT_EQ(PropUtil::Get_Diamond(), 10);
  EXPECT_EQ(successes.size(), 2u);
}

TEST_F(DiamondManagerTest, UnknownIdsRunNoCallback) {
  ASSERT_TRUE(PropUtil::Set_Diamond(500));
  testing_support::LogCapture log(false);  // written past the logging gate
  // An id without a price is an error rather than a failed purchase: it is logged, neither
  // callback runs and the 500 diamonds stay.
  Manager().BuyGoodsWithDiamond(99, Success(), Failure());
  Manager().BuyLevelWithDiamond(1, Success(), Failure());
  EXPECT_EQ(log.Count("Levelid error"), 2u);
  EXPECT_EQ(log.Lines().front().level, engine::LogLevel::Error);
  EXPECT_TRUE(successes.empty());
  EXPECT_TRUE(failures.empty());
  EXPECT_EQ(PropUtil::Get_Diamond(), 500);
}

TEST_F(DiamondManagerTest, SuccessCallbackMayStartTheNextPurchase) {
  ASSERT_TRUE(PropUtil::Set_Diamond(130));
  Manager().BuyGoodsWithDiamond(
      1,
      [this](int id) {
        successes.push_back(id);
        // The inner purchase sees 130 - 100 = 30 diamonds and spends them all. It would work from
        // the wrong balance if the outer one stored its result only after the callback.
        Manager().BuyGoodsWithDiamond(900, 30, Success(), Failure());
      },
      Failure());
  EXPECT_EQ(successes, (std::vector<int>{1, 900}));
  EXPECT_EQ(PropUtil::Get_Diamond(), 0);
}

TEST_F(DiamondManagerTest, DamagedSpendingTotalCountsFromZero) {
  EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_DIAMOND_CONSUME, "lots");
  // SetDiamondConsume adds to the total instead of replacing it. The unreadable text counts as 0,
  // giving 0 + 12 = 12 and then 12 + 3 = 15.
  DiamondManager::SetDiamondConsume(12);
  EXPECT_EQ(Consumed(), "12");
  DiamondManager::SetDiamondConsume(3);
  EXPECT_EQ(Consumed(), "15");
}

TEST_F(DiamondManagerTest, LevelTotalsByLevelNumber) {
  const DiamondCrownUtil& util = Singleton<DiamondCrownUtil>::GetSingleton();
  EXPECT_EQ(util.GetDiamondsByWorld(1), 50);
  EXPECT_EQ(util.GetCrownsByWorld(2), 2);
  EXPECT_TRUE(util.ifUseCrownInWorld(1));
  EXPECT_FALSE(util.ifUseCrownInWorld(2));
  testing_support::LogCapture log;
  // These lie just outside both ends of the range, plus a negative one. They answer 0 like a level
  // without a row, and the log line tells the two cases apart.
  for (int outside : {0, 54, -1}) EXPECT_EQ(util.GetDiamondsByWorld(outside), 0) << outside;
  EXPECT_EQ(log.Count("outside 1..53"), 3u);
  EXPECT_EQ(util.GetDiamondsByWorld(40), 0);  // in range, no row
  // The crown colours come from the world catalogue, whose fallback entry covers levels without their own.
  records.crownBackColor = [](int level) {
    return level == 3 ? engine::Color(1.0f) : engine::Color(0.5f);
  };
  EXPECT_EQ(DiamondCrownUtil::GetCrownBackColorByWorld(3), engine::Color(1.0f));
  EXPECT_EQ(DiamondCrownUtil::GetCrownBackColorByWorld(4), engine::Color(0.5f));
}

}  // namespace

#pragma once
// A fresh store, small hand-made data tables and fresh records for every test, with the later parts of the
// game replaced by a stand-in (records, a FakeRecords), and a recorder of the events the records announce.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/core/event_object.h"
#include "app/core/event_observer.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "data/table_compiler.h"
#include "data/table_schemas.h"
#include "data/table_test_support.h"
#include "engine/time/time.h"
#include "save/records/debug_config.h"
#include "save/records/player_profiler.h"
#include "save/records/progress_manager.h"
#include "save/records/prop_util.h"
#include "save/records/props_shield.h"
#include "save/records/record_services.h"
#include "support/fake_records.h"
#include "save/save_fixture.h"

namespace records_test {

// Ids of the hand-made prop table.
inline constexpr const char* kPropTable =
    "id\tnote\tname\ttype\tkey\tback_up_key\tdefault_num\n"
    "1\tballs\tBall\t1\tprop_ball\tprop_ball_seeded\t10\n"
    "3\tshields\tShield\t1\tprop_shield\tprop_shield_seeded\t3\n"
    "4\tkeys\tKey\t1\tprop_key\tprop_key_seeded\t0\n"
    "5\trevive tokens\tHeart\t1\tprop_fuhuo\tprop_fuhuo_seeded\t2\n"
    "6\tsuper hearts\tSuper\t1\tprop_super\tprop_super_seeded\t-4\n"
    "8\trevive 2h\tR2\t1\tprop_r2\tprop_r2_seeded\t0\n"
    "9\trevive 24h\tR24\t1\tprop_r24\tprop_r24_seeded\t0\n"
    "10\tballs 24h\tB24\t1\tprop_b24\tprop_b24_seeded\t0\n"
    "12\tdiamonds\tDiamond\t1\tprop_diamond\tprop_diamond_seeded\t0\n"
    "1000\tfragments\tFragment\t1\tprop_frag\tprop_frag_seeded\t5\n"
    "101\tshield ball\tShieldBall\t2\tprop_ball101\tprop_ball101_seeded\t0\n"
    "102\tbasketball\tBasketball\t2\tprop_ball102\tprop_ball102_seeded\t0\n";

// As in the other tables, the first row names the columns and tabs separate the cells. Serve
// compiles the text against the schema's columns, so a change there has to be followed here.
inline constexpr const char* kGoodsTable =
    "id\tnote\tcount\n"
    "1\tshield pack\t100\n"
    "2\tbig pack\t150\n";

// Level 1 has a single-level leaderboard; level 2 does not.
inline constexpr const char* kLevelTable =
    "id\tnotes\tisbuild\tisopen\tdiamonds\tcrowns\tcrowns_type\tsingle_leaderboard\n"
    "1\tfirst\t1\t1\t50\t3\t0\t1\n"
    "2\tsecond\t1\t1\t20\t2\t0\t0\n"
    "3\tthird\t1\t1\t30\t3\t0\t0\n";

inline constexpr const char* kUnlimitedTable =
    "id\tnotes\tdiamond_price\tlevelNumber\n"
    "7\tpass\t80\t5\n";

// The world list shows world 3 first.
inline constexpr const char* kAttributeTable =
    "id\tlevel\tlevelName\tDisabled\tlevelNameEffect\tEffectDisabled\twroldFront\tFontSize\tLanguageID\tlevelType\t"
    "LevelDifficulty\tHideLanguage\n"
    "1\t3\tw\td\te\tf\tg\t10\t1\t0\t1\t-1\n";

// One event as it arrived, in the order of dispatch.
struct SeenEvent {
  LocalMessageType type;
  int payload;  // -1 without an int payload
};

class EventRecorder : public EventObserver {
 public:
  explicit EventRecorder(std::vector<LocalMessageType> types) : m_types(std::move(types)) {
    for (LocalMessageType t : m_types) Singleton<EventSystem>::GetSingleton().SubscribeEvent(t, this);
  }
  // The event system is a singleton that outlives the recorder, so each subscription must be taken
  // back before this object is gone.
  ~EventRecorder() override {
    for (LocalMessageType t : m_types) Singleton<EventSystem>::GetSingleton().UnSubscribeEvent(t, this);
  }
  void HandleEvent(const EventObject& e) override {
    // An event with no payload, or with one of another type, is recorded as -1 and not dropped.
    const int* payload = e.PayloadIf<int>();
    seen.push_back({e.Type(), payload ? *payload : -1});
  }
  // A payload of -2 means any payload. It cannot be -1, since that already marks events without a
  // number: Count(type, 3) counts only those carrying 3, Count(type) counts them regardless.
  int Count(LocalMessageType type, int payload = -2) const {
    int n = 0;
    for (const SeenEvent& e : seen) n += e.type == type && (payload == -2 || e.payload == payload) ? 1 : 0;
    return n;
  }
  // Public so that a test can clear it after its preparations and then check only what follows.
  std::vector<SeenEvent> seen;

 private:
  std::vector<LocalMessageType> m_types;
};

class RecordsFixture : public save_test::SaveFixture {
 protected:
  void SetUp() override {
    // The base comes first because it swaps in the empty store; the restart further down must read
    // that one, with the tables already served.
    SaveFixture::SetUp();
    Serve("Prop_prop", kPropTable);
    Serve("Prop_tokensproduct", kGoodsTable);
    Serve("Levels_levelTable", kLevelTable);
    Serve("Levels_LevelUnlimited", kUnlimitedTable);
    Serve("Levels_LevelAttribute", kAttributeTable);
    Restart();
    records = testing_support::FakeRecords();
    records.Install();
    // These switches and the shield's state are static, so a test that changes them would
    // otherwise affect the next one.
    DebugConfig::IsRelease = true;
    DebugConfig::DebugDeath100(false);
    PropsShield::resetShield();
  }
  void TearDown() override {
    testing_support::FakeRecords::Uninstall();
    engine::Time::Reset();
    Restart();
    SaveFixture::TearDown();
  }

  // A new launch of the game over the same store.
  void Restart() {
    Persistant::SimulateRestart();
    PropUtil::SimulateRestart();
    ProgressManager::SimulateRestart();
    PlayerProfiler::SimulateRestart();
  }

  void Serve(const std::string& table, const std::string& source) {
    const data::TableSchema* schema = data::FindTableSchema(table);
    // A failed assertion leaves only this function, not the test, but it does so before the null
    // schema is used. The first compile error is printed with the failure.
    ASSERT_NE(schema, nullptr) << table;
    std::string bytes;
    std::vector<std::string> errors;
    ASSERT_TRUE(data::CompileTableSource(source, schema->columns, table, bytes, errors)) << errors.front();
    m_tables.Serve(table, bytes);
  }

  // What the later parts of the game answer the records; a test sets the operations it watches.
  testing_support::FakeRecords records;
  data_testing::ServedTables m_tables;
};

}  // namespace records_test

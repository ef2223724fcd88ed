// The game server's replies read on the main thread: a per-level board of 100 rows parsed into row records
// (held to 1 ms), and a restore of 53 entries checked and merged into the records (0.5 ms).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/prefs/pref_store.h"
#include "engine/resources/resources.h"
#include "net/leaderboard_data_manager.h"
#include "net/synchronize_data_manager.h"
#include "save/json_reply.h"
#include "save/persistant.h"
#include "save/player_prefences.h"
#include "save/records/progress_manager.h"
#include "support/targets.h"

namespace {

// Builds the reply text a board request would get, with rows numbered from 0 and ranks from 1: row
// 0 is user u-0 with global_num "1", and row 99 has "100". Some figures go in as strings
// (global_num, diamonds, multikill) and others as numbers (score, crown), so the reader has to
// take both forms.
std::string BoardReply(int rows) {
  nlohmann::json list = nlohmann::json::array();
  for (int i = 0; i < rows; ++i) {
    list.push_back({{"user_id", "u-" + std::to_string(i)}, {"pic", "fr"}, {"name", "Player " + std::to_string(i)},
                    {"global_num", std::to_string(i + 1)}, {"score", 100}, {"diamonds", "64"}, {"crown", 3},
                    {"multikill", "2"}});
  }
  // The doubled braces around rankList make data an object with one member; a single pair there
  // would become a two-element array.
  return nlohmann::json{{"res_code", "0"}, {"protocol_ver", "100008"}, {"data", {{"rankList", list}}}}.dump();
}

void BM_BoardOf100RowsIntoRecords(benchmark::State& state) {
  bench_support::HoldTimeTo(state, 1, "ms");
  const std::string text = BoardReply(100);
  for (auto _ : state) {
    std::string why;
    // Parsing is inside the timed loop along with the reading of the rows; only the building of
    // the text stays outside.
    const auto reply = json_reply::Parse(text, why);
    std::vector<LeaderboardRow> rows;
    LeaderboardDataManager::ReadRows(reply->at("data"), true, rows, why);
    benchmark::DoNotOptimize(rows.data());
    if (rows.size() != 100) state.SkipWithError("rows not read");
  }
}
BENCHMARK(BM_BoardOf100RowsIntoRecords)->Unit(benchmark::kMicrosecond);

void BM_RestoreOf53EntriesCheckedAndMerged(benchmark::State& state) {
  bench_support::HoldTimeTo(state, 0.5, "ms");
  auto previous = engine::SetPrefs(engine::MakeMemoryPrefStore());
  engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
  PlayerPrefences::m_Is_Enable = true;
  Persistant::SimulateRestart();
  ProgressManager::SimulateRestart();
  nlohmann::json levels = nlohmann::json::array();
  // Scores run 50 + i % 50, so id 1 carries 51, id 49 carries 99 and id 50 drops back to 50;
  // crowns cycle through 0 to 3.
  for (int i = 1; i <= 53; ++i) levels.push_back({{"id", i}, {"score", 50 + i % 50}, {"diamonds", 0}, {"crown", i % 4}});
  const std::string text =
      nlohmann::json{{"res_code", "0"}, {"data", {{"needresponse", "1"}, {"level_data", levels}}}}.dump();
  auto& sync = SynchronizeDataManager::getInstance();
  // Nothing resets the records between passes, so only the first pass merges into freshly
  // restarted records.
  for (auto _ : state) sync.changeUserData(text, false);
  // Index 0 is checked against the score of the entry with id 1, 50 + 1 % 50 = 51.
  if (ProgressManager::GetProgress(0) != 51) state.SkipWithError("the restore was not merged");
  ProgressManager::SimulateRestart();
  engine::SetPrefs(std::move(previous));
}
BENCHMARK(BM_RestoreOf53EntriesCheckedAndMerged)->Unit(benchmark::kMicrosecond);

}  // namespace

// The replies of the game server and the code server. The first byte picks the reader: 0 the restore
// reply (checked, then merged into the records), 1 the rows of a board, 2 the redeem reply. Whatever a
// reply holds, the records stay within their bounds, a row's country code names a flag inside the flag
// folder or none, and a redeem grants only counts of 1 to 99.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "net/leaderboard_data_manager.h"
#include "net/synchronize_data_manager.h"
#include "save/json_reply.h"
#include "save/records/progress_manager.h"
#include "ui/store/redeem_view_module.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    engine::SetLogSink([](engine::LogLevel, std::string_view, const void*) {});
    engine::SetPrefs(engine::MakeMemoryPrefStore());
    return true;
  }();
  (void)ready;
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 3) {
    case 0: {
      SynchronizeDataManager::getInstance().changeUserData(text, false);
      for (int level = 0; level < ProgressManager::kLevelCount; ++level) {
        const int percent = ProgressManager::GetProgress(level);
        const int crowns = ProgressManager::GetCrowns(level);
        if (percent < 0 || percent > 100 || crowns < 0 || crowns > ProgressManager::kMaxCrowns) __builtin_trap();
        if (ProgressManager::GetGems(level) < 0) __builtin_trap();
      }
      break;
    }
    case 1: {
      std::string why;
      const auto reply = json_reply::Parse(text, why);
      if (!reply || !reply->is_object() || !reply->contains("data")) break;
      std::vector<LeaderboardRow> rows;
      if (!LeaderboardDataManager::ReadRows(reply->at("data"), true, rows, why)) break;
      const std::string folder = LeaderboardDataManager::Leaderboard_GuoQi_Path();
      for (const LeaderboardRow& row : rows) {
        if (!row.pic.empty() && !LeaderboardDataManager::IsCountryCode(row.pic)) __builtin_trap();
        const std::string flag = LeaderboardDataManager::FlagPath(row.pic);
        if (!flag.empty() && (flag.rfind(folder, 0) != 0 || flag.find('/', folder.size()) != std::string::npos)) {
          __builtin_trap();
        }
      }
      break;
    }
    default: {
      std::string why;
      if (const auto prizes = RedeemViewModule::ReadReply(text, why)) {
        for (const auto& prize : *prizes) {
          if (prize.count < 1 || prize.count > RedeemViewModule::kMaxPrizeCount) __builtin_trap();
        }
      }
      break;
    }
  }
  return 0;
}

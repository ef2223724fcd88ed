/*
 * Decides whether the menu may offer a level and picks it, with the choice, the rotation's mode
 * and its cursor kept in the preference store. CanShow checks the player, the tower and the shown
 * flag, and only then calls CanRecommendLevel, which sorts the level table into started and
 * unplayed candidates and takes one. Taking one stores its row id as the cursor and its level as
 * the recommendation, which also opens the free entry. CanShowLevelRecommendItem and
 * TryAddRecommendLevelNum come into play once the shown flag reads 1.
 */
#include "ui/shared/recommend_level_data_module.h"

#include <string_view>
#include <vector>

#include "app/core/date_time_tool.h"
#include "app/core/debuger.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/level/game_tools.h"
#include "data/local_model_manager.h"
#include "data/table_color.h"
#include "render/look/downloaded_textures.h"
#include "render/look/material_manager.h"
#include "run/game_manager.h"
#include "save/encode_config.h"
#include "save/records/progress_manager.h"
#include "ui/shared/climbing_tower_data_module.h"
#include "ui/shared/home_shell.h"
#include "util/math/parse_utils.h"

namespace {

using Key = EncodeConfig::Key;

struct ColourRow {
  int level;
  const char* outline;
  const char* mid;
  const char* title;
  const char* subTitle;
  const char* frontBg;
  int languageId;
};
constexpr ColourRow kColours[] = {
#include "ui/shared/recommend_level_colours.inc"
};

std::string Plain(Key key, std::string_view fallback) { return EncodeConfig::GetConfigUnecode(key, fallback); }
void Store(Key key, std::string_view value) { EncodeConfig::SetConfigUnecode(key, value); }

// A decimal text the game wrote; anything else is logged and read as the fallback.
int ReadInt(Key key, int fallback) {
  const std::string text = Plain(key, std::to_string(fallback));
  const std::optional<int> value = ParseUtils::ParseWholeInt(text);
  if (!value) {
    Debuger::LogErrorFormat("RLDM: ERROR: {0} holds \"{1}\", not a whole number; it reads as {2}", EncodeConfig::KeyName(key), text, fallback);
  }
  return value.value_or(fallback);
}

engine::Color Colour(const std::string& text) {
  engine::Color colour{1, 1, 1, 1};
  if (!data::ParseTableColor(text, colour)) {
    Debuger::LogErrorFormat("RLDM: ERROR: \"{0}\" is not a colour of eight hexadecimal digits; white is used", text);
    // White is built anew, so the result does not depend on what a failed parse left in colour.
    return engine::Color{1, 1, 1, 1};
  }
  return colour;
}

bool IsContentOnDevice(int level) { return GameTools::GetIsPerfectForLevelNumber(level); }

// In downloaded-content mode a world whose content is not here is offered only with its thumbnail on the device.
bool ThumbnailMissing(int level) {
  MaterialManager* look = MaterialManager::m_materialManager;
  if (!look || !look->IsReadVxr()) return false;
  const auto& thumbnails = MaterialManager::m_worldThumbnailVxrPaths;
  // Level 3 looks at entry 2; level 0 would wrap round to a huge index, which the size test turns
  // into missing.
  const size_t index = static_cast<size_t>(level - 1);
  return index >= thumbnails.size() || !DownloadedTextures::Current().Exists(thumbnails[index]);
}

struct Candidate {
  int id;
  int level;
};

bool Take(const Candidate& row) {
  Store(Key::KEY_PRIORITY_RECOMMENDED_LEVEL_ID, std::to_string(row.id));
  RecommendLevelDataModule::SetRecommendLevel(row.level);
  return true;
}

// The first row of the list after the cursor, by row id.
const Candidate* NextAfter(const std::vector<Candidate>& list, int cursor) {
  // The rotation needs the rows in rising id order: with ids 3, 7, 9 a cursor of 7 gives 9, and a
  // cursor of 9 gives null, which tells the caller to wrap or change lists.
  for (const Candidate& row : list) {
    if (row.id > cursor) return &row;
  }
  return nullptr;
}

}  // namespace

RecommendLevelDataModule::RecommendLevelAttribute::RecommendLevelAttribute(const std::string& outline, const std::string& mid,
                                                                           const std::string& title, const std::string& subTitle,
                                                                           const std::string& frontBg, int languageId)
    : mOutlineColor(Colour(outline)),
      mMidColor(Colour(mid)),
      mTitleColor(Colour(title)),
      mSubTitleColor(Colour(subTitle)),
      mFrontBgColor(Colour(frontBg)),
      mLanguageId(languageId) {}

RecommendLevelDataModule::RecommendLevelDataModule() : PlainDataModule(DataNames::RecommendLevelDataModule) {
  for (const ColourRow& row : kColours) {
    levelAttributeDic.emplace(row.level, RecommendLevelAttribute(row.outline, row.mid, row.title, row.subTitle, row.frontBg, row.languageId));
  }
}

bool RecommendLevelDataModule::CanShow() {
  if (HomeShell::Current().IsNewUser()) return false;
  auto* tower = Singleton<DataModuleManager>::GetSingleton().GetDataModule<ClimbingTowerDataModule>(DataNames::ClimbingTowerDataModule);
  // A missing tower module counts as a tower not over, so the showing days below decide.
  const bool towerOver = tower && tower->IsOver();
  if (towerOver) {
    // With the tower over, its last showing, or else the promotion's, must lie on an earlier day
    // than today; a time in the future blocks too.
    std::string shown = Plain(Key::KEY_SHOW_CLIMB_TOWER_TIME, "");
    if (shown.empty()) shown = Plain(Key::KEY_SHOW_LOCAL_ZINDLE_TIME, "");
    if (!shown.empty()) {
      const auto time = DateTimeTool::StringToDateTime(shown, DateTimeTool::DefaultPattern);
      if (!time) {
        Debuger::LogErrorFormat("RLDM: ERROR: the promotion's showing time \"{0}\" is not a time; it reads as empty", shown);
      } else if (DateTimeTool::DayNumber(*time) >= DateTimeTool::DayNumber(DateTimeTool::NowTime())) {
        return false;
      }
    }
  } else if (ReadInt(Key::KEY_SHOW_CLIMB_TOWER_DAYS, 2) > 0) {
    // Until the tower has used up its showing days, it goes first.
    return false;
  }
  if (Plain(Key::KEY_SHOWED_RECOMMEND_LEVEL_UI, "0") != "0") return false;
  // Has to come last, because it stores a choice and grants the free entry, which must not happen
  // when an earlier test says no.
  return CanRecommendLevel();
}

// With started rows 3 and 7 and an unplayed row 5, calls on unchanged data take 3, 7, 5 and then 3
// again; the mode goes from 0 to 1 on the first call, to 2 with row 5 and back to 1 after it.
bool RecommendLevelDataModule::CanRecommendLevel() {
  std::vector<Candidate> started, unplayed;
  for (const auto& row : Singleton<LocalModelManager>::GetSingleton().GetLevels_LevelAttributeModelInstance().GetAllElements()) {
    if (row->levelType == 2) continue;
    const int level = row->level;
    const int progress = ProgressManager::GetProgress(level - 1);  // by level index
    if (IsContentOnDevice(level)) {
      if (progress == 0) {
        // An unplayed level on the device wins at once and leaves mode and cursor alone, so the
        // rotation later goes on where it stopped.
        SetRecommendLevel(level);
        return true;
      }
      // Finished levels on the device fall out here, and below so do levels without content that
      // have any progress.
      if (progress < 100) started.push_back({row->id, level});
    } else {
      if (ThumbnailMissing(level)) continue;
      if (progress == 0) unplayed.push_back({row->id, level});
    }
  }
  const int mode = ReadInt(Key::KEY_PRIORITY_RECOMMENDED_LEVEL, 0);
  const int cursor = ReadInt(Key::KEY_PRIORITY_RECOMMENDED_LEVEL_ID, 0);
  auto switchTo = [](int m) { Store(Key::KEY_PRIORITY_RECOMMENDED_LEVEL, std::to_string(m)); };
  if (mode == 0 || mode == 1) {
    if (started.empty()) {
      if (unplayed.empty()) return false;
      switchTo(2);
      return Take(unplayed.front());
    }
    if (mode == 0) {
      switchTo(1);
      return Take(started.front());
    }
    if (const Candidate* next = NextAfter(started, cursor)) return Take(*next);
    if (!unplayed.empty()) {
      switchTo(2);
      return Take(unplayed.front());
    }
    return Take(started.front());
  }
  if (const Candidate* next = NextAfter(unplayed, cursor)) return Take(*next);
  if (started.empty()) {
    if (unplayed.empty()) return false;
    return Take(unplayed.front());
  }
  // The cursor still holds an id of the other list, so a change of list starts at the front
  // instead of comparing with it.
  switchTo(1);
  return Take(started.front());
}

void RecommendLevelDataModule::SetRecommendLevel(int level) {
  Store(Key::KEY_CURRENT_RECOMMEND_LEVEL, std::to_string(level));
  canEnter = true;
}

bool RecommendLevelDataModule::CanShowLevelRecommendItem() {
  return Plain(Key::KEY_SHOWED_RECOMMEND_LEVEL_UI, "0") == "1" && Plain(Key::KEY_GETED_RECOMMEND_LEVEL_GIFT, "0") == "0";
}

int RecommendLevelDataModule::CurrentLevel() { return ReadInt(Key::KEY_CURRENT_RECOMMEND_LEVEL, 0); }

void RecommendLevelDataModule::TryAddRecommendLevelNum() {
  if (Plain(Key::KEY_SHOWED_RECOMMEND_LEVEL_UI, "0") != "1" || CurrentLevel() != GameManager::WorldNum()) return;
  const int plays = ReadInt(Key::KEY_CURRENT_RECOMMEND_LEVEL_NUM, 0);
  // A count of 9 becomes 10, and 10 is left as it is.
  if (plays <= kMaxPlays - 1) Store(Key::KEY_CURRENT_RECOMMEND_LEVEL_NUM, std::to_string(plays + 1));
}

// The level catalogue, its lookups and the video recommendations (see home_data_modules.h).
#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/core/debuger.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/level/game_tools.h"
#include "bridges/cloud_utils.h"
#include "data/language_manager.h"
#include "data/local_model_manager.h"
#include "run/music_player.h"
#include "save/player_prefences.h"
#include "ui/home/home_data_modules.h"
#include "ui/home/rules_for_run.h"
#include "ui/home/unlock_data_module.h"

namespace {

LoginDataModule* Catalogue() {
  return Singleton<DataModuleManager>::GetSingleton().GetDataModule<LoginDataModule>(DataNames::LoginDataModule);
}

// A trial or free-experience level that is not unlocked plays the default menu track.
bool IsLockedTrial(int level) {
  bool trial = UnlockDataModule::freeExperienceLevel.count(level) != 0;
  // A level counts as a trial when it is in the free-experience set or has a level-information
  // entry. If the unlock module cannot be found, the answer is false, so the level is treated as
  // not locked.
  trial = trial || LevelInformationDataModule::Find(level) != nullptr;
  if (!trial) return false;
  auto* unlock = Singleton<DataModuleManager>::GetSingleton().GetDataModule<UnlockDataModule>(DataNames::UnlockDataModule);
  return unlock && unlock->GetLockState(level) != UnlockDataModule::eLockState::UNLOCK;
}

// The catalogue's answers to the music player.
class CatalogueTracks final : public MusicTrackSource {
 public:
  bool IsBuildLevel(int level) const override {
    LoginDataModule* catalogue = Catalogue();
    // Without a catalogue the answer is true, so the level is taken as built in.
    return !catalogue || catalogue->IsBuildLevelByLevelNumber(level);
  }
  // The leading :: is needed: without it the name would mean this member, which would then call
  // itself without end.
  bool IsLockedTrial(int level) const override { return ::IsLockedTrial(level); }
};

}  // namespace

LoginDataModule::LoginDataModule() : PlainDataModule(DataNames::LoginDataModule) {
  // The table has to be read before the loop, which walks the list it fills. Each built-in level
  // is then flagged as perfect, and that flag is what LoginViewModule::Present later asks for.
  LoadBuildLevels();
  for (int level : m_buildLevels) SetIsPerfectForLevelNumber(level, true);
}

const MusicTrackSource& CatalogueForMusic() {
  // Made at the first call and kept until the program ends, so the returned reference stays valid.
  // The object holds no state and looks the modules up again for each question.
  static const CatalogueTracks tracks;
  return tracks;
}

void LoginDataModule::LoadBuildLevels() {
  // Both lists are emptied first, so a second call does not double the entries. A row goes to the
  // built-in list only when isbuild is exactly 1; with any other value it lands in the other list.
  m_buildLevels.clear();
  m_unBuildLevels.clear();
  for (const auto& row : Singleton<LocalModelManager>::GetSingleton().GetLevels_levelTableModelInstance().GetAllElements()) {
    (row->isbuild == 1 ? m_buildLevels : m_unBuildLevels).push_back(row->id);
  }
}

bool LoginDataModule::IsBuildLevelByLevelNumber(int level) const {
  return std::find(m_buildLevels.begin(), m_buildLevels.end(), level) != m_buildLevels.end();
}

bool LoginDataModule::GetIsPerfectForLevelNumber(int level) { return GameTools::GetIsPerfectForLevelNumber(level); }

void LoginDataModule::SetIsPerfectForLevelNumber(int level, bool isPerfect) {
  GameTools::SetIsPerfectForLevelNumber(level, isPerfect ? 1 : 0);
}

std::vector<int> LoginDataModule::GetAllPerfectLevelNumbers(bool isHaveBuild) const {
  std::vector<int> levels;
  if (isHaveBuild) {
    // With built-in levels wanted, the numbers 1 to kNewestLevel are all tested, newest included,
    // whether or not the table has a row for them. The other branch tests only the levels listed
    // as not built in, in table order.
    for (int level = 1; level <= kNewestLevel; ++level) {
      if (GetIsPerfectForLevelNumber(level)) levels.push_back(level);
    }
    return levels;
  }
  for (int level : m_unBuildLevels) {
    if (GetIsPerfectForLevelNumber(level)) levels.push_back(level);
  }
  return levels;
}

void LoginDataModule::Get_Cloud_Hiden_LevelIds() { hidenLevIds = CloudUtils::Get_Cloud_Hiden_LevelIds(); }

std::vector<int> LoginDataModule::GetLevelNumbersByCondition(bool isShowHideList) {
  std::vector<std::string> hidden;
  // Splits the comma list by hand. "3,12" gives "3" and "12"; the last piece ends at the string's
  // length, which moves start one past it and stops the loop. An empty list yields no pieces.
  // Matching is by text, so " 12" with a blank would not hide level 12.
  for (size_t start = 0; !hidenLevIds.empty() && start <= hidenLevIds.size();) {
    const size_t comma = std::min(hidenLevIds.find(',', start), hidenLevIds.size());
    hidden.push_back(hidenLevIds.substr(start, comma - start));
    start = comma + 1;
  }
  const int language = static_cast<int>(Singleton<LanguageManager>::GetSingleton().GetCurrentLanguage());
  std::vector<int> shown;
  // A world brings its child levels right behind it: a node 5 with children 21 and 22 adds 5, 21,
  // 22. A node skipped as hidden therefore takes its children out with it.
  auto append = [&shown](const SelectView::WorldNode& node) {
    shown.push_back(node.m_levelNumber);
    if (node.m_childLevNums) shown.insert(shown.end(), node.m_childLevNums->begin(), node.m_childLevNums->end());
  };
  for (const SelectView::WorldNode& node : SelectView::m_worlds) {
    if (std::find(hidden.begin(), hidden.end(), std::to_string(node.m_levelNumber)) != hidden.end()) continue;
    // The value -1 means that the node is hidden in no language.
    if (node.m_HideLanguage != -1 && node.m_HideLanguage == language) continue;
    if (node.m_levelType == static_cast<int>(LevelType::LEVEL_HIDE_LIST) && isShowHideList) append(node);
    if (node.m_levelType != static_cast<int>(LevelType::LEVEL_MAIN)) continue;
    append(node);
  }
  return shown;
}

void LoginDataModule::UpdateVideoRecommendList() { UpdateVideoRecommendList(CloudUtils::Get_Cloud_For_Video_Recommend()); }

namespace {

// A number of the remote recommendation list, read as an int the way the JSON reader converts it. The list comes
// from outside, so a number beyond an int's range is refused like the reader's other type errors instead of being
// converted out of range (which is undefined for a fraction).
int RecommendInt(const nlohmann::json& value) {
  if (value.is_number_float()) {
    const double number = value.get<double>();
    // The limits are one beyond the int range and exclusive because the cast drops the fraction:
    // 2147483647.5 still fits as 2147483647, while 2147483648.0 is refused.
    if (number > static_cast<double>(std::numeric_limits<int>::min()) - 1.0 &&
        number < static_cast<double>(std::numeric_limits<int>::max()) + 1.0) {
      return static_cast<int>(number);
    }
  } else if (value.is_number_integer()) {
    if (value.is_number_unsigned()) {
      const auto number = value.get<std::uint64_t>();
      // The comparison is made in 64 bits, before the cast, so 4294967295 is refused and cannot
      // wrap to a negative number.
      if (number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(number);
    } else {
      const auto number = value.get<std::int64_t>();
      if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
        return static_cast<int>(number);
      }
    }
  }
  if (!value.is_number()) return value.get<int>();  // the reader's own type error
  throw std::out_of_range(fmt::format("number out of range: {0}", value.dump()));
}

}  // namespace

void LoginDataModule::UpdateVideoRecommendList(const std::string& text) {
  // The old list goes first, so empty text leaves no recommendations. Clearing also ends the life
  // of the items that IfRecommendVideoInfo has handed out pointers to.
  videoRecommendList.clear();
  if (text.empty()) return;
  try {
    const nlohmann::json json = nlohmann::json::parse(text);
    for (const nlohmann::json& element : json.at("recommendList")) {
      VideoRecommendItem item(RecommendInt(element.at("id")), element.at("text").get<std::string>(),
                              element.at("url").get<std::string>(), RecommendInt(element.at("type")));
      // The colour is optional, but once given as a non-empty object it needs all four channels,
      // from 0 to 255: 51 becomes 0.2. A missing or wrong channel throws before the item is
      // stored. Items stored earlier stay in the list, and those after the bad one are not read.
      if (auto color = element.find("color"); color != element.end() && color->is_object() && !color->empty()) {
        auto channel = [&color](const char* name) { return static_cast<float>(RecommendInt(color->at(name))) / 255.0f; };
        item.SetColor({channel("r"), channel("g"), channel("b"), channel("a")});
      }
      videoRecommendList.push_back(std::move(item));
    }
  } catch (const nlohmann::json::exception& error) {
    Debuger::LogErrorFormat("InitVideoRecommendList Json Error : {0}", error.what());
  } catch (const std::out_of_range& error) {
    Debuger::LogErrorFormat("InitVideoRecommendList Json Error : {0}", error.what());
  }
}

bool LoginDataModule::IfRecommendVideoInfo(int index, const VideoRecommendItem*& item) {
  for (const VideoRecommendItem& candidate : videoRecommendList) {
    if (candidate.id == index) {
      // The pointer leads into videoRecommendList and holds only until that list is next updated.
      item = &candidate;
      return true;
    }
  }
  item = nullptr;
  return false;
}

SelectView::WorldNode* ExtendedView::GetWorldNodeByLevelNumber(std::vector<SelectView::WorldNode>& nodes, int levelNumber) {
  for (SelectView::WorldNode& node : nodes) {
    // The result points into the caller's vector, so a change that moves the vector's elements
    // makes it invalid.
    if (node.m_levelNumber == levelNumber) return &node;
  }
  return nullptr;
}

SelectView::WorldNode* ExtendedView::GetWorldNodeByLevelNumber(const KeyMap& nodes, int levelNumber) {
  for (const auto& [key, node] : nodes) {
    // The map may hold null nodes, since the login view stores one for a level that has no world
    // of its own.
    if (node && node->m_levelNumber == levelNumber) return node;
  }
  return nullptr;
}

SelectView::WorldNode* ExtendedView::GetWorldNodeByRewardLevelNumber(std::vector<SelectView::WorldNode>& nodes,
                                                                     int levelNumber) {
  for (SelectView::WorldNode& node : nodes) {
    // Finds the parent of a child level: with children 21 and 22 under world 5, asking for 22
    // returns world 5. The parent's own number does not match here.
    if (node.m_childLevNums &&
        std::find(node.m_childLevNums->begin(), node.m_childLevNums->end(), levelNumber) != node.m_childLevNums->end()) {
      return &node;
    }
  }
  return nullptr;
}

int ExtendedView::GetKeyByLevelNumber(const KeyMap& nodes, int levelNumber) {
  for (const auto& [key, node] : nodes) {
    if (node && node->m_levelNumber == levelNumber) return key;
  }
  // In the login view key 0 is the logo page, so a level that is not shown leads there.
  return 0;
}

std::vector<int> ExtendedView::GetLevelNumbers(const std::vector<SelectView::WorldNode>& nodes) {
  std::vector<int> levels;
  for (const SelectView::WorldNode& node : nodes) levels.push_back(node.m_levelNumber);
  return levels;
}

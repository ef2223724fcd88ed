#pragma once
// The home side's smaller data modules, registered at start-up.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/framework/data_names.h"
#include "app/framework/plain_modules.h"
#include "engine/math/types.h"
#include "ui/home/home_page_data_module.h"
#include "ui/home/level_information_data_module.h"
#include "ui/home/receive_unlock_frag_data_module.h"
#include "ui/home/level_list_data_module.h"
#include "ui/home/level_set_data_module.h"
#include "ui/home/local_zindle_data_module.h"
#include "ui/home/select_view.h"
#include "ui/home/zindle_data_module.h"

class GameDateModule : public PlainDataModule {
 public:
  float musicFadeInTime = 3.0f;  // seconds
  GameDateModule() : PlainDataModule(DataNames::GameDateModule) {}
};

// One video recommendation of a level, shown on its world card.
struct VideoRecommendItem {
  int id = 0;
  std::string text;
  std::string url;
  int type = 1;
  engine::Color fontColor{1, 1, 1, 1};
  bool ifSetColor = false;

  VideoRecommendItem() = default;
  VideoRecommendItem(int id, std::string text, std::string url, int type)
      : id(id), text(std::move(text)), url(std::move(url)), type(type) {}
  void SetColor(const engine::Color& color) {
    fontColor = color;
    ifSetColor = true;
  }
};

// The level catalogue: which levels ship inside the app and which are downloaded, whether a level's
// content is on the device (the level-entry flag GameTools keeps, 1 present), which levels the home carousel
// shows and in which order, and the video recommendations.
class LoginDataModule : public PlainDataModule {
 public:
  static constexpr int kNewestLevel = 53;

  std::vector<int> m_buildLevels;    // rows of the level table with isbuild 1, in table order
  std::vector<int> m_unBuildLevels;  // every other row
  // The remote list of hidden level ids, comma-separated decimal numbers; empty hides nothing.
  static inline std::string hidenLevIds;
  static inline std::vector<VideoRecommendItem> videoRecommendList;

  // Reads the level table and marks every built-in level present.
  LoginDataModule();
  void LoadBuildLevels();
  bool IsBuildLevelByLevelNumber(int level) const;
  // The screens' road to the content-present flag; level entry reads and writes the same stored flag.
  static bool GetIsPerfectForLevelNumber(int level);
  static void SetIsPerfectForLevelNumber(int level, bool isPerfect);
  // With isHaveBuild: every present level of 1..53, ascending; without: the present downloadable levels.
  std::vector<int> GetAllPerfectLevelNumbers(bool isHaveBuild) const;
  // Copies the remote hidden-id setting; the launcher calls it once at start-up.
  static void Get_Cloud_Hiden_LevelIds();
  // The shown level numbers in carousel order: the catalogue's main worlds (and with isShowHideList its
  // hide-list worlds) at their own places, less the hidden ids and the worlds hidden in the current
  // language; reward worlds never. Each node's children follow it.
  static std::vector<int> GetLevelNumbersByCondition(bool isShowHideList);
  // Rebuilds the recommendations from the remote setting; a JSON fault ends the parse with a log line and
  // keeps the items read before it.
  static void UpdateVideoRecommendList();
  static void UpdateVideoRecommendList(const std::string& json);
  // The first recommendation of a level, or null.
  static bool IfRecommendVideoInfo(int index, const VideoRecommendItem*& item);
  void CheckOpenRewardLevelGuide(const std::vector<int>&) {}
};

// Lookups from level numbers to catalogue nodes and carousel keys; "first" is the collection's order.
class ExtendedView {
 public:
  using KeyMap = std::map<int, SelectView::WorldNode*>;
  static SelectView::WorldNode* GetWorldNodeByLevelNumber(std::vector<SelectView::WorldNode>& nodes, int levelNumber);
  static SelectView::WorldNode* GetWorldNodeByLevelNumber(const KeyMap& nodes, int levelNumber);
  static SelectView::WorldNode* GetWorldNodeByRewardLevelNumber(std::vector<SelectView::WorldNode>& nodes,
                                                                int levelNumber);
  // The key of the first entry showing the level; 0 (the logo page's key) when none does.
  static int GetKeyByLevelNumber(const KeyMap& nodes, int levelNumber);
  static std::vector<int> GetLevelNumbers(const std::vector<SelectView::WorldNode>& nodes);
};

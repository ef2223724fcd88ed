#pragma once
// The tables of the downloadable asset bundles: the eighteen build units (the music, the reward-guide
// pictures and sixteen worlds), each a folder whose shared bundle "<unit>_Common" holds what its other
// bundles share, and the bundle paths that each level's download needs. The manifest side builds its
// per-level file lists from them (net/repository_data.h).

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct BuildUnitInfo {
  std::string m_directory;        // the unit's folder, with a trailing "/"
  std::string m_commonDirectory;  // empty
  bool m_needGenerateCommon = false;
  bool m_isHaveCommon = false;

  BuildUnitInfo(std::string directory, bool needGenerateCommon)
      : m_directory(std::move(directory)), m_needGenerateCommon(needGenerateCommon) {}
};

class AssetBundleBase {
 public:
  using LevelPaths = std::map<int, std::vector<std::string>>;
  using Units = std::vector<std::pair<std::string, BuildUnitInfo>>;

  // Unit name -> unit, in build order: the music, the reward-guide pictures, then the sixteen worlds with
  // downloadable templates. (Inline: the geometry pools read it through the bundle loader.)
  static const Units& m_allBuildUnits() {
    static const Units units = [] {
      Units out;
      out.emplace_back("Music", BuildUnitInfo("Pack/Music/", true));
      out.emplace_back("RewardLevelGuide", BuildUnitInfo("Pack/Texture/RewardLevelGuide/", true));
      for (int world : {23, 24, 25, 26, 28, 30, 32, 34, 37, 40, 42, 44, 46, 48, 50, 52}) {
        const std::string name = "Level" + std::to_string(world);
        out.emplace_back(name, BuildUnitInfo("Pack/World/" + name + "/", true));
      }
      return out;
    }();
    return units;
  }
  // Level -> the bundle paths of its thumbnail.
  static const LevelPaths& m_thumbnailLevelDataPaths();
  // Level -> the bundle paths its download needs: the fixed lists, then the downloadable templates of the
  // level's pool list. Built anew at every read (the package's lists are read each time).
  static LevelPaths m_levelDataPaths();
  // Appends each level's downloadable template paths ("Pack/World/" + path) to its list, skipping paths the
  // list holds already.
  static void StatisticsPerfabInfo(LevelPaths& dic);

  static inline std::string m_sceneBundleUnits;
  static inline std::vector<std::string> m_notBuildDataPaths;
};

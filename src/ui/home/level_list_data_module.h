#pragma once
// LevelListDataModule ("LevelListDataModule"): which worlds the level list shows and in which order, and the
// counter of the newest world's highlight.
//
// The worlds are the first 53 nodes of the world catalogue (SelectView::m_worlds) less those hidden in the
// current language; the order is the level-list table's (Levels_LevelList): its rows in file order, and in a
// row the "-"-separated level numbers in order, each kept when the worlds hold it (a number listed twice is
// shown twice). The highlight of world 53 shows at most once a process, never on a launch the same day as the
// previous one, and at most three times in all (the count is stored enciphered under
// KEY_LEVELLISTLOGINDATA_53).
//
// Events: CC_REFRESH_LOADWORLDSBYLEVELNUMBER rebuilds the worlds; CC_REFRESH_LEVELLISTVIE_SHOWNEWLEVEL marks
// the highlight shown and counts it.

#include <map>
#include <string>
#include <vector>

#include "app/framework/data_names.h"
#include "app/framework/module.h"
#include "ui/home/select_view.h"

class LevelListDataModule : public DataModule {
 public:
  static constexpr int kWorldCount = 53;
  static constexpr int kMaxHighlights = 3;

  // The worlds that may appear, by level number (copies of the catalogue's nodes).
  std::map<int, SelectView::WorldNode> mLevel;
  bool m_isShowForToday = false;

  std::string GetName() const override { return DataNames::LevelListDataModule; }
  void SubscribeEvents(EventSystem& eventSystem) override;
  void HandleEvent(const EventObject& eventObject) override;

  void CreateDifficulty();
  std::vector<int> GetAllList() const;
  // The world node of a level, null before the first CreateDifficulty or for a level not in the list.
  const SelectView::WorldNode* GetWorldNodeData(int level) const;
  int GetShowNumberForNewLevel() const;
  void SetShowNumberForNewLevel(int count);
  bool IsCanShow() const;
};

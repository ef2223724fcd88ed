#pragma once
// LevelInformationDataModule ("LevelInformationDataModule"): the trial levels. A trial level (lock state
// TICKETS) is unlocked with level fragments, earned at the fragment walls of other levels' runs and in a free
// daily gift; until then a rewarded video grants a short series of trial runs (tickets), each ending when the
// run reaches the level's trial progress. The rows come from Levels_LevelExperience, read when the module is
// built; the ticket count and the flags live for the process, the two free-claim keys persist.
//
// Most members are static, so the run and the result screens read them without fetching the module. The
// module also answers the run's two questions about trials (RunTrialServices: fragment walls and the end of a
// trial run) from the moment it is built.

#include <string>
#include <utility>
#include <vector>

#include "app/framework/data_names.h"
#include "app/framework/module.h"
#include "engine/math/types.h"

class LevelInformationDataModule : public DataModule {
 public:
  // One trial level, from its Levels_LevelExperience row.
  struct LevelExperienceData {
    int fragNum = 0;  // level fragments that unlock it
    std::string levelIconPath;
    std::string redeemLevelIconPath;  // the picture of the pop-up that celebrates the unlocked level
    std::string title;
    std::string subTitle;
    engine::Color titleColor{1, 1, 1, 1};
    engine::Color subTitleColor{1, 1, 1, 1};
    int level = 1;
    float experienceProgress = 0.0f;  // run fraction at which a trial run ends
    int productId = 0;
    int propId = 0;  // the prop of that product: its arrival in the inventory unlocks the level
  };
  struct LevelSort {
    int level = 0;
    int sortId = 0;
  };

  // Fragments of the 1st .. 7th free daily claim.
  static inline const std::vector<int> freeFragNumList = {4, 5, 6, 7, 8, 9, 10};
  static constexpr int kMaxFreeClaims = 7;
  // Trial runs a video grants.
  static constexpr int kVideoTickets = 2;

  // The trial levels in table order (level, data), and in display order (ascending sort id).
  static inline std::vector<std::pair<int, LevelExperienceData>> levelExperienceDic;
  static inline std::vector<LevelSort> levelSort;
  // Trial runs left; not saved.
  static inline int ticketsNum = 0;
  // The last answer of CanShowFragWall: this run shows the level-fragment walls.
  static inline bool showWall = false;
  // A trial run reached its trial point (set by the result screen, cleared at each run start).
  static inline bool passTestPoint = false;
  // The trial screen was opened from the fragment receipt, which just added addNum fragments.
  static inline bool openByReceivedUI = false;
  static inline int addNum = 0;
  // The trial screen's unlock is under way (the tickets screen's diamond unlock clears it).
  static inline bool open = false;

  // The trial level whose information screen is shown (CC_SET_LEVEL_INFORMATION_UI_OPEN_STATE).
  int currentLevel = 0;

  LevelInformationDataModule();
  ~LevelInformationDataModule() override;
  LevelInformationDataModule(const LevelInformationDataModule&) = delete;
  LevelInformationDataModule& operator=(const LevelInformationDataModule&) = delete;

  // Re-reads the table into the statics (the constructor does it).
  static void LoadTable();
  // The trial record of a level, or null when it is no trial level.
  static const LevelExperienceData* Find(int level);
  // The record of currentLevel; an empty record (logged) when currentLevel is no trial level.
  const LevelExperienceData& CurrentData() const;

  // Free claims made so far (KEY_GET_FREE_LEVEL_FRAG_NUM). A stored text that is no number reads as 0, a
  // number outside 0..7 as the nearer end; both are logged.
  static int ClaimsMade();
  // One free claim a local calendar day, seven in all.
  static bool CanGetFreeFrag();
  // The run is a trial run: not in the tower, on a trial level that is not unlocked.
  static bool IsInExperience();
  // One trial run used (only in a trial run).
  static void SubTicketsNum();
  static bool IsTicketsEnough() { return ticketsNum > 0; }
  // Whether this run shows level-fragment walls (stored in showWall, except in the tower): some trial level
  // is still locked, and the run is neither a trial level's nor a free-experience level's.
  static bool CanShowFragWall();
  // The run's progress fraction has reached its trial's end: the trial level's trial point, or a locked
  // free-experience level's fraction.
  static bool TrialPlayEnded(float progressFraction);
  // The trial screens' reporting hook; it records nothing.
  static void Statly(int scene, int action, int source) {
    (void)scene;
    (void)action;
    (void)source;
  }

  std::string GetName() const override { return DataNames::LevelInformationDataModule; }
  // CC_ON_GAMEPLAY_START clears passTestPoint; CC_SET_LEVEL_INFORMATION_UI_OPEN_STATE sets currentLevel.
  void SubscribeEvents(EventSystem& eventSystem) override;
  void HandleEvent(const EventObject& eventObject) override;

 private:
  bool m_subscribed = false;
};

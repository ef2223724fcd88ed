#pragma once
// ArchivePointResurrectionDataModule ("ArchivePointResurrectionDataModule"): the rules of the checkpoint
// revive. It prices a revive in hearts (prop 5), answers whether the revive screen may be offered at all,
// and holds the few values that the run, the revive screen and the in-run overlay share about it.
//
// The two offer windows live in the preference store as "ticks,count": the local-time ticks (100 ns since
// 0001-01-01) of the window's start and a count; "0,0" stands for never. The video window
// (KEY_ARCHIVING_SHOW_AD_TIME) is written by the revive screen's video button; the offer window
// (KEY_ARCHIVING_SHOW_BUY_TIME) is only read. A damaged window text is logged and read as "0,0"; a start
// after now (stored while the clock ran ahead) is read as now and stored so.

#include <cstdint>
#include <string>
#include <string_view>

#include "app/framework/module.h"
#include "save/encode_config.h"

class ArchivePointResurrectionDataModule : public DataModule {
 public:
  // The remote settings and their local defaults.
  static constexpr const char* kCostTableDefault = "1,1,2,1";
  static constexpr int kDefaultVideoLimit = 5;
  static constexpr int kWindowHours = 24;
  static constexpr int kOfferLimit = 2;

  // Checkpoint revives paid in the current run (hearts or video); 0 again at each run initialisation.
  static inline int reviveNum = 0;
  // A checkpoint-revive video was completed; the overlay's next opening shows the balls it brought.
  static inline bool showVideo = false;
  // The back key may close the revive screen; cleared while a paid revive plays its animation.
  static inline bool canPhysicisReturn = true;

  struct Window {
    int64_t ticks = 0;
    int count = 0;
    bool operator==(const Window&) const = default;
  };

  ArchivePointResurrectionDataModule();
  std::string GetName() const override;
  void SubscribeEvents(EventSystem& eventSystem) override;
  // CC_LAST_MAX_SCORE: the level's best before this run is saved; CC_ENTER_LEVEL: a new run, no revives.
  void HandleEvent(const EventObject& eventObject) override;

  int LastMaxScore() const { return mLastMaxScore; }
  void LastMaxScore(int value) { mLastMaxScore = value; }

  // Whether the checkpoint revive screen may be offered now.
  static bool CanShow();
  // Hearts one checkpoint revive costs now, by the remote cost table and reviveNum.
  static int CalculateRequiredNum();
  // The cost rule on a table text "a,b,c,d": 1 below a revives, b from a on, d from c on; an unreadable
  // or short table, a < 0 or c <= a cost 1.
  static int CostFor(std::string_view table, int revives);
  // The remote switch "key_on_archiving_num_heart" reads 1.
  static bool CloudIsEnabled();
  // Checkpoint-revive videos allowed in one window ("key_archiving_dialog_count", 5 when unreadable).
  static int VideoLimit();

  // The stored window, its start no later than now (see above).
  static Window ReadWindow(EncodeConfig::Key key);
  static Window ParseWindow(std::string_view text, std::string_view keyName);
  static void WriteWindow(EncodeConfig::Key key, Window window);
  // Hours from the ticks to the local now.
  static double HoursSince(int64_t ticks);
  static int64_t NowTicks();

 private:
  int mLastMaxScore = 0;
};

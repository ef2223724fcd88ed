#pragma once
// LocalZindleDataModule ("LocalZindleDataModule"): the show limits of the newest-world pop-up (world 53).
// Three plain save keys: KEY_LAST_NEW_LEVEL (the newest world last seen), KEY_SHOW_LOCAL_ZINDLE (showings
// counted for it) and KEY_SHOW_LOCAL_ZINDLE_TIME (local time of the first counted showing, "yyyy-MM-dd HH:mm:ss").
// A new newest world clears the count and the time. The pop-up may show any number of times before its first
// counted showing, and after it only on that same day and while fewer than two showings are counted; never to
// a new player.

#include "app/framework/data_names.h"
#include "app/framework/plain_modules.h"

class LocalZindleDataModule : public PlainDataModule {
 public:
  static constexpr int kNewestLevel = 53;
  static constexpr int kMaxShowings = 2;

  // Clears the count and the time when the stored newest world is not world 53.
  LocalZindleDataModule();
  bool CanShow() const;
  // Counts one showing; the first one also stores its time.
  void SetShowed();
  // The showings counted so far (an unreadable count reads 0).
  static int ShowCount();
};

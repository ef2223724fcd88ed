#pragma once
// The share record a recorded run hands to the video-sharing bridge when it ends: the world's name, the
// progress, whether the high score was just beaten, the gems when there are any, and the title of the video.

#include <string>

#include "run/game_manager_services.h"

struct ShareRecordFacts {
  std::string worldName;
  int progress = 0;        // per cent
  bool highscore = false;  // the high score was just beaten
  int gems = 0;            // gems of the run
  int gemTotal = 0;        // gems the world holds
};

// "World", "Progress", "Highscore", then "Gems" when the run took any, and "Title" last.
RunShareRecord BuildShareRecord(const ShareRecordFacts& facts);

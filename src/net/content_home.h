#pragma once
// What the hot-update road asks of the home screens, which stand below it: the levels built into the app,
// the levels whose content the road keeps, and the retry state of a level whose download stopped. The shell
// installs the home's side at start-up; without it no level is known and nothing is shown.
//
// Main thread only.

#include <vector>

#include "app/core/seam.h"

class ContentHome : public Seam<ContentHome> {
 public:
  virtual ~ContentHome() = default;

  // The levels built into the app, in level-table order.
  virtual std::vector<int> BuiltInLevels() const { return {}; }
  // The levels the player can have, with or without the built-in ones.
  virtual std::vector<int> PerfectLevels(bool /*withBuiltIn*/) const { return {}; }
  // A level's world card and the download dialog go back to their retry state.
  virtual void ShowRetry(int /*level*/) const {}
};

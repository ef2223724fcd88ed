#pragma once
// What the platform bridges ask of the game above them. NativeUtils, OrbixSDKScript and CloudUtils read
// and check what the device's side sends; the game behind this door carries it out (the lottery page's
// records, the inventory, the dialogs, the home carousel, the music, the interface texts). The shell
// installs the game's side at start-up; until it does, each message is still read and logged, changes
// nothing, and each question answers empty.
//
// Main thread only.

#include <optional>
#include <string>
#include <string_view>

#include "app/core/seam.h"

class BridgeGame : public Seam<BridgeGame> {
 public:
  virtual ~BridgeGame() = default;

  // The lottery page's records as the Android side sends them ("setAddPropNumberData", "setLevelData"),
  // and the player's prop counts as that page reads them ("getProps").
  virtual void SetLotteryPropNumbers(std::string_view) const {}
  virtual void SetLotteryLevels(std::string_view) const {}
  virtual std::string LotteryPropNumbers() const { return {}; }
  // The page's snapshot of the player's props and lock states for a show type; none without the
  // lottery's records.
  virtual std::optional<std::string> LotterySnapshot(int /*showType*/) const { return std::nullopt; }

  // The inventory: whether it knows the prop, how many the player has, and a grant.
  virtual bool KnowsProp(int /*id*/) const { return false; }
  virtual int PropCount(int /*id*/) const { return 0; }
  virtual void AddProp(int /*id*/, int /*count*/) const {}

  // The Android side's answer to one of its dialogs, by the dialog's id.
  virtual void AnswerDialog(std::string_view /*id*/) const {}
  // Opens the store screen.
  virtual void OpenStore() const {}
  // Moves the home carousel to the level (list mode when the level table keeps it out of the carousel);
  // no level, or one the level table does not have, moves to the logo page.
  virtual void ShowLevelOnHome(std::optional<int> /*level*/) const {}
  // The native SDK hid its cross-promotion page: the loading screen asks for it no more.
  virtual void CrossPromotionHidden() const {}
  // The native SDK pauses the music (true) or lets it play on (false).
  virtual void PauseMusic(bool /*pause*/) const {}
  // The level being played, as the share reports name it.
  virtual int CurrentLevel() const { return 0; }

  // The player's language by its name, and an interface text by its number.
  virtual std::string LanguageName() const { return {}; }
  virtual std::string Text(int /*id*/) const { return {}; }
  // A text the bridge keeps in the game's preferences ("" when none is stored), and its storing.
  virtual std::string StoredText(std::string_view /*key*/) const { return {}; }
  virtual void StoreText(std::string_view /*key*/, const std::string& /*value*/) const {}
};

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

class BridgeGame {
 public:
  virtual ~BridgeGame() = default;

  // The lottery page's records as the Android side sends them ("setAddPropNumberData", "setLevelData"),
  // and the player's prop counts as that page reads them ("getProps").
  virtual void SetLotteryPropNumbers(std::string_view json) = 0;
  virtual void SetLotteryLevels(std::string_view json) = 0;
  virtual std::string LotteryPropNumbers() = 0;
  // The page's snapshot of the player's props and lock states for a show type; none without the
  // lottery's records.
  virtual std::optional<std::string> LotterySnapshot(int showType) = 0;

  // The inventory: whether it knows the prop, how many the player has, and a grant.
  virtual bool KnowsProp(int id) = 0;
  virtual int PropCount(int id) = 0;
  virtual void AddProp(int id, int count) = 0;

  // The Android side's answer to one of its dialogs, by the dialog's id.
  virtual void AnswerDialog(std::string_view id) = 0;
  // Opens the store screen.
  virtual void OpenStore() = 0;
  // Moves the home carousel to the level (list mode when the level table keeps it out of the carousel);
  // no level, or one the level table does not have, moves to the logo page.
  virtual void ShowLevelOnHome(std::optional<int> level) = 0;
  // The native SDK hid its cross-promotion page: the loading screen asks for it no more.
  virtual void CrossPromotionHidden() = 0;
  // The native SDK pauses the music (true) or lets it play on (false).
  virtual void PauseMusic(bool pause) = 0;
  // The level being played, as the share reports name it.
  virtual int CurrentLevel() = 0;

  // The player's language by its name, and an interface text by its number.
  virtual std::string LanguageName() = 0;
  virtual std::string Text(int id) = 0;
  // A text the bridge keeps in the game's preferences ("" when none is stored), and its storing.
  virtual std::string StoredText(std::string_view key) = 0;
  virtual void StoreText(std::string_view key, const std::string& value) = 0;

  // Installs the game's side (null removes it) and answers the one it replaces.
  static BridgeGame* Install(BridgeGame* game) {
    BridgeGame* previous = s_current;
    s_current = game;
    return previous;
  }
  static BridgeGame* Current() { return s_current; }

 private:
  static inline BridgeGame* s_current = nullptr;
};

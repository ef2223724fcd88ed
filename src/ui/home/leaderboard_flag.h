#pragma once
// The flag of a country code on the leaderboards and the nickname dialog. "Default" shows the built-in
// picture "Leaderboard/default" (the code label keeps its visibility). A code names a flag file in the
// leaderboard service's flag folder only when it is two or three ASCII letters; when that file exists and
// decodes within the HTTP client's picture bound it is shown and the code label is hidden; otherwise the
// flag is hidden and the code label keeps its visibility.

#include <memory>
#include <string>

namespace engine {
class UIImage;
class UILabel;
class UITexture;
}  // namespace engine

class LeaderboardFlag {
 public:
  static constexpr const char* kDefaultPicture = "Leaderboard/default";
  static constexpr const char* kDefaultCode = "Default";

  // The decoded flag of a code, null when it has none (no file, not a code, too large, not a picture).
  static std::shared_ptr<engine::UIImage> FlagOf(const std::string& code);
  static void Show(engine::UITexture* flag, engine::UILabel* codeLabel, const std::string& code);
  // A board row's name, country code and flag; the own row (isMy) shows the saved nickname and code, where
  // there are ones, over the server's.
  static void ShowRowName(engine::UILabel* nameLabel, engine::UILabel* codeLabel, engine::UITexture* flag,
                          const std::string& country, const std::string& name, bool isMy);
};

#pragma once
// HomePageManager: the home-page notice the maker's SDK hands over at start-up. Reach it through
// Singleton<HomePageManager>::GetSingleton().

#include <optional>
#include <string>

// The notice record read from the SDK's JSON text; every field is text and starts empty.
struct HomePage {
  std::string messeng_show_id, messeng_show_type, messeng_icon, messeng_jump_to, messeng_start_time,
      messeng_stop_time, messeng_reddot_show, messeng_icon_click, messeng_icon_show, messeng_new_show,
      messeng_package_name;
  bool m_isSuccess = true;  // false when the text was not a JSON object

  // Reads the record's keys from a JSON object (a number or flag is kept as its text form); other text
  // gives an empty record with m_isSuccess false, and a log line. Never throws.
  static HomePage FromJson(const std::string& json);
  // The integer a limit or jump type holds; empty or non-integer text (also "3x") has none.
  static std::optional<int> IntOf(const std::string& text);
};

class HomePageManager {
 public:
  HomePage m_homePage;
  bool m_isCanShow = false;  // the show rules passed and the click limit has not been reached

  // Keeps the notice text (JSON) and the record read from it; an empty text means there is no notice.
  void SetJsonInfo(const std::string& json);
  const std::string& JsonInfo() const { return m_json; }
  // Makes sure the notice icon is at hand; nothing to fetch while there is no notice.
  void Check() {}
  // Shows the kept notice when there is one; there is no notice screen on the desktop.
  void ShowViewModule() {}

 private:
  std::string m_json;
};

#pragma once
// HomePageManager: the home-page notice the maker's SDK hands over at start-up. Reach it through
// Singleton<HomePageManager>::GetSingleton().

#include <string>

class HomePageManager {
 public:
  // Keeps the notice text (JSON); an empty text means there is no notice.
  void SetJsonInfo(const std::string& json) { m_json = json; }
  const std::string& JsonInfo() const { return m_json; }
  // Makes sure the notice icon is at hand; nothing to fetch while there is no notice.
  void Check() {}
  // Shows the kept notice when there is one; there is no notice screen on the desktop.
  void ShowViewModule() {}

 private:
  std::string m_json;
};

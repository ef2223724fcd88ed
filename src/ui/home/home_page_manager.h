#pragma once
// HomePageManager: the home-page notice the maker's SDK hands over at start-up. It keeps the record, caches
// its icon below the page folder (persistent data folder + "/ANDROID/Resources/" + id + "/icon/" + the
// icon's file name), decides once per launch whether the notice may show, and displays an armed notice on
// the home screen's logo page at every finished menu load. Reach it through
// Singleton<HomePageManager>::GetSingleton().
//
// Show rules, in order (the first that fails ends the attempt): the page folder and the icon exist; on the
// first launch the notice allows new players ("messeng_new_show" "1"); none of its packages is installed;
// now lies in its window, both ends included; its limits and jump type are integer text (empty limits mean
// none); a new id starts both counters at 0; fewer displays than the show limit, fewer clicks than the
// click limit. A cached icon is used only when it decodes within the picture bound of the HTTP client. The
// icon is fetched and read through the online side's NoticePictures (online/notice_pictures.h).

#include <memory>
#include <string>

#include "ui/home/home_page.h"

namespace engine {
class Texture;
}

class HomePageManager {
 public:
  struct ResPath {
    std::string m_iconPath;
  };
  static constexpr int kDownloadKey = 100;

  HomePage m_homePage;
  bool m_isCanShow = false;
  std::string m_iconLoaclPath;
  // The icon last displayed (for the logo page).
  std::shared_ptr<engine::Texture> m_iconTexture;

  void SetJsonInfo(const std::string& json);
  const std::string& JsonInfo() const { return m_json; }
  // Caches the icon (downloading it when missing), then applies the show rules.
  void Check();
  void Show(const ResPath& path);
  // Displays an armed notice on the logo page.
  void ShowViewModule();

  // The page folder of the persistent data folder in use.
  static std::string PagePath();
  std::string GetLocalPath(const std::string& iconAddress) const;
  void CreateLocalDirectory(const std::string& iconAddress) const;

 private:
  bool PassesRules(const std::string& iconPath);
  std::string m_json;
};

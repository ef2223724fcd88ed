/*
 * Takes the notice from its JSON to the button on the logo page. SetJsonInfo must come first, as
 * Check works on the record it stores; Check finds or downloads the icon and passes its path to
 * Show. Show applies PassesRules and arms the notice through m_isCanShow and m_iconLoaclPath.
 * ShowViewModule loads the armed icon and, only once it has decoded, updates the stored id and
 * display count and shows the button.
 */
#include "ui/home/home_page_manager.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "app/core/debuger.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "bridges/orbix_sdk_script.h"
#include "engine/device/device.h"
#include "engine/render/texture.h"
#include "online/notice_pictures.h"
#include "save/file_manager.h"
#include "ui/home/home_page_data_module.h"
#include "ui/home/logo_view.h"
#include "ui/home/player_data_module.h"
#include "util/math/parse_utils.h"

namespace {

// The error_code overload does not throw; a path that cannot be examined counts as no folder.
bool FolderExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}
bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// Without the player module this gives 0, which is not 1, so the new-player rule in PassesRules
// does not apply.
int LoginTimes() {
  auto* player = Singleton<DataModuleManager>::GetSingleton().GetDataModule<PlayerDataModule>(DataNames::PlayerDataModule);
  return player ? player->LoginTimes() : 0;
}

}  // namespace

// Ends with a slash, since GetLocalPath appends the id directly.
std::string HomePageManager::PagePath() { return engine::Device::PersistentDataFolder() + "/ANDROID/Resources/"; }

// The text and the record are also copied to HomePageDataModule, so its IsJsonSuccess judges the
// same notice as this manager.
void HomePageManager::SetJsonInfo(const std::string& json) {
  m_json = json;
  HomePageDataModule::JsonTest = json;
  m_homePage = HomePage::FromJson(json);
  HomePageDataModule::CurrentHomePage = m_homePage;
}

// With id "7" and icon "a/pic.png" the path is PagePath() + "7/icon/pic.png". The id and file name
// are only known to be plain names once the record has read successfully.
std::string HomePageManager::GetLocalPath(const std::string& iconAddress) const {
  return PagePath() + m_homePage.messeng_show_id + "/icon/" + HomePage::FileNameOf(iconAddress);
}

// parent_path drops the file name, so the icon folder is created and not a folder named like the
// picture.
void HomePageManager::CreateLocalDirectory(const std::string& iconAddress) const {
  FileManager::CreateDirectory(std::filesystem::path(GetLocalPath(iconAddress)).parent_path().string());
}

void HomePageManager::Check() {
  FileManager::CreateDirectory(PagePath());
  if (m_json.empty() || !m_homePage.m_isSuccess || !FolderExists(PagePath())) return;
  const std::string icon = m_homePage.messeng_icon;
  const std::string local = GetLocalPath(icon);
  CreateLocalDirectory(icon);
  // A cached icon goes straight to the rules; the download below ends in the same Show, so both
  // roads meet there.
  if (FileExists(local)) {
    Show({local});
    return;
  }
  Debuger::Log("首页物料没有，现在开始下载.......");
  // The path is captured by value, since the local variable is gone when the download ends.
  NoticePictures::Current().FetchNoticeIcon(icon, local, kDownloadKey, [local] {
    Debuger::Log("首页物料下载完毕.......");
    Singleton<HomePageManager>::GetSingleton().Show({local});
  });
}

// Besides testing, this resets both counters for a new id. The id itself is stored only after a
// display, so until then each attempt resets them again.
bool HomePageManager::PassesRules(const std::string& iconPath) {
  const HomePage& page = m_homePage;
  if (!FolderExists(PagePath())) return false;
  if (!FileExists(iconPath)) {
    Debuger::Log("首页物料检查 : 不齐全");
    return false;
  }
  if (LoginTimes() == 1 && page.messeng_new_show != "1") {
    Debuger::Log("首页新用户检查 : 不展示");
    return false;
  }
  if (OrbixSDKScript::m_builder.IsInstalled(page.messeng_package_name)) return false;
  if (!DateTimeTool::IsInTimeInterval(DateTimeTool::NowTime(), page.m_start, page.m_stop)) return false;
  // Limits and the jump type go through integer conversions: a notice whose text is no integer is not
  // shown rather than shown with a guess.
  const bool limitsRead = (page.messeng_icon_show.empty() || ParseUtils::ParseWholeInt(page.messeng_icon_show)) &&
                          (page.messeng_icon_click.empty() || ParseUtils::ParseWholeInt(page.messeng_icon_click)) &&
                          ParseUtils::ParseWholeInt(page.messeng_show_type);
  // The limits are dereferenced below without another test, so this return must stay ahead of
  // them.
  if (!limitsRead) {
    Debuger::LogWarning("HOME: the notice's limits or jump type are not integer text; it is not shown");
    return false;
  }
  // Must come before the limits are compared, or a new notice would be judged by the previous
  // one's counts.
  if (HomePageDataModule::CurrentHomePageID() != page.messeng_show_id) {
    HomePageDataModule::SetShowHomePageIconCount(0);
    HomePageDataModule::SetClickHomePageIconCount(0);
  }
  // The limit is the number of displays allowed: with "3", counts 0, 1 and 2 pass and 3 fails; "0"
  // allows none.
  if (!page.messeng_icon_show.empty() && *ParseUtils::ParseWholeInt(page.messeng_icon_show) <= HomePageDataModule::ShowHomePageIconCount())
    return false;
  if (!page.messeng_icon_click.empty() && *ParseUtils::ParseWholeInt(page.messeng_icon_click) <= HomePageDataModule::ClickHomePageIconCount())
    return false;
  return true;
}

void HomePageManager::Show(const ResPath& path) {
  if (!PassesRules(path.m_iconPath)) return;
  Debuger::Log("首页检查完成 : 打开");
  m_isCanShow = true;
  m_iconLoaclPath = path.m_iconPath;
  // If the login view is already open the notice is displayed now; otherwise it stays armed for a
  // later ShowViewModule.
  if (Singleton<ViewModuleManager>::GetSingleton().IsOpened(ViewsName::LoginViewModule)) ShowViewModule();
}

void HomePageManager::ShowViewModule() {
  // The file is tested again because time may have passed since the notice was armed.
  if (!FolderExists(PagePath()) || !FileExists(m_iconLoaclPath) || !m_isCanShow) return;
  // A copy, so the button gets the path that was loaded even if m_iconLoaclPath changes before the
  // load ends.
  const std::string local = m_iconLoaclPath;
  NoticePictures::Current().Load(
      "file://" + local,
      [this, local](const engine::net::HttpResponse& www) {
        std::string why;
        auto texture = www.Picture(&why);
        // Leaves before anything is stored, so a picture that fails to decode does not use up a
        // display.
        if (!texture) {
          Debuger::LogFormat("首页加载首页图片失败！！！ {0}", why);
          return;
        }
        HomePageDataModule::SetCurrentHomePageID(m_homePage.messeng_show_id);
        // The show limit was tested when the notice was armed; each display adds one here without
        // testing it again.
        HomePageDataModule::SetShowHomePageIconCount(HomePageDataModule::ShowHomePageIconCount() + 1);
        // After one counted click the red dot is sent as "0", whatever the record asks for.
        const std::string redDot = HomePageDataModule::ClickHomePageIconCount() >= 1 ? "0" : m_homePage.messeng_reddot_show;
        // Kept before the button is shown, so the logo page can find the texture.
        m_iconTexture = texture;
        LogoView::ShowHomePageButton(local, redDot);
      },
      [] { Debuger::Log("首页加载首页图片失败！！！"); }, 0);
}

/*
 * Finds and shows the picture that stands for a country code. ShowRowName settles which name and
 * code a row displays, writes both labels and hands the code to Show, which picks the built-in
 * picture, a decoded flag file or no flag. The widgets are passed in as raw pointers and a null
 * one is skipped, so a row that lacks a widget still gets the rest.
 */
#include "ui/home/leaderboard_flag.h"

#include "app/core/debuger.h"
#include "app/framework/view_tools.h"
#include "engine/net/http_client.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "online/leaderboard_service.h"
#include "save/encode_config.h"
#include "save/file_manager.h"

std::shared_ptr<engine::UIImage> LeaderboardFlag::FlagOf(const std::string& code) {
  // An empty path means the service does not accept the code as a file name; the answer is then
  // null without touching the disk.
  const std::string path = LeaderboardService::Current().FlagPath(code);
  if (path.empty()) return nullptr;
  const auto bytes = FileManager::ReadAllBytes(path);
  if (!bytes) return nullptr;
  // The flag folder is filled from an archive: its pictures get the same bound as downloaded ones.
  engine::net::HttpResponse file;
  file.body.assign(bytes->begin(), bytes->end());
  std::string why;
  auto texture = file.Picture(&why);
  if (!texture) {
    Debuger::LogFormat("LDBD: the flag of {0} is not shown: {1}", code, why);
    return nullptr;
  }
  return engine::UIImage::FromTexture(*texture);
}

// "Default" is tested first, so it is never looked up as a flag file.
void LeaderboardFlag::Show(engine::UITexture* flag, engine::UILabel* codeLabel, const std::string& code) {
  if (code == kDefaultCode) {
    if (flag) {
      ViewTools::SetActive(flag->GetGameObject(), true);
      flag->SetTexture(engine::UIImage::Load(kDefaultPicture));
    }
    return;
  }
  if (auto image = FlagOf(code)) {
    if (flag) {
      ViewTools::SetActive(flag->GetGameObject(), true);
      flag->SetTexture(image);
    }
    if (codeLabel) ViewTools::SetActive(codeLabel->GetGameObject(), false);
    return;
  }
  if (flag) ViewTools::SetActive(flag->GetGameObject(), false);
}

void LeaderboardFlag::ShowRowName(engine::UILabel* nameLabel, engine::UILabel* codeLabel, engine::UITexture* flag,
                                  const std::string& country, const std::string& name, bool isMy) {
  std::string shownName = name;
  std::string code = country;
  // The saved name and code replace the server's independently: with a saved name and no saved
  // code, the own row shows the saved name beside the server's country.
  if (isMy) {
    const std::string savedName = EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_LEADERBOARD_NAME, "");
    const std::string savedCode = EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_LEADERBOARD_COUNTRY_CODE, "");
    if (!savedName.empty()) shownName = savedName;
    if (!savedCode.empty()) code = savedCode;
  }
  if (nameLabel) nameLabel->SetText(shownName);
  // The text is written even if Show then hides the label, because the leaderboard's share digest
  // reads the country code back from it.
  if (codeLabel) codeLabel->SetText(code);
  Show(flag, codeLabel, code);
}

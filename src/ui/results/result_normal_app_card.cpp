// The normal result screen's card of another app. Its JSON text would come from the result data, which
// nothing fills, so the test answers NoJsonData and the card never shows; the rest of the road (face,
// picture and tap) is here for the day something supplies the text.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "app/core/debuger.h"
#include "bridges/ad_utils.h"
#include "bridges/native_utils.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_sprite.h"
#include "ui/results/result_data_module.h"
#include "ui/results/result_normal_view_module.h"

namespace {

using Check = ResultNormalViewModule::eRecommendState;

// The text of a field that must be a text when present; false when it is something else.
bool ReadText(const nlohmann::json& object, const char* field, std::string& text) {
  text.clear();
  const auto it = object.find(field);
  if (it == object.end() || it->is_null()) return true;
  if (!it->is_string()) return false;
  text = it->get<std::string>();
  return true;
}

bool IsFile(const std::string& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

}  // namespace

ResultNormalViewModule::eRecommendState ResultNormalViewModule::CheckRecommendAppJson(const std::string& json,
                                                                                     std::string& title,
                                                                                     std::string& subtitle,
                                                                                     std::string& iconPath) {
  title.clear();
  subtitle.clear();
  iconPath.clear();
  if (json.empty()) return Check::NoJsonData;
  const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object() || !ReadText(parsed, "title", title) ||
      !ReadText(parsed, "subtitle", subtitle) || !ReadText(parsed, "icon_image_path", iconPath)) {
    Debuger::LogFaultWarning("RSLT: the recommended app's text is not a JSON record of texts");
    title.clear();
    subtitle.clear();
    iconPath.clear();
    return Check::JsonParseFail;
  }
  if (!IsFile(iconPath)) return Check::ImageCannotFind;
  return Check::Ok_App;
}

ResultNormalViewModule::eRecommendState ResultNormalViewModule::CheckRecommendApp() {
  if (!mData) return Check::NoJsonData;
  return CheckRecommendAppJson(mData->mRecommendAppJson, mData->mRecommendAppTitle, mData->mRecommendAppSubTitle,
                               mData->mRecommendAppIconPath);
}

void ResultNormalViewModule::ShowAppIcon(const ScreenWidgets& w, const std::string& iconPath) {
  auto* texture = w.Component<engine::UITexture>("texture_goods");
  if (!texture || !IsFile(iconPath)) return;
  std::ifstream file(iconPath, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::shared_ptr<engine::UIImage> image = engine::UIImage::FromEncoded(bytes, iconPath);
  if (!image) return;
  w.Show("texture_goods", true);
  texture->SetTexture(std::move(image));
}

void ResultNormalViewModule::OnClickRecommendApp() {
  if (!ADUtils::HasInternet() || !mData) return;
  NativeUtils::Instance().Call("onResultPageClickAd", NativeUtils::JavaArgs(std::vector<std::string>{mData->mRecommendAppJson}));
}

// The result screen's card of another app: its test of the JSON text, and the empty text that keeps the
// card from showing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ui/results/result_data_module.h"
#include "ui/results/result_normal_view_module.h"

namespace {

using Check = ResultNormalViewModule::eRecommendState;

// The checks run in stages: empty text, then parsing, then the icon file. The title is handed out
// once parsing succeeds, so a card refused only for its icon still reports "Dash".
TEST(ResultAppCard, TheJsonTextDecidesWhetherTheCardCanShow) {
  // The file has to exist, but its content is plain text and the last case still ends in Ok_App:
  // the check looks for a file and does not decode a picture.
  const std::filesystem::path icon = std::filesystem::temp_directory_path() / "result_app_card_icon.png";
  { std::ofstream(icon, std::ios::binary) << "not really a picture"; }
  const std::string iconPath = icon.string();
  struct Case {
    const char* what;
    std::string json;
    Check expected;
    const char* title;
  };
  const Case cases[] = {
      {"no text", "", Check::NoJsonData, ""},
      {"not JSON", "{\"title\": ", Check::JsonParseFail, ""},
      {"not a record", "[1, 2]", Check::JsonParseFail, ""},
      {"a title that is no text", "{\"title\": 3, \"icon_image_path\": \"" + iconPath + "\"}", Check::JsonParseFail, ""},
      {"no icon path", "{\"title\": \"Dash\", \"subtitle\": \"Run\"}", Check::ImageCannotFind, "Dash"},
      {"a missing icon file", "{\"title\": \"Dash\", \"icon_image_path\": \"/nonexistent/dash.png\"}",
       Check::ImageCannotFind, "Dash"},
      {"an icon folder", "{\"title\": \"Dash\", \"icon_image_path\": \"" + icon.parent_path().string() + "\"}",
       Check::ImageCannotFind, "Dash"},
      {"all there", "{\"title\": \"Dash\", \"subtitle\": \"Run\", \"icon_image_path\": \"" + iconPath + "\"}",
       Check::Ok_App, "Dash"},
  };
  for (const Case& c : cases) {
    // Starting from "stale" proves that a failing call clears the title: for the empty text "" is
    // expected, not the old value.
    std::string title = "stale", subtitle = "stale", path = "stale";
    EXPECT_EQ(ResultNormalViewModule::CheckRecommendAppJson(c.json, title, subtitle, path), c.expected) << c.what;
    EXPECT_EQ(title, c.title) << c.what;
  }
  // The numbers are pinned as well, so an enumerator inserted or moved shows up here.
  EXPECT_EQ(static_cast<int>(Check::NoJsonData), 10);
  EXPECT_EQ(static_cast<int>(Check::JsonParseFail), 11);
  EXPECT_EQ(static_cast<int>(Check::ImageCannotFind), 12);
  EXPECT_EQ(static_cast<int>(Check::Ok_App), 0);
  std::filesystem::remove(icon);
}

TEST(ResultAppCard, NothingFillsTheTextSoTheScreenNeverShowsTheCard) {
  ResultDataModule data;
  ResultNormalViewModule view;
  view.mData = &data;
  EXPECT_EQ(view.CheckRecommendApp(), Check::NoJsonData);
  // There is no icon path, so the answer is ImageCannotFind, yet both texts must already have
  // reached the data module.
  data.mRecommendAppJson = "{\"title\": \"Dash\", \"subtitle\": \"Run\"}";
  EXPECT_EQ(view.CheckRecommendApp(), Check::ImageCannotFind);
  EXPECT_EQ(data.mRecommendAppTitle, "Dash");
  EXPECT_EQ(data.mRecommendAppSubTitle, "Run");
}

}  // namespace

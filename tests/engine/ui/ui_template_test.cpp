// UI templates from the package, the name map screens find widgets with, and the shared localisation file.

#include "engine/ui/ui_template.h"

#include <gtest/gtest.h>

#include "engine/resources/resources.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/detail/text_engine.h"
#include "engine/ui/localization.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "ui_fixture.h"

namespace engine_test {
namespace {

// Fixture for tests that build UI from package templates. It points the Package root at the
// package directory before each test, so that paths such as UI/Dialog resolve, and empties the
// static localisation state both before and after, so that a table or language chosen by one test
// can't reach the next.
class UITemplateTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
    engine::Localization::Clear();
  }
  void TearDown() override {
    engine::Localization::Clear();
    UITest::TearDown();
  }
};

// The dialog is checked in three steps: its named objects, its two message labels, then real taps
// sent through the button positions.
TEST_F(UITemplateTest, SampleDialogBuildsUnderTheRootAndItsButtonsWork) {
  engine::GameObject* dialog = engine::InstantiateUI("UI/Dialog");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GetTransform()->Parent(), Root()->GetTransform());
  engine::UINameMap names = engine::CollectObjectsByName(dialog);
  for (const char* name : {"label_title", "label_message_zh", "label_message_ar", "btn_yes", "btn_no", "label_yes",
                           "label_no", "mask", "window"}) {
    EXPECT_TRUE(names.count(name)) << name;
  }
  auto* arabic = names["label_message_ar"]->GetComponent<engine::UILabel>();
  auto* chinese = names["label_message_zh"]->GetComponent<engine::UILabel>();
  ASSERT_NE(arabic, nullptr);
  ASSERT_NE(chinese, nullptr);
  // Direction and font file are checked only where fonts are available; the rest of the test runs
  // without them.
  if (engine::detail::TextEngine::Instance().FontsAvailable()) {
    EXPECT_TRUE(arabic->IsRightToLeft());
    EXPECT_NE(chinese->FontFile().find("wqy"), std::string::npos);
  }
  // The handlers capture these counters by reference, so the taps must happen while this function
  // is still running.
  int yes = 0, no = 0;
  engine::UITools::AddClick(names["btn_yes"], [&] { ++yes; });
  engine::UITools::AddClick(names["btn_no"], [&] { ++no; });
  Frames(30);  // the pop-up tweens run out
  // The position is read only after the frames above, so the tap lands where the button has come
  // to rest.
  TapWorld(names["btn_yes"]->GetTransform()->Position());
  TapWorld({0, 700, 0});  // on the mask: taken, nothing fires
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(no, 0);
  // The mask's anchors stretch it over the whole screen.
  auto* mask = names["mask"]->GetComponent<engine::UISprite>();
  EXPECT_EQ(mask->Width(), 1080);
  EXPECT_EQ(mask->Height(), 1920);
}

TEST_F(UITemplateTest, NameMapCoversInactiveObjectsAndTheLaterNameWins) {
  auto* root = engine::GameObject::Create("screen", Root()->GetTransform());
  auto* first = engine::GameObject::Create("label", root->GetTransform());
  auto* box = engine::GameObject::Create("box", root->GetTransform());
  auto* second = engine::GameObject::Create("label", box->GetTransform());
  auto* third = engine::GameObject::Create("label", root->GetTransform());
  // Switching the box off makes the second label and the object created under it next inactive
  // through their parent, which is the case the map must still cover.
  box->SetActive(false);
  auto* hidden = engine::GameObject::Create("hidden", box->GetTransform());
  engine::UINameMap names = engine::CollectObjectsByName(root);
  // Six objects share four names: screen, label, box and hidden. The visits go screen, first
  // label, box, second label, hidden, third label, so the third one holds the name at the end.
  EXPECT_EQ(names.size(), 4u);
  EXPECT_EQ(names["label"], third) << "depth first, parents before children: the last visited wins";
  EXPECT_EQ(names["hidden"], hidden);
  EXPECT_EQ(names["screen"], root);
  EXPECT_NE(first, second);
  // A null root gives an empty map instead of failing.
  EXPECT_TRUE(engine::CollectObjectsByName(nullptr).empty());
}

TEST_F(UITemplateTest, RootTemplateHasItsCameraFirst) {
  // The UI component types are registered before the template is built, because the result is
  // expected to carry a UIRoot.
  engine::RegisterUIComponents();
  engine::GameObject* object = engine::InstantiatePath("UI/UIRoot");
  ASSERT_NE(object, nullptr);
  auto* root = object->GetComponent<engine::UIRoot>();
  ASSERT_NE(root, nullptr);
  ASSERT_NE(root->Camera(), nullptr);
  EXPECT_EQ(root->Camera()->GetGameObject()->Name(), "Camera");
}

TEST_F(UITemplateTest, CopiesCarryWidgetProperties) {
  auto* panel = MakePanel("P", 3);
  auto* label = engine::GameObject::Create("title", panel->GetTransform())->AddComponent<engine::UILabel>();
  label->SetText("Hello");
  label->SetFontSize(50);
  label->SetEffect(engine::UILabel::Effect::Outline);
  label->SetPivot(engine::UIPivot::TopLeft);
  label->SetDepth(7);
  auto* fade = label->GetGameObject()->AddComponent<engine::TweenAlpha>();
  fade->from = 0.25f;
  fade->SetDuration(2.0f);
  // The panel's object is copied, not the label's, so the copy has to bring along a child object
  // and the components on it as well.
  engine::GameObject* copy = engine::Instantiate(*panel->GetGameObject());
  ASSERT_NE(copy, nullptr);
  auto* copied = copy->GetComponentInChildren<engine::UILabel>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->Text(), "Hello");
  EXPECT_EQ(copied->FontSize(), 50);
  EXPECT_EQ(copied->GetEffect(), engine::UILabel::Effect::Outline);
  EXPECT_EQ(copied->Pivot(), engine::UIPivot::TopLeft);
  EXPECT_EQ(copied->Depth(), 7);
  EXPECT_EQ(copy->GetComponent<engine::UIPanel>()->Depth(), 3);
  // The tween was added to the label's own object, so its copy is looked up beside the copied
  // label.
  auto* copiedFade = copied->GetComponent<engine::TweenAlpha>();
  ASSERT_NE(copiedFade, nullptr);
  EXPECT_FLOAT_EQ(copiedFade->from, 0.25f);
  EXPECT_FLOAT_EQ(copiedFade->Duration(), 2.0f);
}

TEST_F(UITemplateTest, SharedLocalisationFileHasEveryLanguageForEveryKey) {
  ASSERT_TRUE(engine::Localization::LoadResource("Localization"));
  const std::vector<std::string> languages = {"English", "French",   "German",   "Spanish",
                                              "Italian", "Dutch",    "Arabic",   "Russian",
                                              "Japanese", "Korean",  "ChineseSimplified", "ChineseTraditional"};
  // Comparing vectors checks the order of the languages as well as their names.
  EXPECT_EQ(engine::Localization::KnownLanguages(), languages);
  // The raw table is parsed again here so that a gap shows up as a missing or empty cell.
  auto rows = engine::Localization::ParseCsv(
      engine::Resources::Instance().Load<engine::TextAsset>("Localization")->Text());
  // Row 0 is the header, so the entries start at row 1.
  for (size_t r = 1; r < rows.size(); ++r) {
    SCOPED_TRACE(rows[r][0]);
    // One key and twelve languages make thirteen cells. The assertion stops the test at the first
    // row of another length.
    ASSERT_EQ(rows[r].size(), languages.size() + 1);
    for (const auto& text : rows[r]) EXPECT_FALSE(text.empty());
  }
  engine::Localization::SetLanguage("Arabic");
  EXPECT_EQ(engine::Localization::Get("btn_yes"), "نعم");
  EXPECT_FALSE(engine::Localization::Get("notificationBody").empty());
}

TEST_F(UITemplateTest, TheLoadingScreenFollowsTheLanguage) {
  ASSERT_TRUE(engine::Localization::LoadResource("Localization"));
  // The language is set before the screen is built, so the first text check covers a label that
  // starts out in English.
  engine::Localization::SetLanguage("English");
  engine::GameObject* loading = engine::InstantiateUI("UI/Screens/LoadingView");
  ASSERT_NE(loading, nullptr);
  engine::UINameMap names = engine::CollectObjectsByName(loading);
  // Counting first means a missing name gives a null pointer, which the assertion below reports.
  engine::UILabel* message = names.count("mMessage") ? names["mMessage"]->GetComponent<engine::UILabel>() : nullptr;
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->Text(), "Loading...");
  struct Row {
    const char* language;
    const char* loading;
  };
  // The list ends with English again, so going back to the starting language is covered too.
  const Row rows[] = {
      {"ChineseSimplified", "加载中..."},
      {"Japanese", "読み込み中..."},
      {"Arabic", "جارٍ التحميل..."},
      {"Russian", "Загрузка..."},
      {"English", "Loading..."},
  };
  for (const Row& row : rows) {
    // The view is built once and no frame runs between the switch and the check, so the existing
    // label must give the new text straight away.
    engine::Localization::SetLanguage(row.language);
    EXPECT_EQ(message->Text(), row.loading) << row.language;
  }
}

}  // namespace
}  // namespace engine_test

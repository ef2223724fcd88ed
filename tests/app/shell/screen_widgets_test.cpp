// A screen's widgets by name: the look-up of a widget the screen needs writes one fault line for a name
// its tree lacks or a widget without the component, and the quiet look-ups write none.

#include "app/framework/screen_widgets.h"

#include <gtest/gtest.h>

#include "engine/scene/transform.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "shell_fixture.h"
#include "support/log_capture.h"

namespace {

class ScreenWidgetsTest : public shell_test::ShellTest {
 protected:
  // A tree "<screen>" with a label "Title" and a bare object "Frame".
  engine::GameObject* Tree(const std::string& screen) {
    engine::GameObject* root = engine::GameObject::Create(screen);
    engine::GameObject* title = engine::GameObject::Create("Title");
    title->AddComponent<engine::UILabel>();
    title->GetTransform()->SetParent(root->GetTransform(), false);
    engine::GameObject::Create("Frame")->GetTransform()->SetParent(root->GetTransform(), false);
    return root;
  }
};

TEST_F(ScreenWidgetsTest, ANeededWidgetThatIsMissingIsReportedOnceAndAnswersNull) {
  struct Case {
    const char* name;
    bool asLabel;
    const char* fault;  // null: found, nothing written
  };
  const Case cases[] = {
      {"Title", true, nullptr},
      {"Frame", false, nullptr},
      {"Gone", false, "The screen ReportScreen has no widget named Gone"},
      {"Gone", true, nullptr},  // the same name again: already reported
      {"Frame", true, "The widget Frame of the screen ReportScreen lacks the component the screen needs"},
  };
  const ScreenWidgets widgets = ScreenWidgets::Of(Tree("ReportScreen"));
  for (const Case& c : cases) {
    testing_support::LogCapture log(false);
    const bool found = c.asLabel ? widgets.Find<engine::UILabel>(c.name) != nullptr : widgets.Find(c.name) != nullptr;
    EXPECT_EQ(found, c.fault == nullptr && std::string(c.name) != "Gone") << c.name;
    if (c.fault) {
      ASSERT_EQ(log.Lines().size(), 1u) << c.name;
      EXPECT_EQ(log.Lines()[0].text, c.fault);
      EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
    } else {
      EXPECT_TRUE(log.Lines().empty()) << c.name;
    }
  }
}

TEST_F(ScreenWidgetsTest, TheQuietLookUpsWriteNothingForWhatATemplateMayLack) {
  const ScreenWidgets widgets = ScreenWidgets::Of(Tree("QuietScreen"));
  testing_support::LogCapture log(false);
  EXPECT_EQ(widgets.Get("Gone"), nullptr);
  EXPECT_EQ(widgets.Component<engine::UISprite>("Title"), nullptr);
  EXPECT_EQ(widgets.Label("Gone"), nullptr);
  widgets.SetText("Gone", "text");
  EXPECT_FALSE(widgets.Shown("Gone"));
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ScreenWidgetsTest, AnUnboundSetNamesNoScreenInItsFault) {
  const ScreenWidgets widgets;
  testing_support::LogCapture log(false);
  EXPECT_EQ(widgets.Find("UnboundWidget"), nullptr);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, "The screen (no tree) has no widget named UnboundWidget");
}

}  // namespace

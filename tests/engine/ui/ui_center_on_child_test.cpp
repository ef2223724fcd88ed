// Centre-on-child: a chosen child, the rest after a drag, switched off, and what it reports.

#include "engine/ui/ui_center_on_child.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/time.h"
#include "engine/ui/ui_scroll_view.h"
#include "ui_fixture.h"

namespace engine_test {
namespace {

using engine::Vector2;

class UICenterOnChildTest : public UITest {
 protected:
  // A vertical window of 400 x 300 at the screen centre over ten rows 100 units apart, row 0 at its centre.
  void SetUp() override {
    UITest::SetUp();
    m_panel = MakePanel("List", 1);
    m_panel->SetClipping(engine::UIClipping::SoftClip);
    m_panel->SetBaseClipRegion({0, 0, 400, 300});
    m_view = m_panel->GetGameObject()->AddComponent<engine::UIScrollView>();
    m_view->SetRestrictWithinPanel(false);
    auto* content = engine::GameObject::Create("Content", m_panel->GetTransform());
    for (int i = 0; i < 10; ++i) {
      auto* row = MakeButton("row" + std::to_string(i), content->GetTransform(), {0, -100.0f * i}, 1, {380, 90});
      row->GetGameObject()->AddComponent<engine::UIDragScrollView>();
      m_rows.push_back(row->GetTransform());
    }
    m_center = content->AddComponent<engine::UICenterOnChild>();
    m_center->OnCenter().Add([this] { m_reported.push_back(m_center->CenteredObject()->Name()); });
    m_center->OnFinished().Add([this] { ++m_finished; });
    Frame();
  }
  // How far a row's centre lies from the window's centre, in UI units.
  float Off(int row) { return m_rows[static_cast<size_t>(row)]->Position().y - m_panel->WorldClipRect().Center().y; }
  // A finger drag by dy pixels over the window, released, and the frames that follow.
  void DragBy(float dy, int framesAfter) {
    const Vector2 start = ScreenOf({0, 0, 0});
    engine::Input::Inject(engine::InputEvent::TouchDown(1, start));
    Frame();
    for (int i = 1; i <= 10; ++i) {
      engine::Input::Inject(engine::InputEvent::TouchMove(1, start + Vector2(0, dy * i / 10.0f)));
      Frame();
    }
    engine::Input::Inject(engine::InputEvent::TouchUp(1, start + Vector2(0, dy)));
    Frames(framesAfter);
  }

  engine::UIPanel* m_panel = nullptr;
  engine::UIScrollView* m_view = nullptr;
  engine::UICenterOnChild* m_center = nullptr;
  std::vector<engine::Transform*> m_rows;
  std::vector<std::string> m_reported;
  int m_finished = 0;
};

TEST_F(UICenterOnChildTest, CentresAChosenChildBySpringOrAtOnce) {
  m_center->CenterOn(m_rows[4]);
  EXPECT_EQ(m_reported, (std::vector<std::string>{"row4"}));
  EXPECT_EQ(m_finished, 0);
  Frame();
  EXPECT_LT(Off(4), -0.5f);  // on its way up, not there yet
  Frames(180);
  EXPECT_NEAR(Off(4), 0.0f, 0.6f);
  EXPECT_EQ(m_finished, 1);
  EXPECT_NEAR(m_panel->WorldClipRect().Center().y, 0.0f, 0.01f) << "the window stays in place";

  m_center->CenterOn(m_rows[7], true);
  EXPECT_NEAR(Off(7), 0.0f, 0.01f);
  EXPECT_EQ(m_finished, 2);
  EXPECT_EQ(m_center->CenteredObject(), m_rows[7]->GetGameObject());
  m_center->CenterOn(nullptr);
  EXPECT_EQ(m_reported.size(), 2u);
}

// The spring runs on unscaled time: a paused game still centres.
TEST_F(UICenterOnChildTest, TheSpringMovesWhileTheGameIsPaused) {
  engine::Time::SetTimeScale(0.0f);
  m_center->CenterOn(m_rows[3]);
  Frames(180);
  EXPECT_NEAR(Off(3), 0.0f, 0.6f);
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(UICenterOnChildTest, ADragComesToRestOnTheNearestChild) {
  DragBy(330, 300);  // the content moves up by about 330 units and drifts on
  ASSERT_FALSE(m_reported.empty());
  const std::string chosen = m_reported.back();
  const int row = std::stoi(chosen.substr(3));
  EXPECT_GE(row, 3);
  EXPECT_NEAR(Off(row), 0.0f, 0.6f);
  EXPECT_EQ(m_center->NearestChild(), m_rows[static_cast<size_t>(row)]);
  EXPECT_EQ(m_reported.size(), 1u) << "coming to rest on the child asks for no second centring";
}

// A list that parks spare children far to the side of its window never centres on one of them.
TEST_F(UICenterOnChildTest, AChildParkedToTheSideIsNeverTheNearest) {
  m_rows[5]->SetLocalPosition({10000, 0, 0});
  m_center->CenterOn(m_rows[0], true);
  EXPECT_EQ(m_center->NearestChild(), m_rows[0]);
  m_rows[1]->GetGameObject()->SetActive(false);
  m_view->MoveRelative({0, 90, 0});
  EXPECT_EQ(m_center->NearestChild(), m_rows[0]) << "row 1 is inactive";
}

TEST_F(UICenterOnChildTest, SwitchedOffItLeavesARestAloneUntilSwitchedOnAgain) {
  m_center->SetEnabled(false);
  DragBy(250, 300);
  EXPECT_TRUE(m_reported.empty());
  const float restOff = Off(3);
  Frames(30);
  EXPECT_FLOAT_EQ(Off(3), restOff);
  m_center->SetEnabled(true);
  ASSERT_EQ(m_reported.size(), 1u);
  Frames(180);
  const int row = std::stoi(m_reported.back().substr(3));
  EXPECT_NEAR(Off(row), 0.0f, 0.6f);
  // Switched on again after a rest it has already centred: nothing further.
  m_center->SetEnabled(false);
  m_center->SetEnabled(true);
  EXPECT_EQ(m_reported.size(), 1u);
}

}  // namespace
}  // namespace engine_test

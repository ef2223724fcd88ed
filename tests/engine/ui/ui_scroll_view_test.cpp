// Scroll views: clipping of their content, centring on a child, dragging, spring back and callbacks.

#include "engine/ui/ui_scroll_view.h"

#include <gtest/gtest.h>

#include "engine/time/time.h"
#include "engine/ui/ui_grid.h"
#include "ui_fixture.h"

namespace engine_test {
namespace {

using engine::Vector2;
using engine::Vector3;

class UIScrollViewTest : public UITest {
 protected:
  // A vertical list window of 400 x 300 at the screen centre holding ten rows of 100 units, the first
  // one touching the window's top.
  void SetUp() override {
    UITest::SetUp();
    m_panel = MakePanel("List", 1);
    m_panel->SetClipping(engine::UIClipping::SoftClip);
    m_panel->SetBaseClipRegion({0, 0, 400, 300});
    m_view = m_panel->GetGameObject()->AddComponent<engine::UIScrollView>();
    auto* gridObject = engine::GameObject::Create("Grid", m_panel->GetTransform());
    gridObject->GetTransform()->SetLocalPosition({0, 105, 0});
    auto* grid = gridObject->AddComponent<engine::UIGrid>();
    grid->SetArrangement(engine::UIGrid::Arrangement::Vertical);
    grid->SetCellSize(400, 100);
    for (int i = 0; i < 10; ++i) {
      auto* row = MakeButton("row" + std::to_string(i), gridObject->GetTransform(), {0, 0}, 1, {380, 90});
      row->GetGameObject()->AddComponent<engine::UIDragScrollView>();
      m_rows.push_back(row->GetComponent<engine::UISprite>());
    }
    Frame();
  }
  std::vector<int> VisibleRows() {
    std::vector<int> out;
    for (size_t i = 0; i < m_rows.size(); ++i) {
      if (m_rows[i]->IsVisible()) out.push_back(static_cast<int>(i));
    }
    return out;
  }
  Vector2 WindowCentre() {
    engine::UIRect r = m_panel->WorldClipRect();
    return r.Center();
  }

  engine::UIPanel* m_panel = nullptr;
  engine::UIScrollView* m_view = nullptr;
  std::vector<engine::UISprite*> m_rows;
};

TEST_F(UIScrollViewTest, ClipsItsContentToTheWindow) {
  // Rows at y 105, 5, -95, -195 ... with half-heights of 45: the fourth only touches the window's edge.
  EXPECT_EQ(VisibleRows(), (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(m_view->ShouldMoveVertically());
  EXPECT_FALSE(m_view->ShouldMoveHorizontally());
}

TEST_F(UIScrollViewTest, CentresOnAChildAndKeepsTheWindowInPlace) {
  m_view->CenterOn(m_rows[6]->GetTransform(), true);
  Frame();
  engine::UIRect row = m_rows[6]->WorldRect();
  EXPECT_NEAR(row.Center().y, WindowCentre().y, 0.01f);
  EXPECT_NEAR(WindowCentre().y, 0.0f, 0.01f) << "the window stays where it was on screen";
  EXPECT_EQ(VisibleRows(), (std::vector<int>{5, 6, 7}));
  // A tap on the centred row reaches it; the row clipped away above does not take one.
  int clicks6 = 0, clicks0 = 0;
  m_rows[6]->GetComponent<engine::UIButton>()->AddOnClick([&] { ++clicks6; });
  m_rows[0]->GetComponent<engine::UIButton>()->AddOnClick([&] { ++clicks0; });
  TapWorld({0, 0, 0});
  TapWorld(m_rows[0]->GetTransform()->Position());
  EXPECT_EQ(clicks6, 1);
  EXPECT_EQ(clicks0, 0);
}

TEST_F(UIScrollViewTest, CentringBySpringEndsAndReportsStopped) {
  int stopped = 0;
  m_view->OnStoppedMoving().Add([&] { ++stopped; });
  engine::Time::SetTimeScale(0.0f);  // the spring ignores the time scale
  m_view->CenterOn(m_rows[4]->GetTransform());
  Frame();
  EXPECT_TRUE(m_view->IsMoving());
  Frames(120);
  EXPECT_FALSE(m_view->IsMoving());
  EXPECT_NEAR(m_rows[4]->WorldRect().Center().y, WindowCentre().y, 0.6f);
  EXPECT_EQ(stopped, 1);
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(UIScrollViewTest, DragMovesTheContentAndSpringsBackPastTheEnd) {
  int started = 0, finished = 0, stopped = 0;
  m_view->OnDragStarted().Add([&] { ++started; });
  m_view->OnDragFinished().Add([&] { ++finished; });
  m_view->OnStoppedMoving().Add([&] { ++stopped; });
  // Drag the list up by 200 pixels through a row: the rows below come into view.
  Vector2 start = ScreenOf({0, -100, 0});
  engine::Input::Inject(engine::InputEvent::TouchDown(1, start));
  Frame();
  for (int i = 1; i <= 10; ++i) {
    engine::Input::Inject(engine::InputEvent::TouchMove(1, start + Vector2(0, 20.0f * i)));
    Frame();
  }
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(m_view->IsDragging());
  EXPECT_NEAR(m_rows[0]->WorldRect().Center().y, 305.0f, 0.01f);
  engine::Input::Inject(engine::InputEvent::TouchUp(1, start + Vector2(0, 200)));
  Frames(240);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(stopped, 1);
  // Dragging down past the top and letting go brings the first row back to the window's top.
  m_view->ResetPosition();
  Frame();
  float topBefore = m_rows[0]->WorldRect().yMax;
  m_view->Press(true);
  m_view->Drag({0, -150});
  EXPECT_LT(m_rows[0]->WorldRect().yMax, topBefore - 1.0f);
  m_view->Press(false);
  Frames(240);
  EXPECT_NEAR(m_rows[0]->WorldRect().yMax, m_panel->WorldClipRect().yMax, 0.6f);
}

TEST_F(UIScrollViewTest, ResetPutsTheContentTopAtTheWindowTop) {
  m_view->MoveRelative({0, 333, 0});
  m_view->ResetPosition();
  Frame();
  EXPECT_NEAR(m_rows[0]->WorldRect().yMax, m_panel->WorldClipRect().yMax, 0.01f);
  EXPECT_EQ(VisibleRows(), (std::vector<int>{0, 1, 2}));
}

}  // namespace
}  // namespace engine_test

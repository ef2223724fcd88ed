// The recommended-levels grid's rows around the advertisement card, and the flying pickup icons.

#include <gtest/gtest.h>

#include "app/widgets/icon_mover.h"
#include "app/widgets/ui_result_recommend_grid.h"
#include "run/game_hud.h"
#include "shell_fixture.h"

namespace {

// Builds small widget trees and checks where rows, icons and widgets end up after a layout call or
// some frames. The grid case repositions the same three rows with and without the card, the icon
// case runs frames against the static counters of GameHud, and the stretch cases measure against
// the live view size of a UI root.
class LayoutPiecesTest : public shell_test::ShellTest {};

TEST_F(LayoutPiecesTest, TheRecommendedGridLeavesRoomForTheCardAtTheTopOfItsColumn) {
  engine::GameObject* gridObject = engine::GameObject::Create("grid");
  auto* grid = gridObject->AddComponent<UIResultRecommendGrid>();
  grid->SetArrangement(engine::UIGrid::Arrangement::Vertical);
  grid->SetCellSize(200, 100);
  grid->SetPivot(engine::UIPivot::TopLeft);
  std::vector<engine::Transform*> rows;
  for (int i = 0; i < 3; ++i) rows.push_back(engine::GameObject::Create("row", gridObject->GetTransform())->GetTransform());
  grid->Reposition();
  // The flag is not set before this, so room for the card is the default. Row 1 would sit at -100
  // without it and sits 217.5 lower, at -317.5; row 2 keeps its 100 spacing below that.
  EXPECT_FLOAT_EQ(rows[0]->LocalPosition().y, -87.5f);
  EXPECT_FLOAT_EQ(rows[1]->LocalPosition().y, -317.5f);
  EXPECT_FLOAT_EQ(rows[2]->LocalPosition().y, -417.5f);
  grid->mHasNativeAd = false;
  grid->Reposition();
  EXPECT_FLOAT_EQ(rows[1]->LocalPosition().y, -100.0f);
  EXPECT_FLOAT_EQ(rows[2]->LocalPosition().y, -200.0f);
}

TEST_F(LayoutPiecesTest, AFlyingIconStopsAtItsOwnCounter) {
  engine::GameObject* crowns = engine::GameObject::Create("crowns");
  engine::GameObject* shields = engine::GameObject::Create("shields");
  shields->GetTransform()->SetPosition({10, 0, 0});
  GameHud::crowns = crowns->GetTransform();
  GameHud::shields = shields->GetTransform();
  engine::GameObject* icon = engine::GameObject::Create("icon");
  // Type 2 picks shields at x = 10, so stopping at the crowns at x = 0 would fail the distance
  // check.
  icon->AddComponent<IconMover>()->type = 2;
  icon->GetTransform()->SetPosition({20, 0, 0});
  for (int i = 0; i < 300 && icon->ActiveSelf(); ++i) Frame();
  EXPECT_FALSE(icon->ActiveSelf());
  EXPECT_LT(glm::distance(icon->GetTransform()->Position(), engine::Vector3(10, 0, 0)), 0.1f);
  EXPECT_LT(icon->GetTransform()->LocalScale().x, 0.7f);

  engine::GameObject* stray = engine::GameObject::Create("stray");
  // An unknown type destroys its object within one frame, so the handle is asked, not the raw
  // pointer.
  engine::Handle<engine::GameObject> strayHandle(stray);
  stray->AddComponent<IconMover>()->type = 9;
  Frame();
  EXPECT_FALSE(strayHandle);
  // The counters are static and would otherwise point at this test's objects in later tests.
  GameHud::crowns = nullptr;
  GameHud::shields = nullptr;
}

}  // namespace

#include "app/widgets/screen_fit_tool.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_template.h"

namespace {

TEST_F(LayoutPiecesTest, StretchingAWidgetMakesItTheScreensWidthPlusTheOffset) {
  engine::UIRoot* root = engine::CreateUIRoot();
  Frame();
  auto* widget = engine::GameObject::Create("wide", root->GetTransform())->AddComponent<engine::UISprite>();
  widget->SetSize(100, 50);
  const float screenWidth = root->ViewSize().x;
  ScreenFitTool::SetArrangement(widget, ScreenFitTool::Arrangement::Horizontal, 20);
  EXPECT_NEAR(widget->Width(), screenWidth + 20, 1.0f);
  EXPECT_EQ(widget->Height(), 50);

  widget->SetSize(100, 50);
  // The offset makes the target width 300 whatever the screen: 100 grows threefold, so 50 becomes
  // 150.
  ScreenFitTool::SetArrangement(widget, ScreenFitTool::Arrangement::EqualRatioHorizontal, 300 - static_cast<int>(std::nearbyint(screenWidth)));
  EXPECT_EQ(widget->Width(), 300);
  EXPECT_EQ(widget->Height(), 150);
}

}  // namespace

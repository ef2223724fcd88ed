// Panels: drawing order by depth after screens open, the authored depth, culling, clipping and batches.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <climits>

#include "engine/ui/ui_label.h"
#include "ui_fixture.h"

namespace engine_test {
namespace {

using engine::UIDrawCall;
using engine::UIPanel;

// PanelDrawOrder reads the draw list left by the last frame, so a test has to run Frame() before
// calling it.
class UIPanelTest : public UITest {
 protected:
  // The names of the panels in the order the frame's draw calls draw them (one entry per panel).
  std::vector<std::string> PanelDrawOrder() {
    std::vector<std::string> names;
    for (UIDrawCall* call : engine::UISystem::DrawList()) {
      const std::string& name = call->Panel()->GetGameObject()->Name();
      // Only the previous entry is compared, so a panel whose calls were split by another panel's
      // would be listed twice and fail the comparison. Neighbouring panels need different names,
      // or they would merge into one entry.
      if (names.empty() || names.back() != name) names.push_back(name);
    }
    return names;
  }
};

// Dialog has a lower authored depth than Settings but opens later, so it must still end up on top.
TEST_F(UIPanelTest, DepthOrderFollowsOpenedPanels) {
  // Screens open one after another the way the screen registry gives them depths: a running depth plus
  // each panel's authored depth.
  struct Screen {
    const char* name;
    int authored;
  };
  const Screen screens[] = {{"Main", 0}, {"Settings", 5}, {"Dialog", 3}};
  int running = 10000;
  std::vector<UIPanel*> panels;
  for (const Screen& s : screens) {
    UIPanel* panel = MakePanel(s.name, s.authored);
    // A panel without a widget has no draw call and would be absent from PanelDrawOrder.
    MakeButton("bg", panel->GetTransform(), {0, 0});
    int depth = running + 1;
    // The argument is evaluated before SetDepth runs, so this first read of AuthoredDepth stores
    // the authored number and not the running one.
    panel->SetDepth(depth + panel->AuthoredDepth());
    // Main gets 10000 + 1 + 0 = 10001, Settings 10001 + 1 + 5 = 10007 and Dialog 10007 + 1 + 3 =
    // 10011.
    running = depth + panel->AuthoredDepth();
    panels.push_back(panel);
  }
  Frame();
  EXPECT_EQ(PanelDrawOrder(), (std::vector<std::string>{"Main", "Settings", "Dialog"}));
  EXPECT_EQ(panels[0]->Depth(), 10001);
  EXPECT_EQ(panels[1]->Depth(), 10007);
  EXPECT_EQ(panels[2]->Depth(), 10011);

  // Re-opening Main gives it a new depth on top; the authored depth it remembered does not compound.
  panels[0]->SetDepth(running + 1 + panels[0]->AuthoredDepth());
  // Main now stands at 10011 + 1 + 0 = 10012, one above Dialog.
  Frame();
  EXPECT_EQ(PanelDrawOrder(), (std::vector<std::string>{"Settings", "Dialog", "Main"}));
  EXPECT_EQ(panels[0]->AuthoredDepth(), 0);
  EXPECT_EQ(panels[1]->AuthoredDepth(), 5);
}

TEST_F(UIPanelTest, AuthoredDepthIsStoredAtFirstRead) {
  UIPanel* panel = MakePanel("P", 7);
  // This comes before any read of AuthoredDepth, so the 7 given to MakePanel is lost and 9 is
  // remembered. Code that needs the authored number must read it before it sets a depth.
  panel->SetDepth(9);
  EXPECT_EQ(panel->AuthoredDepth(), 9) << "the first read stores the depth of that moment";
  panel->SetDepth(10009);
  EXPECT_EQ(panel->AuthoredDepth(), 9);
  EXPECT_EQ(UIPanel::kUnsetDepth, INT_MIN);
}

TEST_F(UIPanelTest, WidgetsDrawInDepthOrderAndRenderQueuesRiseAcrossPanels) {
  UIPanel* low = MakePanel("Low", 1);
  UIPanel* high = MakePanel("High", 2);
  // The widgets are created with depths 3, 1 and 2, so creation order cannot pass for depth order.
  auto* a = MakeButton("a", low->GetTransform(), {0, 0}, 3)->GetComponent<engine::UISprite>();
  auto* b = MakeButton("b", low->GetTransform(), {0, 0}, 1)->GetComponent<engine::UISprite>();
  auto* label = engine::GameObject::Create("label", low->GetTransform())->AddComponent<engine::UILabel>();
  label->SetText("Play");
  // Depth 2 puts the label between two sprites that share an image, which keeps them from being
  // joined in one call.
  label->SetDepth(2);
  auto* c = MakeButton("c", high->GetTransform(), {0, 0}, 0)->GetComponent<engine::UISprite>();
  Frame();
  // b (1) and then the label (2, another image) and a (3): three calls in the low panel, one in the high one.
  const auto& list = engine::UISystem::DrawList();
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0]->Widgets(), std::vector<engine::UIWidget*>{b});
  EXPECT_EQ(list[1]->Widgets(), std::vector<engine::UIWidget*>{label});
  EXPECT_EQ(list[2]->Widgets(), std::vector<engine::UIWidget*>{a});
  // c has the lowest widget depth of all but is drawn last, because the panel's depth counts
  // before the widget's.
  EXPECT_EQ(list[3]->Widgets(), std::vector<engine::UIWidget*>{c});
  // The queue goes up by one for each call and does not start again at the next panel: 3000 to
  // 3002 for Low, 3003 for High.
  for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i]->RenderQueue(), 3000 + static_cast<int>(i));
  EXPECT_EQ(a->DrawBatch(), list[2]);
  EXPECT_EQ(a->RenderQueue(), 3002);
  EXPECT_EQ(c->RenderQueue(), 3003);
}

TEST_F(UIPanelTest, SameImageNeighboursShareOneDrawCall) {
  UIPanel* panel = MakePanel("P", 1);
  // The ten depths differ, but no widget with another image lies between them, so the run is not
  // broken.
  for (int i = 0; i < 10; ++i) MakeButton(fmt::format("b{0}", i), panel->GetTransform(), {0, i * 10.0f}, i);
  Frame();
  ASSERT_EQ(panel->DrawCallCount(), 1);
  EXPECT_EQ(panel->DrawCalls()[0]->Widgets().size(), 10u);
  EXPECT_EQ(panel->DrawCalls()[0]->QuadCount(), 90) << "nine quads per sliced sprite";
}

TEST_F(UIPanelTest, OffScreenAndClosedPanelsAreCulled) {
  UIPanel* open = MakePanel("Open", 1);
  UIPanel* closed = MakePanel("Closed", 2);
  MakeButton("b", open->GetTransform(), {0, 0});
  auto* hidden = MakeButton("b", closed->GetTransform(), {0, 0})->GetComponent<engine::UISprite>();
  // The panel is moved far away and stays active, so culling by position alone has to drop its
  // draw call.
  closed->GetTransform()->SetLocalPosition({100000, 0, 0});
  Frame();
  EXPECT_EQ(closed->DrawCallCount(), 0);
  EXPECT_FALSE(hidden->IsVisible());
  // A culled widget must let go of its batch and report queue 0, not the values of an earlier
  // frame.
  EXPECT_EQ(hidden->DrawBatch(), nullptr);
  EXPECT_EQ(hidden->RenderQueue(), 0);
  EXPECT_EQ(open->DrawCallCount(), 1);
  // Open again: drawn again.
  closed->GetTransform()->SetLocalPosition({0, 0, 0});
  Frame();
  EXPECT_EQ(closed->DrawCallCount(), 1);
  EXPECT_TRUE(hidden->IsVisible());
}

TEST_F(UIPanelTest, ClipRegionWithOffsetCullsAndCarriesTheWindow) {
  UIPanel* panel = MakePanel("List", 1);
  panel->SetClipping(engine::UIClipping::SoftClip);
  // The region is given as centre x, centre y, width and height.
  panel->SetBaseClipRegion({0, 0, 400, 300});
  // The offset moves the window's centre to y -700, so it spans -700 - 150 = -850 to -700 + 150 =
  // -550. The near button sits at its centre and the far one, at y 0, is 550 units above its top
  // edge.
  panel->SetClipOffset({0, -700});
  auto* near = MakeButton("near", panel->GetTransform(), {0, -700})->GetComponent<engine::UISprite>();
  auto* far = MakeButton("far", panel->GetTransform(), {0, 0})->GetComponent<engine::UISprite>();
  Frame();
  EXPECT_TRUE(near->IsVisible());
  EXPECT_FALSE(far->IsVisible());
  ASSERT_EQ(panel->DrawCallCount(), 1);
  const UIDrawCall* call = panel->DrawCalls()[0];
  EXPECT_TRUE(call->IsClipped());
  EXPECT_FLOAT_EQ(call->ClipRect().yMin, -850.0f);
  EXPECT_FLOAT_EQ(call->ClipRect().yMax, -550.0f);
  engine::Vector3 corners[4];
  panel->WorldCorners(corners);
  // Corner 0 lies on the left edge, at 0 - 400 / 2 = -200, and corner 2 on the top edge.
  EXPECT_FLOAT_EQ(corners[0].x, -200.0f);
  EXPECT_FLOAT_EQ(corners[2].y, -550.0f);
  // The offset moves the window without changing its size.
  EXPECT_EQ(panel->ViewSize(), engine::Vector2(400, 300));
}

TEST_F(UIPanelTest, AlphaMultipliesDownTheTree) {
  UIPanel* panel = MakePanel("P", 1);
  panel->SetAlpha(0.5f);
  auto* sprite = MakeButton("b", panel->GetTransform(), {0, 0})->GetComponent<engine::UISprite>();
  sprite->SetAlpha(0.5f);
  Frame();
  ASSERT_EQ(panel->DrawCallCount(), 1);
  // The product 0.5 * 0.5 = 0.25 is baked into the vertex colours, so a change of the panel's
  // alpha has to reach the vertices of its widgets.
  EXPECT_FLOAT_EQ(panel->DrawCalls()[0]->Vertices()[0].color.a, 0.25f);
  EXPECT_FLOAT_EQ(sprite->FinalAlpha(), 0.25f);
}

}  // namespace
}  // namespace engine_test

// The click-away panel: taps inside and outside its drawn card close its screen or not as configured, a tip
// closes on either, and an operation that passes the touch on lets the tap reach the button beneath.

#include "app/widgets/kpl_panel.h"

#include <gtest/gtest.h>

#include "app/framework/plain_modules.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/ui/ui_box_collider.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_template.h"
#include "shell_fixture.h"

namespace {

// A screen whose tree is one click-away panel drawing a 400 x 300 card at the screen centre.
class ClickAwayScreen : public PlainViewModule {
 public:
  ClickAwayScreen(std::string name, bool tip, PanelClickedOperation inside, PanelClickedOperation outside)
      : PlainViewModule(std::move(name)), m_tip(tip), m_inside(inside), m_outside(outside) {}
  engine::GameObject* OnCreate() override {
    engine::GameObject* root = engine::GameObject::Create(GetName());
    panel = root->AddComponent<KPLPanel>();
    panel->m_isTip = m_tip;
    panel->m_insidePanelClickedOperation = m_inside;
    panel->m_outOfPanelClickedOperation = m_outside;
    auto* sprite = engine::GameObject::Create("card", root->GetTransform())->AddComponent<engine::UISprite>();
    sprite->SetAtlas(engine::UIAtlas::Builtin());
    sprite->SetSpriteName("round");
    sprite->SetType(engine::UIBasicSprite::Type::Sliced);
    sprite->SetSize(400, 300);
    return root;
  }
  KPLPanel* panel = nullptr;

 private:
  bool m_tip;
  PanelClickedOperation m_inside, m_outside;
};

class KPLPanelTest : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    engine::Input::Reset();
    engine::Device::Reset();
    engine::UISystem::Reset();
    engine::UICamera::SetInputEnabled(true);
    m_root = engine::CreateUIRoot();
    Views().SetUIRoot(m_root->GetGameObject());
    // A button under every screen, away from the card, that counts the taps reaching it.
    auto* below = engine::GameObject::Create("Below", m_root->GetTransform());
    below->AddComponent<engine::UIPanel>()->SetDepth(1);
    auto* object = engine::GameObject::Create("btn_below", below->GetTransform());
    object->GetTransform()->SetLocalPosition({0, 600, 0});
    auto* sprite = object->AddComponent<engine::UISprite>();
    sprite->SetAtlas(engine::UIAtlas::Builtin());
    sprite->SetSpriteName("round");
    sprite->SetSize(300, 200);
    object->AddComponent<engine::UIBoxCollider>();
    object->AddComponent<engine::UIButton>()->AddOnClick([this] { ++belowClicks; });
  }
  void TearDown() override {
    Views().SetUIRoot(nullptr);
    ShellTest::TearDown();
    engine::Input::Reset();
    engine::UISystem::Reset();
  }
  ViewModuleManager& Views() { return Singleton<ViewModuleManager>::GetSingleton(); }
  void TapWorld(const engine::Vector3& world) {
    const engine::Vector2 screen = m_root->Camera()->WorldToScreenPoint(world);
    engine::Input::Inject(engine::InputEvent::TouchDown(1, screen));
    Frame();
    engine::Input::Inject(engine::InputEvent::TouchUp(1, screen));
    Frame();
    Frame();
  }

  engine::UIRoot* m_root = nullptr;
  int belowClicks = 0;
};

TEST_F(KPLPanelTest, TapsInsideAndOutsideCloseTheScreenAsConfigured) {
  using Op = PanelClickedOperation;
  struct Case {
    const char* name;
    bool tip;
    Op inside, outside;
    bool closesInside, closesOutside, outsideReachesBelow;
  };
  const Case cases[] = {
      // A tip closes on either tap, and the tap outside goes on to what lies beneath.
      {"KPLTip", true, Op::PCO_None, Op::PCO_None, true, true, true},
      {"KPLInsideOnly", false, Op::PCO_CloseView, Op::PCO_None, true, false, false},
      {"KPLOutsideOnly", false, Op::PCO_None, Op::PCO_CloseView, false, true, false},
      // Neither operation closes: the screen stays whatever is tapped; passing lets the tap through.
      {"KPLNever", false, Op::PCO_None, Op::PCO_PassTouchEvent, false, false, true},
  };
  for (const Case& c : cases) {
    auto screen = shell_test::RegisteredView<ClickAwayScreen>(c.name, c.name, c.tip, c.inside, c.outside);
    Views().OpenView(c.name);
    Frame();
    ASSERT_EQ(screen->panel->m_viewName, c.name);  // the registry told the panel whose it is

    TapWorld({0, 0, 0});  // on the card
    EXPECT_EQ(Views().IsOpened(c.name), !c.closesInside) << c.name << " inside";
    Views().OpenView(c.name);
    Frame();

    belowClicks = 0;
    TapWorld({0, 600, 0});  // off the card, over the button beneath
    EXPECT_EQ(Views().IsOpened(c.name), !c.closesOutside) << c.name << " outside";
    EXPECT_EQ(belowClicks, c.outsideReachesBelow ? 1 : 0) << c.name << " outside";
    Views().CloseView(c.name);
  }
}

TEST_F(KPLPanelTest, TheCardsBoundsAreItsDrawnAreaInWindowPixels) {
  auto screen = shell_test::RegisteredView<ClickAwayScreen>("KPLBounds", "KPLBounds", false, PanelClickedOperation::PCO_None,
                                                            PanelClickedOperation::PCO_None);
  Views().OpenView("KPLBounds");
  Frame();
  const engine::Vector2 centre = m_root->Camera()->WorldToScreenPoint({0, 0, 0});
  const engine::Vector2 corner = m_root->Camera()->WorldToScreenPoint({200, 150, 0});
  const float halfW = corner.x - centre.x, halfH = corner.y - centre.y;
  ASSERT_GT(halfW, 0);
  EXPECT_TRUE(screen->panel->isTouchInsidePanel(centre));
  EXPECT_TRUE(screen->panel->isTouchInsidePanel({centre.x + halfW * 0.95f, centre.y - halfH * 0.95f}));
  EXPECT_FALSE(screen->panel->isTouchInsidePanel({centre.x + halfW * 1.05f, centre.y}));
  EXPECT_FALSE(screen->panel->isTouchInsidePanel({centre.x, centre.y + halfH * 1.05f}));
  EXPECT_EQ(screen->panel->m_camera.Get(), m_root->Camera());
  // The collider reaches four times the panel's view, so taps anywhere around the card reach it.
  auto* collider = screen->panel->GetComponent<engine::UIBoxCollider>();
  ASSERT_NE(collider, nullptr);
  EXPECT_GE(collider->Size().x, 4 * 1000.0f);
}

}  // namespace

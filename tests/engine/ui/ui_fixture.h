#pragma once
// A fresh engine with a UI root (1080 x 1920 design, the headless 1080 x 1920 screen, so one UI unit is
// one pixel and the screen centre is the world origin), and helpers to build panels and buttons and to tap.

#include <string>

#include "engine/input/input.h"
#include "engine/ui/ui_box_collider.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_template.h"
#include "support/engine_fixture.h"

namespace engine_test {

class UITest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::UISystem::Reset();
    engine::UICamera::SetInputEnabled(true);
    m_root = engine::CreateUIRoot();
  }
  void TearDown() override {
    engine::UICamera::SetInputEnabled(true);
    EngineTest::TearDown();
    engine::UISystem::Reset();
  }

  // Public so that tables of cases can reach them from plain functions.
 public:
  engine::UIRoot* Root() { return m_root; }
  engine::UICamera* Camera() { return m_root->Camera(); }

  // A panel object under `parent` (the root when null) with a depth.
  engine::UIPanel* MakePanel(const std::string& name, int depth, engine::Transform* parent = nullptr) {
    auto* object = engine::GameObject::Create(name, parent ? parent : m_root->GetTransform());
    auto* panel = object->AddComponent<engine::UIPanel>();
    panel->SetDepth(depth);
    return panel;
  }

  // A sliced sprite with a collider and a button, centred at a local position of its panel.
  engine::UIButton* MakeButton(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                               int depth = 1, engine::Vector2 size = {200, 100}) {
    auto* object = engine::GameObject::Create(name, parent);
    object->GetTransform()->SetLocalPosition({position.x, position.y, 0});
    auto* sprite = object->AddComponent<engine::UISprite>();
    sprite->SetAtlas(engine::UIAtlas::Builtin());
    sprite->SetSpriteName("round");
    sprite->SetType(engine::UIBasicSprite::Type::Sliced);
    sprite->SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    sprite->SetDepth(depth);
    object->AddComponent<engine::UIBoxCollider>();
    return object->AddComponent<engine::UIButton>();
  }

  // The window pixel of a world point.
  engine::Vector2 ScreenOf(const engine::Vector3& world) { return Camera()->WorldToScreenPoint(world); }

  // A finger down and up again at a window pixel: the press frame and the release frame.
  void Tap(engine::Vector2 screen) {
    engine::Input::Inject(engine::InputEvent::TouchDown(1, screen));
    Frame();
    engine::Input::Inject(engine::InputEvent::TouchUp(1, screen));
    Frame();
    Frame();
  }
  void TapWorld(const engine::Vector3& world) { Tap(ScreenOf(world)); }

 private:
  engine::UIRoot* m_root = nullptr;
};

}  // namespace engine_test

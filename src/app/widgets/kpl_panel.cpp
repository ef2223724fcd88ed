/*
 * Turns a tap on the panel into a configured operation. OnClick tests the pointer against the
 * panel's drawn bounds in screen pixels to choose the inside or outside operation, closes the view
 * by name if the operation asks for it, and then sends the touch on if it is to be passed. The
 * order matters: the bounds test also refreshes m_camera, which passTouchEvent needs, and
 * m_viewName must be set before a closing tap.
 */
#include "app/widgets/kpl_panel.h"

#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "engine/input/input.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/ui_box_collider.h"
#include "engine/ui/ui_camera.h"


void KPLPanel::Properties(engine::PropertyIO& io) {
  UIPanel::Properties(io);
  io.Field("insideOperation", m_insidePanelClickedOperation);
  io.Field("outsideOperation", m_outOfPanelClickedOperation);
  io.Field("isTip", m_isTip);
}

void KPLPanel::OnStart() {
  // A tip overrides whatever operations its template gave: a tap inside closes it and goes no
  // further, while one outside closes it and also reaches what lies below.
  if (m_isTip) {
    m_insidePanelClickedOperation = PanelClickedOperation::PCO_CloseView;
    m_outOfPanelClickedOperation = PanelClickedOperation::PCO_CloseViewAndPassTouchEvent;
  }
  auto* collider = GetComponent<engine::UIBoxCollider>();
  if (!collider) collider = GetGameObject()->AddComponent<engine::UIBoxCollider>();
  // Fitting is turned off because the size is set by hand here: a view of 400 by 300 gets a
  // collider of 1600 by 1200.
  collider->SetFitsWidget(false);
  const engine::Vector2 view = ViewSize();
  collider->SetSize({4 * view.x, 4 * view.y, 0});
}

engine::UIRect KPLPanel::getAABB() {
  engine::UIRect world;
  bool first = true;
  for (const auto& call : DrawCalls()) {
    const engine::UIRect& b = call->Bounds();
    // The first batch seeds the box, so the default rectangle's values do not enter the union. If
    // the flag is still true after the loop, nothing is drawn.
    if (first) {
      world = b;
      first = false;
    } else {
      world.xMin = std::min(world.xMin, b.xMin);
      world.yMin = std::min(world.yMin, b.yMin);
      world.xMax = std::max(world.xMax, b.xMax);
      world.yMax = std::max(world.yMax, b.yMax);
    }
  }
  m_camera = engine::UICamera::Main();
  engine::UICamera* camera = m_camera.Get();
  if (!camera || first) {
    // The maximum of -1 lies below the minimum of 0, so no point can be within both limits and a
    // tap counts as outside.
    m_aabb = engine::UIRect{0, 0, -1, -1};
    return m_aabb;
  }
  const engine::Vector2 low = camera->WorldToScreenPoint({world.xMin, world.yMin, 0});
  const engine::Vector2 high = camera->WorldToScreenPoint({world.xMax, world.yMax, 0});
  m_aabb = engine::UIRect{low.x, low.y, high.x, high.y};
  return m_aabb;
}

engine::Vector2 KPLPanel::getTouchPosition() {
  if (engine::Input::TouchCount() > 0) return engine::Input::GetTouch(0).position;
  return engine::Input::MousePosition();
}

bool KPLPanel::isTouchInsidePanel(const engine::Vector2& point) { return getAABB().Contains(point); }

PanelClickedOperation KPLPanel::OperationForTouch() {
  return isTouchInsidePanel(getTouchPosition()) ? m_insidePanelClickedOperation : m_outOfPanelClickedOperation;
}

bool KPLPanel::isInterruptTouchEvent() { return isInterruptTouchEvent(OperationForTouch()); }

bool KPLPanel::isInterruptTouchEvent(PanelClickedOperation operation) {
  // PCO_None therefore interrupts too: the tap is swallowed and the view stays open.
  return operation != PanelClickedOperation::PCO_PassTouchEvent &&
         operation != PanelClickedOperation::PCO_CloseViewAndPassTouchEvent;
}

void KPLPanel::handleClickedOperation(PanelClickedOperation operation) {
  if (operation == PanelClickedOperation::PCO_CloseView ||
      operation == PanelClickedOperation::PCO_CloseViewAndPassTouchEvent) {
    Singleton<ViewModuleManager>::GetSingleton().CloseView(m_viewName);
  }
}

void KPLPanel::passTouchEvent() {
  engine::UICamera* camera = m_camera.Get();
  if (!camera) return;
  auto* collider = GetComponent<engine::UIBoxCollider>();
  // Off while the camera processes the touch again, or this oversized collider could catch the
  // same tap once more; it is switched back on afterwards for later taps.
  if (collider) collider->SetEnabled(false);
  camera->ProcessTouchAgain();
  if (collider) collider->SetEnabled(true);
}

void KPLPanel::OnClick() {
  // Chosen once, before the view is closed, so that closing cannot change the answer used for
  // passing the touch on.
  const PanelClickedOperation operation = OperationForTouch();
  handleClickedOperation(operation);
  if (!isInterruptTouchEvent(operation)) passTouchEvent();
}

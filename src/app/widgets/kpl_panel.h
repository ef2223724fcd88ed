#pragma once
// A panel that closes its screen when tapped inside or outside its drawn area, as configured. A tip panel
// (m_isTip) closes on a tap anywhere. Its collider is made four times the panel's view so that taps all
// around the panel reach it; operations that pass the touch on let the tap also reach what lies below.
// The screen registry writes m_viewName whenever it sets the screen's depths.
//
// Template properties: those of UIPanel, and "insideOperation", "outsideOperation" (PanelClickedOperation
// numbers), "isTip" (bool).

#include <string>

#include "engine/scene/handle.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/ui_panel.h"

namespace engine {
class UICamera;
}

enum class PanelClickedOperation : int {
  PCO_None = 0,
  PCO_PassTouchEvent = 1,
  PCO_CloseView = 2,
  PCO_CloseViewAndPassTouchEvent = 3,
};

class KPLPanel : public engine::UIPanel, public engine::UIEventReceiver {
 public:
  PanelClickedOperation m_insidePanelClickedOperation = PanelClickedOperation::PCO_None;
  PanelClickedOperation m_outOfPanelClickedOperation = PanelClickedOperation::PCO_None;
  bool m_isTip = false;
  std::string m_viewName;
  engine::UIRect m_aabb;
  engine::Handle<engine::UICamera> m_camera;

  void setViewModuleName(const std::string& name) { m_viewName = name; }
  // The union of the panel's drawn batches in window pixels, through the camera that draws the panel.
  engine::UIRect getAABB();
  // The first touch when a finger is down, else the mouse.
  static engine::Vector2 getTouchPosition();
  bool isTouchInsidePanel(const engine::Vector2& point);
  // The operation for a tap at the current pointer.
  PanelClickedOperation OperationForTouch();
  // True unless the operation passes the touch on.
  bool isInterruptTouchEvent();
  static bool isInterruptTouchEvent(PanelClickedOperation operation);
  void handleClickedOperation(PanelClickedOperation operation);
  // Lets this frame's tap reach what lies under the panel.
  void passTouchEvent();

  void OnClick() override;
  void Properties(engine::PropertyIO& io);

 protected:
  void OnStart() override;
};

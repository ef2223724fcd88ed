#pragma once
// The holder of the scene's pre-built screen trees, set in the scene. (The world catalogue that the
// launcher fills at start-up belongs to the home screen: SelectView::m_worlds.)

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class PropertyIO;
}

class ViewPool : public engine::Component {
 public:
  engine::Handle<engine::GameObject> m_login, m_logoForMove, m_tab, m_selectLevelForMove, m_selectLevelForDontMove,
      m_reslutUI, m_reslutForMove, m_chargeForMove, m_prompt, m_topView, m_Turorial, m_pastLevel, m_loadingView,
      m_mainView, m_processView, m_Dialog, m_dialogYes, m_UnlockView, m_Dialog_RedeemViewModule, m_LevelListViewModule,
      m_ResultNormalViewModule, m_ResultCountDownViewModule;

  void Properties(engine::PropertyIO& io);
};

#pragma once
// The holder of the scene's pre-built screen trees (set in the scene) and of the world catalogue, which
// the launcher fills from the level-attribute table at start-up.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "ui/home/select_view.h"

namespace engine {
class PropertyIO;
}

class ViewPool : public engine::Component {
 public:
  engine::Handle<engine::GameObject> m_login, m_logoForMove, m_tab, m_selectLevelForMove, m_selectLevelForDontMove,
      m_reslutUI, m_reslutForMove, m_chargeForMove, m_prompt, m_topView, m_Turorial, m_pastLevel, m_loadingView,
      m_mainView, m_processView, m_Dialog, m_dialogYes, m_UnlockView, m_Dialog_RedeemViewModule, m_LevelListViewModule,
      m_ResultNormalViewModule, m_ResultCountDownViewModule;

  std::vector<SelectView::WorldNode> m_worlds;

  void Properties(engine::PropertyIO& io);
};

/*
 * Lists the pool's pre-built screen trees for the engine's property reader, one handle for each
 * key. No tree is created, opened or checked here.
 */
#include "app/framework/view_pool.h"

#include "engine/templates/component_registry.h"


// Each key repeats its member's spelling exactly, m_reslutUI and m_Turorial included, so a member
// renamed in the header needs its line here looked at too. A handle added to the class takes no
// part until it gets a line of its own.
void ViewPool::Properties(engine::PropertyIO& io) {
  io.Field("m_login", m_login);
  io.Field("m_logoForMove", m_logoForMove);
  io.Field("m_tab", m_tab);
  io.Field("m_selectLevelForMove", m_selectLevelForMove);
  io.Field("m_selectLevelForDontMove", m_selectLevelForDontMove);
  io.Field("m_reslutUI", m_reslutUI);
  io.Field("m_reslutForMove", m_reslutForMove);
  io.Field("m_chargeForMove", m_chargeForMove);
  io.Field("m_prompt", m_prompt);
  io.Field("m_topView", m_topView);
  io.Field("m_Turorial", m_Turorial);
  io.Field("m_pastLevel", m_pastLevel);
  io.Field("m_loadingView", m_loadingView);
  io.Field("m_mainView", m_mainView);
  io.Field("m_processView", m_processView);
  io.Field("m_Dialog", m_Dialog);
  io.Field("m_dialogYes", m_dialogYes);
  io.Field("m_UnlockView", m_UnlockView);
  io.Field("m_Dialog_RedeemViewModule", m_Dialog_RedeemViewModule);
  io.Field("m_LevelListViewModule", m_LevelListViewModule);
  io.Field("m_ResultNormalViewModule", m_ResultNormalViewModule);
  io.Field("m_ResultCountDownViewModule", m_ResultCountDownViewModule);
}

/*
 * Lets the player into the one level held in UnlockDataModule::accumulateLevel, by purchase or by
 * having entered enough levels. OnCreate binds the widget tree, OnOpen connects the buttons and
 * fills the texts, and OnClose releases the tree. Buying goes through DiamondManager, whose
 * callbacks lead either to the unlocked level or to the diamond screen.
 */
#include "ui/home/accumulate_unlock_view_module.h"

#include <fmt/format.h>

#include "app/core/debuger.h"
#include "app/core/singleton.h"
#include "app/framework/text_format.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "app/level/game_tools.h"
#include "bridges/resources_manager.h"
#include "data/text_ids.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_template.h"
#include "run/game_manager.h"
#include "save/records/diamond_manager.h"
#include "ui/home/unlock_data_module.h"
#include "ui/home/unlock_screens.h"

namespace {
using namespace unlock_screens;
constexpr int kReportTry = 10;
}  // namespace

std::string AccumulateUnlockViewModule::GetName() const { return ViewsName::AccumulateUnlockViewModule; }

int AccumulateUnlockViewModule::Level() { return UnlockDataModule::accumulateLevel; }

engine::GameObject* AccumulateUnlockViewModule::OnCreate() {
  engine::GameObject* root =
      ViewTools::InstantiateTemplate(kTemplate, "ACCU: ERROR: no template for the accumulate screen at {0}");
  if (!root) return nullptr;
  m_w.Bind(root);
  return root;
}

void AccumulateUnlockViewModule::OnOpen() {
  // Handlers are cleared before they are added, so opening again on the same tree leaves one
  // handler per button.
  for (const char* name : {"close", "btn_buy", "btn_try"}) m_w.ClearClicks(name);
  m_w.OnClick("close", [this] { OnClickReturn(); });
  m_w.OnClick("btn_buy", [this] { OnClickBuy(); });
  m_w.OnClick("btn_try", [this] { OnClickTry(); });
  m_w.SetText("label_play_num", fmt::format("{0}/{1}", GameManager::EnterLevelNum(), UnlockDataModule::reachNum));
  m_w.SetText("label_explain", FormatText(Text(TextId::AccumulateUnlockRule), {std::to_string(UnlockDataModule::reachNum)}));
  m_w.SetTextId("label_explain_1", 391);
  m_w.SetTextId("label_try", 149);
  m_w.SetTextId("label_price", 105);
  m_w.SetText("label_diamond_num", fmt::format("x{0}", kDiamondPrice));
}

void AccumulateUnlockViewModule::OnClose() {
  if (engine::GameObject* root = m_w.Root()) engine::Object::Destroy(root);
  m_w.Bind(nullptr);
  ResourcesManager::Unload({kTemplate});
}

void AccumulateUnlockViewModule::OnClickBuy() {
  // Both callbacks hold this, so the module object has to outlive the purchase.
  Singleton<DiamondManager>::GetSingleton().BuyGoodsWithDiamond(
      kDiamondGoods, kDiamondPrice, [this](int goods) { PaySuccessLevels(goods); },
      [this](int goods) { PayUnlockFailed(goods); });
}

void AccumulateUnlockViewModule::PaySuccessLevels(int) {
  // The purchase unlocks the level it paid for.
  const int level = Level();
  // The unlock is recorded before the level is entered.
  UnlockDataModule::SetLockState(level, UnlockDataModule::eLockState::UNLOCK);
  Views().CloseView(GetName());
  GameTools::EnterLevelInMenuImmediately(level);
}

void AccumulateUnlockViewModule::PayUnlockFailed(int) { Views().OpenView(ViewsName::BuyDiamondViewModule); }

void AccumulateUnlockViewModule::OnClickTry() {
  // With reachNum at 6, a fifth entry still leads to the rules screen and leaves this one open;
  // the sixth lets the level start.
  if (GameManager::EnterLevelNum() < UnlockDataModule::reachNum) {
    Views().OpenView(ViewsName::ExperienceRuleViewModule);
    return;
  }
  // Unlike a purchase, a try leaves the lock state as it was, so the count is tested again at the
  // next click.
  const int level = Level();
  Views().CloseView(GetName());
  GameTools::EnterLevelInMenuImmediately(level);
  ReportUnlock(level, kReportTry);
}

void AccumulateUnlockViewModule::OnClickReturn() { Views().CloseView(GetName()); }

/*
 * Fills a small rules screen with the unlock rule and today's progress, and closes it from its one
 * bound button. OnCreate binds the tree to m_w, OnOpen writes through it, and OnClose destroys the
 * tree and empties it.
 */
#include "ui/home/experience_rule_view_module.h"

#include <fmt/format.h>

#include "app/core/debuger.h"
#include "app/core/singleton.h"
#include "app/framework/text_format.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "bridges/resources_manager.h"
#include "data/text_ids.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_template.h"
#include "run/game_manager.h"
#include "ui/home/unlock_data_module.h"
#include "ui/home/unlock_screens.h"

namespace {
using namespace unlock_screens;
}  // namespace

std::string ExperienceRuleViewModule::GetName() const { return ViewsName::ExperienceRuleViewModule; }

engine::GameObject* ExperienceRuleViewModule::OnCreate() {
  engine::GameObject* root =
      ViewTools::InstantiateTemplate(kTemplate, "ACCU: ERROR: no template for the rules screen at {0}");
  if (!root) return nullptr;
  m_w.Bind(root);
  return root;
}

void ExperienceRuleViewModule::OnOpen() {
  // Earlier handlers are cleared first, so a click runs OnClickClose once even if OnOpen runs
  // again on the same tree.
  m_w.ClearClicks("btn_know");
  m_w.OnClick("btn_know", [this] { OnClickClose(); });
  m_w.SetTextId("title", 389);
  m_w.SetText("explain", fmt::format("{0}\n{1}", FormatText(Text(TextId::AccumulateUnlockRule), {std::to_string(UnlockDataModule::reachNum)}),
                                     Text(TextId::BuyToPlayUnlimited)));
  // With 2 entries and a target of 6 this shows "2/6"; the count is not capped here.
  m_w.SetText("label_play_num", fmt::format("{0}/{1}", GameManager::EnterLevelNum(), UnlockDataModule::reachNum));
  m_w.SetTextId("label_know", 30);
}

void ExperienceRuleViewModule::OnClose() {
  if (engine::GameObject* root = m_w.Root()) engine::Object::Destroy(root);
  // The widgets are unbound after the tree is destroyed, so m_w keeps no root from the closed
  // screen.
  m_w.Bind(nullptr);
  ResourcesManager::Unload({kTemplate});
}

void ExperienceRuleViewModule::OnClickClose() { Views().CloseView(GetName()); }

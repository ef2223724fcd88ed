/*
 * Shows the layout child that a small table assigns to the gift type, and closes the pop-up from
 * its button. Building and tearing down the tree is left to the shared store_screens helpers,
 * which work on m_w.
 */
#include "ui/store/receive_collection_reward_view_module.h"

#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "ui/store/store_screen_tree.h"

namespace {

constexpr int kTitleText = 273;
constexpr int kButtonText = 76;

struct LayoutRow {
  ReceiveCollectionRewardViewModule::EGiftType gift;
  const char* child;
};
constexpr LayoutRow kLayouts[] = {
    {ReceiveCollectionRewardViewModule::EGiftType::low, "lowreward"},
    {ReceiveCollectionRewardViewModule::EGiftType::medium, "mediumreward"},
    {ReceiveCollectionRewardViewModule::EGiftType::medium_cn, "mediumreward_cn"},
    {ReceiveCollectionRewardViewModule::EGiftType::high, "highreward"},
    {ReceiveCollectionRewardViewModule::EGiftType::high_with_ball, "highrewardwithball"},
};

}  // namespace

const char* ReceiveCollectionRewardViewModule::LayoutOf(EGiftType gift) {
  for (const LayoutRow& row : kLayouts) {
    if (row.gift == gift) return row.child;
  }
  // A gift value without a row, for example a cast 7, falls back to the first row, "lowreward", so
  // the result is never null.
  return kLayouts[0].child;
}

engine::GameObject* ReceiveCollectionRewardViewModule::OnCreate() {
  return store_screens::CreateTree(kTemplate, "RCRV", m_w);
}

void ReceiveCollectionRewardViewModule::OnOpen() {
  m_w.Show(LayoutOf(type), true);
  m_w.SetTextId("label_title", kTitleText);
  m_w.SetTextId("btn_text", kButtonText);
  // Emptied before the handler is added, so a repeated OnOpen on the same tree does not leave two
  // of them.
  m_w.ClearClicks("btn_get");
  m_w.OnClick("btn_get", [this] { OnClickBtn(); });
}

void ReceiveCollectionRewardViewModule::OnClickBtn() { Singleton<ViewModuleManager>::GetSingleton().CloseView(GetName()); }

void ReceiveCollectionRewardViewModule::OnClose() { store_screens::DestroyTree(kTemplate, m_w); }

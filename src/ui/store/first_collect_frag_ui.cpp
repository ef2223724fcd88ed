/*
 * Shows the gathered fragment count from PresentGiftDataModule and leads on to the event screen.
 * Both buttons close the pop-up, and the tree made in OnCreate is destroyed with each close.
 */
#include "ui/store/first_collect_frag_ui.h"

#include <fmt/format.h>

#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/screen_access.h"
#include "app/framework/view_module_manager.h"
#include "ui/store/present_gift_data_module.h"
#include "ui/store/present_gift_view_module.h"
#include "ui/store/store_screen_tree.h"

namespace {

constexpr int kTitleText = 274;
constexpr int kButtonText = 275;

}  // namespace

engine::GameObject* FirstCollectFragUI::OnCreate() { return store_screens::CreateTree(kTemplate, "FCFU", m_w); }

void FirstCollectFragUI::OnOpen() {
  auto* gift = Singleton<DataModuleManager>::GetSingleton().GetDataModule<PresentGiftDataModule>(DataNames::PresentGiftDataModule);
  m_w.SetTextId("label_title", kTitleText);
  // Without the data module the pop-up still opens and shows "x 0".
  m_w.SetText("label_num", fmt::format("x {0}", gift ? gift->mAddNum : 0));
  m_w.SetTextId("ButtonNameLabel", kButtonText);
  m_w.ClearClicks("KnowButton");
  m_w.ClearClicks("close");
  m_w.OnClick("KnowButton", [this] { OnClickKnow(); });
  m_w.OnClick("close", [this] { OnClickClose(); });
}

void FirstCollectFragUI::OnClickKnow() {
  if (auto* screen = Views().GetViewModule<PresentGiftViewModule>(ViewsName::PresentGiftViewModule)) {
    // Set before OpenView, so that the event screen already has its open type when it opens. If
    // the screen is not found, only this step is left out.
    screen->type = PresentGiftViewModule::EOpenType::Result;
  }
  Views().OpenView(ViewsName::PresentGiftViewModule);
  Views().CloseView(GetName());
}

void FirstCollectFragUI::OnClickClose() { Views().CloseView(GetName()); }

void FirstCollectFragUI::OnClose() { store_screens::DestroyTree(kTemplate, m_w); }

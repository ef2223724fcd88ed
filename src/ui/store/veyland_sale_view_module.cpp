/*
 * Runs the three-level sale page: opening checks the sale window, starts the countdown and loads
 * the level pictures, and closing gives the tree and pictures back. Paying goes through
 * DiamondManager, which reports to PaySuccessLevels or PayFailed. Success unlocks the levels,
 * grants the props and leads to the level after the purchase, by the menu carousel or by leaving
 * the run; failure opens the diamond purchase page.
 */
#include "ui/store/veyland_sale_view_module.h"

#include <chrono>
#include <fmt/format.h>

#include "app/core/date_time_tool.h"
#include "app/core/event_system.h"
#include "app/core/local_message_type.h"
#include "app/core/singleton.h"
#include "app/framework/screen_access.h"
#include "app/framework/view_module_manager.h"
#include "app/level/game_tools.h"
#include "app/widgets/tween_time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "render/look/image_tools.h"
#include "save/encode_config.h"
#include "save/records/diamond_manager.h"
#include "save/records/prop_util.h"
#include "ui/home/login_view_module.h"
#include "ui/home/unlock_data_module.h"
#include "ui/shared/home_shell.h"
#include "ui/store/store_screen_tree.h"

namespace {

constexpr int kButtonText = 105;
constexpr int kTitleText = 382;
constexpr int kSaleText = 383;
// Used for both the opening check and the countdown's end, which have to agree.
constexpr auto kWindow = std::chrono::hours(24 * 3);
constexpr int kLevelAfterPurchase = 48;

struct Picture {
  const char* widget;
  int level;
};
// Four widgets show three levels, as 48 appears twice. A level added here also belongs in kLevels,
// because OnClose unloads the pictures by that list.
constexpr Picture kPictures[] = {{"texture_single_song_b", 48}, {"song_b", 48}, {"song_a", 46}, {"song_a_remix", 47}};

}  // namespace

// One missing prop is enough for false: holding 7 and 2001 without 2002 does not count.
bool VeylandSaleDataModule::OwnThreeLevels() {
  for (int prop : kSongProps) {
    if (PropUtil::getPropCount(prop) < 1) return false;
  }
  return true;
}

engine::GameObject* VeylandSaleViewModule::OnCreate() { return store_screens::CreateTree(kTemplate, "VSVM", m_w); }

void VeylandSaleViewModule::OnOpen() {
  // Cleared first so that each button carries only this opening's handler.
  m_w.ClearClicks("close");
  m_w.ClearClicks("btn_purchase");
  m_w.OnClick("close", [this] { OnClickClose(); });
  m_w.OnClick("btn_purchase", [this] { OnClickPay(); });
  m_w.SetTextId("btn_label", kButtonText);
  m_w.SetText("label_diamond_level_num", fmt::format("x{0}", kPrice));
  m_w.SetTextId("title_gift", kTitleText);
  m_w.SetTextId("label_sale", kSaleText);

  // An unset or unreadable start is a closed window.
  const auto start = DateTimeTool::StringToDateTime(
      EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_FIRST_SHOW_VEY_LAND_SALE_TIME, ""), DateTimeTool::DefaultPattern);
  const DateTime now = DateTimeTool::NowTime();
  engine::GameObject* clock = m_w.Get("label_sale_time");
  // The test for a start comes first because the interval dereferences it. A start at noon on the
  // 1st gives a window up to noon on the 4th. A tree without the clock label closes the page too.
  if (!start || !DateTimeTool::IsInTimeInterval(now, *start, *start + kWindow) || !clock) {
    Views().CloseView(GetName());
    return;
  }
  auto* countdown = clock->AddComponent<TweenTime>();
  countdown->mLabel = clock->GetComponent<engine::UILabel>();
  countdown->m_startTime = *start;
  countdown->m_endTime = *start + kWindow;
  countdown->onFinished = [this] { Views().CloseView(GetName()); };

  for (const Picture& picture : kPictures) {
    auto* texture = m_w.Component<engine::UITexture>(picture.widget);
    if (!texture) continue;
    const auto image = ImageTools::GetWorldNodeTexture(picture.level, ImageTools::kDefaultWorldPicture);
    if (image) texture->SetTexture(engine::UIImage::FromTexture(*image));
  }
}

void VeylandSaleViewModule::OnClose() {
  // The tree goes before the level textures that its widgets display.
  store_screens::DestroyTree(kTemplate, m_w);
  for (int level : kLevels) ImageTools::UnLoadWorldTexture(level);
}

void VeylandSaleViewModule::OnClickClose() { Views().CloseView(GetName()); }

void VeylandSaleViewModule::OnClickPay() {
  // Both callbacks capture this module, so it has to outlive the purchase.
  Singleton<DiamondManager>::GetSingleton().BuyGoodsWithDiamond(
      kGoodsId, kPrice, [this](int id) { PaySuccessLevels(id); }, [this](int id) { PayFailed(id); });
}

void VeylandSaleViewModule::PaySuccessLevels(int goodsId) {
  if (goodsId == kGoodsId) {
    for (int level : kLevels) UnlockDataModule::SetLockState(level, UnlockDataModule::eLockState::UNLOCK);
    // The props are what the rest of the game reads as owning the song levels.
    for (int prop : VeylandSaleDataModule::kSongProps) {
      // Only missing props are added, so a player who already holds 2001 ends with one of it, not
      // two.
      if (PropUtil::getPropCount(prop) < 1) PropUtil::addProp(prop, 1);
    }
  }
  Views().CloseView(GetName());
  if (HomeShell::Current().InMenuState()) {
    GameTools::JumpToSelectViewInMenu(kLevelAfterPurchase);
    return;
  }
  Views().CloseAllView();
  // The target level is stored before CC_GAME_ESC is dispatched, so that it is in place when the
  // run is left.
  if (auto* login = Views().GetViewModule<LoginViewModule>(ViewsName::LoginViewModule)) login->m_NextToLevel = kLevelAfterPurchase;
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_GAME_ESC);
}

void VeylandSaleViewModule::PayFailed(int) { Views().OpenView(ViewsName::BuyDiamondViewModule); }

#pragma once
// The three-level sale: song levels 46, 47 and 48 together for 540 diamonds, for three days from the start
// stored in KEY_FIRST_SHOW_VEY_LAND_SALE_TIME. Nothing writes that start yet, so the offer stays dormant
// (CanShow is false) and the screen, opened without a running window, closes at once.
//
// Buying unlocks the three levels and also grants each song-level prop (7, 2001, 2002) the player does not
// hold yet, so that OwnThreeLevels answers true and the result screen stops offering the sale; then it goes
// to level 48 (in the menu, the carousel moves there; in a run, the run is left for it). Too few diamonds
// open the diamond top-up over the sale.

#include <array>
#include <string>

#include "app/framework/data_names.h"
#include "app/framework/module.h"
#include "app/framework/screen_widgets.h"
#include "app/framework/views_name.h"

class VeylandSaleDataModule : public DataModule {
 public:
  // The song-level props the sale stands for.
  static constexpr std::array<int, 3> kSongProps{7, 2001, 2002};

  std::string GetName() const override { return DataNames::VeylandSaleDataModule; }
  void SubscribeEvents(EventSystem&) override {}
  void HandleEvent(const EventObject&) override {}

  // Whether the menu offers the sale when it comes up: never, while nothing starts its window.
  static bool CanShow() { return false; }
  // The player holds all three song-level props.
  static bool OwnThreeLevels();
};

class VeylandSaleViewModule : public ViewModule {
 public:
  static constexpr const char* kTemplate = "Prefab/UI/VeylandSaleUI";
  static constexpr int kGoodsId = 1025;
  static constexpr int kPrice = 540;
  static constexpr std::array<int, 3> kLevels{46, 47, 48};

  std::string GetName() const override { return ViewsName::VeylandSaleViewModule; }
  void SubscribeEvents(EventSystem&) override {}
  void HandleEvent(const EventObject&) override {}
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;

  void OnClickClose();
  void OnClickPay();
  void PaySuccessLevels(int goodsId);
  void PayFailed(int goodsId);

  const ScreenWidgets& Widgets() const { return m_w; }

 private:
  ScreenWidgets m_w;
};

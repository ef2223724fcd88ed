#pragma once
// The store's screens on simulated time: the run screens' fixture (memory preference store, tables and
// templates of the package, common dialogs, scripted ads, manual clock) with the store's own screens and
// data modules registered, and helpers to read a screen's widgets.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <vector>
#include <string>

#include "../results/results_fixture.h"
#include "app/core/event_observer.h"
#include "app/core/event_system.h"
#include "app/core/local_message_type.h"
#include "app/framework/screen_widgets.h"
#include "engine/ui/ui_label.h"
#include "save/encode_config.h"
#include "ui/shared/buy_diamond_data_module.h"
#include "ui/store/buy_diamond_view_module.h"
#include "ui/store/shopping_view_module.h"

namespace store_test {

using namespace results_test;
using Key = EncodeConfig::Key;

// Records the events it is subscribed to, in order, with a text payload where there is one.
class EventLog : public EventObserver {
 public:
  explicit EventLog(std::initializer_list<LocalMessageType> ids) : m_ids(ids) {
    for (LocalMessageType id : m_ids) Singleton<EventSystem>::GetSingleton().SubscribeEvent(id, this);
  }
  ~EventLog() override { Singleton<EventSystem>::GetSingleton().UnSubscribeAll(this); }
  void HandleEvent(const EventObject& e) override {
    events.push_back(e.Type());
    const std::string* text = e.PayloadAs<std::string>();
    texts.push_back(text ? *text : std::string());
  }
  int Count(LocalMessageType id) const { return static_cast<int>(std::count(events.begin(), events.end(), id)); }

  std::vector<LocalMessageType> events;
  std::vector<std::string> texts;

 private:
  std::vector<LocalMessageType> m_ids;
};

class StoreTest : public ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    shop = View<ShoppingViewModule>(ViewsName::ShoppingViewModule);
    topUp = View<BuyDiamondViewModule>(ViewsName::BuyDiamondViewModule);
    success = View<BuyDiamondSuccessViewModule>(ViewsName::BuyDiamondSuccessViewModule);
    purchase = Data<BuyDiamondDataModule>(DataNames::BuyDiamondDataModule);
    purchase->PlayNowCall = nullptr;
    purchase->m_CurrLevelNum = 0;
  }

  static EventSystem& Bus() { return Singleton<EventSystem>::GetSingleton(); }
  static std::string Plain(Key key) { return EncodeConfig::GetConfigUnecode(key, ""); }
  static void SetPlain(Key key, const std::string& value) { EncodeConfig::SetConfigUnecode(key, value); }
  // The local now as the save data writes it.
  static std::string NowText(std::chrono::seconds offset = std::chrono::seconds(0)) {
    return DateTimeTool::DateTimeToString(DateTimeTool::NowTime() + offset, DateTimeTool::DefaultPattern);
  }
  static std::string TextOf(const ScreenWidgets& w, const char* name) { return w.Text(name); }
  static void Tap(const ScreenWidgets& w, const char* name) { Click(w.Get(name)); }

  std::shared_ptr<ShoppingViewModule> shop;
  std::shared_ptr<BuyDiamondViewModule> topUp;
  std::shared_ptr<BuyDiamondSuccessViewModule> success;
  BuyDiamondDataModule* purchase = nullptr;
};

}  // namespace store_test

/*
 * Turns a request to spend diamonds into a single pending purchase and carries it out at once. The
 * public entry points look up or accept a price, note whether the id names a level, and pass
 * everything through SetData into Buy, which checks the balance, takes the diamonds and runs at
 * most one of the two callbacks. The entry points that look up a price fill the dictionaries
 * themselves, so callers need not call Init first.
 */
#include "save/records/diamond_manager.h"

#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "data/local_model_manager.h"
#include "engine/log.h"
#include "save/encode_config.h"
#include "save/number_format.h"
#include "save/player_prefences.h"
#include "save/records/prop_util.h"
#include "save/records/record_events.h"

void DiamondManager::Init() {
  if (m_initialized) return;
  m_initialized = true;
  LocalModelManager& tables = Singleton<LocalModelManager>::GetSingleton();
  for (const auto& row : tables.GetProp_tokensproductModelInstance().GetAllElements()) {
    mDicPropTokensProduct[row->id] = row->count;
  }
  for (const auto& row : tables.GetLevels_LevelUnlimitedModelInstance().GetAllElements()) {
    // LevelUnlimited has no default constructor, so operator[] cannot be used as in the goods
    // loop. A later row with the same level number replaces the earlier one in both loops.
    mDicLevelUnlimited.insert_or_assign(row->levelNumber, LevelUnlimited(row->id, row->diamond_price));
  }
}

void DiamondManager::BuyGoodsWithDiamond(int id, BuyCallBack successResultCallback, BuyCallBack failedResultCallback) {
  Init();
  const auto it = mDicPropTokensProduct.find(id);
  if (it == mDicPropTokensProduct.end()) {
    engine::LogError("Levelid error");
    return;
  }
  // Set only once the id is found, so a rejected id leaves the previous purchase's data as it was.
  // It must come before SetData, which runs the whole purchase, event included, before it returns.
  mIsLevel = false;
  SetData(id, it->second, std::move(successResultCallback), std::move(failedResultCallback));
}

void DiamondManager::BuyGoodsWithDiamond(int id, int price, BuyCallBack successResultCallback,
                                         BuyCallBack failedResultCallback) {
  mIsLevel = false;
  SetData(id, price, std::move(successResultCallback), std::move(failedResultCallback));
}

void DiamondManager::BuyLevelWithDiamond(int id, BuyCallBack successResultCallback, BuyCallBack failedResultCallback) {
  Init();
  const auto it = mDicLevelUnlimited.find(id);
  if (it == mDicLevelUnlimited.end()) {
    engine::LogError("Levelid error");
    return;
  }
  mIsLevel = true;
  SetData(id, it->second.Diamond_Price(), std::move(successResultCallback), std::move(failedResultCallback));
}

void DiamondManager::SetData(int id, int price, BuyCallBack successResultCallback, BuyCallBack failedResultCallback) {
  mId = id;
  mPrice = price;
  SuccessCall = std::move(successResultCallback);
  FailedCall = std::move(failedResultCallback);
  Buy();
}

void DiamondManager::Buy() {
  // The callbacks may start another purchase, which replaces the pending one: work on copies.
  const int id = mId;
  const int price = mPrice;
  const BuyCallBack success = SuccessCall;
  const BuyCallBack failed = FailedCall;
  // The new balance, the spend total and whatever the success callback stores for the goods (a level bought
  // out, a level unlocked, a prop granted) are committed together: a purchase is on the disk whole or not at
  // all, whenever the game is killed.
  const PlayerPrefences::Batch together;
  record_events::Announce(RecordEvent::DiamondPriceAsked, price);
  const int balance = PropUtil::Get_Diamond();
  // A balance equal to the price is enough: 50 diamonds at a price of 50 leave 0, while 49 run the
  // failure callback and change nothing.
  if (balance < price) {
    if (failed) failed(id);
    return;
  }
  // The balance is stored first, because the spend total, the event and the success callback must
  // not follow a payment that was not taken.
  if (!PropUtil::Set_Diamond(balance - price)) {
    Debuger::LogErrorFormat(
        "DiamondManager: ERROR: the new diamond balance could not be stored; purchase of {0} not made", id);
    return;
  }
  SetDiamondConsume(price);
  Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(LocalMessageType::CC_REFRESH_PROP_BY_DIAMOND, id));
  if (success) success(id);
}

void DiamondManager::SetDiamondConsume(int num) {
  const std::string stored = EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_DIAMOND_CONSUME, "0");
  int total = 0;
  if (!save_format::ParseInt(stored, total)) {
    Debuger::LogErrorFormat("DiamondManager: ERROR: the stored diamond total \"{0}\" is not a number; counting from 0",
                            stored);
    total = 0;
  }
  EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_DIAMOND_CONSUME,
                                 save_format::IntText(static_cast<long long>(total) + num));
}

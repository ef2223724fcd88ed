#pragma once
// DiamondManager: spending diamonds on goods (at the prices of the goods table Prop_tokensproduct, or at a
// price the caller gives) and on levels (at the prices of Levels_LevelUnlimited, by level number). A purchase
// tells the diamond top-up state its price first; a balance at least the price buys: the diamonds are taken
// (CC_PROP_REFRESH with 12), the price is added to KEY_DIAMOND_CONSUME, CC_REFRESH_PROP_BY_DIAMOND goes out
// with the id and the success callback runs. A balance below the price runs only the failure callback.
// An id that is not in the table writes "Levelid error" to the engine's error log and runs no callback
// (every failure callback opens the diamond top-up, which would be wrong for a bad id). When the new balance
// cannot be stored the purchase does not happen: logged, no callback. The purchase's writes and those of
// its callbacks are one batch of the preference store (committed together when Buy returns).
// CC_REFRESH_PROP_BY_DIAMOND carries a goods id or a level number alike; CurrentIsLevel tells a listener
// which (goods 1 to 7 are the level set's, and worlds 1 to 7 can be bought out too).
// Reach it through Singleton<DiamondManager>::GetSingleton().

#include <functional>
#include <map>

#include "app/core/singleton.h"

class LevelUnlimited {
 public:
  LevelUnlimited(int id, int diamondprice) : mID(id), mDiamond_Price(diamondprice) {}
  int Id() const { return mID; }
  int Diamond_Price() const { return mDiamond_Price; }

 private:
  int mID;
  int mDiamond_Price;
};

class DiamondManager {
 public:
  using BuyCallBack = std::function<void(int id)>;

  // Fills both price dictionaries from the tables; later calls change nothing.
  void Init();

  void BuyGoodsWithDiamond(int id, BuyCallBack successResultCallback, BuyCallBack failedResultCallback);
  void BuyGoodsWithDiamond(int id, int price, BuyCallBack successResultCallback, BuyCallBack failedResultCallback);
  void BuyLevelWithDiamond(int id, BuyCallBack successResultCallback, BuyCallBack failedResultCallback);
  void SetData(int id, int price, BuyCallBack successResultCallback, BuyCallBack failedResultCallback);

  // Adds to the total of diamonds ever spent (KEY_DIAMOND_CONSUME, plain decimal text).
  static void SetDiamondConsume(int num);

  int CurrentId() const { return mId; }
  int CurrentPrice() const { return mPrice; }
  // True while the purchase is a level's (BuyLevelWithDiamond), whose id is a level number, not a goods id.
  bool CurrentIsLevel() const { return mIsLevel; }

 private:
  friend class Singleton<DiamondManager>;
  DiamondManager() = default;
  void Buy();

  bool m_initialized = false;
  std::map<int, int> mDicPropTokensProduct;  // goods id to its price (the row's `count`)
  std::map<int, LevelUnlimited> mDicLevelUnlimited;
  int mId = 0;
  int mPrice = 0;
  bool mIsLevel = false;
  BuyCallBack SuccessCall;
  BuyCallBack FailedCall;
};

/*
 * Gives the code that registers a data module and the code that looks it up one spelling of its
 * key. DataModuleManager files a module under the text its GetName returns, so that text must
 * equal the constant used in GetDataModule, or the look-up answers null. The registry turns the
 * constants into std::string keys and so compares their characters; comparing two of these
 * pointers with == would compare addresses instead.
 */
#pragma once
// The registry names of the data modules; each text equals its constant's name. Nothing is registered under
// MainDataModule, Main3DDataModule or ReceiveCollectionRewardDataModule.

struct DataNames {
  static constexpr const char* ZindleDataModule = "ZindleDataModule";
  static constexpr const char* HomePageDataModule = "HomePageDataModule";
  // The one name here that does not end in "DataModule", so a key cannot be built by adding that
  // ending to a prefix.
  static constexpr const char* GameDateModule = "GameDateModule";
  static constexpr const char* PlayerDataModule = "PlayerDataModule";
  static constexpr const char* LanguageDataModule = "LanguageDataModule";
  static constexpr const char* LoginDataModule = "LoginDataModule";
  static constexpr const char* PropsDataModule = "PropsDataModule";
  static constexpr const char* LevelListDataModule = "LevelListDataModule";
  // A look-up under a name with no module answers null without a log line, because GetDataModule
  // checks the type, and reports a mismatch, only after it has found a module.
  static constexpr const char* MainDataModule = "MainDataModule";
  static constexpr const char* LotteryDataModule = "LotteryDataModule";
  static constexpr const char* BallDataModule = "BallDataModule";
  static constexpr const char* Main3DDataModule = "Main3DDataModule";
  static constexpr const char* ResultWelfareDataModule = "ResultWelfareDataModule";
  static constexpr const char* StartWelfareDataModule = "StartWelfareDataModule";
  // A key of its own beside ZindleDataModule: the two modules can be registered together without
  // replacing each other.
  static constexpr const char* LocalZindleDataModule = "LocalZindleDataModule";
  static constexpr const char* PresentGiftDataModule = "PresentGiftDataModule";
  static constexpr const char* ReceiveCollectionRewardDataModule = "ReceiveCollectionRewardDataModule";
  static constexpr const char* ResultDataModule = "ResultDataModule";
  static constexpr const char* RoleFragCollectDataModule = "RoleFragCollectDataModule";
  static constexpr const char* RecommendLevelDataModule = "RecommendLevelDataModule";
  static constexpr const char* LevelRewardDataModule = "LevelRewardDataModule";
  static constexpr const char* ArchivePointResurrectionDataModule = "ArchivePointResurrectionDataModule";
  static constexpr const char* InSituResurrectionDataModule = "InSituResurrectionDataModule";
  static constexpr const char* LevelInformationDataModule = "LevelInformationDataModule";
  static constexpr const char* ReceiveUnlockLevelFragDataModule = "ReceiveUnlockLevelFragDataModule";
  static constexpr const char* ClimbingTowerDataModule = "ClimbingTowerDataModule";
  static constexpr const char* VeylandSaleDataModule = "VeylandSaleDataModule";
  static constexpr const char* UnlockDataModule = "UnlockDataModule";
  static constexpr const char* ShopDataModule = "ShopDataModule";
  static constexpr const char* BuyDiamondDataModule = "BuyDiamondDataModule";
  static constexpr const char* LevelSetDataModule = "LevelSetDataModule";
};

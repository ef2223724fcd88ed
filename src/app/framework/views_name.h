/*
 * Gives each screen one constant whose text is its key in ViewModuleManager. Callers pass the
 * constant to OpenView, CloseView, IsOpened or GetViewModule, which look the text up as a whole,
 * case included. The constant's own name plays no part at run time, so a text changed here must
 * stay equal to the name the screen registers under; otherwise opening it silently does nothing
 * and its lookup answers null.
 */
#pragma once
// The registry names of the screens. Each text equals its constant's name except ProcessViewModule and
// ClimbTowerRetainViewModule. Nothing is registered under ReslutViewModle, LeaderboardViewModule,
// SingleLeaderboardViewModule, DialogChangeNameViewModule, DialogChoiceCountryViewModule or Main3DViewModule:
// opening or looking them up does nothing.

struct ViewsName {
  // Static constexpr members are implicitly inline, so the header can be included in many source
  // files without a separate definition. Compare these as std::string, not with ==, which on two
  // const char pointers compares addresses.
  static constexpr const char* LoginViewModule = "LoginViewModule";
  static constexpr const char* SelectLanguageViewModule = "SelectLanguageViewModule";
  static constexpr const char* LoadingViewModule = "LoadingViewModule";
  static constexpr const char* MainViewModule = "MainViewModule";
  static constexpr const char* SettingsViewModule = "SettingsViewModule";
  static constexpr const char* TopViewModule = "TopViewModule";
  // The unusual spelling is in both the constant and its text, so a correction has to change both
  // together with every use.
  static constexpr const char* ReslutViewModle = "ReslutViewModle";
  static constexpr const char* PromptViewModule = "PromptViewModule";
  static constexpr const char* TutorialViewModule = "TutorialViewModule";
  // The text is "ProcessingViewModule": writing the key by hand from the constant's name would
  // miss the screen.
  static constexpr const char* ProcessViewModule = "ProcessingViewModule";
  static constexpr const char* ShoppingViewModule = "ShoppingViewModule";
  // A screen class and its constant can share a name. In
  // GetViewModule<DialogViewModule>(ViewsName::DialogViewModule) the first is the type to cast to
  // and the second the text to look up; a mismatched pair compiles and answers null.
  static constexpr const char* DialogViewModule = "DialogViewModule";
  // Besides ViewTools::ShowYesDialog, the launcher's storage check asks IsOpened with this name to
  // learn whether the one-button dialog is already showing.
  static constexpr const char* DialogYesViewModule = "DialogYesViewModule";
  static constexpr const char* UnlockViewModule = "UnlockViewModule";
  static constexpr const char* RedeemViewModule = "RedeemViewModule";
  static constexpr const char* RewardLevelGuideViewModule = "RewardLevelGuideViewModule";
  static constexpr const char* ResumeProgressViewModule = "ResumeProgressViewModule";
  static constexpr const char* ShareViewModule = "ShareViewModule";
  static constexpr const char* LeaderboardViewModule = "LeaderboardViewModule";
  static constexpr const char* SingleLeaderboardViewModule = "SingleLeaderboardViewModule";
  static constexpr const char* DialogChangeNameViewModule = "DialogChangeNameViewModule";
  static constexpr const char* DialogChoiceCountryViewModule = "DialogChoiceCountryViewModule";
  static constexpr const char* LevelListViewModule = "LevelListViewModule";
  static constexpr const char* DownLoadViewModule = "DownLoadViewModule";
  static constexpr const char* DialogAllScreenTipsViewModule = "DialogAllScreenTipsViewModule";
  static constexpr const char* Main3DViewModule = "Main3DViewModule";
  static constexpr const char* ResultWelfareViewModule = "ResultWelfareViewModule";
  static constexpr const char* StartWelfareViewModule = "StartWelfareViewModule";
  static constexpr const char* LocalZindleViewModule = "LocalZindleViewModule";
  static constexpr const char* PresentGiftViewModule = "PresentGiftViewModule";
  static constexpr const char* ReceiveCollectionRewardViewModule = "ReceiveCollectionRewardViewModule";
  // The one key without the ViewModule or ViewModle ending, so code must not derive or recognise
  // screen names by their ending.
  static constexpr const char* FirstCollectFragUI = "FirstCollectFragUI";
  static constexpr const char* ResultNormalViewModule = "ResultNormalViewModule";
  static constexpr const char* ResultDoubleRewardViewModule = "ResultDoubleRewardViewModule";
  static constexpr const char* ResultCountDownViewModule = "ResultCountDownViewModule";
  static constexpr const char* ResultLevelViewModule = "ResultLevelViewModule";
  static constexpr const char* FragPopUpViewModule = "FragPopUpViewModule";
  static constexpr const char* RoleFragCollectViewModule = "RoleFragCollectViewModule";
  static constexpr const char* RedeemPresentViewModule = "RedeemPresentViewModule";
  static constexpr const char* ToastViewModule = "ToastViewModule";
  static constexpr const char* RecommendLevelViewModule = "RecommendLevelViewModule";
  static constexpr const char* LevelRewardViewModule = "LevelRewardViewModule";
  static constexpr const char* ArchivePointResurrectionViewModule = "ArchivePointResurrectionViewModule";
  static constexpr const char* InSituResurrectionViewModule = "InSituResurrectionViewModule";
  static constexpr const char* PurchaseSuperHeartViewModule = "PurchaseSuperHeartViewModule";
  static constexpr const char* LevelInformationFlowViewModule = "LevelInformationFlowViewModule";
  static constexpr const char* TicketsUseUpViewModule = "TicketsUseUpViewModule";
  static constexpr const char* ReceiveUnlockLevelFragViewModule = "ReceiveUnlockLevelFragViewModule";
  static constexpr const char* ClimbingTowerViewModule = "ClimbingTowerViewModule";
  // Easily confused with the line above: that text is "ClimbingTowerViewModule", this one
  // "ClimbTowerViewModule". They are two separate keys, and swapping them opens the other screen
  // or none.
  static constexpr const char* ClimbTowerRetainViewModule = "ClimbTowerViewModule";
  static constexpr const char* VeylandSaleViewModule = "VeylandSaleViewModule";
  static constexpr const char* ExperienceRuleViewModule = "ExperienceRuleViewModule";
  static constexpr const char* AccumulateUnlockViewModule = "AccumulateUnlockViewModule";
  static constexpr const char* BuyDiamondViewModule = "BuyDiamondViewModule";
  static constexpr const char* BuyDiamondSuccessViewModule = "BuyDiamondSuccessViewModule";
  static constexpr const char* LevelSetViewModule = "LevelSetViewModule";
  static constexpr const char* GetRoleDialogViewModule = "GetRoleDialogViewModule";
};

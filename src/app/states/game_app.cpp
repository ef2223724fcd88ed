/*
 * Fills the game's managers at start-up and gives the run a way back into the shell. Starup
 * registers data modules, then screens, then the two states; each module is created here and
 * handed to its manager through a shared pointer. RunSide returns a single ShellForRun, through
 * which the run fades the transition overlay and enters its state. That object tests for the
 * registered game state on every request, so the state registration at the end of Starup is what
 * switches its answers from the interface's defaults to the live shell.
 */
#include "app/states/game_app.h"

#include <memory>
#include <optional>

#include "app/core/singleton.h"
#include "app/framework/data_module_adapter.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/view_module_manager.h"
#include "app/menu/loading_view_module.h"
#include "app/states/game_state.h"
#include "app/states/menu_state.h"
#include "app/widgets/dialog_view_module.h"
#include "app/widgets/dialog_yes_view_module.h"
#include "app/widgets/processing_view_module.h"
#include "app/widgets/prompt_view_module.h"
#include "app/widgets/toast_view_module.h"
#include "app/widgets/tutorial_view_module.h"
#include "ball/ball_manager.h"
#include "run/game_controller.h"
#include "run/game_manager.h"
#include "run/run_shell_services.h"
#include "save/records/props_data_module.h"
#include "ui/home/climbing_tower.h"
#include "ui/home/home_data_modules.h"
#include "ui/home/home_view_modules.h"
#include "ui/home/language_data_module.h"
#include "ui/home/login_view_module.h"
#include "ui/home/player_data_module.h"
#include "ui/home/resume_progress_view_module.h"
#include "ui/home/top_view_module.h"
#include "ui/home/unlock_data_module.h"
#include "ui/results/in_situ_resurrection_data_module.h"
#include "ui/results/in_situ_resurrection_view_module.h"
#include "ui/results/results_modules.h"
#include "ui/shared/recommend_level_data_module.h"
#include "ui/store/lottery_data_module.h"
#include "ui/store/redeem_view_module.h"
#include "ui/store/shopping_view_module.h"
#include "ui/store/store_modules.h"

// The states come last. ShellForRun takes the presence of the game state as its sign that the
// shell is up, so after this order a positive answer also means the screens, the overlay among
// them, have been registered. Registering states earlier would open a gap in which the overlay
// lookup could find nothing.
void GameApp::Starup() {
  RegisterAllDataModules();
  RegisterAllViewModules();
  RegisterAllState();
}

void GameApp::RegisterAllDataModules() {
  auto& modules = Singleton<DataModuleManager>::GetSingleton();
  // The lambda takes the base pointer by value and moves it on, so no extra reference stays behind
  // here. A type can be added only if its shared pointer converts to one of DataModule.
  auto add = [&modules](std::shared_ptr<DataModule> module) { modules.RegisterDataModule(std::move(module)); };
  add(std::make_shared<HomePageDataModule>());
  add(std::make_shared<ZindleDataModule>());
  add(std::make_shared<GameDateModule>());
  add(std::make_shared<PlayerDataModule>());
  add(std::make_shared<LanguageDataModule>());
  add(std::make_shared<LoginDataModule>());
  // What gets registered is the adapter around PropsDataModule, not a bare PropsDataModule; the
  // adapter is the type that converts to DataModule here.
  add(std::make_shared<DataModuleAdapter<PropsDataModule>>());
  add(std::make_shared<LevelListDataModule>());
  add(std::make_shared<LotteryDataModule>());
  // BallManager comes from the ball code rather than the screens, yet it is registered like the
  // others because it too converts to DataModule.
  add(std::make_shared<BallManager>());
  add(std::make_shared<ResultWelfareDataModule>());
  add(std::make_shared<StartWelfareDataModule>());
  add(std::make_shared<LocalZindleDataModule>());
  add(std::make_shared<PresentGiftDataModule>());
  add(std::make_shared<ResultDataModule>());
  add(std::make_shared<RoleFragCollectDataModule>());
  add(std::make_shared<RecommendLevelDataModule>());
  add(std::make_shared<LevelRewardDataModule>());
  add(std::make_shared<ArchivePointResurrectionDataModule>());
  add(std::make_shared<InSituResurrectionDataModule>());
  add(std::make_shared<LevelInformationDataModule>());
  add(std::make_shared<ReceiveUnlockFragDataModule>());
  add(std::make_shared<ClimbingTowerDataModule>());
  add(std::make_shared<VeylandSaleDataModule>());
  add(std::make_shared<UnlockDataModule>());
  add(std::make_shared<ShopDataModule>());
  add(std::make_shared<BuyDiamondDataModule>());
  add(std::make_shared<LevelSetDataModule>());
}

void GameApp::RegisterAllViewModules() {
  auto& views = Singleton<ViewModuleManager>::GetSingleton();
  // Every screen added through this lambda gets the same layer and no mutex group. One that needs
  // another layer or has to exclude others must call RegisterViewModule itself. The order of the
  // lines below shows in the run report, which lists open screens in registration order. A new
  // screen without an entry in PlainScreenName still appears there, under words cut from its
  // registered name.
  auto add = [&views](std::shared_ptr<ViewModule> view) {
    views.RegisterViewModule(std::move(view), ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);
  };
  add(std::make_shared<LoadingViewModule>());
  add(std::make_shared<MainViewModule>());
  add(std::make_shared<LoginViewModule>());
  add(std::make_shared<SettingViewModule>());
  add(std::make_shared<SelectLanguageViewModule>());
  add(std::make_shared<TopViewModule>());
  add(std::make_shared<PromptViewModule>());
  add(std::make_shared<TutorialViewModule>());
  add(std::make_shared<ProcessingViewModule>());
  add(std::make_shared<DialogViewModule>());
  add(std::make_shared<DialogYesViewModule>());
  add(std::make_shared<ShoppingViewModule>());
  add(std::make_shared<UnlockViewModule>());
  add(std::make_shared<RedeemViewModule>());
  add(std::make_shared<RewardLevelGuideViewModule>());
  add(std::make_shared<ResumeProgressViewModule>());
  add(std::make_shared<ShareViewModule>());
  add(std::make_shared<LevelListViewModule>());
  add(std::make_shared<DownLoadViewModule>());
  add(std::make_shared<DialogAllScreenTipsViewModule>());
  add(std::make_shared<ResultWelfareViewModule>());
  add(std::make_shared<StartWelfareViewModule>());
  add(std::make_shared<LocalZindleViewModule>());
  add(std::make_shared<PresentGiftViewModule>());
  add(std::make_shared<ReceiveCollectionRewardViewModule>());
  add(std::make_shared<FirstCollectFragUI>());
  add(std::make_shared<ResultNormalViewModule>());
  add(std::make_shared<ResultDoubleRewardViewModule>());
  add(std::make_shared<ResultCountDownViewModule>());
  add(std::make_shared<ResultLevelViewModule>());
  add(std::make_shared<FragPopupViewModule>());
  add(std::make_shared<RoleFragCollectViewModule>());
  add(std::make_shared<RedeemPresentViewModule>());
  add(std::make_shared<ToastViewModule>());
  add(std::make_shared<RecommendLevelViewModule>());
  add(std::make_shared<LevelRewardViewModule>());
  add(std::make_shared<ArchivePointResurrectionViewModule>());
  add(std::make_shared<InSituResurrectionViewModule>());
  add(std::make_shared<PurchaseSuperHeartViewModule>());
  add(std::make_shared<LevelInformationFlowViewModule>());
  add(std::make_shared<TicketsUseUpViewModule>());
  add(std::make_shared<ReceiveUnlockLevelViewModule>());
  add(std::make_shared<ClimbingTowerViewModule>());
  add(std::make_shared<ClimbTowerRetainViewModule>());
  add(std::make_shared<VeylandSaleViewModule>());
  add(std::make_shared<ExperienceRuleViewModule>());
  add(std::make_shared<AccumulateUnlockViewModule>());
  add(std::make_shared<BuyDiamondViewModule>());
  add(std::make_shared<BuyDiamondSuccessViewModule>());
  add(std::make_shared<LevelSetViewModule>());
  add(std::make_shared<GetRoleDialogViewModule>());
}

namespace {

// The transition overlay and the state machine, as the run asks for them once the process's GameApp has
// registered its states; before that (a test that starts no shell), as the interface answers.
class ShellForRun final : public RunShellServices {
 public:
  // The lookup is repeated on each call instead of being remembered, so the answer turns true as
  // soon as RegisterAllState has run, even if the run obtained this object earlier.
  static bool Started() {
    return Singleton<GameApp>::GetSingleton().GetState<GameState>(std::string(StatesNames::Game)) != nullptr;
  }
  // Leaving a run fades the transition overlay in before the world is taken back.
  void FadeTopView(std::function<void()> done, float seconds, float from, float to) const override {
    // Each path deals with done once: before start-up the base class receives it, with an overlay
    // ToUnAlpha receives it, and without one it is called directly.
    if (!Started()) return RunShellServices::FadeTopView(std::move(done), seconds, from, to);
    auto* top = Singleton<ViewModuleManager>::GetSingleton().GetViewModule<TopViewModule>(ViewsName::TopViewModule);
    if (top) {
      top->ToUnAlpha(std::move(done), seconds, from, to);
    } else if (done) {
      // With no overlay there is nothing to wait for, so done runs at once, before this function
      // returns, and seconds, from and to go unused. Skipping the call would leave the caller's
      // next step undone. The test before it is needed because calling an empty std::function
      // throws.
      done();
    }
  }
  // The run's scene start makes "GameState" current, or has it build its controller when it already is.
  void EnterRunState() const override {
    // Before the states are registered the request is dropped without a trace: nothing is queued,
    // so a caller that comes too early has to ask again.
    if (!Started()) return;
    GameApp& app = Singleton<GameApp>::GetSingleton();
    // The current state is compared by name. When the run's scene starts with the game state
    // already current, only a new controller is requested and the state is not activated a second
    // time. From any other state, such as the menu, the else branch activates it and makes no
    // controller request of its own.
    if (app.Equals(std::string(StatesNames::Game))) {
      if (GameState* state = app.GetState<GameState>(StatesNames::Game)) state->CreateGameController();
    } else {
      app.ActiveState(StatesNames::Game);
    }
  }
};

}  // namespace

void GameApp::RegisterAllState() {
  // Started looks for this very registration. Without it, EnterRunState would do nothing and
  // FadeTopView would keep giving the interface's default answer.
  RegisterState(std::make_shared<MenuState>());
  RegisterState(std::make_shared<GameState>());
}

const RunShellServices& GameApp::RunSide() {
  // Created on the first call and kept until the process ends, so the returned reference can be
  // held. The object has no fields, which makes it fine to fetch before Starup: what it does
  // depends on the registrations present when one of its methods is called.
  static const ShellForRun shell;
  return shell;
}

// A trial of world 46 played on simulated time from a fresh store, by the touches the automatic player
// recorded when it finished the world: the run stops at the trial's end point instead of rolling on, the
// normal result opens over the paused run with the trial's tickets and the run's progress stored, and the
// tickets pop-up offers what the player's tickets allow. With a ticket left, replay spends it and the
// trial starts again.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "ball/finish_manager.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "run/game_manager.h"
#include "save/records/progress_manager.h"
#include "support/auto_player_game.h"
#include "ui/home/level_information_data_module.h"
#include "ui/home/tickets_use_up_view_module.h"
#include "ui/results/result_normal_view_module.h"

namespace {

using Trials = LevelInformationDataModule;
using Offer = TicketsUseUpViewModule::EOpenState;
constexpr int kTrialWorld = 46;
constexpr float kTrialEnd = 0.3f;  // world 46's trial end point in the trial table

std::string TraceOf(int world) {
  std::ifstream in(std::string(TR_SOURCE_DIR) + "/tests/e2e/traces/World" + std::to_string(world) + ".txt");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct TrialCase {
  const char* name;
  int ticketsLeft;  // tickets the player holds when the run reaches the trial's end
  Offer offer;
};

class TrialResult : public ::testing::TestWithParam<TrialCase> {};

TEST_P(TrialResult, TheTrialStopsAtItsEndPointAndTheResultOffersTickets) {
  const TrialCase& c = GetParam();
  const std::string trace = TraceOf(kTrialWorld);
  ASSERT_FALSE(trace.empty()) << "world 46 has no recorded trace";
  autoplay::GameSession game(engine::DeviceFacts::Headless(TR_PACKAGE_DIR));
  ASSERT_TRUE(game.Loaded());
  ASSERT_TRUE(game.StepUntil(autoplay::GameSession::HomeOpen, 60 * 10));
  ASSERT_EQ(game.PlayFromHome(), "");
  ASSERT_EQ(game.SwitchTo(kTrialWorld), "");
  ASSERT_TRUE(Trials::IsInExperience()) << "world 46 is a trial on a fresh store";
  Trials::ticketsNum = c.ticketsLeft;

  std::vector<std::string> errors;
  autoplay::ScriptFromNow touches(engine::ScriptedInput::Parse(trace, &errors), game.Frames());
  game.Backend().SetInputSource(&touches);
  const bool resultOpened = game.StepUntil(
      [] { return autoplay::Views().IsOpened(ViewsName::ResultNormalViewModule) || GameManager::GameOver; }, 60 * 200);
  game.Backend().SetInputSource(nullptr);
  // The recorded finger may still be down where the script stopped: lift it there.
  for (const engine::Touch& touch : engine::Input::Touches()) {
    engine::Input::Inject(engine::InputEvent::TouchUp(touch.fingerId, touch.position));
  }
  ASSERT_TRUE(errors.empty()) << errors.front();
  ASSERT_TRUE(resultOpened) << "the trial never reached its end, at " << FinishManager::ProgressPercentage << "%";
  ASSERT_FALSE(GameManager::GameOver) << "the trial run died at " << FinishManager::ProgressPercentage
                                      << "% before its end point";

  // Stopped at the end point: paused there, not rolled on towards the finish.
  EXPECT_TRUE(Trials::passTestPoint);
  EXPECT_TRUE(GameManager::GamePaused);
  EXPECT_GE(FinishManager::ProgressPercent, kTrialEnd);
  EXPECT_LT(FinishManager::ProgressPercent, kTrialEnd + 0.05f);
  const int stoppedAt = FinishManager::ProgressPercentage;
  game.Steps(60);
  EXPECT_EQ(FinishManager::ProgressPercentage, stoppedAt) << "the ball rolled on under the result";
  EXPECT_GE(ProgressManager::GetLastProgress(), 30) << "the trial's progress was not stored";

  auto* result = autoplay::Views().GetViewModule<ResultNormalViewModule>(ViewsName::ResultNormalViewModule);
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(result->Widgets().Shown("container_tickets"));
  EXPECT_EQ(result->Widgets().Text("ticket_num"), std::to_string(c.ticketsLeft) + "/3");
  ASSERT_TRUE(autoplay::Views().IsOpened(ViewsName::TicketsUseUpViewModule)) << "no tickets offer over the result";
  EXPECT_EQ(TicketsUseUpViewModule::state, c.offer);

  if (c.ticketsLeft == 0) return;
  // Replay from the result spends a ticket and starts the trial again.
  autoplay::Views().CloseView(ViewsName::TicketsUseUpViewModule);
  autoplay::Views().CloseView(ViewsName::ReceiveUnlockLevelFragViewModule);
  game.Steps(2);
  ASSERT_EQ(game.Tap(ViewsName::ResultNormalViewModule, "btn_play"), "");
  ASSERT_TRUE(game.StepUntil(autoplay::GameSession::RunWaiting, 60 * 5)) << "the replayed trial never waited";
  EXPECT_EQ(GameManager::WorldNum(), kTrialWorld);
  EXPECT_EQ(Trials::ticketsNum, c.ticketsLeft - 1);
  EXPECT_FALSE(GameManager::GamePaused);
  EXPECT_EQ(FinishManager::ProgressPercentage, 0) << "the new run starts from the beginning";
  EXPECT_FALSE(autoplay::Views().IsOpened(ViewsName::ResultNormalViewModule));
}

INSTANTIATE_TEST_SUITE_P(Tickets, TrialResult,
                         ::testing::Values(TrialCase{"TicketsLeft", 2, Offer::PASS},
                                           TrialCase{"NoTicketLeft", 0, Offer::USEUPANDPASS}),
                         [](const ::testing::TestParamInfo<TrialCase>& param) { return std::string(param.param.name); });

}  // namespace

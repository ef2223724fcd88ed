// The HUD operations that the run does not call: the pure helpers in one table, then the end-of-run
// buttons, the pause display and the byte-texture loader's message.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/material.h"
#include "engine/scene/game_object.h"
#include "run/game_hud.h"
#include "run/game_manager_tunables.h"
#include "save/player_prefences.h"
#include "save/records/lives_manager.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"
#include "support/process_reset.h"

namespace {

// Exercises GameHud operations without building a full HUD: a test creates just the objects or
// state it needs, calls a few static operations and reads back the result. GameHud keeps its
// state, buttons and pause frame in statics, so the fixture forgets it before and after each test.
// Time comes from the engine's frame clock in the first test and from a shifted wall clock in the
// recharge test.
class GameHudExtrasTest : public engine_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ProcessReset::Forget<GameHud>();
  }
  void TearDown() override {
    ProcessReset::Forget<GameHud>();
    // Dropped before the engine goes down, because the pause frame was built on a transform of
    // this test's scene.
    GameHud::paused = nullptr;
    EngineTest::TearDown();
  }
};

TEST_F(GameHudExtrasTest, PureOperations) {
  // Frames of a quarter second, so the smoothed frame time the animation timer reads is 0.25 s.
  Frames(20, 0.25f);
  // An assertion, since the animation cases below subtract this value and their numbers would not
  // hold with another.
  ASSERT_NEAR(engine::Time::SmoothDeltaTime(), 0.25f, 1e-4f);
  // The timer is counted down by reference, so the lambda's own copy changes and is printed too. A
  // timer of 1.5 out of 2 loses 0.25, leaving 1.25, and the percent is 1 - 1.25 / 2 = 0.375. At or
  // below zero the percent stays at 1 and done is set, though the timer itself may go to -0.15.
  const auto animPercent = [](float timer, float total) {
    bool done = false;
    const float percent = GameHud::GetAnimPercent(timer, total, done);
    return std::to_string(percent).substr(0, 5) + (done ? " done" : "") + " timer " + std::to_string(timer).substr(0, 5);
  };
  engine::GameObject* part = engine::GameObject::Create("Part");
  part->GetTransform()->SetLocalPosition(engine::Vector3(1.0f, 7.0f, 0.0f));
  // The part is put back to x 1 first, since an earlier case may have left it elsewhere and the
  // slide ends where the part stood. The offset of 4 makes the path run from 5 to 1. Half way is
  // eased to about 0.707 of it: 5 - 4 x 0.707 = 2.17. A delay of 0.5 maps percent 0 to that same
  // point, and percent 1 still to the end.
  const auto slide = [part](float delay, float percent) {
    part->GetTransform()->SetLocalPosition(engine::Vector3(1.0f, 7.0f, 0.0f));
    GameHud::SlidingPart sliding(part->GetTransform(), 4.0f);
    sliding.SetSlideDelay(delay);
    sliding.Slide(percent);
    const engine::Vector3 p = part->GetTransform()->LocalPosition();
    return std::to_string(p.x).substr(0, 5) + " " + std::to_string(p.y).substr(0, 3);
  };
  // Forces a state, runs one step and prints the state's number. In the cases Prompt is 0,
  // PromptPaused 1 and Gameplay 2, so a result of 2 means that the step left gameplay alone.
  const auto prompt = [](GameHud::State from, void (*step)()) {
    GameHud::state = from;
    step();
    return std::to_string(static_cast<int>(GameHud::state));
  };
  const auto yes = [](bool b) { return std::string(b ? "true" : "false"); };
  struct Case {
    const char* what;
    // A function, not a value, so that a case sets the part or the state when its turn comes in
    // the loop, not while the table is built.
    std::function<std::string()> actual;
    std::string expected;
  };
  const Case cases[] = {
      {"a suffix", [&] { return yes(GameHud::EndsWith("MoveIcons0.png", ".png")); }, "true"},
      {"the whole text", [&] { return yes(GameHud::EndsWith("abc", "abc")); }, "true"},
      {"longer than the text", [&] { return yes(GameHud::EndsWith("png", "a.png")); }, "false"},
      {"byte for byte, not by letter case", [&] { return yes(GameHud::EndsWith("ABC", "bc")); }, "false"},
      {"an empty query", [&] { return yes(GameHud::EndsWith("abc", "")); }, "false"},
      {"an empty text", [&] { return yes(GameHud::EndsWith("", "a")); }, "false"},
      {"iPhone version", [] { return std::to_string(GameHud::GetiPhoneiOSVersion("iPhone OS 9.3.2")); }, "9"},
      {"iPhone version without minor", [] { return std::to_string(GameHud::GetiPhoneiOSVersion("iPhone OS 12")); }, "12"},
      {"another system", [] { return std::to_string(GameHud::GetiPhoneiOSVersion("Linux")); }, "0"},
      {"no system name", [] { return std::to_string(GameHud::GetiPhoneiOSVersion("")); }, "0"},
      {"the desktop's own name", [] { return std::to_string(GameHud::GetiPhoneiOSVersion()); }, "0"},
      {"animation under way", [&] { return animPercent(1.0f, 1.0f); }, "0.250 timer 0.750"},
      {"animation of two seconds", [&] { return animPercent(1.5f, 2.0f); }, "0.375 timer 1.250"},
      {"animation ends at zero", [&] { return animPercent(0.25f, 1.0f); }, "1.000 done timer 0.000"},
      {"animation past its end", [&] { return animPercent(0.1f, 1.0f); }, "1.000 done timer -0.15"},
      {"slid all the way in", [&] { return slide(0.0f, 1.0f); }, "1.000 7.0"},
      {"slid out", [&] { return slide(0.0f, 0.0f); }, "5.000 7.0"},
      {"half way, eased out", [&] { return slide(0.0f, 0.5f); }, "2.171 7.0"},
      {"a delay starts part way", [&] { return slide(0.5f, 0.0f); }, "2.171 7.0"},
      {"a delayed slide still ends in", [&] { return slide(0.5f, 1.0f); }, "1.000 7.0"},
      {"the prompt pauses", [&] { return prompt(GameHud::State::Prompt, GameHud::PausePrompt); }, "1"},
      {"the paused prompt resumes", [&] { return prompt(GameHud::State::PromptPaused, GameHud::UnpausePrompt); }, "0"},
      {"no prompt, no pause", [&] { return prompt(GameHud::State::Gameplay, GameHud::PausePrompt); }, "2"},
      {"no paused prompt, nothing resumes", [&] { return prompt(GameHud::State::Gameplay, GameHud::UnpausePrompt); }, "2"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual(), c.expected) << c.what;
}

// Balls never run out, so a recharge that has run its time grants nothing, in the first session or later,
// and the recharge is left running.
TEST_F(GameHudExtrasTest, ACompletedRechargeGrantsNoBallsWhileBallsCannotRunOut) {
  for (int sessions : {0, 1, 4}) {
    SCOPED_TRACE(sessions);
    PlayerPrefences::SetInt("MMIFSESSPLAY", sessions);
    LivesManager::StartLivesRecharging();
    Clock().ShiftWallClock(std::chrono::hours(1));
    // With the recharge unfinished no ball would be granted either, and the check below would pass
    // for the wrong reason.
    ASSERT_TRUE(LivesManager::HasCompletedRecharge(GameManagerTunables::SecondsPerRecharge));
    const int before = LivesManager::LivesLeft();
    GameHud::CheckBallsHaveRecharged();
    EXPECT_EQ(LivesManager::LivesLeft(), before);
    EXPECT_TRUE(LivesManager::LivesAreRechargingNow());
  }
}

TEST_F(GameHudExtrasTest, TheEndButtonsShowReleasedOrHideAndAbsentOnesAreLeftAlone) {
  // Registers a button with the HUD. Only two names are added in this test, so the other two flags
  // of ShowButtons must pass without effect.
  const auto make = [](ButtonUtils::Name name, const char* objectName) {
    engine::GameObject* root = engine::GameObject::Create(objectName);
    engine::GameObject::Create("state0", root->GetTransform());
    engine::GameObject::Create("state1", root->GetTransform());
    auto button = std::make_shared<ButtonUtils::Button>(name, root->GetTransform());
    GameHud::buttons.Add(name, button);
    return button;
  };
  auto play = make(ButtonUtils::Name::Play, "Play");
  auto next = make(ButtonUtils::Name::Next, "Next");
  // Pressed first, so that being shown has to release it as well.
  play->ShowPressed();
  GameHud::ShowButtons(true, false, true, false);
  EXPECT_TRUE(play->IsShownNotPressed());
  EXPECT_TRUE(next->IsHidden());
  GameHud::ShowButtons(false, true, false, true);
  EXPECT_TRUE(play->IsHidden());
  EXPECT_TRUE(next->IsShownNotPressed());
}

TEST_F(GameHudExtrasTest, ThePauseDisplayShowsUntilThePauseEnds) {
  engine::GameObject* frame = engine::GameObject::Create("Paused");
  GameHud::paused = std::make_shared<FrameAnim::Frame>(true, frame->GetTransform());
  GameHud::ShowPause();
  EXPECT_EQ(GameHud::state, GameHud::State::GameplayPaused);
  EXPECT_TRUE(GameHud::paused->IsShown());
  GameHud::HidePause();
  EXPECT_EQ(GameHud::state, GameHud::State::Gameplay);
  EXPECT_TRUE(GameHud::paused->IsHidden);
  // Revealing the next world goes on to selecting only when its animation is done.
  GameHud::StartNextWorldRevealing();
  GameHud::RevealNextWorld(0.5f, false);
  EXPECT_EQ(GameHud::state, GameHud::State::NextWorldRevealing);
  GameHud::RevealNextWorld(1.0f, true);
  EXPECT_EQ(GameHud::state, GameHud::State::NextWorldSelecting);
}

TEST_F(GameHudExtrasTest, AMissingByteTextureIsReportedAndTheMaterialKeepsItsTexture) {
  // Starts with no texture, so a null texture afterwards shows that the failed load assigned
  // nothing.
  engine::Material material(nullptr, "HudMaterial");
  testing_support::LogCapture log;
  GameHud::LoadTextureNativeBytes("Textures/NoSuchPicture", &material);
  EXPECT_TRUE(log.Contains(
      "Game Hud: Error: Unable to find texture to load as bytes from path Textures/NoSuchPicture into material HudMaterial"));
  EXPECT_EQ(material.GetTexture("_MainTex"), nullptr);
}

}  // namespace

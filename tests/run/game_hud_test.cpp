// The run HUD on a small set of parts in front of a camera: the pause button's hit test and pressed look,
// the progress text, the unpause countdown and its events, and the out-of-balls clock.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/core/event_object.h"
#include "app/core/event_observer.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/game_object.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "run/clock_utils.h"
#include "run/game_hud.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"
#include "support/process_reset.h"

namespace {

using engine::InputEvent;

// Records the HUD's events in order: the id, and the text payload when there is one.
struct EventLog : EventObserver {
  std::vector<std::pair<LocalMessageType, std::string>> seen;
  void HandleEvent(const EventObject& e) override {
    const std::string* text = e.PayloadAs<std::string>();
    seen.emplace_back(static_cast<LocalMessageType>(e.m_eventId), text ? *text : "");
  }
  int Count(LocalMessageType id) const {
    int n = 0;
    for (const auto& s : seen) n += s.first == id;
    return n;
  }
};

// A pause button with a collider stands ten units in front of a tagged main camera, so a touch can
// be aimed by projecting a world point to the screen. The HUD is given only the parts these tests
// look at, and the events it sends are logged.
class GameHudTest : public engine_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ProcessReset::Forget<GameHud>();
    auto* cam = engine::GameObject::Create("Run Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    pause = engine::GameObject::Create("PauseButton");
    pause->GetTransform()->SetPosition(engine::Vector3(0, 0, 10));
    pause->AddComponent<engine::BoxCollider>()->size = engine::Vector3(2, 2, 1);
    engine::GameObject::Create("state0", pause->GetTransform());
    engine::GameObject::Create("state1", pause->GetTransform());
    // A collider on a child of the button does not make a hit of it.
    auto* decoration = engine::GameObject::Create("Decoration", pause->GetTransform());
    // At a height of 4 this collider covers y 3 to 5, clear of the button's own -1 to 1, so a
    // touch at its centre can meet only the child.
    decoration->GetTransform()->SetLocalPosition(engine::Vector3(0, 4, 0));
    decoration->AddComponent<engine::BoxCollider>()->size = engine::Vector3(2, 2, 1);
    scoreText = engine::GameObject::Create("ScoreText");
    scoreText->AddComponent<engine::TextMesh>();
    achieve = engine::GameObject::Create("InGameAchieve");
    GameHud::Initialize({{HudPart::ScoreText, scoreText->GetTransform()},
                         {HudPart::PauseButton, pause->GetTransform()},
                         {HudPart::InGameAchieve, achieve->GetTransform()}});
    auto& bus = Singleton<EventSystem>::GetSingleton();
    // Subscribed after Initialize, so the log holds only what the test itself sets off.
    for (auto id : kEvents) bus.SubscribeEvent(id, &events);
  }
  void TearDown() override {
    auto& bus = Singleton<EventSystem>::GetSingleton();
    // The bus is a singleton that holds the address of this fixture's log, so it must let go of it
    // here. HudRun is reset next because an installed run is a local of the test body, which has
    // ended.
    for (auto id : kEvents) bus.UnSubscribeEvent(static_cast<int>(id), &events);
    HudRun::Reset();
    ProcessReset::Forget<GameHud>();
    EngineTest::TearDown();
  }
  // A press at a screen point, as the run routes it to the HUD.
  ButtonUtils::Name PressAt(float x, float y) {
    engine::Input::Inject(InputEvent::TouchDown(0, {x, y}));
    // The frame lets the injected touch take effect before the HUD looks. The release below gets a
    // frame of its own, so that a following press begins a new touch.
    Frame();
    // Starts as a name that no test expects, so Null or Pause in the result must have been written
    // by CheckButtons. The return value is false on a hit as on a miss, so a hit is read from the
    // name.
    ButtonUtils::Name hit = ButtonUtils::Name::Back;
    EXPECT_FALSE(GameHud::CheckButtons(hit));
    engine::Input::Inject(InputEvent::TouchUp(0, {x, y}));
    Frame();
    return hit;
  }

  static constexpr LocalMessageType kEvents[] = {
      LocalMessageType::CC_VIEWMODULE_GAMEPAUSE, LocalMessageType::CC_MAINVIEW_DISPLAY_UNPAUSECOUNTDOWN,
      LocalMessageType::UNPAUSE_GAME, LocalMessageType::CC_ON_GAMEPLAY_START};
  EventLog events;
  engine::GameObject* pause = nullptr;
  engine::GameObject* scoreText = nullptr;
  engine::GameObject* achieve = nullptr;
};

TEST_F(GameHudTest, ATouchOnThePauseButtonPausesOnceAndATouchBesideItDoesNothing) {
  GameHud::ActiveMainUI(true);
  const engine::Vector3 centre = engine::Camera::Main()->WorldToScreenPoint(engine::Vector3(0, 0, 10));
  const float cx = centre.x, cy = centre.y;
  EXPECT_EQ(PressAt(100, 100), ButtonUtils::Name::Null);
  EXPECT_EQ(events.Count(LocalMessageType::CC_VIEWMODULE_GAMEPAUSE), 0);
  EXPECT_EQ(PressAt(cx, cy), ButtonUtils::Name::Pause);
  EXPECT_EQ(events.Count(LocalMessageType::CC_VIEWMODULE_GAMEPAUSE), 1);
  EXPECT_TRUE(GameHud::PauseButton()->IsPressed());
  EXPECT_FALSE(scoreText->ActiveSelf()) << "the HUD hides while paused";
  EXPECT_EQ(PressAt(cx, cy), ButtonUtils::Name::Null) << "hidden while paused";
  // Shown in its pressed look, a touch on it does nothing.
  GameHud::PauseButton()->ShowPressed();
  // The hit test still names the button, so it is the pressed look that keeps the event count at
  // 1.
  EXPECT_EQ(PressAt(cx, cy), ButtonUtils::Name::Pause);
  EXPECT_EQ(events.Count(LocalMessageType::CC_VIEWMODULE_GAMEPAUSE), 1);
}

TEST_F(GameHudTest, AHitOnAButtonsChildColliderIsNoHit) {
  GameHud::ActiveMainUI(true);
  engine::Camera* camera = engine::Camera::Main();
  const engine::Vector3 screen = camera->WorldToScreenPoint(engine::Vector3(0, 4, 10));
  EXPECT_EQ(PressAt(screen.x, screen.y), ButtonUtils::Name::Null);
}

TEST_F(GameHudTest, AButtonSlidesAlongItsPathAndOneWithoutAPathSaysWhichButtonItIs) {
  engine::GameObject* root = engine::GameObject::Create("Slider");
  root->GetTransform()->SetLocalPosition(engine::Vector3(0, 2, 0));
  ButtonUtils::Button button(ButtonUtils::Name::Pause, root->GetTransform());
  {
    testing_support::LogCapture log;
    button.Onscreen();
    EXPECT_TRUE(log.Contains("BTUT: ERROR: Attempt to move button Pause on/off screen before any offscreenRange was "
                             "set.  Please first call SetOffscreenX, SetOffscreenY or SetOffscreenZ to set an "
                             "offscreenRange"));
    EXPECT_FLOAT_EQ(root->GetTransform()->LocalPosition().y, 2.0f) << "nothing moves without a path";
  }
  // The path is an offset of -1.5 from the resting height 2, and the button goes to its far end at
  // once: 2 - 1.5 = 0.5. A quarter of the way back adds 0.375 to give 0.875, so the movement is
  // linear.
  button.SetOffscreenY(-1.5f, true);
  EXPECT_FLOAT_EQ(root->GetTransform()->LocalPosition().y, 0.5f);
  button.SlideOnscreen(0.25f);
  EXPECT_FLOAT_EQ(root->GetTransform()->LocalPosition().y, 0.875f);
  button.Onscreen();
  EXPECT_FLOAT_EQ(root->GetTransform()->LocalPosition().y, 2.0f);
}

TEST_F(GameHudTest, TheProgressTextStartsAtZeroAndShowsWholePerCent) {
  GameHud::OnGameplayStart();
  EXPECT_EQ(GameHud::ProgressText(), "0%");
  EXPECT_EQ(events.Count(LocalMessageType::CC_ON_GAMEPLAY_START), 1);
  GameHud::DisplayProgress(42, 0.425f);
  EXPECT_EQ(GameHud::ProgressText(), "42%");
}

TEST_F(GameHudTest, TheUnpauseCountdownRunsItsTimeThenUnpausesOnce) {
  struct CountedUnpause final : HudRun {
    // A pointer, because UnpauseGame is const and could not change a plain counter held by value.
    int* unpauses;
    void UnpauseGame() const override {
      ++*unpauses;
      // Puts the state back to Gameplay, which ends the loop below.
      GameHud::HidePause();
    }
  };
  int unpauses = 0;
  CountedUnpause run;
  run.unpauses = &unpauses;
  HudRun::Install(&run);
  GameHud::Resume();
  ASSERT_FALSE(events.seen.empty());
  EXPECT_EQ(events.seen.front().second, "2.8");
  int frames = 0;
  // The bound of 1000 frames turns a countdown that never ends into a failed check rather than a
  // hang.
  while (GameHud::state == GameHud::State::GameplayUnpausing && frames < 1000) {
    Frame();
    GameHud::UpdateHud();
    ++frames;
    if (GameHud::state == GameHud::State::GameplayUnpausing) {
      EXPECT_TRUE(GameHud::isCountdown);
    }
  }
  EXPECT_GE(frames, 164);
  EXPECT_LE(frames, 167);
  EXPECT_EQ(unpauses, 1);
  EXPECT_EQ(GameHud::state, GameHud::State::Gameplay);
  EXPECT_FALSE(GameHud::isCountdown);
  // An assertion, as the lines below index from the end. The final 0.0 has to come just before the
  // unpause event.
  ASSERT_GE(events.seen.size(), 2u);
  EXPECT_EQ(events.seen.back().first, LocalMessageType::UNPAUSE_GAME);
  EXPECT_EQ(events.seen[events.seen.size() - 2].second, "0.0");
  EXPECT_EQ(events.Count(LocalMessageType::UNPAUSE_GAME), 1);
}

// The out-of-balls clock on a needle, a face and a label.
class ClockTest : public engine_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* object = engine::GameObject::Create("clock");
    clock = object->AddComponent<ClockUtils>();
    needle = engine::GameObject::Create("needle", object->GetTransform())->AddComponent<engine::UISprite>();
    face = engine::GameObject::Create("face", object->GetTransform())->AddComponent<engine::UISprite>();
    clock->clockNeedle = needle;
    clock->clockFace = face;
    clock->Type = ClockUtils::ClockType::CountdownSeconds;
  }
  ClockUtils* clock = nullptr;
  engine::UISprite* needle = nullptr;
  engine::UISprite* face = nullptr;
};

TEST_F(ClockTest, ASecondsClockShowsItsAngleFillAndText) {
  // 100 of 120 s is 5/6 of a turn: an angle of 300 degrees and a fill of 5/6. The needle goes to
  // 90 - 300 = -210, which reads as 150.
  clock->Configure(100.0f, nullptr);
  EXPECT_EQ(clock->TotalSeconds, 120) << "the recharge length, whatever the template set";
  EXPECT_FLOAT_EQ(clock->GetAngles(100.0f).z, 300.0f);
  EXPECT_NEAR(needle->GetTransform()->EulerAngles().z, 150.0f, 0.01f);  // 90 - 300, as 0..360
  EXPECT_NEAR(face->FillAmount(), 5.0f / 6.0f, 1e-5f);
  // rfind with position 0 matches only at the start, so this checks the number and leaves the unit
  // open.
  EXPECT_EQ(clock->GetTimeLeftAsString().rfind("100 ", 0), 0u);
}

TEST_F(ClockTest, TheTextRoundsByItsRange) {
  struct Case {
    float seconds;
    const char* text;
  } cases[] = {{9.46f, "9.5 s"}, {10.4f, "10 s"}, {0.0f, "0 s"}, {-2.0f, "0 s"}, {100.0f, "100 s"}};
  // 9.46 keeps one decimal and becomes 9.5, while 10.4 and 100 show whole seconds. Zero has no
  // decimal, and a negative time reads as zero.
  for (const Case& c : cases) EXPECT_EQ(ClockUtils::TimeLeftText(c.seconds, "s"), c.text) << c.seconds;
}

TEST_F(ClockTest, AtZeroTheCallbackRunsOnceHoweverManyFramesFollow) {
  int calls = 0;
  clock->Configure(1.0f, [&] { ++calls; });
  // Fifty frames fall short of the second and a hundred go past it, so the call lands in the
  // second loop, where the frames left over would show a repeat.
  for (int i = 0; i < 50; ++i) {
    Frame();
    clock->UpdateClock();
  }
  EXPECT_EQ(calls, 0);
  for (int i = 0; i < 50; ++i) {
    Frame();
    clock->UpdateClock();
  }
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(clock->GetTimeLeftAsString().rfind("0 ", 0), 0u);
}

TEST_F(ClockTest, ALongCountdownReadsTheTrueTimeLeft) {
  int calls = 0;
  clock->Type = ClockUtils::ClockType::Countdown;
  // No frame follows, so Configure alone must fill SecondsLeft. 300 is longer than the 120 s total
  // of the seconds clock and must not be cut to it.
  clock->Configure(300.0f, [&] { ++calls; });
  EXPECT_NEAR(clock->SecondsLeft, 300.0f, 0.01f);
  EXPECT_EQ(calls, 0);
}

TEST_F(ClockTest, AClockConfiguredAtZeroCallsBackOnce) {
  int calls = 0;
  // Nothing is left to count down, yet the total must be 1 after a further update, whichever call
  // made it.
  clock->Configure(0.0f, [&] { ++calls; });
  Frame();
  clock->UpdateClock();
  EXPECT_EQ(calls, 1);
}

TEST_F(ClockTest, ACounterClockwiseClockFillsTheSameShare) {
  // The direction only flips the sign of the angle, 300 to -300; the fill is 5/6 either way, never
  // negative.
  clock->Clockwise = false;
  clock->Configure(100.0f, nullptr);
  EXPECT_FLOAT_EQ(clock->GetAngles(100.0f).z, -300.0f);
  EXPECT_NEAR(face->FillAmount(), 5.0f / 6.0f, 1e-5f);
}

}  // namespace

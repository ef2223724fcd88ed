// The clip player's rules, each on a headless scene stepped frame by frame.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/log_faults.h"
#include "engine/render/animation.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

using engine::Animation;
using engine::AnimationClip;
using engine::AnimationCurve;
using engine::TrackProperty;
using engine::Vector3;
using engine::WrapMode;

// A clip that moves the child "part" along x from 0 to `length` over `length` seconds.
std::shared_ptr<AnimationClip> MoveClip(const std::string& name, float length, WrapMode wrap = WrapMode::Once) {
  // The curve is a straight line of slope one, so the part's x equals the clip's time in seconds.
  // After 0.5 s of play x is 0.5, and the tests can read the playback time straight off the pose.
  // The path "part" is looked up from the object that holds the player, so it matches the child
  // made in SetUp.
  auto clip = std::make_shared<AnimationClip>(name);
  clip->AddTrack("part", TrackProperty::PositionX, AnimationCurve::Linear(0, 0, length, length));
  clip->SetWrap(wrap);
  return clip;
}

// Gives each test a fresh model: a root carrying the player and a child that the clips move by
// name. Clip "a" lasts 1 s and "b" lasts 2 s, and both play once.
class AnimationTest : public engine_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = engine::GameObject::Create("model");
    part = engine::GameObject::Create("part", root->GetTransform());
    anim = root->AddComponent<Animation>();
    // Switched off so that a clip runs only when a test calls Play.
    anim->playAutomatically = false;
    anim->AddClip(MoveClip("a", 1.0f), "a");
    anim->AddClip(MoveClip("b", 2.0f), "b");
  }
  float X() const { return part->GetTransform()->LocalPosition().x; }
  // Frames of 0.1 s.
  void Run(int n) { Frames(n, 0.1f); }

  // Plain pointers that SetUp fills in anew for each test; the fixture does not delete what they
  // point to.
  engine::GameObject* root = nullptr;
  engine::GameObject* part = nullptr;
  Animation* anim = nullptr;
};

TEST_F(AnimationTest, PlayByNameStartsThatClipAndStopsTheOthers) {
  ASSERT_TRUE(anim->Play("a"));
  // Brings "a" to 0.3 s, so that the zero expected after the switch to "b" can only come from a
  // rewind.
  Run(3);
  EXPECT_TRUE(anim->IsPlaying("a"));
  ASSERT_TRUE(anim->Play("b"));
  EXPECT_FALSE(anim->IsPlaying("a"));
  EXPECT_TRUE(anim->IsPlaying("b"));
  EXPECT_FLOAT_EQ(anim->GetState("a")->Time(), 0.0f) << "a clip stopped by another's play is rewound";
  EXPECT_FALSE(anim->Play("missing"));
  EXPECT_TRUE(anim->IsPlaying("b")) << "an unknown name changes nothing";
}

TEST_F(AnimationTest, PlayingAClipAlreadyPlayingDoesNotRewindIt) {
  anim->Play("b");
  Run(5);  // played between frames: every frame after counts
  const float before = anim->GetState("b")->Time();
  EXPECT_NEAR(before, 0.5f, 1e-4f);
  anim->Play("b");
  // No frame runs between the two reads, so the times have to match exactly and not just closely.
  EXPECT_FLOAT_EQ(anim->GetState("b")->Time(), before);
  Run(1);
  // Six frames in all give 0.6. Had the second Play rewound the clip, x would be 0.1 here.
  EXPECT_NEAR(X(), 0.6f, 1e-4f);
}

TEST_F(AnimationTest, StopRewindsAndLeavesThePose) {
  anim->Play("b");
  Run(5);
  anim->Stop();
  EXPECT_FALSE(anim->IsPlaying());
  EXPECT_FLOAT_EQ(anim->GetState("b")->Time(), 0.0f);
  EXPECT_NEAR(X(), 0.5f, 1e-4f) << "stop does not pose";
  // If the rewound state were applied, x would jump back to 0, the clip's value at time zero.
  anim->Sample();
  EXPECT_NEAR(X(), 0.5f, 1e-4f) << "a stopped, rewound state is not sampled";
}

TEST_F(AnimationTest, TimeSetWhileStoppedIsWhereTheNextPlayGoesOn) {
  // The state is stopped as in the test above, but its time is not zero, and that is enough for
  // Sample to pose it.
  anim->GetState("b")->SetTime(1.5f);
  anim->Sample();
  EXPECT_NEAR(X(), 1.5f, 1e-4f) << "sample applies a time set while stopped";
  anim->Play("b");
  Run(1);
  EXPECT_NEAR(X(), 1.6f, 1e-4f) << "goes on from the set time";
  Run(2);
  EXPECT_NEAR(X(), 1.8f, 1e-4f);

  // Clears the 1.8 s reached so far, so the second half starts from a stopped state again.
  anim->Stop();
  // Normalized time is a fraction of the clip's length: 0.25 of 2 s is 0.5 s, and one frame after
  // Play gives 0.6.
  anim->GetState("b")->SetNormalizedTime(0.25f);
  EXPECT_NEAR(anim->GetState("b")->Time(), 0.5f, 1e-5f);
  EXPECT_NEAR(anim->GetState("b")->NormalizedTime(), 0.25f, 1e-5f);
  anim->Play("b");
  Run(1);
  EXPECT_NEAR(X(), 0.6f, 1e-4f);
}

TEST_F(AnimationTest, SampleAppliesTheCurrentTimesAtOnce) {
  anim->Play("b");
  anim->GetState("b")->SetTime(1.25f);
  // Neither Play nor SetTime touches the transform. The pose follows with Sample or with the next
  // frame.
  EXPECT_FLOAT_EQ(X(), 0.0f);
  anim->Sample();
  EXPECT_NEAR(X(), 1.25f, 1e-4f);
}

TEST_F(AnimationTest, SpeedZeroHoldsTheStateAndNegativeRunsBack) {
  anim->Play("b");
  Run(3);
  anim->GetState("b")->SetSpeed(0.0f);
  // About 0.3 after three frames. The later checks are relative to it: one frame at speed -1 gives
  // 0.2, then one frame at speed 2 adds 0.2 and gives 0.4, which is held + 0.1.
  const float held = X();
  Run(5);
  EXPECT_FLOAT_EQ(X(), held);
  EXPECT_TRUE(anim->IsPlaying("b")) << "a paused state still counts as playing";
  anim->GetState("b")->SetSpeed(-1.0f);
  Run(1);
  EXPECT_NEAR(X(), held - 0.1f, 1e-4f);
  anim->GetState("b")->SetSpeed(2.0f);
  Run(1);
  EXPECT_NEAR(X(), held + 0.1f, 1e-4f);
}

TEST_F(AnimationTest, AOneShotClipThatEndedCountsAsStoppedAndStartsAgainWhenPlayed) {
  anim->Play("a");
  // Runs to 1.2 s, clearly past the 1 s length, so the result does not hang on how ten steps of
  // 0.1 round.
  Run(12);
  EXPECT_FALSE(anim->IsPlaying("a"));
  EXPECT_FALSE(anim->IsPlaying());
  EXPECT_NEAR(X(), 1.0f, 1e-4f) << "the end pose is shown";
  // Only the state's time goes back to zero; the part keeps the end pose checked above.
  EXPECT_FLOAT_EQ(anim->GetState("a")->Time(), 0.0f);
  anim->Play("a");
  Run(1);
  EXPECT_TRUE(anim->IsPlaying("a"));
  EXPECT_NEAR(X(), 0.1f, 1e-4f) << "starts over from its first frame";
}

TEST_F(AnimationTest, WrapModesAtTheEnd) {
  struct Case {
    WrapMode wrap;
    int frames;       // of 0.1 s after the starting frame
    float expectedX;  // the clip runs 0..1 in 1 s
    bool playing;
  };
  // Loop at 1.3 s wraps to 0.3, while PingPong has turned round at 1 s and is back at 0.7. Once
  // and ClampForever both show 1.0 after 1.5 s, so only the playing flag tells them apart.
  const Case cases[] = {
      {WrapMode::Once, 15, 1.0f, false},
      {WrapMode::Loop, 13, 0.3f, true},
      {WrapMode::PingPong, 13, 0.7f, true},
      {WrapMode::ClampForever, 15, 1.0f, true},
  };
  for (const auto& c : cases) {
    // Names the wrap mode in a failure message, since all the cases share the same checks.
    SCOPED_TRACE(engine::WrapModeName(c.wrap));
    // The name "w" is used again in every pass, so adding a clip under a taken name has to make
    // Play use the new clip.
    anim->AddClip(MoveClip("w", 1.0f, c.wrap), "w");
    anim->Play("w");
    Run(c.frames);
    EXPECT_NEAR(X(), c.expectedX, 1e-3f);
    EXPECT_EQ(anim->IsPlaying("w"), c.playing);
    // Three of the modes are still playing at this point; stopping rewinds them so that the next
    // pass counts its frames from zero.
    anim->Stop();
  }
}

TEST_F(AnimationTest, LengthStatesAndTheDefaultClip) {
  EXPECT_EQ(anim->GetClipCount(), 2);
  EXPECT_FLOAT_EQ(anim->GetState("b")->Length(), 2.0f);
  std::vector<std::string> names;
  for (auto* s : anim->States()) names.push_back(s->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
  // An unknown name gives null. Unlike the index operator of std::map, it is not expected to
  // create an entry.
  EXPECT_EQ((*anim)["zzz"], nullptr);

  // A clip assigned as the default plays without a name, under a state of its own.
  auto solo = MoveClip("solo", 3.0f);
  anim->SetClip(solo);
  ASSERT_TRUE(anim->Play());
  EXPECT_TRUE(anim->IsPlaying("solo"));
  // The default clip's own state joins "a" and "b", so the count goes from 2 to 3.
  EXPECT_EQ(anim->GetClipCount(), 3);
  EXPECT_FALSE(anim->IsPlaying("a"));
}

TEST_F(AnimationTest, DeactivatingTheObjectStopsAndRewindsSoAReusedModelStartsClean) {
  anim->Play("b");
  Run(5);
  root->SetActive(false);
  EXPECT_FALSE(anim->IsPlaying());
  EXPECT_FLOAT_EQ(anim->GetState("b")->Time(), 0.0f);
  root->SetActive(true);
  EXPECT_FALSE(anim->IsPlaying()) << "without playAutomatically nothing starts again";
  anim->Play("b");
  Run(1);
  // Had the 0.5 s played before the deactivation survived, x would be 0.6.
  EXPECT_NEAR(X(), 0.1f, 1e-4f);
}

// Plays a clip from inside a frame's Update.
struct PlayInUpdate : engine::Component {
  // Has to be set before the first frame, because Update uses it without a null check.
  Animation* target = nullptr;
  bool done = false;
  void Update() override {
    if (!done) target->Play("b");
    done = true;
  }
};

TEST_F(AnimationTest, AClipStartedDuringAFrameShowsItsStartThatFrame) {
  // Moves the part away from the clip's start, so that x reading 0 after the frame proves the
  // start pose was applied.
  part->GetTransform()->SetLocalPosition({9, 0, 0});
  auto* starter = engine::GameObject::Create("starter")->AddComponent<PlayInUpdate>();
  starter->target = anim;
  // A Play from inside Update does not advance the clip in that same frame: it shows time 0 and
  // reaches 0.1 one frame later. A Play between frames, as in the other tests, already shows 0.1
  // after the first frame.
  Run(1);
  EXPECT_TRUE(anim->IsPlaying("b"));
  EXPECT_NEAR(X(), 0.0f, 1e-4f);
  Run(1);
  EXPECT_NEAR(X(), 0.1f, 1e-4f);
}

TEST_F(AnimationTest, PlayAutomaticallyPlaysTheDefaultClipWhenEnabled) {
  auto* other = engine::GameObject::Create("auto");
  engine::GameObject::Create("part", other->GetTransform());
  // Inactive while the player is added and given its clip, so that activation is what starts it.
  // No frame is run before the check, and playAutomatically keeps its default value here.
  other->SetActive(false);
  auto* player = other->AddComponent<Animation>();
  player->SetClip(MoveClip("idle", 1.0f, WrapMode::Loop));
  other->SetActive(true);
  EXPECT_TRUE(player->IsPlaying("idle"));
}

TEST_F(AnimationTest, TracksDriveActiveScaleRotationAndColour) {
  auto* look = root->AddComponent<engine::MeshRenderer>();
  look->SetSharedMaterial(std::make_shared<engine::Material>(nullptr, "plain"));
  auto clip = std::make_shared<AnimationClip>("all");
  // The fifth value makes a key hold its value until the next key. The track therefore reads 1 up
  // to 0.5 s and 0 from there on, with no blend between, which the samples at 0.25 and 0.75 check
  // from both sides.
  clip->AddTrack("part", TrackProperty::Active, AnimationCurve({{0, 1, 0, 0, true}, {0.5f, 0, 0, 0, true}, {1, 0, 0, 0}}));
  clip->AddTrack("part", TrackProperty::ScaleY, AnimationCurve::Linear(0, 1, 1, 3));
  clip->AddTrack("part", TrackProperty::RotationY, AnimationCurve::Linear(0, 0, 1, 90));
  // An empty path means the player's own object, where the renderer was added.
  clip->AddTrack("", TrackProperty::ColorA, AnimationCurve::Linear(0, 1, 1, 0));
  // Without a name argument the clip is registered under its own name, "all".
  anim->AddClip(clip);
  anim->Play("all");
  // A quarter of the way through: scale 1 + 0.25 * 2 = 1.5, rotation 0.25 * 90 = 22.5 and alpha 1
  // - 0.25 = 0.75.
  anim->GetState("all")->SetTime(0.25f);
  anim->Sample();
  EXPECT_TRUE(part->ActiveSelf());
  EXPECT_NEAR(part->GetTransform()->LocalScale().y, 1.5f, 1e-4f);
  EXPECT_NEAR(part->GetTransform()->LocalEulerAngles().y, 22.5f, 1e-2f);
  // The colour is read from this renderer's property block, not from the material, which may be
  // shared.
  EXPECT_NEAR(look->PropertyBlock().GetColor("_Color").a, 0.75f, 1e-4f);
  EXPECT_FLOAT_EQ(part->GetTransform()->LocalScale().x, 1.0f) << "components without a track keep their values";
  anim->GetState("all")->SetTime(0.75f);
  anim->Sample();
  EXPECT_FALSE(part->ActiveSelf());
}

TEST(AnimationClipJson, ReadsTracksLengthAndWrap) {
  // Shows both forms of "keys": a bare array, or an object that also carries wrap settings. The
  // given length of 3 has to win over the last key, which lies at 2 s.
  const auto json = nlohmann::json::parse(R"({
    "name": "anim1", "wrap": "loop", "length": 3,
    "tracks": [
      {"path": "part1", "property": "position.y", "keys": [[0, 0], [2, 4]]},
      {"property": "alpha", "keys": {"keys": [[0, 1, 0, 0, true], [1, 0]], "postWrap": "loop"}}
    ]})");
  std::string error;
  auto clip = AnimationClip::FromJson(json, "test", &error);
  ASSERT_NE(clip, nullptr) << error;
  EXPECT_EQ(clip->Name(), "anim1");
  EXPECT_EQ(clip->Wrap(), WrapMode::Loop);
  EXPECT_FLOAT_EQ(clip->Length(), 3.0f);
  ASSERT_EQ(clip->Tracks().size(), 2u);
  EXPECT_EQ(clip->Tracks()[1].path, "") << "a track without a path animates the object itself";
  EXPECT_NEAR(clip->Tracks()[0].curve.Evaluate(1.0f), 2.0f, 1e-4f);
  // A clip without a name takes the one passed by the caller, and an empty object is still a valid
  // clip.
  EXPECT_EQ(AnimationClip::FromJson(nlohmann::json::parse("{}"), "empty")->Name(), "empty");
}

// A clip that holds anything it cannot use is refused whole, with the reason, and never throws: a name, path
// or property of the wrong type once kept the loading screen up for ever.
TEST(AnimationClipJson, ADamagedClipIsRefusedWholeWithItsReason) {
  struct Case {
    const char* json;
    const char* reason;
  };
  // Each text is valid JSON, so the refusal comes from the clip reader and not from the parser.
  // Tracks are counted from 1 in the messages. The value 1e300 is a proper JSON number but far
  // beyond the range of a float.
  const Case cases[] = {
      {R"([1, 2])", "not a JSON object"},
      {R"({"name": 7})", "\"name\" must be a text"},
      {R"({"name": ""})", "\"name\" must be a text"},
      {R"({"length": -1})", "\"length\" must be seconds"},
      {R"({"length": "1"})", "\"length\" must be seconds"},
      {R"({"length": 1e300})", "\"length\" must be seconds"},
      {R"({"wrap": "forever"})", "\"wrap\" must be"},
      {R"({"wrap": 1})", "\"wrap\" must be"},
      {R"({"tracks": {}})", "\"tracks\" must be an array"},
      {R"({"tracks": [3]})", "track 1 is not an object"},
      {R"({"tracks": [{"property": ["position.x"], "keys": [[0, 0]]}]})", "track 1: \"property\" must name"},
      {R"({"tracks": [{"keys": [[0, 0]]}]})", "track 1: \"property\" must name"},
      {R"({"tracks": [{"property": "wobble", "keys": [[0, 0]]}]})", "track 1: \"property\" must name"},
      {R"({"tracks": [{"path": 4, "property": "alpha", "keys": [[0, 0]]}]})", "track 1: \"path\" must be a text"},
      {R"({"tracks": [{"property": "alpha"}]})", "track 1 has no \"keys\""},
      {R"({"tracks": [{"property": "alpha", "keys": [[0, 0]]}, {"property": "alpha", "keys": "x"}]})",
       "track 2: a curve's keys are an array"},
      {R"({"tracks": [{"property": "alpha", "keys": [[0, "a"]]}]})", "a key holds numbers"},
      {R"({"tracks": [{"property": "alpha", "keys": [[1e300, 0]]}]})", "a key's time and value lie between"},
      {R"({"tracks": [{"property": "alpha", "keys": [[0, 0, 0, 0, 1]]}]})", "is true or false"},
      {R"({"tracks": [{"property": "alpha", "keys": [[0, 0]], "paht": ""}]})", "\"paht\" is not a member of a track"},
      {R"({"nmae": "x"})", "\"nmae\" is not a member of a clip"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(AnimationClip::FromJson(nlohmann::json::parse(c.json), "bad", &error), nullptr) << c.json;
    // Matches only a part of the message, so the wording around the reason may change.
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.json << "\n" << error;
  }
  testing_support::LogCapture log;
  // With no error string passed, the reason goes to the log instead, along with the name the
  // caller gave.
  EXPECT_EQ(AnimationClip::FromJson(nlohmann::json::parse(R"({"name": 7})"), "inline"), nullptr);
  EXPECT_EQ(log.Count("ANIM: ERROR: the clip inline is refused: \"name\" must be a text"), 1u) << log.Texts().size();
}

// A damaged clip file in the package: refused with one line naming the file however many objects ask for it,
// and the count of the others said once at the end.
TEST(AnimationClipFiles, ADamagedClipFileIsLoggedOnceHoweverOftenItIsAsked) {
  testing_support::TempFolder folder("clip-files");
  const auto file = folder.Write("Clips/broken.asset", R"({"name": "broken", "tracks": [{"property": 9, "keys": []}]})");
  folder.Write("Clips/fine.asset", R"({"name": "fine", "tracks": [{"property": "scale.z", "keys": [[0, 1], [1, 2]]}]})");
  auto& resources = engine::Resources::Instance();
  // The resources object is shared by the whole process, so the old package folder is kept and put
  // back at the end.
  const auto previous = resources.Folder(engine::ResourceRoot::Package);
  resources.SetFolder(engine::ResourceRoot::Package, folder.Path());
  testing_support::LogCapture log;
  for (int i = 0; i < 50; ++i) EXPECT_EQ(AnimationClip::Load("Clips/broken"), nullptr);
  ASSERT_NE(AnimationClip::Load("Clips/fine"), nullptr);
  EXPECT_EQ(log.Count("ANIM: ERROR: the clip file " + file.string() + " is refused: track 1: \"property\" must name"),
            1u);
  // One line in total: the repeated loads add nothing, and neither does the good clip.
  EXPECT_EQ(log.Lines().size(), 1u) << log.Texts().back();
  // Writes out the repeats held back so far: 50 loads less the one already logged leaves 49.
  engine::LogFileFaultRepeats();
  EXPECT_TRUE(log.Contains(file.string() + ": the same fault came 49 more times")) << log.Texts().back();
  resources.SetFolder(engine::ResourceRoot::Package, previous);
}

TEST(AnimationCurveJson, KeysOutOfOrderAreSortedWithTheirOwnTangents) {
  engine::AnimationCurve curve;
  std::string error;
  // The key at time 2 comes first on purpose. Once sorted, the middle key gets the slope between
  // its neighbours, (4 - 0) / (2 - 0) = 2, while the key at time 0 keeps the flat tangents written
  // with it.
  ASSERT_TRUE(engine::AnimationCurve::FromJson(nlohmann::json::parse("[[2, 4], [0, 0, 0, 0], [1, 2]]"), curve, &error)) << error;
  ASSERT_EQ(curve.Length(), 3);
  EXPECT_FLOAT_EQ(curve.Keys()[0].time, 0.0f);
  EXPECT_FLOAT_EQ(curve.Keys()[0].outTangent, 0.0f) << "its own flat tangent";
  EXPECT_FLOAT_EQ(curve.Keys()[1].outTangent, 2.0f) << "smooth through its neighbours";
  EXPECT_FALSE(engine::AnimationCurve::FromJson(nlohmann::json::parse("[[0, \"a\"]]"), curve, &error));
  EXPECT_NE(error.find("numbers"), std::string::npos);
}

TEST(AnimationCurveEval, KeysTangentsAndWraps) {
  AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
  EXPECT_LT(ease.Evaluate(0.1f), 0.1f) << "eases in";
  // Outside its keys a curve holds the nearest end value unless a wrap is set.
  EXPECT_FLOAT_EQ(ease.Evaluate(-3), 0.0f);
  EXPECT_FLOAT_EQ(ease.Evaluate(7), 1.0f);
  AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
  // Time 2.5 on a 2 s curve loops to 0.5, and at slope 2 that gives 1. With PingPong it runs back
  // to 1.5 and gives 3.
  line.postWrap = engine::CurveWrap::Loop;
  EXPECT_NEAR(line.Evaluate(2.5f), 1.0f, 1e-4f);
  line.postWrap = engine::CurveWrap::PingPong;
  EXPECT_NEAR(line.Evaluate(2.5f), 3.0f, 1e-4f);
  AnimationCurve step({{0, 1, 0, 0, true}, {1, 5, 0, 0}});
  EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1.0f);
  // A curve without keys evaluates to zero at the time asked for.
  EXPECT_TRUE(AnimationCurve().Evaluate(3) == 0.0f);
}

}  // namespace

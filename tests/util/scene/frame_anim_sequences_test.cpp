/*
 * Drives scene objects used as animation frames and reads the outcome from their positions. A
 * frame is hidden by moving it far along negative x, not by deactivating it, so the tests turn
 * positions into strings such as 010 and compare those. Sequence shows one frame at a time and
 * wraps when stepped, SequenceAuto gathers its frames from named descendants, and SequenceSet
 * shows one sequence at a time. Stepping an unbuilt sequence logs an error, while a built but
 * empty one stays silent.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "scene_fixture.h"
#include "support/log_capture.h"
#include "util/scene/frame_anim.h"

namespace scene_test {
namespace {

using engine::Vector3;

// Frames in view stand near 0 and those moved away near -100000, so a mark halfway tells them
// apart despite their small offsets.
bool Hidden(const engine::Transform* t) { return t->LocalPosition().x < -50000.0f; }

class FrameSequenceTest : public SceneTest {
 protected:
  // n frames under one holder, each at local x = 10 × its index.
  std::vector<engine::Transform*> Frames(int n, const std::string& prefix = "f") {
    engine::Transform* holder = Node("Holder");
    std::vector<engine::Transform*> out;
    for (int i = 0; i < n; ++i) out.push_back(Node(prefix + std::to_string(i), holder, Vector3(10.0f * i, 0, 0)));
    return out;
  }
  // Which frames are in view, as a string of 1 (shown) and 0 (hidden).
  static std::string Shown(const std::vector<engine::Transform*>& frames) {
    std::string out;
    for (engine::Transform* t : frames) out += Hidden(t) ? '0' : '1';
    return out;
  }
};

TEST_F(FrameSequenceTest, StartFrameStaysAndSteppingWraps) {
  auto frames = Frames(3);
  FrameAnim::Sequence seq(1, frames);
  EXPECT_EQ(Shown(frames), "010");
  EXPECT_EQ(seq.GetCurrentIndex(), 1);
  seq.Next();
  EXPECT_EQ(Shown(frames), "001");
  EXPECT_FALSE(seq.HasLooped());
  seq.Next();
  EXPECT_EQ(Shown(frames), "100") << "wraps past the last";
  EXPECT_TRUE(seq.HasLooped());
  EXPECT_TRUE(seq.isFirst());
  seq.Previous();
  EXPECT_EQ(Shown(frames), "001") << "back from the first shows the last";
  EXPECT_TRUE(seq.isLast());
  seq.Shift(-3);
  EXPECT_EQ(seq.GetCurrentIndex(), 2) << "a whole turn back lands where it started";
  // The argument counts frames skipped, so this moves two: 2 + 2 = 4 wraps to 1. Previous(1) then
  // goes from 1 to -1, which wraps to 2.
  seq.Next(1);
  EXPECT_EQ(seq.GetCurrentIndex(), 1) << "skipping one";
  seq.Previous(1);
  EXPECT_EQ(seq.GetCurrentIndex(), 2);
  // Frames come back to their own places, within float accuracy.
  EXPECT_NEAR(frames[2]->LocalPosition().x, 20.0f, 0.01f);
}

TEST_F(FrameSequenceTest, ShowingOutOfRangeIsLoggedAndChangesNothing) {
  auto frames = Frames(3);
  FrameAnim::Sequence seq(frames);
  testing_support::LogCapture log;
  // Three frames allow 0 to 2. The refusal keeps frame 0 in view rather than clamping to 2.
  seq.Show(5);
  EXPECT_EQ(Shown(frames), "100");
  EXPECT_EQ(log.Texts(),
            (std::vector<std::string>{"Error OOR - recieved a 'Show(number)' with a value of 5 out the expected range "
                                      "of 0 to 2  (variable type: int)"}));
  log.Clear();
  seq.ShowIfHas(5);
  EXPECT_TRUE(log.Lines().empty()) << "ShowIfHas is silent";
  seq.ShowIfHas(7, 2);
  EXPECT_EQ(Shown(frames), "001") << "the backup number";
  seq.ShowPressed();
  EXPECT_EQ(Shown(frames), "010");
  seq.ShowLast();
  seq.ShowFirst();
  EXPECT_EQ(Shown(frames), "100");
}

TEST_F(FrameSequenceTest, SavedHiddenStateBringsTheSameFrameBack) {
  for (bool saved : {true, false}) {
    SCOPED_TRACE(saved ? "saved" : "not saved");
    auto frames = Frames(3);
    FrameAnim::Sequence seq(frames);
    seq.SetSaveHidden(saved);
    seq.Show(1);
    seq.Hide();
    EXPECT_EQ(Shown(frames), "000");
    EXPECT_TRUE(seq.IsHidden());
    EXPECT_FALSE(seq.isFirst());
    EXPECT_FALSE(seq.isLast());
    // With saving on, a hidden sequence answers even a numbered show with the frame it was hidden
    // on, so the 2 is ignored and 1 returns. With saving off the number counts, and after the
    // second Hide the plain show goes to 0, not back to 2.
    seq.Show(2);
    EXPECT_EQ(Shown(frames), saved ? "010" : "001");
    EXPECT_TRUE(seq.IsShown());
    seq.Hide();
    seq.Show();  // the plain show: the remembered frame when saved, else the first
    EXPECT_EQ(Shown(frames), saved ? "010" : "100");
  }
}

TEST_F(FrameSequenceTest, StartingHiddenAndOneFrameSequences) {
  auto frames = Frames(2);
  // A bool as first argument means start hidden, an int means the starting index; 1 instead of
  // true would show the second frame.
  FrameAnim::Sequence hidden(true, frames);
  EXPECT_EQ(Shown(frames), "00");
  EXPECT_TRUE(hidden.IsHidden());
  // A sequence that starts hidden still stands on frame 0, so one step shows frame 1.
  hidden.Next();
  EXPECT_EQ(Shown(frames), "01");

  auto single = Frames(1);
  FrameAnim::Sequence one(single);
  EXPECT_TRUE(one.isFirst());
  EXPECT_TRUE(one.isLast());
  one.Next();
  EXPECT_EQ(Shown(single), "1");
}

TEST_F(FrameSequenceTest, BlankEntriesShowNothing) {
  auto frames = Frames(3);
  // Two blank entries follow the three frames, so indexes 3 and 4 are valid steps that leave
  // nothing in view.
  FrameAnim::Sequence seq(false, 2, frames);
  EXPECT_EQ(seq.Length(), 5);
  EXPECT_EQ(seq.LengthSansBlank(), 3);
  EXPECT_FALSE(seq.IsntBlank(3));
  seq.Show(2);
  seq.Next();
  EXPECT_EQ(Shown(frames), "000");
  // Last means the last entry, blanks included: 3 is not last, 4 is, and the step after it wraps
  // to 0.
  EXPECT_FALSE(seq.isLast());
  seq.Next();
  EXPECT_EQ(Shown(frames), "000");
  EXPECT_TRUE(seq.isLast());
  seq.Next();
  EXPECT_EQ(Shown(frames), "100");
  // Here the leading 3 is the start index, which with three frames is the single blank.
  FrameAnim::Sequence startsBlank(3, 1, frames);
  EXPECT_EQ(startsBlank.GetCurrentIndex(), 3);
}

TEST_F(FrameSequenceTest, StartOutsideTheFramesIsLoggedAndBuildsNothing) {
  auto frames = Frames(3);
  testing_support::LogCapture log;
  FrameAnim::Sequence seq(7, frames);
  EXPECT_TRUE(log.Contains("Error OOR - recieved a 'startAt' with a value of 7"));
  EXPECT_EQ(Shown(frames), "111") << "no object moved";
  EXPECT_TRUE(seq.isNotInitialized());
  log.Clear();
  seq.Next();
  seq.Show(0);
  EXPECT_EQ(log.Count("Error NIN"), 1u) << "only the step logs; a show of an unbuilt sequence is silent";
}

TEST_F(FrameSequenceTest, UnbuiltAndEmptySequences) {
  auto frames = Frames(2);
  FrameAnim::Sequence seq(frames);
  // Clear also leaves the sequence unbuilt, the state the logged calls below need.
  seq.Clear();
  EXPECT_EQ(Shown(frames), "11") << "clearing brings every frame into view";
  EXPECT_TRUE(seq.isNotInitialized());
  EXPECT_EQ(seq.GetCurrentIndex(), -1);

  testing_support::LogCapture log;
  // These four calls log one line each, in this order, and the later ShowIfHas adds none.
  // CheckIfVisible reports itself as isVisible, so the list below follows the logged names, not
  // the method names.
  seq.Next();
  seq.Hide();
  EXPECT_FALSE(seq.isLast());
  EXPECT_FALSE(seq.CheckIfVisible());
  seq.ShowIfHas(0, 0);
  EXPECT_EQ(Shown(frames), "11");
  const std::vector<std::string> functions{"Next", "Hide", "isLast", "isVisible"};
  ASSERT_EQ(log.Lines().size(), functions.size());
  for (size_t i = 0; i < functions.size(); ++i) {
    // The math library's text puts the class before the function.
    EXPECT_EQ(log.Texts()[i], "Error NIN - attempt to call function 'Frame(Sequence/SequenceSet ParentClass)." +
                                  functions[i] + "' befores it was full initialized");
  }

  log.Clear();
  // Null entries are dropped, which leaves a built sequence without frames. Its index is -1 like
  // that of an unbuilt one, but calls on it log nothing.
  const std::vector<engine::Transform*> none{nullptr, nullptr};
  FrameAnim::Sequence empty(none);
  EXPECT_TRUE(empty.IsInitialised());
  EXPECT_FALSE(empty.isNotEmpty());
  EXPECT_EQ(empty.GetCurrentIndex(), -1);
  empty.Next();
  empty.Hide();
  empty.Show(0);
  EXPECT_FALSE(empty.isFirst());
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FrameSequenceTest, AutomaticSequenceOrdersNumberedDescendants) {
  // Matching ignores case and reaches below nested objects, so STATE1 under Inner counts. The name
  // "stat" is too short to match, and the inactive state4 is left out.
  engine::Transform* parent = Node("state");  // the parent itself never counts
  engine::Transform* two = Node("state2", parent);
  engine::Transform* zero = Node("state0", parent);
  engine::Transform* inner = Node("Inner", parent);
  engine::Transform* one = Node("STATE1", inner);
  engine::Transform* plain = Node("state", parent);
  engine::Transform* negative = Node("state-3", parent);
  engine::Transform* lettered = Node("stateB", parent);
  Node("stat", parent);
  engine::Transform* off = Node("state4", parent);
  off->GetGameObject()->SetActive(false);

  FrameAnim::SequenceAuto seq(parent, FrameAnim::SequenceAuto::defaultSwitchNameStart);
  std::vector<engine::Transform*> order;
  for (const FrameAnim::Frame& f : seq.Entries()) order.push_back(f.GetRoot());
  // The plain numbers ascend whatever order the objects were made in; state-3 follows them, then
  // the names without a number.
  EXPECT_EQ(order, (std::vector<engine::Transform*>{zero, one, two, negative, plain, lettered}));
  EXPECT_FALSE(Hidden(zero));
  EXPECT_TRUE(Hidden(two) && Hidden(one) && Hidden(plain));
  EXPECT_FALSE(Hidden(parent));

  // The records behind the order.
  const FrameAnim::NumberedTransform minus(negative, 5, 3);
  EXPECT_EQ(minus.Number, 3);
  EXPECT_TRUE(minus.IsNegative);
  // The 5 is the length of "state", where the number would begin. A name without one gets 10000
  // plus the last argument, here 10007, which puts it behind numbers below 10000; a minus is kept
  // in IsNegative, with Number positive.
  const FrameAnim::NumberedTransform unnumbered(lettered, 5, 7);
  EXPECT_EQ(unnumbered.Number, 10007);
  EXPECT_FALSE(unnumbered.IsNegative);
}

TEST_F(FrameSequenceTest, AutomaticSequenceWithoutMatchesOrParentIsEmpty) {
  engine::Transform* parent = Node("Parent");
  Node("other", parent);
  FrameAnim::SequenceAuto seq(parent, "beam");
  EXPECT_TRUE(seq.IsInitialised());
  EXPECT_FALSE(seq.isNotEmpty());
  EXPECT_EQ(seq.GetCurrentIndex(), -1);
  seq.Next();
  seq.ShowLast();

  testing_support::LogCapture log;
  // A missing parent is logged, yet the result is built and empty, the same state as when no name
  // matches.
  FrameAnim::SequenceAuto orphan(nullptr, "state");
  EXPECT_TRUE(log.Contains("Error NUL"));
  EXPECT_TRUE(orphan.IsInitialised());
  EXPECT_FALSE(orphan.isNotEmpty());
}

TEST_F(FrameSequenceTest, FramesMoveOnceAndTolerateMissingObjects) {
  engine::Transform* t = Node("T", nullptr, Vector3(1, 2, 3));
  FrameAnim::Frame frame(t);
  EXPECT_TRUE(frame.IsShown());
  frame.Hide();
  // A second hide must not shift again, or the object would land at -199999 and one show could not
  // bring it back.
  frame.Hide();
  // Hiding takes 100000 off x: 1 - 100000 = -99999. Floats that far out are about 0.008 apart, so
  // a fractional place can come back slightly rounded.
  EXPECT_FLOAT_EQ(t->LocalPosition().x, -99999.0f);
  frame.Toggle();
  EXPECT_FLOAT_EQ(t->LocalPosition().x, 1.0f);

  engine::Transform* away = Node("Away", nullptr, Vector3(-70000, 0, 0));
  FrameAnim::Frame startsHidden(true, away);
  EXPECT_TRUE(startsHidden.IsHidden);
  EXPECT_FLOAT_EQ(away->LocalPosition().x, -70000.0f) << "already beyond -50000: not moved further";

  engine::Transform* other = Node("Other");
  // The null member is passed over, and the first object becomes the root that the debug text
  // names.
  FrameAnim::Frame group(std::vector<engine::Transform*>{t, nullptr, other});
  EXPECT_TRUE(group.multiple);
  EXPECT_EQ(group.GetRoot(), t);
  group.Hide();
  EXPECT_TRUE(Hidden(t) && Hidden(other));
  group.Clear();
  EXPECT_FALSE(Hidden(t) || Hidden(other));
  group.RotateTo(engine::Euler(0, 90, 0));
  EXPECT_NEAR(other->LocalEulerAngles().y, 90.0f, 1e-3f);
  group.SetY(5.0f);
  EXPECT_FLOAT_EQ(group.GetY(), 5.0f);
  // The flag alone picks the word: the group is in view here, yet true gives Hiding.
  EXPECT_EQ(group.DebugString(true), "Hiding hidable multiple from T");
  EXPECT_EQ(frame.DebugString(false), "Showing hidable singular T");

  // An object destroyed under a frame is skipped.
  engine::Object::DestroyImmediate(other->GetGameObject());
  // The group still holds the destroyed object, so both calls must step over it and still move the
  // live one.
  group.Hide();
  group.Show();
  EXPECT_FALSE(Hidden(t));
}

TEST_F(FrameSequenceTest, UpdateAlternateCopiesTheCurrentRotation) {
  auto frames = Frames(3);
  FrameAnim::Sequence seq(2, frames);
  // Just the current frame is turned; UpdateAlternate has to carry its angles to the hidden ones
  // too, without changing which is current.
  frames[2]->SetLocalEulerAngles(Vector3(0, 0, 45));
  seq.UpdateAlternate();
  for (engine::Transform* f : frames) EXPECT_NEAR(f->LocalEulerAngles().z, 45.0f, 1e-3f);
  EXPECT_EQ(seq.GetCurrentRoot(), frames[2]);
}

class FrameRenderTest : public FrameSequenceTest {
 protected:
  // Each object gets its own renderer, but objects given the same pointer share one material,
  // which the retexture test depends on.
  engine::Transform* Drawn(const std::string& name, std::shared_ptr<engine::Material> material,
                           engine::Transform* parent = nullptr) {
    engine::Transform* t = Node(name, parent);
    auto* renderer = t->GetGameObject()->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(std::move(material));
    return t;
  }
  static engine::Renderer* RendererOf(engine::Transform* t) { return t->GetGameObject()->GetComponent<engine::Renderer>(); }
  static std::shared_ptr<engine::Material> NewMaterial(const std::string& name) {
    return std::make_shared<engine::Material>(nullptr, name);
  }
};

TEST_F(FrameRenderTest, VisibilityFollowsTheCurrentFramesRenderer) {
  auto shared = NewMaterial("Shared");
  engine::Transform* a = Drawn("a", shared);
  engine::Transform* b = Drawn("b", shared);
  FrameAnim::Sequence seq(std::vector<engine::Transform*>{a, b});
  EXPECT_FALSE(seq.CheckIfVisible());
  // One renderer is marked at a time, so the false after Next shows that the question goes to the
  // new current frame.
  RendererOf(a)->SetVisibleForFrame(true);
  EXPECT_TRUE(seq.CheckIfVisible());
  seq.Next();
  EXPECT_FALSE(seq.CheckIfVisible());
  seq.Hide();
  RendererOf(b)->SetVisibleForFrame(true);
  EXPECT_FALSE(seq.CheckIfVisible()) << "a hidden sequence is never visible";

  engine::Transform* bare = Node("bare");
  FrameAnim::Frame unrenderable(bare);
  EXPECT_FALSE(unrenderable.renderable);
  EXPECT_FALSE(unrenderable.CheckIfVisible());
}

TEST_F(FrameRenderTest, RetexturingSetsEachRunOfEqualMaterialsOnce) {
  auto shared = NewMaterial("Shared");
  auto other = NewMaterial("Other");
  std::vector<engine::Transform*> frames{Drawn("a", shared), Drawn("b", shared), Drawn("c", other), Drawn("d", shared)};
  auto texture = std::make_shared<engine::Texture>(1, 1, "New");
  FrameAnim::Sequence seq(frames);
  // The materials run shared, shared, other, shared. The last one handled is answered, which is
  // the material of d.
  EXPECT_EQ(seq.Retexture(texture, true), shared.get());
  EXPECT_EQ(shared->MainTexture(), texture);
  EXPECT_EQ(other->MainTexture(), texture);

  // Retexturing skips a material equal to the one passed in: nothing changes for it.
  auto second = std::make_shared<engine::Texture>(1, 1, "Second");
  FrameAnim::Frame lone(frames[0]);
  // The third argument names a material already dealt with. It matches this frame's own, so the
  // first texture stays, and the material is still answered.
  EXPECT_EQ(lone.Retexture(second, true, shared.get()), shared.get());
  EXPECT_EQ(shared->MainTexture(), texture);

  // Without the shared flag each renderer's own copy is retextured and the shared one stays.
  FrameAnim::Frame group(std::vector<engine::Transform*>{frames[0], frames[2]});
  engine::Material* last = group.Retexture(second, false);
  EXPECT_EQ(last, RendererOf(frames[2])->GetMaterial());
  EXPECT_EQ(RendererOf(frames[0])->GetMaterial()->MainTexture(), second);
  EXPECT_EQ(shared->MainTexture(), texture);
}

TEST_F(FrameSequenceTest, SequenceSetSwitchesSequencesAndSteps) {
  auto first = Frames(2, "a");
  auto second = Frames(3, "b");
  auto s0 = std::make_shared<FrameAnim::Sequence>(first);
  auto s1 = std::make_shared<FrameAnim::Sequence>(second);
  // Both sequences showed their first frame when built, so the set has to hide the first sequence
  // and move the second on to frame 2.
  FrameAnim::SequenceSet set(1, 2, FrameAnim::SequenceSet::SequenceArray{s0, s1});
  EXPECT_EQ(Shown(first) + "|" + Shown(second), "00|001");
  EXPECT_EQ(set.GetCurrentSequenceIndex(), 1);
  EXPECT_EQ(set.GetCurrentFrameIndex(), 2);
  EXPECT_TRUE(set.CheckIfLastFrame());

  set.NextFrame();
  EXPECT_EQ(Shown(second), "100");
  EXPECT_TRUE(set.CheckIfFirstFrame());
  set.ShowLastFrame();
  EXPECT_EQ(Shown(second), "001");
  set.ShowFrame(1);
  EXPECT_EQ(Shown(second), "010");

  set.Next();  // to the next sequence, shown at its first frame
  EXPECT_EQ(Shown(first) + "|" + Shown(second), "10|000");
  EXPECT_EQ(set.GetCurrentSequenceIndex(), 0);
  EXPECT_EQ(s0.get(), set.Entries()[0].get()) << "the set shares the caller's sequences";

  set.Hide();
  EXPECT_EQ(Shown(first) + "|" + Shown(second), "00|000");
  EXPECT_FALSE(set.CheckIfLastFrame());
  // Sequence 1 was left on frame 1 but comes back at frame 0: switching does not resume where a
  // sequence stopped.
  set.Show(1);
  EXPECT_EQ(Shown(second), "100");
}

TEST_F(FrameSequenceTest, SequenceSetFromRowsAndEmptySets) {
  auto first = Frames(2, "a");
  auto second = Frames(2, "b");
  // Each row becomes one sequence, and true starts the set with all of them hidden until Show
  // picks one.
  FrameAnim::SequenceSet set(true, std::vector<std::vector<engine::Transform*>>{first, second});
  EXPECT_EQ(Shown(first) + "|" + Shown(second), "00|00");
  set.Show(1);
  EXPECT_EQ(Shown(first) + "|" + Shown(second), "00|10");
  // No rows give no value rather than an empty array, so a caller must check before using the
  // result. An array that is given but empty still makes a valid set, as below, whose steps do
  // nothing and log nothing.
  EXPECT_FALSE(FrameAnim::SequenceSet::ToSequenceArray(std::vector<std::vector<engine::Transform*>>{}).has_value());

  FrameAnim::SequenceSet empty(FrameAnim::SequenceSet::SequenceArray{});
  EXPECT_EQ(empty.GetCurrentFrameIndex(), -1);
  testing_support::LogCapture log;
  empty.NextFrame();
  empty.Next();
  empty.ShowLastFrame();
  EXPECT_FALSE(empty.CheckIfFirstFrame());
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace scene_test

/*
 * Follows checkpoints from the layout asset to the moment the ball reaches them. ArchivingManager
 * turns map positions into track positions, and an ArchivingController takes its level's list,
 * places the walls and is then told of each new row. A row can start the approach of the next
 * wall, or reach the checkpoint, which fills a snapshot and moves on to the next one. The walls
 * sit in a static list shared by all controllers. The last tests cover the snapshot's copy and
 * text and the ball states remembered for a revive.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ball/archiving_controller.h"
#include "ball/archiving_data.h"
#include "ball/archiving_manager.h"
#include "ball/archiving_scriptable.h"
#include "course_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/tweens.h"
#include "track/tile_val.h"
#include "util/scene/transform_utils.h"

namespace course_test {
namespace {

// The checkpoint wall with the parts the controller drives.
constexpr const char* kWall = R"J({"root": {"name": "archivingGameobject", "children": [
  {"name": "line (1)", "components": [{"type": "TweenScale", "enabled": false,
     "properties": {"from": [0, 1, 1], "to": [1, 1, 1], "duration": 0.5}}]},
  {"name": "line (2)", "components": [{"type": "TweenScale", "enabled": false,
     "properties": {"from": [0, 1, 1], "to": [1, 1, 1], "duration": 0.5}}]},
  {"name": "tx_chenkpoint_after", "position": [0, 0, -0.5], "children": [
     {"name": "lizi", "components": [{"type": "ParticleSystem", "properties": {"playOnAwake": false, "loop": false}}]}]},
  {"name": "sound", "components": [{"type": "AudioSource", "properties": {"playOnAwake": false}}]}]}})J";

// Level 1 with checkpoints at map y 1000 and 900 (track y 199.5 and 299.5), level 46 with one at map y
// 200, level 7 listed with none.
constexpr const char* kLayouts = R"({"m_datas": [
  {"m_levelNumber": 1, "m_nodes": [{"m_archivingPosition": [3.5, 1000, 0]}, {"m_archivingPosition": [2.5, 900, 0]}]},
  {"m_levelNumber": 46, "m_nodes": [{"m_archivingPosition": [2.5, 200, 0]}]},
  {"m_levelNumber": 7, "m_nodes": []}]})";

class ArchivingTest : public CourseTest {
 protected:
  void SetUp() override {
    CourseTest::SetUp();
    AddFile("Base/World/Explosions/archivingGameobject.json", kWall);
    AddFile("Base/ScriptableObject/ArchivingScriptable.asset", kLayouts);
    // Comes after both files are added, so that the package in use holds them.
    UsePackage();
  }
  // The named part must exist, as the result of the search is used without a check; the names are
  // those in the wall's JSON above.
  static engine::TweenScale* Line(engine::GameObject* wall, const char* name) {
    return TransformUtils::FindChild(wall->GetTransform(), name)->GetGameObject()->GetComponent<engine::TweenScale>();
  }
  static engine::Transform* Part(engine::GameObject* wall, const char* name) {
    return TransformUtils::FindChild(wall->GetTransform(), name);
  }
  // The run's calls when the ball enters the row at y.
  static void EnterRow(ArchivingController& c, float y) {
    // The ball moves before the controller is told, so the ball's position and the row passed in
    // agree during the call.
    Ball::Position.y = y;
    c.OnRowChanged(y);
  }
};

TEST_F(ArchivingTest, LayoutsConvertWithTheMapsLastRowOfTheirLevel) {
  struct Case {
    int level;
    float mapY;
    float trackY;
  };
  // Levels 1 and 47 give 1199.5 - y and levels 46 and 48 give 1699.5 - y, so map y 200 becomes
  // 999.5 or 1499.5. The map counts rows from the other end, so a larger map y lies nearer the
  // start.
  const Case cases[] = {{1, 200.0f, 999.5f}, {46, 200.0f, 1499.5f}, {48, 200.0f, 1499.5f}, {47, 200.0f, 999.5f},
                        {1, 1199.0f, 0.5f}};
  for (const Case& c : cases) {
    const engine::Vector3 p = ArchivingManager::ToTrackPosition(c.level, {3.5f, c.mapY, 9.0f});
    // x loses half a column, 3.5 - 0.5, and z is dropped whatever the map holds.
    EXPECT_FLOAT_EQ(p.x, 3.0f) << "level " << c.level;
    EXPECT_FLOAT_EQ(p.y, c.trackY) << "level " << c.level;
    EXPECT_FLOAT_EQ(p.z, 0.0f);
  }
  const auto level1 = ArchivingManager::GetArchivingDatasByLevelNumber(1);
  ASSERT_TRUE(level1);
  ASSERT_EQ(level1->size(), 2u);
  // 1199.5 - 1000; the next checkpoint, at map y 900, comes to 299.5, so the list runs in the
  // order the ball meets them.
  EXPECT_FLOAT_EQ((*level1)[0].m_position.y, 199.5f);
  EXPECT_FLOAT_EQ((*level1)[0].m_position.x, 3.0f);
  EXPECT_FLOAT_EQ((*level1)[1].m_position.y, 299.5f);
  const auto level46 = ArchivingManager::GetArchivingDatasByLevelNumber(46);
  ASSERT_TRUE(level46);
  EXPECT_FLOAT_EQ((*level46)[0].m_position.y, 1499.5f);
  // A level listed without nodes gives an empty list, while a level that is not listed gives null;
  // callers have to cope with both.
  EXPECT_TRUE(ArchivingManager::GetArchivingDatasByLevelNumber(7)->empty());
  EXPECT_EQ(ArchivingManager::GetArchivingDatasByLevelNumber(2), nullptr);
}

TEST(ArchivingScriptableTest, ReadingKeepsEveryGoodEntryAndNamesEachBadOne) {
  std::string error;
  const auto asset = ArchivingScriptable::FromText(R"({"m_datas": [
      {"m_levelNumber": 3, "m_nodes": [{"m_archivingPosition": [2.5, 10, 0]}, {}, {"m_archivingPosition": [1, "x", 0]}]},
      {"m_levelNumber": 3, "m_nodes": []},
      {"m_levelNumber": 0},
      {"m_levelNumber": 2.5},
      "nothing",
      {"m_levelNumber": 4, "m_nodes": {}},
      {"m_levelNumber": 5, "m_nodes": [{"m_archivingPosition": [1e30, 0, 0]}]}]})", &error);
  ASSERT_TRUE(asset) << error;
  // Levels 3 and 5 remain. The second entry for level 3 is refused, and the first keeps its nodes.
  ASSERT_EQ(asset->m_datas.size(), 2u);
  EXPECT_EQ(asset->m_datas[0].m_levelNumber, 3);
  ASSERT_EQ(asset->m_datas[0].m_nodes.size(), 2u);
  // The empty node is kept and gets the default position; the node with "x" is dropped.
  EXPECT_EQ(asset->m_datas[0].m_nodes[1].m_archivingPosition, engine::Vector3(2.5f, 0.0f, 0.0f)) << "the default spot";
  EXPECT_EQ(asset->m_datas[1].m_levelNumber, 5);
  // A bad node costs only itself: level 5 stays, with no nodes.
  EXPECT_TRUE(asset->m_datas[1].m_nodes.empty());
  // The seven are the node with "x", the repeated level 3, level 0, level 2.5, the bare string,
  // the nodes of level 4 that are no array, and the coordinate 1e30. The empty node is not a
  // problem.
  EXPECT_EQ(asset->problems.size(), 7u);
  // What it writes it reads back the same.
  const auto again = ArchivingScriptable::FromJson(asset->ToJson(), &error);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->ToJson(), asset->ToJson());

  // Empty text, a root that is no object, a member of the wrong type, text cut short and very deep
  // nesting each refuse the whole asset, unlike a bad entry inside a good one.
  for (const char* text : {"", "[1, 2]", "{\"m_datas\": 3}", "{\"m_datas\": [", "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]"}) {
    // Cleared for each text, so a message left by the one before cannot pass for this one's.
    error.clear();
    EXPECT_FALSE(ArchivingScriptable::FromText(text, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

TEST_F(ArchivingTest, MissingLayoutsLeaveEveryLevelWithoutCheckpointsAndSaySo) {
  engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, "/nonexistent-package");
  // Must be in place before the first lookup, which is the one that has to log.
  testing_support::LogCapture log;
  EXPECT_EQ(ArchivingManager::GetArchivingDatasByLevelNumber(1), nullptr);
  EXPECT_TRUE(log.Contains("ARCH: ERROR: no checkpoint layouts at \"Base/ScriptableObject/ArchivingScriptable\""));
  ArchivingController controller(1);
  // The controller is built on a null list here and must still answer, with no next checkpoint.
  EXPECT_EQ(controller.m_nextArchivingData, nullptr);
  EXPECT_FALSE(controller.IsArchiving(2.5f, 1000.0f, 0.0f));
}

TEST_F(ArchivingTest, WallsStandAtTheirCheckpointsAndPlayTheirLinesOnceEightRowsBefore) {
  ArchivingController controller(1);
  controller.CreateArchivingObjects();
  ASSERT_EQ(ArchivingController::m_objects.size(), 2u);
  engine::GameObject* first = ArchivingController::m_objects[0].Get();
  ASSERT_NE(first, nullptr);
  // The wall stands one row past its checkpoint, 199.5 + 1, and at x 2.5 though the checkpoint's
  // own x is 3.
  EXPECT_EQ(first->GetTransform()->Position(), engine::Vector3(2.5f, 200.5f, 0.0f));
  EXPECT_FLOAT_EQ(ArchivingController::m_objects[1]->GetTransform()->Position().y, 300.5f);
  EXPECT_FALSE(Line(first, "line (1)")->Enabled()) << "the lines wait for the approach";

  EnterRow(controller, 190.0f);
  // 190 + 8 + 0.5 is 198.5, one row short of 199.5.
  EXPECT_FALSE(Line(first, "line (1)")->Enabled());
  EnterRow(controller, 191.0f);  // 191 + 8 + 0.5 reaches 199.5
  EXPECT_TRUE(Line(first, "line (1)")->Enabled());
  EXPECT_TRUE(Line(first, "line (2)")->Enabled());
  // Lets the half-second tween run to its end, so that a replay at the next row would show as a
  // smaller factor.
  Frames(60);
  EXPECT_FLOAT_EQ(Line(first, "line (1)")->TweenFactor(), 1.0f);
  EnterRow(controller, 192.0f);
  EXPECT_FLOAT_EQ(Line(first, "line (1)")->TweenFactor(), 1.0f) << "the approach plays once, not at every row";
  // The approach is not yet a reach: the index stays at -1 until the ball is at the checkpoint
  // itself.
  EXPECT_EQ(controller.m_currentArchivingIndex, -1);

  // Placing the walls again (a revive) gives the old ones back first and rewinds the lines.
  controller.CreateArchivingObjects();
  // Two walls and not four: the list is static, so walls left in it from the first placing would
  // add up.
  ASSERT_EQ(ArchivingController::m_objects.size(), 2u);
  // The finished tween must be back at 0, or the revived player would meet lines already drawn
  // out.
  EXPECT_FLOAT_EQ(Line(ArchivingController::m_objects[0].Get(), "line (1)")->TweenFactor(), 0.0f);
  ArchivingController::DestroyArchivingObjects();
  EXPECT_TRUE(ArchivingController::m_objects.empty());
  // The wall is switched off rather than destroyed, which is why the pointer can still be used
  // here.
  EXPECT_FALSE(first->ActiveSelf());
}

TEST_F(ArchivingTest, ReachingACheckpointFillsItsSnapshotAndPlaysTheEffectOnTheBallsColumn) {
  ArchivingController controller(1);
  controller.CreateArchivingObjects();
  // Column, music time and progress are set before the row is entered, because the snapshot takes
  // them at the moment of the reach.
  Ball::Position.x = 4.5f;
  musicTime = 31.25f;
  FinishManager::ProgressPercent = 0.4f;
  EnterRow(controller, 198.0f);
  // 198 + 0.5 falls short of 199.5, so there is no snapshot yet.
  EXPECT_EQ(controller.m_currentArchivingData, nullptr);
  EnterRow(controller, 199.0f);  // 199 + 0.5 reaches 199.5
  ASSERT_NE(controller.m_currentArchivingData, nullptr);
  const ArchivingData& snapshot = *controller.m_currentArchivingData;
  EXPECT_EQ(snapshot.m_position, engine::Vector3(3.0f, 199.5f, 0.0f));
  // The whole part of the checkpoint's y, 199.5.
  EXPECT_EQ(snapshot.m_rowNumber, 199);
  EXPECT_FLOAT_EQ(snapshot.m_time, 31.25f);
  EXPECT_FLOAT_EQ(snapshot.m_progress, 0.4f);
  EXPECT_FLOAT_EQ(snapshot.m_startingDistance, 500.0f) << "the whole world, not what is left of it";
  EXPECT_EQ(snapshot.m_speed, 0.0f);
  EXPECT_EQ(snapshot.m_themeIndexCurrent, LevelDesigner::CurrentWorldTheme().themeIndexCurrent);
  EXPECT_EQ(controller.m_currentArchivingIndex, 0);
  ASSERT_NE(controller.m_nextArchivingData, nullptr);
  // The reach hands over at once: the first checkpoint is now the current one and the second, at
  // 299.5, is awaited.
  EXPECT_FLOAT_EQ(controller.m_nextArchivingData->m_position.y, 299.5f);

  engine::GameObject* wall = ArchivingController::m_objects[0].Get();
  EXPECT_FLOAT_EQ(Part(wall, "tx_chenkpoint_after")->LocalPosition().x, 2.0f) << "trunc(4.5) - 2";
  EXPECT_TRUE(Part(wall, "lizi")->GetGameObject()->GetComponent<engine::ParticleSystem>()->IsPlaying());

  // The table's own entries are never written: a snapshot is a copy.
  const auto table = ArchivingManager::GetArchivingDatasByLevelNumber(1);
  EXPECT_EQ((*table)[0].m_time, 0.0f);
  EXPECT_EQ((*table)[0].m_rowNumber, 0);
  // Writes to the current snapshot and then to the next one; both must be copies, or the values
  // would appear in the table and be met by the next attempt.
  controller.m_currentArchivingData->m_time = 99.0f;
  EXPECT_EQ((*table)[0].m_time, 0.0f);
  controller.m_nextArchivingData->m_progress = 0.9f;
  EXPECT_EQ((*table)[1].m_progress, 0.0f);
  // Only single entries are copied. The list itself is shared, so a write through m_archivingDatas
  // would change the table for everyone.
  EXPECT_EQ(table.get(), controller.m_archivingDatas.get()) << "the controller reads the table's own list";
}

TEST_F(ArchivingTest, ACheckpointCrossedInASkippedRowIsStillReachedAndItsApproachPlayed) {
  ArchivingController controller(1);
  controller.CreateArchivingObjects();
  engine::GameObject* second = ArchivingController::m_objects[1].Get();
  EnterRow(controller, 150.0f);
  // 210 + 0.5 is far beyond 199.5, so a test for the exact row alone would miss this checkpoint
  // for good.
  EnterRow(controller, 210.0f);  // past the first checkpoint and its one-row window
  EXPECT_EQ(controller.m_currentArchivingIndex, 0);
  ASSERT_NE(controller.m_currentArchivingData, nullptr);
  // The snapshot holds the checkpoint's own row and not row 210, where the ball was when the reach
  // was noticed.
  EXPECT_EQ(controller.m_currentArchivingData->m_rowNumber, 199);
  EnterRow(controller, 260.0f);
  // 260 + 8 + 0.5 is 268.5, still short of 299.5.
  EXPECT_FALSE(Line(second, "line (1)")->Enabled());
  EnterRow(controller, 292.0f);  // 292 + 8 + 0.5 passes 299.5 without landing in its window
  EXPECT_TRUE(Line(second, "line (1)")->Enabled());
  EnterRow(controller, 400.0f);
  EXPECT_EQ(controller.m_currentArchivingIndex, 1);
  EXPECT_EQ(controller.m_currentArchivingData->m_rowNumber, 299);
  // After the last checkpoint the next one is null, and IsArchiving has to answer false however
  // far the ball goes.
  EXPECT_EQ(controller.m_nextArchivingData, nullptr);
  EXPECT_FALSE(controller.IsArchiving(0.0f, 5000.0f, 0.0f));

  // Without a next checkpoint a reach changes no record but still counts.
  controller.Reach();
  // The index now stands one past the last of the two checkpoints, so it must be checked against
  // the list before it is used to look one up.
  EXPECT_EQ(controller.m_currentArchivingIndex, 2);
  EXPECT_EQ(controller.m_currentArchivingData->m_rowNumber, 299);
}

TEST_F(ArchivingTest, TheWallOfTheRestartCheckpointIsHiddenAndItsSoundFollowsTheSettings) {
  ArchivingController controller(1);
  controller.CreateArchivingObjects();
  // The checkpoint is reached before the player has started, as when a revived ball stands on it.
  started = false;
  EnterRow(controller, 199.0f);
  auto* sound = Part(ArchivingController::m_objects[0].Get(), "sound")->GetGameObject()->GetComponent<engine::AudioSource>();
  EXPECT_FALSE(sound->IsPlaying()) << "no sound before the player starts the run";
  controller.CloseArchiving();
  // Only the wall at the current index, 0 after the reach above, is hidden; the one still ahead
  // stays.
  EXPECT_FALSE(ArchivingController::m_objects[0]->ActiveSelf());
  EXPECT_TRUE(ArchivingController::m_objects[1]->ActiveSelf());
}

TEST_F(ArchivingTest, IgnoredLevelsTowerRunsAndLevelsWithoutLayoutsHaveNoCheckpoints) {
  // The second argument lists the levels to ignore; level 1 has layouts, so the empty list below
  // comes from that argument alone.
  ArchivingController ignored(1, {3, 1});
  ASSERT_TRUE(ignored.m_archivingDatas);
  // Ignored levels and tower runs get an empty list rather than null, which is what a level
  // without layouts gets further down.
  EXPECT_TRUE(ignored.m_archivingDatas->empty());
  EXPECT_EQ(ignored.m_nextArchivingData, nullptr);
  climbing = true;
  ArchivingController tower(1);
  EXPECT_TRUE(tower.m_archivingDatas->empty());
  // Reset before the next controller, which would otherwise get the tower's empty list instead of
  // null.
  climbing = false;
  ArchivingController none(2);
  EXPECT_EQ(none.m_archivingDatas, nullptr);
  // With a null list there is nothing to place, and the call must simply leave the walls empty.
  none.CreateArchivingObjects();
  EXPECT_TRUE(ArchivingController::m_objects.empty());
  EXPECT_FALSE(none.IsArchiving(2.5f, 199.0f, 0.0f));
}

TEST(ArchivingDataTest, ASnapshotCopiesEveryFieldAndNamesThemInItsText) {
  // The fields get values of their own, so a copy that mixes two of them up shows in the text;
  // m_speed is left at its default and prints as 0.
  ArchivingData a;
  a.m_position = {1.0f, 2.5f, 0.0f};
  a.m_rowNumber = 2;
  a.m_time = 3.5f;
  a.m_progress = 0.25f;
  a.m_startingDistance = 500.0f;
  a.m_themeIndexCurrent = 4;
  a.m_themeIndexGenerating = 5;
  ArchivingData b;
  a.CopyTo(&b);
  // Compares the texts, so it covers the fields ToString names; a new field has to be added there
  // to be checked here.
  EXPECT_EQ(b.ToString(), a.ToString());
  // A null target is allowed and ignored.
  a.CopyTo(nullptr);
  const std::string text = a.ToString();
  // The first and last pieces carry the braces and so fix both ends of the text; the position is
  // checked by name only, not by its numbers.
  for (const char* field : {"ArchivingData{ m_position=", ",m_rowNumber=2", ",m_time=3.5", ",m_progress=0.25",
                            ",m_startingDistance=500", ",m_speed=0", ",m_themeIndexCurrent=4", ",m_themeIndexGenerating=5 }"}) {
    EXPECT_NE(text.find(field), std::string::npos) << field << " in " << text;
  }
}

class RememberedStatesTest : public CourseTest {};

TEST_F(RememberedStatesTest, ReverseIsRememberedOnceAndNotAppliedTwiceOnItsOwnBean) {
  const int start = static_cast<int>(TileVal::BeanLv32StartReverse);
  const int end = static_cast<int>(TileVal::BeanLv32EndReverse);
  // The state is added once through the tile's code and once directly; both mean reverse, and the
  // second must not add another entry.
  ArchivingInSituData::AddState(start);
  ArchivingInSituData::AddState(EBallState::reverse);
  EXPECT_EQ(ArchivingInSituData::stateList, std::vector<EBallState>{EBallState::reverse});
  ArchivingInSituData::RemoveState(end);  // only the start bean's code acts
  EXPECT_EQ(ArchivingInSituData::stateList.size(), 1u);
  EXPECT_EQ(ArchivingInSituData::GetBallState(start), EBallState::reverse);
  // The end bean's code maps to no state, which is why removing by it left the list as it was.
  EXPECT_EQ(ArchivingInSituData::GetBallState(end), EBallState::None);

  // Revived on the reverse bean itself: the ball eats it again, so nothing is flipped now.
  ArchivingInSituData::EatBean(EBallState::reverse);
  // Steering is a toggle here: flipping it now and again when the ball eats the bean would cancel
  // out.
  EXPECT_FALSE(reversed);
  // Revived elsewhere: the remembered reversed steering comes back.
  ArchivingInSituData::EatBean(EBallState::None);
  EXPECT_TRUE(reversed);
  // The list is static, so this also leaves it empty for whatever runs next.
  ArchivingInSituData::RemoveState(start);
  EXPECT_TRUE(ArchivingInSituData::stateList.empty());
}

}  // namespace
}  // namespace course_test

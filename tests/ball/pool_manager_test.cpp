/*
 * Exercises the pools that lend scene objects and the typed pool that recycles plain items. The
 * scene tests take a pool from the manager, lend with Out and give back with In, then compare the
 * active and inactive lists with the objects' active flags and parents. The typed pool is tested
 * without a scene, by counting its init and reset callbacks.
 */
#include "ball/pool_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "course_fixture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace course_test {
namespace {

class PoolManagerTest : public CourseTest {
 protected:
  void SetUp() override {
    CourseTest::SetUp();
    // Only this template is added, so ArchiveWall can lend while ClimbTowerWall stays without one,
    // as a later test needs.
    AddFile("Base/World/Explosions/archivingGameobject.json", PoolsPackage::TemplateText("archivingGameobject"));
    UsePackage();
  }
  // Asks the manager on every call, so a test also sees a pool that was made anew.
  PoolItem& Walls() { return *Singleton<PoolManager>::GetSingleton().GetPool(EPoolName::ArchiveWall); }
};

TEST_F(PoolManagerTest, TheFirstLendMakesThePoolObjectAndACopyOfTheTemplate) {
  PoolItem& pool = Walls();
  EXPECT_EQ(pool.GetGameObject()->Name(), "ArchiveWallPool");
  EXPECT_EQ(pool.poolName, EPoolName::ArchiveWall);
  EXPECT_EQ(pool.GetTransform()->Position(), engine::Vector3(0.0f));
  EXPECT_EQ(&Walls(), &pool) << "one pool per kind";

  engine::GameObject* wall = pool.Out();
  ASSERT_NE(wall, nullptr);
  EXPECT_TRUE(wall->ActiveSelf());
  EXPECT_EQ(wall->GetTransform()->Parent(), pool.GetTransform());
  EXPECT_NE(wall->Name().find("archivingGameobject"), std::string::npos);
  EXPECT_EQ(pool.mActiveList.size(), 1u);
}

TEST_F(PoolManagerTest, ObjectsAreLentAgainInTheOrderTheyCameBack) {
  PoolItem& pool = Walls();
  engine::GameObject* a = pool.Out();
  engine::GameObject* b = pool.Out();
  engine::GameObject* c = pool.Out();
  ASSERT_TRUE(a && b && c);
  // c goes back before a although it was lent last, so getting c first proves a queue; a stack
  // would lend a.
  pool.In(c);
  pool.In(a);
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_EQ(pool.mActiveList.size(), 1u);
  EXPECT_EQ(pool.Out(), c);
  EXPECT_TRUE(c->ActiveSelf());
  EXPECT_EQ(pool.Out(), a);
  engine::GameObject* d = pool.Out();
  EXPECT_TRUE(d && d != a && d != b && d != c) << "an empty free list makes a new copy";
}

TEST_F(PoolManagerTest, TakingBackKeepsStrangersAndNeverListsAnObjectTwice) {
  PoolItem& pool = Walls();
  engine::GameObject* stranger = engine::GameObject::Create("stranger");
  pool.In(stranger);
  EXPECT_FALSE(stranger->ActiveSelf());
  EXPECT_EQ(stranger->GetTransform()->Parent(), pool.GetTransform());
  pool.In(stranger);
  EXPECT_EQ(pool.mInactiveList.size(), 1u) << "a second give-back must not lend the object twice";
  pool.In(nullptr);
  EXPECT_EQ(pool.mInactiveList.size(), 1u);
  EXPECT_EQ(pool.Out(), stranger);
}

TEST_F(PoolManagerTest, AKindWithoutItsTemplateLendsNothingAndSaysSo) {
  testing_support::LogCapture log;
  PoolItem* towers = Singleton<PoolManager>::GetSingleton().GetPool(EPoolName::ClimbTowerWall);
  ASSERT_NE(towers, nullptr);
  EXPECT_EQ(towers->Out(), nullptr);
  EXPECT_TRUE(log.Contains("Base/World/Explosions/PercentageWall")) << log.Texts().front();
  EXPECT_TRUE(towers->mActiveList.empty());
}

TEST_F(PoolManagerTest, APoolWhoseSceneIsGoneIsMadeAgain) {
  engine::GameObject* wall = Walls().Out();
  engine::Object::DestroyImmediate(Walls().GetGameObject());
  // The pool is fetched again because the old pool object, and the wall parented to it, are gone.
  PoolItem& fresh = Walls();
  EXPECT_TRUE(fresh.mInactiveList.empty());
  EXPECT_NE(fresh.Out(), nullptr);
  (void)wall;
}

struct Counted {
  int value = 0;
  int resets = 0;
  int inits = 0;
};

TEST(ObjectPoolTest, ResetAllHandsOutTheSameItemsAgainAfterTheirReset) {
  ObjectPool<Counted> pool(2, [](Counted& c) { ++c.resets; }, [](Counted& c) { ++c.inits; });
  Counted& first = pool.New();
  Counted& second = pool.New();
  first.value = 7;
  EXPECT_EQ(first.inits, 1);
  EXPECT_EQ(first.resets, 0);
  pool.ResetAll();
  EXPECT_EQ(first.resets, 0) << "nothing is reset until it is handed out";
  Counted& again = pool.New();
  EXPECT_EQ(&again, &first);
  // The reset callback only counts, so the 7 survives: the pool itself clears nothing.
  EXPECT_EQ(again.value, 7);
  EXPECT_EQ(again.resets, 1);
  EXPECT_EQ(&pool.New(), &second);
  Counted& third = pool.New();
  EXPECT_EQ(third.inits, 1);
  EXPECT_EQ(pool.Count(), 3);
  third.value = 3;
  // Twenty more items take the count from 3 to 23, far past the initial 2, while the reference to
  // the third must stay valid.
  for (int i = 0; i < 20; ++i) pool.New();
  EXPECT_EQ(third.value, 3) << "items handed out stay where they are as the pool grows";
}

}  // namespace
}  // namespace course_test

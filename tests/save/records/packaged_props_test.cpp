// The inventory over the prop table the package ships.

#include <gtest/gtest.h>

#include "data/table_test_support.h"
#include "records_fixture.h"
#include "save/records/prop_util.h"

namespace {

// Uses the plain save fixture together with the packaged tables. The m_tables member is built
// before SetUp() and destroyed after TearDown(), so the tables are there for both restarts.
class PackagedPropsTest : public save_test::SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    // PropUtil keeps static state; restarting it once the fixture's store is up stops counts from
    // an earlier test leaking into this one.
    PropUtil::SimulateRestart();
  }
  void TearDown() override {
    // The order mirrors SetUp(): PropUtil is restarted while the save fixture is still standing.
    PropUtil::SimulateRestart();
    SaveFixture::TearDown();
  }
  data_testing::PackageTables m_tables;
};

TEST_F(PackagedPropsTest, EveryPropTheInventoryNamesHasARow) {
  const int ids[] = {PropUtil::ID_BALL,
                     PropUtil::ID_SHIELD,
                     PropUtil::ID_KEY,
                     PropUtil::ID_FUHUO,
                     PropUtil::ID_SUPER_HEART,
                     PropUtil::ID_UNLIMITED_REVIVE_FOR_TWO_HOURS,
                     PropUtil::ID_UNLIMITED_REVIVE_FOR_24_HOURS,
                     PropUtil::ID_UNLIMITED_BALL_FOR_24_HOURS,
                     PropUtil::ID_REVIVE_PRIVILEGE_FOR_14_DAYS,
                     PropUtil::ID_DIAMOND,
                     PropUtil::ID_FRAGMENT,
                     PropUtil::ID_COLLECT_FRAGMENT,
                     PropUtil::ID_ROLE_FRAG,
                     PropUtil::ID_LEVEL_FRAG,
                     PropUtil::ID_SHIELDBALL,
                     PropUtil::ID_NanguaBall};
  // getItem answers null for an id with no row; the id is printed so that a failure names the
  // missing prop.
  for (int id : ids) EXPECT_NE(PropUtil::getItem(id), nullptr) << id;
}

TEST_F(PackagedPropsTest, FreshSaveOwnsOnlyTheSkinsTheTableGives) {
  EXPECT_EQ(PropUtil::getPropCount(100), 1);  // the default ball
  EXPECT_EQ(PropUtil::getPropCount(PropUtil::ID_SHIELDBALL), 0);
  // A fresh save is not empty: it begins with three shields.
  EXPECT_EQ(PropUtil::Get_Shield(), 3);
  EXPECT_EQ(PropUtil::Get_Diamond(), 0);
}

}  // namespace

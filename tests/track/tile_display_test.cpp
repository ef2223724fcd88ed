/*
 * Checks what a tile borrows from the buffered pools when it is displayed, how the borrowed copies
 * are parented, turned and coloured, and what goes back when the tile is reset. The fixture writes
 * its templates into the test package before the base set-up runs, then registers materials that
 * carry their own enumerator names, so a test can read a colouring result as a string. A test
 * configures a tile, sets any flags that the display reads, calls Display, and then inspects the
 * tile's transforms, the pools' loan counters or the captured log. The material registry and the
 * game record are shared static state, so TearDown puts both back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "board_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/render/material.h"
#include "engine/render/render_components.h"
#include "engine/render/renderer.h"
#include "render/look/material_manager.h"
#include "support/log_capture.h"

namespace track_test {
namespace {

using M = MaterialName;
using A = Tile::AnimType;

// The package's pools, with the templates the display looks into: a ground piece with a renderer, a riser
// with its shadows, base and sound, a turning tile and an arrow.
class DisplayTest : public BoardTest {
 protected:
  void SetUp() override {
    // The templates below name their components by type string, so the component types are
    // registered first.
    engine::RegisterRenderComponents();
    using testing_support::PoolsPackage;
    const std::string renderer = R"([{"type": "MeshRenderer"}])";
    const auto part = [&](const char* name) { return PoolsPackage::TemplateText(name, renderer); };
    m_package.Write("Base/World/Ground/Tile0.json", part("TileX"));
    // Doubled braces are fmt's escape for a literal brace, which leaves {0} and {1} as the slots.
    // For "base" the result is {"name": "base", "components": [{"type": "MeshRenderer"}]}.
    const auto child = [&](const char* name) { return fmt::format(R"({{"name": "{0}", "components": {1}}})", name, renderer); };
    const std::string riserParts =
        fmt::format(R"([{0}, {1}, {2}, {{"name": "sound", "components": [{{"type": "AudioSource"}}]}}])", child("shadow1"),
                    child("shadow2"), child("base"));
    // The child names matter: the shadow and base test finds them by these strings. There is one
    // AudioSource child, which is why the sound test can bind a main player but no alternate one.
    m_package.AddPool(PrefabType::Enemy, PrefabName::Riser, 10, PoolsPackage::TemplateText("Riser", renderer, riserParts));
    m_package.AddPool(PrefabType::Enemy, PrefabName::TurnTile, 4, part("TurnTile"));
    m_package.AddPool(PrefabType::Arrow, PrefabName::ArrowMover, 4, part("Arrow"));
    BoardTest::SetUp();
    MaterialManager::Materials = MaterialManager::MaterialRegistry(false);
    // Each material is named after its enumerator, and that name is what MaterialOf reads back. A
    // material missing from this list, such as Enemy, has no entry in the registry during these
    // tests.
    for (M m : {M::General, M::Fragile, M::FragileActive, M::Mover, M::MoverAuto}) {
      MaterialManager::Materials.Add(m, engine::Material::Create("Unlit/Color", std::string(material_names::Name(m))));
    }
  }
  void TearDown() override {
    MaterialManager::Materials = MaterialManager::MaterialRegistry(false);
    // The quarter-turn test sets this flag and leaves it set; without the reset here, ground
    // pieces in later tests would stay uncoloured.
    GameManager::Record().disableMaterialSwitching = false;
    BoardTest::TearDown();
  }
  // The result of Find is dereferenced directly, so pass only names that have a pool.
  static BufferManager::GeoBuffer& Pool(PrefabName name) { return *BufferManager::geoBuffers().Find(name); }
  // Copies out on loan from the ground pool and the addition pools together.
  static int OnLoan() {
    int lent = 0;
    // A test that borrows from another pool must add its name here, or those loans go uncounted.
    for (PrefabName n : {PrefabName::TileX, PrefabName::Riser, PrefabName::TurnTile, PrefabName::ArrowMover}) {
      lent += Pool(n).TotalActive();
    }
    return lent;
  }
  static bool Parked(engine::Transform* copy) { return copy->Parent() == BufferManager::BufferedGeoParent(); }
  // The empty string covers three cases: no transform, no renderer on it, or a renderer without a
  // shared material. An expectation of "" therefore does not prove that the transform exists.
  static std::string MaterialOf(engine::Transform* t) {
    auto* r = t ? t->GetGameObject()->GetComponent<engine::Renderer>() : nullptr;
    return r && r->GetSharedMaterial() ? r->GetSharedMaterial()->Name() : "";
  }
  // A tile with a ground piece of these keys and, when asked, a riser on it.
  Tile* Keyed(float rotations, M material = M::General, bool addition = false, PrefabName ground = PrefabName::TileX) {
    // The tile is configured, placed and keyed, but not displayed, so a test can still change
    // flags before it calls Display.
    Tile* t = Configure(Tile::Type::Ground);
    t->RootTransform->SetPosition(engine::Vector3(2.5f, 3.5f, 0.0f));
    t->CreateTile(PrefabType::Ground, ground, material, rotations);
    if (addition) t->AddToTile(PrefabType::Enemy, PrefabName::Riser);
    return t;
  }
};

TEST_F(DisplayTest, DisplayingTwiceBorrowsNothingTheSecondTime) {
  Tile* t = Keyed(0, M::General, true);
  t->Display();
  EXPECT_EQ(OnLoan(), 2);
  // The count stays at two, one TileX and one Riser, so neither a repeated Display nor a direct
  // DisplayAddition borrows again once the pieces are shown.
  t->Display();
  t->DisplayAddition(nullptr);
  EXPECT_EQ(OnLoan(), 2);
  ASSERT_NE(t->m_GeoTransform, nullptr);
  // The pieces form a chain: the ground hangs from the root and the addition from the ground, so
  // moving the root carries both along.
  EXPECT_EQ(t->m_GeoTransform->Parent(), t->RootTransform);
  EXPECT_EQ(t->m_AdditionTransform->Parent(), t->m_GeoTransform);
  EXPECT_TRUE(t->IsGeoDisplayed);
  EXPECT_TRUE(t->IsAdditionDisplayed);
}

TEST_F(DisplayTest, GroundPiecesTurnInQuarterTurnsAndTakeTheirMaterial) {
  struct Case {
    float rotations;
    M material;
    const char* shown;
  };
  const Case cases[] = {{0, M::General, "General"},
                        {1, M::Fragile, "Fragile"},
                        {3, M::Mover, "Mover"},
                        {2, M::FragileActive, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rotations);
    Tile* t = Keyed(c.rotations, c.material);
    t->Display();
    const engine::Vector3 up = t->m_GeoTransform->Right();
    // One rotation is a quarter turn in the negative direction. For rotations 1 the angle is -90
    // degrees and the piece's right axis becomes (0, -1); for 3 it is -270 degrees, which gives
    // (0, 1).
    const float radians = -c.rotations * 3.14159265f / 2.0f;
    EXPECT_NEAR(up.x, std::cos(radians), 1e-4f);
    EXPECT_NEAR(up.y, std::sin(radians), 1e-4f);
    EXPECT_EQ(MaterialOf(t->m_GeoTransform), c.shown) << "FragileActive is never set at display";
  }
  // With switching disabled the renderer keeps what the template gave it. The template names no
  // material, so the name reads as empty even though General is registered.
  GameManager::Record().disableMaterialSwitching = true;
  Tile* kept = Keyed(0, M::General);
  kept->Display();
  EXPECT_EQ(MaterialOf(kept->m_GeoTransform), "");
}

TEST_F(DisplayTest, ANoGroundAdditionHangsFromTheRoot) {
  Tile* t = Configure(Tile::Type::Ground);
  // No ground piece is keyed here, so the addition has no ground transform to hang from and the
  // root becomes its parent.
  t->CreateEmptyTile();
  t->AddToTile(PrefabType::Enemy, PrefabName::TurnTile);
  t->Display();
  ASSERT_NE(t->m_AdditionTransform, nullptr);
  EXPECT_EQ(t->m_GeoTransform, nullptr);
  EXPECT_EQ(t->m_AdditionTransform->Parent(), t->RootTransform);
  EXPECT_EQ(OnLoan(), 1) << "only the addition is borrowed";
  EXPECT_EQ(Pool(PrefabName::TurnTile).TotalActive(), 1);
}

TEST_F(DisplayTest, AMobileTriggerFacesItsDirection) {
  Tile* t = Configure(Tile::Type::Mover, Tile::DangerType::Null, 9, Direction::Left);
  // The test makes no AddToTile call; the addition comes from the tile being a Mover with a
  // direction. The ground's one quarter turn points its right axis to (0, -1), so the addition's
  // is expected at (0, 1).
  t->CreateTile(PrefabType::Ground, PrefabName::TileX, M::Mover, 1);
  t->Display();
  ASSERT_NE(t->m_AdditionTransform, nullptr);
  // Turned 180 degrees about its back axis from the ground piece's quarter turn.
  const engine::Vector3 right = t->m_AdditionTransform->Right();
  const engine::Vector3 groundRight = t->m_GeoTransform->Right();
  EXPECT_NEAR(right.x, -groundRight.x, 1e-4f);
  EXPECT_NEAR(right.y, -groundRight.y, 1e-4f);
  EXPECT_TRUE(t->IsAdditionSwitchable);
  EXPECT_FALSE(t->IsGroundSwitchable) << "a mover's ground does not switch";
}

TEST_F(DisplayTest, ShadowsAndBasesFollowTheGroundMaterial) {
  struct Case {
    M ground;
    const char* shadow;
    const char* base;
  };
  // A shadow takes the ground's own material in both cases, while the base does so for Fragile but
  // falls back to General on a MoverAuto ground.
  for (const Case& c : {Case{M::Fragile, "Fragile", "Fragile"}, Case{M::MoverAuto, "MoverAuto", "General"}}) {
    SCOPED_TRACE(c.shadow);
    Tile* t = Keyed(0, c.ground, true);
    // Display reads these flags when it colours the child parts, so they have to be set before it
    // is called.
    t->HasAdditionShadow = t->HasAdditionBase = true;
    t->Display();
    engine::Transform* a = t->m_AdditionTransform;
    EXPECT_EQ(MaterialOf(a->Find("shadow1")), c.shadow);
    EXPECT_EQ(MaterialOf(a->Find("shadow2")), c.shadow);
    EXPECT_EQ(MaterialOf(a->Find("base")), c.base);
    EXPECT_EQ(MaterialOf(a), "") << "the addition itself keeps its material";
  }
  testing_support::LogCapture log;
  // Enemy is not a ground material that the shadow and base rules know. Shadow and base are
  // checked separately, so one display writes two errors.
  Tile* odd = Keyed(0, M::Enemy, true);
  odd->HasAdditionShadow = odd->HasAdditionBase = true;
  odd->Display();
  EXPECT_TRUE(log.Contains("TILE: ERROR: Found unexpected addition shadow on ground material type Enemy"));
  EXPECT_TRUE(log.Contains("TILE: ERROR: Found unexpected addition base on ground material type Enemy"));
}

TEST_F(DisplayTest, SoundsBindAndAMissingChildIsLogged) {
  testing_support::LogCapture log;
  Tile* t = Keyed(0, M::General, true);
  // Both sounds are asked for, but the Riser template can supply just the first. The alternate
  // player stays null and the gap is logged with the tile's key and position.
  t->HasAudio = t->HasAltAudio = true;
  t->Display();
  EXPECT_NE(t->AudioPlayer, nullptr);
  EXPECT_EQ(t->AltAudioPlayer, nullptr);
  EXPECT_TRUE(log.Contains("TILE: ERROR: Attempt to find audio alternate source on a tile which didn't have an "
                           "audio transform, specifically: Ground.TileX @ (3, 2)"));
}

TEST_F(DisplayTest, AMissingGroundPieceIsReportedOnceAndTheRestIsShown) {
  testing_support::LogCapture log;
  Tile* t = Keyed(0, M::General, true, PrefabName::GroundTileLeft);  // a key with no pool
  t->Display();
  // The flag records that the display step has run, not that a piece was found, so it is true even
  // without a pool for the key.
  EXPECT_TRUE(t->IsGeoDisplayed);
  ASSERT_NE(t->m_AdditionTransform, nullptr) << "the addition is still shown";
  EXPECT_EQ(t->m_AdditionTransform->Parent(), t->RootTransform);
  // Counting the message, instead of looking for it, makes the test fail if the same missing piece
  // is reported twice.
  EXPECT_EQ(log.Count("Tile.Display==>2==>BallKilled:false==>worldNum:1==>percent:0==>ifBallKilled:false==>"), 1u);
  EXPECT_EQ(log.Count("display = Riser"), 1u);
}

TEST_F(DisplayTest, RotatingTilesTiltEachWayAndTheRigIsBound) {
  // A fixed seed makes any random draw behind the tilt repeat from run to run. The two tiles must
  // tilt by 30 degrees in opposite directions, so if one gets 30 the other gets -30.
  Randomizer::SeedRandom(35);
  Tile* a = Keyed(0);
  Tile* b = Keyed(0);
  a->animType = b->animType = A::Rotation;
  a->IsNeedRotation = b->IsNeedRotation = true;
  a->Display();
  b->Display();
  ASSERT_TRUE(a->yAngle && b->yAngle);
  EXPECT_FLOAT_EQ(std::fabs(*a->yAngle), 30.0f);
  EXPECT_FLOAT_EQ(*a->yAngle, -*b->yAngle);
  // The rigs are bound in display order, a before b.
  EXPECT_EQ(m_animations.bound, (std::vector<Tile*>{a, b}));

  Tile* plain = Keyed(0);
  plain->animType = A::Null;
  plain->Display();
  EXPECT_EQ(m_animations.bound.size(), 2u) << "no rig without an animation kind";
}

TEST_F(DisplayTest, RecolouringTurnsAFragileGroundActive) {
  testing_support::LogCapture log;
  Tile* t = Keyed(0, M::Fragile);
  t->IsGroundRecolorable = t->IsFragile = true;
  t->Display();
  t->RecolorGround();
  EXPECT_EQ(MaterialOf(t->m_GeoTransform), "FragileActive");
  // This tile may be recoloured but is not fragile, so the call is refused with an error that
  // names the tile.
  Tile* solid = Keyed(0);
  solid->IsGroundRecolorable = true;
  solid->RecolorGround();
  EXPECT_TRUE(log.Contains("TILE: ERROR: Attempt to recolor non-fragile tile Ground.TileX @ (3, 2).  This "
                           "functionality has only been coded for fragile tiles, so recheck logic"));
}

// A reset tile gives back what its display borrowed, under the keys it was borrowed with, and keeps no
// reference: its root's next cell must not carry the pieces along, nor reach copies lent to other tiles.
TEST_F(DisplayTest, AResetGivesTheBorrowedPiecesBackAndForgetsThem) {
  Tile* t = Keyed(1, M::General, true);
  t->Display();
  // The reset clears the tile's own pointers, so they are copied here to check afterwards where
  // the pieces went.
  engine::Transform* ground = t->m_GeoTransform;
  engine::Transform* addition = t->m_AdditionTransform;
  ASSERT_NE(ground, nullptr);
  ASSERT_NE(addition, nullptr);
  // If the reset looked up the pool by the tile's current key, it would search under Jump.Normal,
  // and the TileX copy would stay on loan.
  t->PrefabID = PrefabID(PrefabType::Jump, PrefabName::Normal);  // keys changed after the display
  ASSERT_TRUE(t->ResetTile());
  // Each went back to the pool it came from and waits parked.
  EXPECT_EQ(OnLoan(), 0);
  EXPECT_TRUE(Parked(addition));
  EXPECT_TRUE(Parked(ground));
  EXPECT_EQ(t->m_GeoTransform, nullptr);
  EXPECT_EQ(t->m_AdditionTransform, nullptr);

  // The same root on its next cell, with no ground and no addition, shows and holds nothing.
  t->SetAttributes(t->GetGameObject(), 0.0f, 0, 40, 1, 1.5f, 40.5f, 0.0f, 1, false, Tile::Type::Ground,
                   Tile::GroundType::Standard, Tile::PickupType::Null, Tile::DangerType::Null, A::Null,
                   Direction::Null, Tile::Edge::Null, std::nullopt);
  t->CreateEmptyTile();
  t->Display();
  EXPECT_EQ(t->m_GeoTransform, nullptr);
  EXPECT_EQ(t->m_AdditionTransform, nullptr);
  EXPECT_TRUE(t->ResetTile());
  // The counter stands at 1 from the first reset. A tile that still held its old pieces would hand
  // them back again here and push it to 2.
  EXPECT_EQ(Pool(PrefabName::TileX).ReturnedIndex(), 1) << "nothing more is given back";
  EXPECT_EQ(Pool(PrefabName::Riser).ReturnedIndex(), 1);

  // A tile never displayed gives nothing back.
  Tile* plain = Keyed(0);
  // Keying a tile borrows nothing; the loan starts at Display. A reset before that has nothing to
  // return, so the counter stays at 1.
  plain->ResetTile();
  EXPECT_EQ(Pool(PrefabName::TileX).ReturnedIndex(), 1);
}

}  // namespace
}  // namespace track_test

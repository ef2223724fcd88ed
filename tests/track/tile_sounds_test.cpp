/*
 * Checks whether PlaySound, PlayAltSound and PlayNewSound play, and at what volume. The limiter
 * behind PlaySound counts recent sounds in static Tile fields, one slot per danger type and one
 * shared by movers, so tiles affect each other and SetUp clears the counts. Time comes from a
 * manual clock that tests step forward, which lets them place calls inside or past the limiter's
 * windows. PlaySound and PlayAltSound use sources on the tile, while PlayNewSound borrows an
 * object from the sound pool that SoundPool sets up.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/render_components.h"
#include "engine/resources/resources.h"
#include "engine/time/clock.h"
#include "render/pools/buffer_manager.h"
#include "save/records/user_settings.h"
#include "support/pools_package.h"
#include "support/log_capture.h"
#include "track/tile_val.h"
#include "track_fixture.h"

namespace track_test {
namespace {

using D = Tile::DangerType;

class TileSoundsTest : public TrackTest {
 protected:
  void SetUp() override {
    TrackTest::SetUp();
    // Install hands back the clock it replaces; TearDown needs it to restore the process-wide
    // clock.
    m_previousClock = engine::Clock::Install(m_clock);
    UserSettings::SetSoundTo(true);
    GameManager::Record().disableSounds = false;
    GameManager::Record().gameStarted = true;
    Tile::InitialiseAudioLimiterLists();
    Tile::currentMoverPlayingAudioSources = 0;
    Tile::currentMoverPlayLast = 0.0f;
    // The movers' last play time was just set to 0, so a clock still near 0 would make the first
    // sound look like part of a burst.
    m_clock->Advance(100.0);  // long after any earlier sound
  }
  void TearDown() override {
    // The pools are uninstalled before the package that supplied them is destroyed, so nothing
    // installed refers to a dead object.
    GeometryPools::Install(nullptr);
    m_pools.reset();
    GameManager::Record().gameStarted = false;
    GameManager::Record().disableSounds = false;
    GameManager::Record().sounds.clear();
    UserSettings::SetSoundTo(true);
    engine::Clock::Install(m_previousClock);
    TrackTest::TearDown();
  }
  // A tile with a main and an alternate source.
  Tile* Sounding(D danger, bool limited, bool mover = false, int code = 9) {
    Tile* t = Enemy(danger, code);
    // These fields are overwritten after Enemy has configured the tile, so the limiter and mover
    // choice depend on the arguments and not on the danger type.
    t->HasAudio = t->HasAltAudio = true;
    t->hasLimitedAudioPlay = limited;
    t->IsMover = mover;
    t->AudioPlayer = engine::GameObject::Create("sound", t->RootTransform)->AddComponent<engine::AudioSource>();
    t->AltAudioPlayer = engine::GameObject::Create("altSound", t->RootTransform)->AddComponent<engine::AudioSource>();
    return t;
  }
  void Later(double seconds) { m_clock->Advance(seconds); }
  // The pools of a small package with a pool of four sound objects, each source at volume 0.9.
  BufferManager::GeoBuffer& SoundPool() {
    engine::RegisterRenderComponents();
    m_pools.emplace(1, 1);
    m_pools->AddPool(PrefabType::General, PrefabName::Sound, 4,
                     testing_support::PoolsPackage::TemplateText(
                         "Sound", R"([{"type": "AudioSource", "properties": {"volume": 0.9}}])"));
    // Use must precede the lookup, whose result is dereferenced without a check.
    m_pools->Use();
    return *BufferManager::geoBuffers().Find(PrefabName::Sound);
  }

  std::shared_ptr<engine::ManualClock> m_clock = std::make_shared<engine::ManualClock>();
  std::shared_ptr<engine::Clock> m_previousClock;
  std::optional<testing_support::PoolsPackage> m_pools;
};

TEST_F(TileSoundsTest, ADangerTypeLetsTwoThroughPerWindowAndTypesDoNotLimitEachOther) {
  Tile* a = Sounding(D::Riser, true);
  Tile* b = Sounding(D::Riser, true);
  Tile* c = Sounding(D::Riser, true);
  Tile* laser = Sounding(D::Laser, true);
  EXPECT_TRUE(a->PlaySound());
  EXPECT_TRUE(b->PlaySound());
  EXPECT_FALSE(c->PlaySound()) << "the third of a burst is dropped";
  EXPECT_TRUE(laser->PlaySound()) << "another danger type has its own slot";
  Later(0.1);
  EXPECT_FALSE(c->PlaySound()) << "0.1 s after the latest accepted sound";
  // Two sounds at 0 s fill the slot, and the refusal at 0.1 s does not restart the window, or the
  // call at 0.16 s would be refused too.
  Later(0.06);
  EXPECT_TRUE(c->PlaySound()) << "0.16 s after the second";
  EXPECT_EQ(Tile::currentPlayingAudioSources[static_cast<size_t>(D::Riser)], 1) << "a new burst starts at 1";
  // c counted as the first of the new burst, so a is the second and b the refused third.
  EXPECT_TRUE(a->PlaySound());
  EXPECT_FALSE(b->PlaySound());
  EXPECT_FLOAT_EQ(a->AudioPlayer->Volume(), 0.5f);
}

TEST_F(TileSoundsTest, ALoneSoundLongAgoDoesNotHalveTheNextBurst) {
  Tile* a = Sounding(D::Riser, true);
  Tile* b = Sounding(D::Riser, true);
  EXPECT_TRUE(a->PlaySound());
  // Without expiry the first sound would still count, the second would fill the slot and b would
  // be refused.
  Later(5.0);
  EXPECT_TRUE(a->PlaySound());
  EXPECT_TRUE(b->PlaySound()) << "the count of the lone sound has expired";
  EXPECT_FALSE(a->PlaySound());
}

TEST_F(TileSoundsTest, MoversShareOneSlotOfFive) {
  std::vector<Tile*> movers;
  for (int i = 0; i < 6; ++i) movers.push_back(Sounding(D::Danger, true, true));
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(movers[static_cast<size_t>(i)]->PlaySound()) << i;
  EXPECT_FALSE(movers[5]->PlaySound());
  // 0.11 s is past the movers' window, so the count restarts at 1.
  Later(0.11);
  EXPECT_TRUE(movers[5]->PlaySound());
  EXPECT_EQ(Tile::currentMoverPlayingAudioSources, 1);

  Tile* autoTrigger = Sounding(D::Danger, true, false);
  EXPECT_TRUE(autoTrigger->PlaySound()) << "a trigger that is not a mover uses its danger type's slot";
  EXPECT_EQ(Tile::currentMoverPlayingAudioSources, 1);
}

TEST_F(TileSoundsTest, UnlimitedTilesPlayAtTheirVolume) {
  Tile* red = Sounding(D::Danger, false, false, static_cast<int>(TileVal::TriggerRedLaser));
  Tile* plain = Sounding(D::Riser, false);
  // Four plays at the same instant exceed the limited allowance of two, and the counter stays at
  // 0, because unlimited tiles bypass it.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(plain->PlaySound());
  EXPECT_TRUE(red->PlaySound());
  EXPECT_FLOAT_EQ(red->AudioPlayer->Volume(), 1.0f);
  EXPECT_FLOAT_EQ(plain->AudioPlayer->Volume(), 0.5f);
  EXPECT_EQ(Tile::currentPlayingAudioSources[static_cast<size_t>(D::Riser)], 0);
}

TEST_F(TileSoundsTest, GatesSilenceEachOperation) {
  SoundPool();
  Tile* t = Sounding(D::Riser, true);
  // This gate holds back PlaySound alone; the other two calls still play before the run starts.
  GameManager::Record().gameStarted = false;
  EXPECT_FALSE(t->PlaySound()) << "before the run starts";
  EXPECT_EQ(Tile::currentPlayingAudioSources[static_cast<size_t>(D::Riser)], 0);
  EXPECT_TRUE(t->PlayAltSound());
  EXPECT_TRUE(t->PlayNewSound(AudioName::Fragile));

  GameManager::Record().gameStarted = true;
  // Each pass closes one gate: pass 0 turns the user setting off with disableSounds false, pass 1
  // turns the setting on with disableSounds true. Either one alone must silence all three calls.
  for (int gate = 0; gate < 2; ++gate) {
    SCOPED_TRACE(gate);
    UserSettings::SetSoundTo(gate != 0);
    GameManager::Record().disableSounds = gate != 0;
    EXPECT_FALSE(t->PlaySound());
    EXPECT_FALSE(t->PlayAltSound());
    EXPECT_FALSE(t->PlayNewSound(AudioName::Jump));
  }
  EXPECT_EQ(Tile::currentPlayingAudioSources[static_cast<size_t>(D::Riser)], 0);
}

TEST_F(TileSoundsTest, MissingSoundsAreLoggedAndPlayNothing) {
  testing_support::LogCapture log;
  Tile* none = Enemy(D::Riser);
  none->HasAudio = none->HasAltAudio = false;
  EXPECT_FALSE(none->PlaySound());
  EXPECT_FALSE(none->PlayAltSound());
  EXPECT_TRUE(log.Contains("TILE: ERROR: Attempt to PlaySound() on a tile WITHOUT a predefined sound effect: "
                           "Ground.TileX @ (3, 2)"));
  EXPECT_TRUE(log.Contains("TILE: ERROR: Attempt to PlayAltSound() on a tile WITHOUT a predefined sound effect: "
                           "Ground.TileX @ (3, 2)"));
  Tile* unbound = Enemy(D::Riser);
  // Flags without sources take a different path from cleared flags: the flag check passes and the
  // absent player is reported instead.
  unbound->HasAudio = unbound->HasAltAudio = true;
  EXPECT_FALSE(unbound->PlaySound());
  EXPECT_FALSE(unbound->PlayAltSound());
  EXPECT_TRUE(log.Contains("Tile: No Audio Player attached when Has Audio Set to true with danger type: Riser"));
}

TEST_F(TileSoundsTest, OneShotSoundsPlayOnALentObjectUnderTheTile) {
  BufferManager::GeoBuffer& sounds = SoundPool();
  GameManager::Record().sounds[AudioName::Jump] = engine::AudioClip::Silence("jump", 0.1f);
  GameManager::Record().sounds[AudioName::Fragile] = engine::AudioClip::Silence("fragile", 0.1f);
  struct Case {
    int code;
    AudioName sound;
    const char* clip;
    float volume;
  };
  // Jump volume depends on the tile code, 0.6 for code 9 and 0.25 for the BeanLv34 tile, while
  // Fragile keeps the 0.9 of the pooled source.
  const Case cases[] = {
      {9, AudioName::Jump, "jump", 0.6f},
      {static_cast<int>(TileVal::BeanLv34Jump1Tile), AudioName::Jump, "jump", 0.25f},
      {9, AudioName::Fragile, "fragile", 0.9f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip);
    Tile* t = Enemy(D::Riser, c.code);
    ASSERT_TRUE(t->PlayNewSound(c.sound));
    ASSERT_EQ(t->RootTransform->ChildCount(), 1);
    engine::Transform* lent = t->RootTransform->GetChild(0);
    EXPECT_EQ(lent->LocalPosition(), engine::Vector3(0.0f, 0.0f, 0.0f));
    auto* source = lent->GetGameObject()->GetComponent<engine::AudioSource>();
    EXPECT_EQ(source->ClipName(), c.clip);
    EXPECT_FLOAT_EQ(source->Volume(), c.volume);
  }
  EXPECT_EQ(sounds.TotalActive(), 3) << "each sound borrowed its own object";

  // Three of the four objects are lent, so the pool is removed outright to reach the failure.
  BufferManager::geoBuffers().Remove(PrefabName::Sound);
  Tile* t = Enemy(D::Riser);
  EXPECT_FALSE(t->PlayNewSound(AudioName::Jump)) << "no sound object to lend";
}

TEST_F(TileSoundsTest, TheSevenSoundsShipInThePackage) {
  auto& resources = engine::Resources::Instance();
  const std::filesystem::path previous = resources.Folder(engine::ResourceRoot::Package);
  resources.SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
  testing_support::LogCapture log;
  GameManager::LoadSounds();
  // Restored before the checks, so a failed assertion cannot leave the package folder changed for
  // later tests.
  resources.SetFolder(engine::ResourceRoot::Package, previous);
  EXPECT_EQ(RunView::Sounds().size(), audio_names::All.size()) << testing::PrintToString(log.Texts());
  for (const auto& [name, clip] : RunView::Sounds()) {
    SCOPED_TRACE(static_cast<int>(name));
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->Length(), 0.1f);
    EXPECT_LT(clip->Length(), 1.0f);
  }
}

}  // namespace
}  // namespace track_test

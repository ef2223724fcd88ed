// The binding of a displayed tile's animation rig (Tile::CreateAnimator): the kind's rig steps, its
// neighbour marks, then the common tail that poses the main part and registers the tile.
#include <fmt/format.h>

#include <memory>
#include <string>

#include "anim/ball_skin_tier.h"
#include "anim/danger_marks.h"
#include "anim/tile_animator.h"
#include "anim/tile_rigs.h"
#include "app/core/debuger.h"
#include "app/device/device_quality_checker.h"
#include "engine/audio/audio_source.h"
#include "engine/render/animation.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "track/crown_lottery.h"
#include "track/level_designer.h"
#include "track/tile.h"
#include "track/tile_pool.h"
#include "util/scene/transform_utils.h"

namespace {

using A = tile_types::AnimType;
using R = TileRig;
using V3 = engine::Vector3;
using TArray = std::vector<engine::Transform*>;

// A part the binding needs and the addition lacks: the binding stops there.
struct MissingPart {
  // The text that completes the error line in BindTileRig.
  std::string what;
};

class Binder {
 public:
  // The addition may be null. BindTileRig then skips the searches and lookups, so the methods
  // below can expect one.
  explicit Binder(Tile& tile) : t(tile), add(tile.m_AdditionTransform) {}

  Tile& t;
  engine::Transform* add;
  // Filled only for record rigs, and null when the pool knows no record for the addition.
  std::shared_ptr<TilePool> record;

  // Hands the part back so that the call can be chained, or throws to end the whole binding.
  // Fields set before the throw keep their values, but the tile is not registered.
  template <class P>
  P* Need(P* part, const char* what) {
    if (!part) throw MissingPart{what};
    return part;
  }
  // A missing part comes back as null and is stored as such. Only the parts a rig poses straight
  // away go through Need.
  engine::Transform* Find(const char* name) { return TransformUtils::Find(name, add); }
  // Nothing found gives an empty list. Sorting matters to rigs that give parts a pose by their
  // number, such as the tower.
  TArray FindAll(const char* prefix, bool sorted = false) {
    return TransformUtils::FindAll(prefix, add, sorted).value_or(TArray{});
  }
  // The list of a search that must have found something.
  TArray& Walked(TArray& parts, const char* what) {
    // A loop over an empty list would pass silently, so a rig that depends on its parts stops here
    // instead.
    if (parts.empty()) throw MissingPart{what};
    return parts;
  }
  // Accepts a null parent, so a chain of lookups can be checked once at its end.
  static engine::Transform* Child(engine::Transform* parent, const char* name) {
    return parent ? parent->Find(name) : nullptr;
  }
  static void Active(engine::Component* c, bool on) { c->GetGameObject()->SetActive(on); }
  void TurnAddition(V3 degrees) { Need(add, "the addition")->SetEulerAngles(degrees); }
  void LocalPosition(engine::Transform* part, V3 p, const char* what) { Need(part, what)->SetLocalPosition(p); }
  void LocalRotation(engine::Transform* part, V3 d, const char* what) { Need(part, what)->SetLocalEulerAngles(d); }
  void Rotation(engine::Transform* part, V3 d, const char* what) { Need(part, what)->SetEulerAngles(d); }
  // Moves a switchable addition on to its next variant, but not for alternate tiles. It reads
  // alternateAnim, so callers that change the flag have to call this first.
  void AdvanceAdditionSwitch() {
    if (t.alternateAnim.IsFalse() && t.IsAdditionSwitchable && t.tileAdditionSwitch.IsInitialised()) {
      t.tileAdditionSwitch.Next();
    }
  }
  // The common start of many record rigs. It expects a record, which Recorded checks, and sets the
  // addition's turn to zero, so a rig that wants another turn has to set it afterwards.
  void Default() {
    t.m_tilePool = record;
    TurnAddition(V3(0.0f, 0.0f, 0.0f));
    t.newAnimTrasFromAnimation = record->newAnimTrasFromAnimation;
  }
  void RecordParticlesOff() {
    t.AnimParticleSystem = Need(record->AnimParticleSystem, "the record's particles");
    // Switched off at binding, so the effect does not show before something turns it on.
    Active(t.AnimParticleSystem, false);
  }

  void Searched(R rig);
  void Recorded(R rig);
  void Pillar();
  void Pickup(bool airBig);
};

// Binds the rigs whose parts are found by name under the addition. Each case stores the parts on
// the tile for the pose routines and gives them their start pose. CommonTail runs later and poses
// AnimTransform again, pyramids excepted.
void Binder::Searched(R rig) {
  switch (rig) {
    case R::SuperJumper: TurnAddition(V3(0.0f, 0.0f, 0.0f)); break;
    case R::RiserTree: {
      t.AnimTransform = Find("anim");
      t.AnimPartTransforms = FindAll("part");
      for (engine::Transform* p : Walked(t.AnimPartTransforms, "parts")) TransformUtils::SetY(p, 0.0f, true);
      break;
    }
    case R::Crusher:
      t.AnimTransform = Find("anim");
      t.AltAnimTransform = Find("altAnim");
      t.ShadowTransform = Find("shadow");
      t.AnimPartTransforms = FindAll("part");
      AdvanceAdditionSwitch();
      break;
    case R::HammerSpotlight:
      t.AnimTransform = Find("anim");
      TurnAddition(V3(270.0f, 0.0f, 0.0f));
      break;
    case R::Slasher:
      t.AnimTransform = Find("anim");
      TurnAddition(V3(270.0f, 0.0f, 0.0f));
      // The alternate slasher keeps its second part unturned, while the others have it flipped by
      // 180 degrees about X.
      LocalRotation(Find("altAnim"), t.alternateAnim.IsTrue() ? V3(0.0f, 0.0f, 0.0f) : V3(180.0f, 0.0f, 0.0f),
                    "altAnim");
      break;
    case R::Roller:
      t.AnimTransform = Find("anim");
      t.AltAnimTransform = Find("altAnim");
      // The rolling part is what slides here. If the tile is also marked as a slider, CommonTail
      // replaces this with the ground.
      t.SliderTransform = t.AnimTransform;
      // Has to come before the next line, which overwrites the flag this call reads.
      AdvanceAdditionSwitch();
      t.alternateAnim.Value(t.direction == Direction::Right);
      break;
    case R::Wyrm:
      t.AnimTransform = Find("anim");
      t.AltAnimTransform = Find("altAnim");
      t.AnimPartTransforms = FindAll("part");
      TurnAddition(V3(270.0f, 0.0f, 0.0f));
      LocalRotation(t.AltAnimTransform, V3(0.0f, 0.0f, 0.0f), "altAnim");
      LocalPosition(t.AnimTransform, V3(0.0f, 0.0f, 0.0f), "anim");
      for (engine::Transform* p : Walked(t.AnimPartTransforms, "parts")) p->SetLocalEulerAngles(V3(0.0f, 0.0f, 0.0f));
      break;
    case R::Floater:
      t.AnimTransform = Find("anim");
      t.ShadowTransform = Find("shadow");
      t.ShadowAltTransform = Find("shadowAlt");
      t.AnimPartTransforms = FindAll("part");
      Rotation(t.ShadowTransform, V3(0.0f, 0.0f, 0.0f), "shadow");
      // The second shadow is kept, at reduced size, for the high quality tier and hidden on the
      // others.
      if (DeviceQualityChecker::QualityIsHigh()) {
        Rotation(t.ShadowAltTransform, V3(0.0f, 0.0f, 0.0f), "shadowAlt");
        t.ShadowAltTransform->SetLocalScale(V3(0.46f, 0.46f, 0.46f));
      } else {
        TransformUtils::Hide(t.ShadowAltTransform);
      }
      for (engine::Transform* p : Walked(t.AnimPartTransforms, "parts")) p->SetLocalEulerAngles(V3(70.45f, 0.0f, 0.0f));
      break;
    case R::Tower: {
      t.AnimPartTransforms = FindAll("part", true);
      TArray& parts = Walked(t.AnimPartTransforms, "parts");
      // The first part is also the main part, so CommonTail sets its position to zero after the
      // loop below has placed it.
      t.AnimTransform = parts[0];
      for (size_t i = 0; i < parts.size(); ++i) {
        // The pose depends on the sorted number: parts 0 to 2 at height 0.01, part 3 at 0.125,
        // parts 4 to 7 turned by -35 degrees, 8 to 11 by -20 and later ones by -30.
        if (i <= 2) TransformUtils::SetY(parts[i], 0.01f, true);
        if (i == 3) TransformUtils::SetY(parts[i], 0.125f, true);
        if (i >= 4) parts[i]->SetLocalEulerAngles(V3(0.0f, 0.0f, i <= 7 ? -35.0f : (i <= 11 ? -20.0f : -30.0f)));
      }
      TurnAddition(V3(0.0f, 0.0f, 0.0f));
      break;
    }
    case R::Building: {
      t.AnimPartTransforms = FindAll("part", true);
      TArray& parts = Walked(t.AnimPartTransforms, "parts");
      t.AnimTransform = parts[0];
      for (engine::Transform* p : parts) p->SetLocalPosition(V3(0.0f, 0.0f, 0.0f));
      TurnAddition(V3(0.0f, 0.0f, 0.0f));
      break;
    }
    case R::Tesla: {
      t.AnimTransform = Need(Find("anim"), "anim");
      t.AltAnimTransform = Need(Find("altAnim"), "altAnim");
      engine::Transform* tower = nullptr;
      // The tower and the pulse are told apart by name, so their order under the part is free. The
      // particle system sits on the pulse's first child, not on the pulse itself.
      for (int i = 0; i < t.AnimTransform->ChildCount(); ++i) {
        engine::Transform* child = t.AnimTransform->GetChild(i);
        if (child->GetGameObject()->Name() == "tesla_tower") tower = child;
        if (child->GetGameObject()->Name() == "radio_pulse") {
          t.AnimParticleSystem = Need(child->GetChild(0), "radio_pulse's effect")->GetGameObject()->GetComponent<engine::ParticleSystem>();
        }
      }
      Need(tower, "tesla_tower");
      // Checked before the children are fetched, as the list below needs three of them.
      if (t.AltAnimTransform->ChildCount() < 3) throw MissingPart{"three children under altAnim"};
      // The order matters: the heights below are matched by number, with the tower first and the
      // three children after it.
      t.AnimPartTransforms = {tower, t.AltAnimTransform->GetChild(0), t.AltAnimTransform->GetChild(1),
                              t.AltAnimTransform->GetChild(2)};
      const V3 heights[4] = {V3(0.0f, -1.1f, 0.0f), V3(0.0f, -0.2f, 0.0f), V3(0.0f, -0.55f, 0.0f), V3(0.0f, -0.9f, 0.0f)};
      for (size_t i = 0; i < 4; ++i) t.AnimPartTransforms[i]->SetLocalPosition(heights[i]);
      Active(Need(t.AnimParticleSystem, "radio_pulse"), false);
      break;
    }
    case R::PalmTree: {
      t.AnimTransform = Find("anim");
      t.AnimPartTransforms = FindAll("part");
      // Checked before a part is touched, so an incomplete palm is left in its old pose.
      if (t.AnimPartTransforms.size() < 10) throw MissingPart{"ten palm parts"};
      for (size_t i = 0; i < t.AnimPartTransforms.size(); ++i) {
        // The first ten parts are reset by position and those after them by rotation.
        if (i < 10) {
          t.AnimPartTransforms[i]->SetLocalPosition(V3(0.0f, 0.0f, 0.0f));
        } else {
          t.AnimPartTransforms[i]->SetLocalEulerAngles(V3(0.0f, 0.0f, 0.0f));
        }
      }
      break;
    }
    case R::Pyramid:
      t.AnimTransform = Find("anim");
      t.AltAnimTransform = Find("altAnim");
      t.AnimPartTransforms = FindAll("part");
      t.ShadowTransform = Find("shadow");
      TurnAddition(V3(270.0f, 0.0f, 0.0f));
      // An alternate pyramid stands half a unit further along X and Z.
      LocalPosition(t.AltAnimTransform, t.alternateAnim.IsTrue() ? V3(0.5f, 0.0f, 0.5f) : V3(0.0f, 0.0f, 0.0f), "altAnim");
      // Needs no check of its own, because the call above has already thrown if the part is
      // missing.
      t.AltAnimTransform->SetLocalEulerAngles(V3(0.0f, 0.0f, 0.0f));
      // This zero rotation lasts, since CommonTail leaves the main part of pyramids alone.
      LocalRotation(t.AnimTransform, V3(0.0f, 0.0f, 0.0f), "anim");
      LocalPosition(t.ShadowTransform, V3(0.0f, 0.0f, 0.0f), "shadow");
      for (engine::Transform* p : Walked(t.AnimPartTransforms, "parts")) p->SetLocalPosition(V3(0.0f, 0.0f, 0.0f));
      break;
    case R::Pillar: Pillar(); break;
    case R::Laser:
    case R::FloodLaser:
      t.AnimTransform = Find("anim");
      t.AltAnimTransform = Find("altAnim");
      t.AnimPartTransforms = FindAll("part");
      TurnAddition(V3(270.0f, 0.0f, 0.0f));
      for (engine::Transform* p : Walked(t.AnimPartTransforms, "parts")) {
        // Both lasers have their parts' rotation reset, but only the plain one has the positions
        // reset as well.
        if (rig == R::Laser) p->SetLocalPosition(V3(0.0f, 0.0f, 0.0f));
        p->SetLocalEulerAngles(V3(0.0f, 0.0f, 0.0f));
      }
      if (rig == R::Laser) {
        const int theme = LevelDesigner::CurrentWorldThemeNumber();
        // In these two themes both of the laser's sounds are turned down to 0.3, so both players
        // must exist there.
        if (theme == 41 || theme == 42) {
          Need(t.AudioPlayer, "the sound")->SetVolume(0.3f);
          Need(t.AltAudioPlayer, "the second sound")->SetVolume(0.3f);
        }
      }
      break;
    case R::Pickup: Pickup(false); break;
    case R::PickupAirBig: Pickup(true); break;
    case R::Turbine:
      t.AnimTransform = Find("anim");
      t.AnimPartTransforms = FindAll("part");
      for (engine::Transform* p : Walked(t.AnimPartTransforms, "parts")) p->SetLocalPosition(V3(0.0f, 0.0f, 0.0f));
      break;
    case R::RadioTower: {
      TurnAddition(V3(270.0f, 0.0f, 0.0f));
      t.m_targets = FindAll("RadioPulse");
      // Only the first match is used. The loop leaves m_target on its last child, whatever that
      // child is called.
      engine::Transform* first = Walked(t.m_targets, "RadioPulse")[0];
      for (int i = 0; i < first->ChildCount(); ++i) {
        engine::Transform* child = first->GetChild(i);
        t.m_target = child;
        if (child->GetGameObject()->Name() == "Particle System") {
          t.TileParticle = child->GetGameObject()->GetComponent<engine::ParticleSystem>();
        }
      }
      break;
    }
    case R::Turret: {
      t.AnimPartTransforms = FindAll("anim");
      // Unlike a missing part elsewhere this raises no error, so the tile still gets its marks and
      // is registered.
      if (t.AnimPartTransforms.empty()) break;  // no barrel: nothing of the turret is posed
      t.m_target = t.AnimPartTransforms[0];
      // Turrets facing right or left are turned by a quarter about Z. For other directions the
      // barrel keeps the turn it has.
      if (t.direction == Direction::Right) t.m_target->SetEulerAngles(V3(0.0f, 0.0f, 90.0f));
      if (t.direction == Direction::Left) t.m_target->SetEulerAngles(V3(0.0f, 0.0f, -90.0f));
      for (int i = 0; i < t.m_target->ChildCount(); ++i) {
        engine::Transform* child = t.m_target->GetChild(i);
        const std::string& name = child->GetGameObject()->Name();
        if (name == "laser") {
          // The length of the beam comes from the tile, so one model serves beams of different
          // reach.
          child->SetLocalScale(V3(1.0f, 1.0f, t.turret_laser_z_scale));
          child->SetLocalPosition(V3(0.0f, 0.0f, -0.3f));
          // The beam is hidden through its renderer and not by switching the object off, so the
          // object itself stays active.
          if (auto* r = child->GetGameObject()->GetComponent<engine::Renderer>()) r->SetEnabled(false);
          t.AltAnimTransform = child;
        } else if (name == "particles") {
          t.AnimParticleSystem = Need(child->GetGameObject()->GetComponent<engine::ParticleSystem>(), "the turret's particles");
          // Rewound before it is switched off, so the effect does not resume in the middle.
          t.AnimParticleSystem->SetTime(0.0f);
          Active(t.AnimParticleSystem, false);
        } else if (name == "turret_body") {
          child->SetLocalPosition(V3(0.0f, -0.03f, 0.3f));
        }
      }
      break;
    }
    case R::Switcher: {
      TArray anims = FindAll("anim");
      t.AnimTransform = Walked(anims, "anim")[0];
      engine::Transform* root = t.AnimTransform;
      // The root lies exactly three levels above the animated part, and a shallower model ends the
      // binding.
      for (int up = 0; up < 3; ++up) root = Need(root->Parent(), "the switcher's root");
      t.RootTransform = root;
      break;
    }
    case R::LineDrop:
    case R::OneBlock: {
      t.m_targets = FindAll("nani");
      if (rig == R::LineDrop) {
        Rotation(t.m_GeoTransform, V3(0.0f, 0.0f, 0.0f), "the ground");
      } else {
        const V3 ground = Need(t.m_GeoTransform, "the ground")->EulerAngles();
        // The addition is turned against the ground to stay upright. A ground turned by 90 degrees
        // about Y gives the addition a local -90, and the two cancel.
        Need(add, "the addition")->SetLocalEulerAngles(V3(-ground.x, -ground.y, -ground.z));
      }
      engine::Transform* first = Walked(t.m_targets, "nani")[0];
      for (int i = 0; i < first->ChildCount(); ++i) {
        engine::Transform* child = first->GetChild(i);
        t.m_target = child;
        const std::string& name = child->GetGameObject()->Name();
        if (name == "part1") {
          t.newAnimTrasFromAnimation = child->GetGameObject()->GetComponent<engine::Animation>();
          // The line drop needs its clips and takes their pose at once, while the single block
          // accepts a model without them.
          if (rig == R::LineDrop) Need(t.newAnimTrasFromAnimation, "part1's clips")->Sample();
        } else if (name == "Particle") {
          t.TileParticle = child->GetGameObject()->GetComponent<engine::ParticleSystem>();
        }
      }
      break;
    }
    case R::Shinto: {
      t.m_targets = FindAll("anim");
      engine::Transform* first = Walked(t.m_targets, "anim")[0];
      for (int i = 0; i < first->ChildCount(); ++i) {
        engine::Transform* child = first->GetChild(i);
        t.m_target = child;
        // Each direct child gets this turn, but only part1 is searched for the second part.
        child->SetEulerAngles(V3(270.0f, 0.0f, 0.0f));
        if (child->GetGameObject()->Name() != "part1") continue;
        t.AnimTransform = child;
        for (int j = 0; j < child->ChildCount(); ++j) {
          t.m_target2 = child->GetChild(j);
          if (t.m_target2->GetGameObject()->Name() == "part2") t.AltAnimTransform = t.m_target2;
        }
      }
      break;
    }
    case R::TurnMinus90X: TurnAddition(V3(-90.0f, 0.0f, 0.0f)); break;
    case R::Turn90X180Y: TurnAddition(V3(90.0f, 180.0f, 0.0f)); break;
    case R::Turn180Z: TurnAddition(V3(0.0f, 0.0f, 180.0f)); break;
    case R::Turn180Y: TurnAddition(V3(0.0f, 180.0f, 0.0f)); break;
    case R::Turn180Y180Z: TurnAddition(V3(0.0f, 180.0f, 180.0f)); break;
    case R::TurnNetDie: TurnAddition(V3(90.0f, -180.0f, 0.0f)); break;
    case R::VerticalLever: TurnAddition(V3(0.0f, -90.0f, 90.0f)); break;
    case R::Gyroscope: t.AnimTransform = Find("anim"); break;
    case R::FirePlace: {
      TurnAddition(V3(0.0f, 180.0f, 180.0f));
      engine::Transform* state = Need(Child(add, "state01"), "state01");
      const bool blue = LevelDesigner::CurrentWorldThemeNumber() == 43;
      // Exactly one of the two flames burns, blue in theme 43 and red elsewhere. Both have to
      // exist, because the other one is switched off explicitly.
      Need(Child(state, "blue_fire"), "blue_fire")->GetGameObject()->SetActive(blue);
      Need(Child(state, "red_fire"), "red_fire")->GetGameObject()->SetActive(!blue);
      break;
    }
    case R::JumpTile10:
    case R::BackTile6: {
      if (rig == R::BackTile6) TurnAddition(V3(-90.0f, 0.0f, 0.0f));
      // The particles show only under a ball skin built for the high quality tier.
      if (BallSkinTier::Current().Quality() == DeviceQualityChecker::Quality::High) break;
      const char* path = rig == R::JumpTile10 ? "state01/jiduan/lizi" : "state01/level_30_fantanban/tx_back/lizi";
      Need(Child(add, path), path)->GetGameObject()->SetActive(false);
      break;
    }
    default: break;
  }
}

// Stacks the parts downwards, one unit per slot. There is one part more than an ordinary pillar
// shows; a safe pillar uses the spare to close up below its gap.
void Binder::Pillar() {
  t.AnimTransform = Find("anim");
  t.AnimPartTransforms = FindAll("part");
  TArray& parts = Walked(t.AnimPartTransforms, "parts");
  const int n = static_cast<int>(parts.size());
  auto slot = [&](int k, int s) { parts[static_cast<size_t>(k)]->SetLocalPosition(V3(0.0f, -static_cast<float>(s), -0.02f)); };
  const bool safe = t.dangerType == Tile::DangerType::PillarSafe || t.dangerType == Tile::DangerType::PillarSafeSlider;
  if (!safe) {
    // Without a gap the last part is the spare: of five parts, four fill slots 0 to 3 and the
    // fifth is hidden.
    TransformUtils::Hide(parts.back());
    for (int k = 0; k <= n - 2; ++k) slot(k, k);
    return;
  }
  // A safe pillar cannot be built without knowing where its gap is.
  if (!t.animValue) throw MissingPart{"the safe pillar's gap (animValue)"};
  // The value counts from 1 and the slots from 0. With five parts and a value of 3, parts 0 and 1
  // keep slots 0 and 1, part 2 is hidden, the last part takes slot 3 and part 3 moves down to slot
  // 4, which leaves slot 2 open.
  const int g = static_cast<int>(*t.animValue) - 1;
  for (int k = 0; k <= n - 2; ++k) {
    if (k < g) {
      slot(k, k);
    } else if (k == g) {
      TransformUtils::Hide(parts[static_cast<size_t>(g)]);
      slot(n - 1, g + 1);
    } else {
      slot(k, k + 1);
    }
  }
}

void Binder::Pickup(bool airBig) {
  // Checked at once, since both branches below pose it.
  t.PickupTransform = Need(Find("pickup"), "pickup");
  if (t.HasStar) {
    t.PickupTransform->SetLocalPosition(V3(0.0f, 0.0f, 0.0f));
    t.PickupTransform->SetEulerAngles(V3(90.0f, 180.0f, 0.0f));
    // Either the crown or the box shows, never both. The big air pickup keeps the crown whatever
    // the lottery says.
    const bool boxes = !airBig && CrownLottery::Current().DrawsCrowns();
    Need(Child(t.PickupTransform, "crownpart"), "crownpart")->GetGameObject()->SetActive(!boxes);
    Need(Child(t.PickupTransform, "boxpart"), "boxpart")->GetGameObject()->SetActive(boxes);
    return;
  }
  // Only the plain big air pickup starts raised. SpinPickupAirBig lowers it to 0 while the row is
  // still far off.
  t.PickupTransform->SetLocalPosition(airBig ? V3(0.0f, 1.5f, 0.0f) : V3(0.0f, 0.0f, 0.0f));
  t.PickupTransform->SetEulerAngles(V3(270.0f, 0.0f, 0.0f));
}

void Binder::Recorded(R rig) {
  // Steps done whether or not the record was found.
  if (rig == R::EnemyLaser || rig == R::LaserH || rig == R::ParticlePipe) TurnAddition(V3(0.0f, 0.0f, 0.0f));
  // A tile without a record is no error: it keeps its fields as they are and goes on to the marks
  // and the registration.
  if (!record) return;
  switch (rig) {
    case R::Default: Default(); break;
    case R::EnemyLaser:
      t.m_tilePool = record;
      RecordParticlesOff();
      break;
    case R::LaserH:
      t.m_tilePool = record;
      t.m_target = Need(record->AnimTransform, "the record's anim");
      t.m_target->SetEulerAngles(V3(0.0f, 0.0f, 90.0f));
      t.AltAnimTransform = record->AltAnimTransform;
      RecordParticlesOff();
      break;
    case R::FallGround:
      t.m_tilePool = record;
      t.AnimTransform = record->AnimTransform;
      // This one type stands at the second floor's position instead of its own.
      if (t.TypeVal == 621) Need(add, "the addition")->SetLocalPosition(t.SecondFloorVector3);
      break;
    case R::RotateFourBlock:
    case R::VerticalCannon:
      t.m_tilePool = record;
      // The call also proves that the addition exists, so the next line uses it unchecked.
      TurnAddition(rig == R::RotateFourBlock ? V3(90.0f, 180.0f, 0.0f) : V3(-90.0f, 0.0f, 0.0f));
      add->SetLocalPosition(V3(0.0f, 0.0f, 0.0f));
      t.newAnimTrasFromAnimation = record->newAnimTrasFromAnimation;
      break;
    case R::TakeBack:
      t.m_tilePool = record;
      Need(add, "the addition")->SetLocalPosition(V3(0.0f, 0.0f, -1.0f));
      t.AnimTransform = record->AnimTransform;
      break;
    case R::RetroSnaker01:
    case R::RetroSnaker02:
    case R::SnakerLifted:
    case R::SnakerFlat: {
      t.m_tilePool = record;
      t.newAnimTrasFromAnimation = record->newAnimTrasFromAnimation;
      TurnAddition(V3(90.0f, 180.0f, 0.0f));
      // The snakers differ only in this small lift along Z: 0.005 for the first, none for the flat
      // one and 0.001 for the other two.
      const float lift = rig == R::RetroSnaker01 ? 0.005f : (rig == R::SnakerFlat ? 0.0f : 0.001f);
      add->SetLocalPosition(V3(0.0f, 0.0f, lift));
      break;
    }
    case R::RoadUp:
      t.m_tilePool = record;
      // The first part is read directly, so an empty list has to stop here.
      if (record->AnimPartTransforms.empty()) throw MissingPart{"the record's parts"};
      t.AnimTransform = record->AnimPartTransforms[0];
      break;
    case R::Swarm:
      t.m_tilePool = record;
      TurnAddition(V3(0.0f, 0.0f, 0.0f));
      t.TileParticle = record->TileParticle;
      break;
    case R::Panda:
      Default();
      // Must follow Default, which would otherwise set the turn back to zero.
      TurnAddition(V3(90.0f, 180.0f, 0.0f));
      break;
    case R::ExtendTile: {
      t.m_tilePool = record;
      t.newAnimTrasFromAnimation = Need(record->newAnimTrasFromAnimation, "the record's clips");
      t.newAnimTrasFromAnimation->Play("0");
      t.extendPartices = record->ParticeSystems;
      const engine::Color color = LevelDesigner::ExtendTileColorFor(LevelDesigner::CurrentWorldThemeNumber());
      for (engine::Transform* effect : t.extendPartices) {
        Need(effect, "an extend effect");
        auto* particles = Need(effect->GetGameObject()->GetComponent<engine::ParticleSystem>(), "an extend effect's particles");
        // The colour belongs to the current theme, so it is set again at each binding while the
        // effects are switched off.
        particles->startColor = color;
        effect->GetGameObject()->SetActive(false);
      }
      break;
    }
    case R::TurnTile: {
      Default();
      static constexpr const char* kClips[] = {"center_s", "left1_s", "left2_s", "right1_s", "right2_s"};
      // The clip is picked by the distance from the centre kind, so the five turn kinds must stay
      // consecutive and in the order of the names. A kind 3 past the centre plays right1_s.
      const int which = static_cast<int>(t.animType) - static_cast<int>(A::TurnTileCenter);
      Need(t.newAnimTrasFromAnimation, "the record's clips")->Play(kClips[which]);
      break;
    }
    case R::Shunyi:
      t.m_tilePool = record;
      Need(add, "the addition")->SetLocalPosition(V3(0.0f, 0.0f, -0.6f));
      // Resets the child inside the addition, so that the shift of -0.6 above is the only one
      // between the tile and its model.
      LocalPosition(Child(add, "state01"), V3(0.0f, 0.0f, 0.0f), "state01");
      TurnAddition(V3(90.0f, 0.0f, 0.0f));
      break;
    case R::ClownDown:
      t.m_tilePool = record;
      t.AnimTransform = Need(record->AnimTransform, "the record's anim");
      t.AnimTransform->SetEulerAngles(V3(90.0f, 180.0f, 0.0f));
      t.AltAnimTransform = record->AltAnimTransform;
      break;
    case R::Door42:
      Default();
      RecordParticlesOff();
      break;
    case R::RecordAnim:
      t.m_tilePool = record;
      t.AnimTransform = record->AnimTransform;
      break;
    case R::RecordAltAnim:
      t.m_tilePool = record;
      t.AltAnimTransform = record->AltAnimTransform;
      break;
    case R::Lihua:
      t.m_tilePool = record;
      TurnAddition(V3(0.0f, 0.0f, 0.0f));
      // Taken over as it is: here the particles may be missing and are not switched off.
      t.AnimParticleSystem = record->AnimParticleSystem;
      break;
    case R::RecordOnly: t.m_tilePool = record; break;
    case R::ParticlePipe:
      Default();
      RecordParticlesOff();
      break;
    case R::Yanjinren:
      Default();
      // A scale of -1 along X mirrors the model for this one type. The other types set the scale
      // back to 1, so no mirroring is left over from an earlier use.
      add->SetLocalScale(t.TypeVal == 645 ? V3(-1.0f, 1.0f, 1.0f) : V3(1.0f, 1.0f, 1.0f));
      break;
    default: break;
  }
}

// Relies on the order of the enum: a rig placed between EnemyLaser and Yanjinren counts as a
// record rig and is sent to Recorded, where it needs a case.
bool IsRecordRig(R rig) { return rig == R::Default || (rig >= R::EnemyLaser && rig <= R::Yanjinren); }

// What every binding ends with: sliders move their ground, the main part takes its rest pose (a pyramid
// keeps its own), an airborne tile's shadow is hidden, and the tile is registered.
void CommonTail(Tile& tile) {
  // Comes after the rig's steps, so for sliders it overrides a SliderTransform set there.
  if (tile.IsSlider) tile.SliderTransform = tile.m_GeoTransform;
  // Rigs that set no main part pass through here untouched.
  if (tile.animType != A::Pyramid && tile.animType != A::PyramidSlider && tile.AnimTransform) {
    tile.AnimTransform->SetLocalPosition(V3(0.0f, 0.0f, 0.0f));
    tile.AnimTransform->SetEulerAngles(V3(270.0f, 0.0f, 0.0f));
  }
  if (tile.ShadowTransform && tile.IsAirbourne) TransformUtils::Hide(tile.ShadowTransform);
  // The flag, direction and value are read only now, after the rig has had its chance to change
  // them.
  TileAnimator::Add(tile.Index, tile.animType, tile.alternateAnim, tile.direction, tile.animValue);
  tile.IsAnimated = true;
}

}  // namespace

// Picks the rig for the tile's kind, runs its steps, applies the danger marks and ends in
// CommonTail. A missing part is thrown from any depth and caught here, so one bad model costs its
// own tile the animation and leaves the others alone.
void BindTileRig(Tile& tile) {
  const R rig = tile_rigs::Of(tile.animType);
  Binder b(tile);
  bool hasRecord = false;
  try {
    // An unexpected kind is reported but not dropped: it still gets its marks and is registered.
    if (rig == R::Unexpected) {
      const std::string_view name = anim_types::Name(tile.animType);
      // A kind without a name is reported by its number.
      const std::string kind = name.empty() ? std::to_string(static_cast<int>(tile.animType)) : std::string(name);
      Debuger::LogError(fmt::format(
          "TILE: ERROR: Unexpected AnimType of {0} for tile {1} - please extend function CreateAnimator to allow for {0} type Animations",
          kind, tile.ToString()));
    } else if (!b.add) {
      // No addition: nothing to search or to look up, and no scene-wide search in its place.
      if (tile_rigs::Searches(rig)) {
        Debuger::LogWarning(fmt::format("TLAN: WARNING: Tile {0} with animation {1} has no addition to bind", tile.ToString(),
                                        anim_types::Name(tile.animType)));
      }
    } else if (IsRecordRig(rig)) {
      // Records are keyed by the addition's transform, and an entry may exist yet hold nothing.
      if (auto it = TilePool::additionDic.find(b.add); it != TilePool::additionDic.end() && it->second) {
        b.record = it->second;
      }
      hasRecord = b.record != nullptr;
      b.Recorded(rig);
    } else if (rig != R::Gyroscope) {
      b.Searched(rig);
    }
    // The marks are told whether a record was found. They are skipped when a rig step has thrown
    // before.
    danger_marks::Apply(tile, hasRecord);
    // The gyroscope marks its neighbours before it looks for its part.
    if (rig == R::Gyroscope && b.add) b.Searched(rig);
  } catch (const MissingPart& missing) {
    Debuger::LogError(fmt::format("TLAN: ERROR: Unable to bind the animation of tile {0} ({1}): {2} is missing",
                                  tile.ToString(), anim_types::Name(tile.animType), missing.what));
    // Leaves before CommonTail, so the tile is neither registered nor flagged as animated.
    return;
  }
  CommonTail(tile);
}

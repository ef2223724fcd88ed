/*
 * Builds and drives the ball previews of the role gallery. DisplayBallMono swaps previews: it
 * destroys the old model, has a new one made, hangs it under its group, calls OnStart once and
 * then OnUpdate each frame. DisplayBall binds the parts shared by the models by name and supplies
 * the spin and the float; the classes below it add their own clips, effects and start sequences. A
 * part missing from a model leaves an empty handle, and the step that needs it is passed over.
 */
#include "ball/display_ball.h"

#include <cmath>

#include "app/framework/view_tools.h"
#include "ball/ball_base.h"
#include "ball/ball_run_services.h"
#include "bridges/resources_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/property_io.h"
#include "engine/time/time.h"
#include "save/records/user_settings.h"

TR_REGISTER_COMPONENT(DisplayBallMono, "DisplayBallMono");

namespace {

using Quality = DeviceQualityChecker::Quality;
using NameMap = ViewTools::NameMap;

engine::Transform* TransformOf(const NameMap& map, const char* name) {
  engine::GameObject* object = ViewTools::FindObject(map, name);
  return object ? object->GetTransform() : nullptr;
}

// Takes null so that callers can pass a looked-up part without checking that the model has it.
void Activate(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

void Loop(engine::Animation* animation, const char* clip) {
  if (!animation) return;
  // The wrap mode belongs to the clip's state, so it is set before the clip starts. A clip without
  // a state is still asked to play.
  if (engine::AnimationState* state = animation->GetState(clip)) state->SetWrap(engine::WrapMode::Loop);
  animation->Play(clip);
}

// Far enough to the side to be out of view while the part itself stays active.
const engine::Vector3 kHidden(-100000.0f, 0.0f, 0.0f);

}  // namespace

// ---- DisplayBall ----

DisplayBall::DisplayBall(Quality quality) : mQuality(quality) {}

// Must run before Poly, PolyMap or OnStart can find anything. With flatIsQuad the flat frame is
// the single BallQuad, otherwise the whole QuadGroup.
void DisplayBall::Bind(engine::GameObject* instance, bool flatIsQuad) {
  mBallGameObj = instance;
  if (!instance) return;
  const NameMap map = ViewTools::CollectAllGameObjects(instance);
  mQuadGroup = TransformOf(map, "QuadGroup");
  mFragmentsGroup = TransformOf(map, "FragmentsGroup");
  mGeoGroup = TransformOf(map, "GeoGroup");
  mGeoQuad = TransformOf(map, "BallQuad");
  mGeoLowPoly = TransformOf(map, "BallGeo_LowPoly");
  mGeoHighPoly = TransformOf(map, "BallGeo_HighPoly");
  // The order is flat, low, high, because OnStart uses the quality's number as an index into it.
  std::vector<engine::Transform*> frames = {flatIsQuad ? mGeoQuad.Get() : mQuadGroup.Get(), mGeoLowPoly.Get(),
                                            mGeoHighPoly.Get()};
  mBallGeo = std::make_unique<FrameAnim::Sequence>(frames);
}

engine::GameObject* DisplayBall::Poly() {
  // Only a successful lookup is remembered, so a call made before Bind does not fix an empty
  // answer. The parent is taken at the same moment and is not updated if the model is moved to
  // another parent later.
  if (!mPolyLookedUp) {
    engine::Transform* t = mQuality == Quality::High  ? mGeoHighPoly.Get()
                           : mQuality == Quality::Low ? mGeoLowPoly.Get()
                                                      : mGeoQuad.Get();
    if (t) {
      mPoly = t->GetGameObject();
      mPolyParent = t->Parent() ? t->Parent()->GetGameObject() : nullptr;
      mPolyLookedUp = true;
    }
  }
  return mPoly.Get();
}

engine::GameObject* DisplayBall::PolyParent() {
  // Called for its side effect: the lookup in Poly is what fills mPolyParent.
  Poly();
  return mPolyParent.Get();
}

void DisplayBall::OnStart() {
  // Shows the frame for the quality; a preview bound to no instance has no frames and shows
  // nothing.
  if (mBallGeo) mBallGeo->Show(static_cast<int>(mQuality));
}

void DisplayBall::OnUpdate() {
  if (engine::GameObject* poly = Poly()) {
    // Scaling by the frame time keeps the spin equal at any frame rate: a speed of 2 turns the
    // model by 2 * 50 = 100 each second.
    poly->GetTransform()->Rotate(engine::Vector3(1.0f, 0.0f, 0.0f), mRotateSpeed * 50.0f * engine::Time::DeltaTime());
  }
  Floating();
}

void DisplayBall::Floating() {
  floatingTime += engine::Time::DeltaTime();
  if (engine::GameObject* model = mBallGameObj.Get()) {
    engine::Transform* t = model->GetTransform();
    // Sets x to 0 and swings y around 0 by up to floatingRange, so in a preview that floats, only
    // the z given to Place lasts beyond the first update.
    t->SetLocalPosition(engine::Vector3(0.0f, std::sin(floatingTime * floatingSpeed) * floatingRange, t->LocalPosition().z));
  }
}

void DisplayBall::DestroyBallObj() {
  if (engine::GameObject* model = mBallGameObj.Get()) engine::Object::DestroyImmediate(model);
  // With the handle cleared, a second call finds no model and does nothing.
  mBallGameObj = nullptr;
}

void DisplayBall::Place(engine::Vector3 position, std::optional<engine::Vector3> euler) {
  engine::GameObject* model = mBallGameObj.Get();
  if (!model) return;
  model->GetTransform()->SetLocalPosition(position);
  // Without an angle the model keeps the rotation it came with.
  if (euler) model->GetTransform()->SetLocalEulerAngles(*euler);
}

void DisplayBall::SetPolyParentEuler(engine::Vector3 euler) {
  if (engine::GameObject* parent = PolyParent()) parent->GetTransform()->SetLocalEulerAngles(euler);
}

namespace {

// The parts below the model of the quality.
NameMap PolyMap(DisplayBall& ball) {
  // Needs Bind to have run. Without a model for the quality the map is empty, and each part looked
  // up in it comes back null.
  engine::GameObject* poly = ball.Poly();
  return poly ? ViewTools::CollectAllGameObjects(poly) : NameMap{};
}

// Null when either the object or its component of type T is missing, so callers test one result
// for both.
template <class T>
T* Find(const NameMap& map, const char* name) {
  engine::GameObject* object = ViewTools::FindObject(map, name);
  return object ? object->GetComponent<T>() : nullptr;
}

// ---- The previews ----

class DisplayDefault final : public DisplayBall {
 public:
  DisplayDefault(engine::GameObject* instance, Quality quality) : DisplayBall(quality) {
    Bind(instance, true);
    const NameMap map = ViewTools::CollectAllGameObjects(instance);
    m_fragments = ViewTools::FindObject(map, "FragmentsGroup");
    m_frag = ViewTools::FindObject(map, "ball_frag");
  }
  // Does not call the base OnStart, so no frame is picked by quality here; the fragments are
  // switched off and the flat quad is moved out of view instead.
  void OnStart() override {
    Activate(m_fragments.Get(), false);
    if (mGeoQuad) mGeoQuad->SetLocalPosition(kHidden);
    Place({0.0f, -0.04f, 1.6f});
  }
  void OnUpdate() override {
    // Repeated each frame, so the part comes back even if something else switches it off. This
    // preview floats but does not spin.
    Activate(m_frag.Get(), true);
    Floating();
  }

 private:
  engine::Handle<engine::GameObject> m_fragments, m_frag;
};

// Start sequence A: the car drives in, the shield dome lights up, a star burst, then the car idles.
class DisplayShield final : public DisplayBall {
 public:
  DisplayShield(engine::GameObject* instance, Quality quality) : DisplayBall(quality) {
    Bind(instance);
    // Parts are searched below the chosen quality's model only, so the other models' parts of the
    // same name are not picked up.
    const NameMap map = PolyMap(*this);
    m_trail = ViewTools::FindObject(map, "tx_weiqi");
    m_car = ViewTools::FindObject(map, "juese001_qiche");
    m_carAnimation = Find<engine::Animation>(map, "juese001_qiche");
    m_alpha = Find<AnimationCurveForBall>(map, "AnimationCurveForAlpha");
    m_scale = Find<AnimationCurveForBall>(map, "AnimationCurveForScale");
    m_shield = ViewTools::FindObject(map, "HuDunBall");
    m_huzhao = ViewTools::FindObject(map, "huzhao");
    m_star = Find<engine::ParticleSystem>(map, "tx_xing");
    m_starSound = Find<engine::AudioSource>(map, "tx_xing");
  }
  void OnStart() override {
    DisplayBall::OnStart();
    Activate(m_shield.Get(), false);
    Activate(m_huzhao.Get(), false);
    // As a child of the car, the trail follows it through the drive-in.
    if (m_trail && m_car) m_trail->GetTransform()->SetParent(m_car->GetTransform(), false);
    Place({0.0f, -0.04f, 1.4f});
  }
  void OnUpdate() override {
    engine::Animation* car = m_carAnimation.Get();
    if (mShowStartAni) {
      // Plays the drive-in once, on the first update; the steps below wait until it stops. Without
      // a car there is nothing to wait for, and the one-second count starts at once.
      if (mShowEnter) {
        mShowEnter = false;
        if (car) car->Play("Shieldball06");
      }
      const bool carPlaying = car && car->IsPlaying();
      if (!carPlaying && mStartTime <= 1.0f) {
        Activate(m_huzhao.Get(), true);
        mStartTime += engine::Time::DeltaTime();
      }
      // The frame that brings the count to 1 also fires the burst, and clearing mShowStartAni
      // keeps it from firing again. At 0.25 s a frame that is the fourth frame after the car
      // stops.
      if (mStartTime >= 1.0f) {
        if (m_star) {
          m_star->GetGameObject()->SetActive(true);
          m_star->Play();
        }
        if (m_starSound && UserSettings::IsSoundOn()) m_starSound->Play();
        mShowStartAni = false;
      }
      // Holds the idle clip back until the frame after the burst.
      return;
    }
    // The idle clip is started again each time it ends, at half speed, which is set on its state
    // before it plays.
    if (car && !car->IsPlaying()) {
      if (engine::AnimationState* idle = car->GetState("Shieldball05")) idle->SetSpeed(0.5f);
      car->Play("Shieldball05");
    }
  }

  bool mShowStartAni = true;
  bool mShowEnter = true;
  float mStartTime = 0.0f;

 private:
  engine::Handle<engine::GameObject> m_trail, m_car, m_shield, m_huzhao;
  engine::Handle<engine::Animation> m_carAnimation;
  engine::Handle<AnimationCurveForBall> m_alpha, m_scale;
  engine::Handle<engine::ParticleSystem> m_star;
  engine::Handle<engine::AudioSource> m_starSound;
};

// The plain spinning previews: basket and foot balls.
class DisplaySpinning : public DisplayBall {
 public:
  DisplaySpinning(engine::GameObject* instance, Quality quality) : DisplayBall(quality) { Bind(instance); }
  // OnUpdate is not overridden, so these previews keep the base's spin and float.
  void OnStart() override {
    DisplayBall::OnStart();
    Place({0.0f, 0.0f, 1.4f});
  }
};

// Start sequence B: the unwrapped mummy jumps in, the bandages wind on, then it idles wrapped.
class DisplayMummy final : public DisplayBall {
 public:
  DisplayMummy(engine::GameObject* instance, Quality quality) : DisplayBall(quality) {
    Bind(instance);
    // The offset curve and the run effect are looked up in the whole instance, the other parts
    // below the quality's model only.
    const NameMap root = ViewTools::CollectAllGameObjects(instance);
    m_offset = Find<AnimationCurveForBall>(root, "AnimationCurveForOffset");
    m_run = Find<engine::ParticleSystem>(root, "tx_run");
    const NameMap map = PolyMap(*this);
    m_startSuccess = Find<engine::ParticleSystem>(map, "tx_start_success");
    // This is the shared material, not a copy, so the offset set in OnUpdate shows on everything
    // that uses it.
    if (auto* renderer = Find<engine::Renderer>(map, "tx_bengdai")) m_bandage = renderer->GetSharedMaterial();
    m_roleLife = ViewTools::FindObject(map, "RoleLife");
    m_roleDie = ViewTools::FindObject(map, "RoleDie");
    m_lifeAnimation = Find<engine::Animation>(map, "RoleLife");
    m_dieAnimation = Find<engine::Animation>(map, "RoleDie");
    m_glow = ViewTools::FindObject(map, "RoleDieGuangzhao");
  }
  void OnStart() override {
    DisplayBall::OnStart();
    Activate(m_glow.Get(), false);
    // Turns the parent of the quality's model, leaving the rotation of the instance itself alone.
    SetPolyParentEuler({90.0f, 0.0f, 0.0f});
    Place({0.0f, -0.04f, 1.3f});
  }
  void OnUpdate() override {
    if (mShowStartAni) {
      engine::Animation* die = m_dieAnimation.Get();
      if (mPlayJump) {
        mPlayJump = false;
        if (die) die->Play("MummyBall01");
        // Leaves the frame here, so that whether the jump is still playing is first asked on the
        // next update.
        return;
      }
      if (die && die->IsPlaying()) return;
      // The flag makes the success effect play once, on the first update after the jump has ended.
      if (mPlayClothing) {
        mPlayClothing = false;
        if (m_startSuccess) {
          m_startSuccess->GetGameObject()->SetActive(true);
          m_startSuccess->Play();
        }
      }
      if (mStartTime <= 1.0f) {
        if (m_roleDie) m_roleDie->GetTransform()->SetLocalPosition(engine::Vector3(0.0f));
        // The curve turns the elapsed second into a sideways texture offset, which winds the
        // bandage on. Without a curve the offset stays 0 and the step still takes its time.
        const float c = m_offset ? m_offset->mAnimationCurve.Evaluate(mStartTime) : 0.0f;
        if (m_bandage) m_bandage->SetTextureOffset("_MainTex", engine::Vector2(c, 0.0f));
        mStartTime += engine::Time::DeltaTime();
      }
      // Tested after the time is added, so the swap comes in the same frame: 0.98 s plus a 0.05 s
      // frame gives 1.03, and the wrapped figure replaces the unwrapped one at once.
      if (mStartTime > 1.0f) {
        if (m_run) m_run->GetGameObject()->SetActive(true);
        Activate(m_roleLife.Get(), true);
        Activate(m_roleDie.Get(), false);
        mShowStartAni = false;
      }
      return;
    }
    // The wrapped idle clip is started again whenever it has run out.
    if (engine::Animation* life = m_lifeAnimation.Get(); life && !life->IsPlaying()) life->Play("MummyBall02");
  }

  bool mShowStartAni = true;
  bool mPlayClothing = true;
  bool mPlayJump = true;
  float mStartTime = 0.0f;

 private:
  engine::Handle<AnimationCurveForBall> m_offset;
  engine::Handle<engine::ParticleSystem> m_run, m_startSuccess;
  std::shared_ptr<engine::Material> m_bandage;
  engine::Handle<engine::GameObject> m_roleLife, m_roleDie, m_glow;
  engine::Handle<engine::Animation> m_lifeAnimation, m_dieAnimation;
};

class DisplayBasketball final : public DisplaySpinning {
 public:
  using DisplaySpinning::DisplaySpinning;
};

class DisplayFootball final : public DisplaySpinning {
 public:
  using DisplaySpinning::DisplaySpinning;
};

// A preview that stands still and loops one clip.
class DisplayLooping : public DisplayBall {
 public:
  // How a still preview is set up. The names are kept as bare pointers, so they must outlive the
  // preview, as string literals do. An empty angle leaves that rotation as the model has it.
  struct Look {
    const char* animationPart;  // below the model
    const char* clip;
    engine::Vector3 position;
    std::optional<engine::Vector3> euler;
    std::optional<engine::Vector3> polyParentEuler;
  };
  DisplayLooping(engine::GameObject* instance, Quality quality, Look look) : DisplayBall(quality), m_look(look) {
    Bind(instance);
    m_animation = Find<engine::Animation>(PolyMap(*this), look.animationPart);
  }
  void OnStart() override {
    DisplayBall::OnStart();
    Place(m_look.position, m_look.euler);
    if (m_look.polyParentEuler) SetPolyParentEuler(*m_look.polyParentEuler);
    Loop(m_animation.Get(), m_look.clip);
  }
  // Left empty on purpose of the look: the base would spin and float the model, and overwrite the
  // position given to Place.
  void OnUpdate() override {}

 protected:
  Look m_look;
  engine::Handle<engine::Animation> m_animation;
};

class DisplayMechanics final : public DisplayLooping {
 public:
  DisplayMechanics(engine::GameObject* instance, Quality quality)
      : DisplayLooping(instance, quality,
                       {"level_32_jixieqiu", "MechanicsBall05", {0.0f, 0.0f, 1.6f}, std::nullopt, engine::Vector3(-5.0f, 0.0f, 0.0f)}) {}
};

class DisplaySnow final : public DisplayLooping {
 public:
  DisplaySnow(engine::GameObject* instance, Quality quality)
      : DisplayLooping(instance, quality,
                       {"level_33_xueqiu", "Snowball", {0.0f, -0.04f, 1.6f}, engine::Vector3(35.0f, 0.0f, 180.0f), std::nullopt}) {}
};

class DisplayEye final : public DisplayBall {
 public:
  DisplayEye(engine::GameObject* instance, Quality quality) : DisplayBall(quality) {
    Bind(instance);
    // Without a model for the quality, the animation and lid handles stay empty and OnStart passes
    // over them.
    if (engine::GameObject* poly = Poly()) {
      if (engine::Transform* eye = poly->GetTransform()->Find("level_29_yanjing_ani")) {
        m_animation = eye->GetGameObject()->GetComponent<engine::Animation>();
      }
      if (engine::Transform* lid = poly->GetTransform()->Find("level_29_yanjing")) m_lid = lid->GetGameObject();
    }
    m_trail = ViewTools::FindObject(ViewTools::CollectAllGameObjects(instance), "Trail");
  }
  void OnStart() override {
    DisplayBall::OnStart();
    Activate(m_lid.Get(), false);
    Place({0.0f, 0.0f, 1.4f});
    SetPolyParentEuler({90.0f, 0.0f, 0.0f});
    Loop(m_animation.Get(), "EyeBall");
  }
  // Empty so that the base's spin and float do not disturb the looping clip's model.
  void OnUpdate() override {}

 private:
  engine::Handle<engine::Animation> m_animation;
  engine::Handle<engine::GameObject> m_lid, m_trail;
};

class DisplaySoundBall final : public DisplayLooping {
 public:
  static constexpr const char* Texture = "Base/Role/jueseqiu_yinxiang2";
  DisplaySoundBall(engine::GameObject* instance, Quality quality)
      : DisplayLooping(instance, quality,
                       {"level_37_juseqiu", "SoundBall05", {0.0f, -0.04f, 1.9f}, std::nullopt, engine::Vector3(-5.0f, 0.0f, 0.0f)}) {
    const NameMap map = PolyMap(*this);
    m_shield = Find<engine::Animation>(map, "dun_1");
    if (auto* renderer = Find<engine::Renderer>(map, "jueseqiu3702")) {
      // Each step runs only if the one before it succeeded; on a failure the material keeps the
      // texture it had. The material is shared, so the new texture shows wherever it is used.
      if (auto asset = ResourcesManager::Load<engine::TextureAsset>(Texture)) {
        if (auto texture = engine::Texture::FromEncoded(asset->Bytes(), Texture)) {
          if (auto material = renderer->GetSharedMaterial()) material->SetMainTexture(texture);
        }
      }
    }
    // Started in the constructor, unlike the main clip, which the base starts in OnStart.
    Loop(m_shield.Get(), "hudun_idle");
  }
  void DestroyBallObj() override {
    // The model goes first, so that it no longer uses the texture when the texture is unloaded and
    // unused resources are dropped.
    DisplayBall::DestroyBallObj();
    ResourcesManager::Unload({Texture});
    engine::Resources::Instance().UnloadUnused();
  }

 private:
  engine::Handle<engine::Animation> m_shield;
};

class DisplayFloatBall final : public DisplayBall {
 public:
  DisplayFloatBall(engine::GameObject* instance, Quality quality) : DisplayBall(quality) {
    Bind(instance);
    const NameMap map = PolyMap(*this);
    m_animation = Find<engine::Animation>(map, "level40_shengjiachong");
    m_glow = Find<engine::ParticleSystem>(map, "lv40_glow_05");
  }
  void OnStart() override {
    Place({0.0f, -0.2f, 1.8f}, engine::Vector3(15.0f, 0.0f, 0.0f));
    if (engine::ParticleSystem* glow = m_glow.Get()) {
      for (engine::ParticleSystem* p : glow->GetGameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        // Adds to the delay instead of setting it, so each system keeps its own offset: 0.2 s
        // becomes 1.0 s. OnStart must therefore run only once for a model, as a second run would
        // add another 0.8 s.
        p->startDelay += 0.8f;
      }
    }
    DisplayBall::OnStart();
    if (m_glow) m_glow->GetTransform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, -0.2f));
  }
  void OnUpdate() override {
    engine::Animation* animation = m_animation.Get();
    // Waits for the clip to end, then restarts the clip and the glow in the same frame, which
    // keeps them in step. Below High the clip repeats without the glow being restarted.
    if (!animation || animation->IsPlaying()) return;
    animation->Play("FloatBall07");
    if (mQuality == Quality::High && m_glow) m_glow->Play();
  }

 private:
  engine::Handle<engine::Animation> m_animation;
  engine::Handle<engine::ParticleSystem> m_glow;
};

class DisplayClown final : public DisplayBall {
 public:
  DisplayClown(engine::GameObject* instance, Quality quality) : DisplayBall(quality) {
    // The flat frame is the BallQuad alone, as in the default preview.
    Bind(instance, true);
    const NameMap map = PolyMap(*this);
    m_skull = ViewTools::FindObject(map, "level_42_kulouqiu");
    m_animation = Find<engine::Animation>(map, "level_42_kulouqiu");
  }
  void OnStart() override {
    DisplayBall::OnStart();
    // Turns the whole model by half a turn about y, while the parent of the quality's model keeps
    // its rotation.
    Place({0.0f, -0.35f, 2.2f}, engine::Vector3(0.0f, 180.0f, 0.0f));
    Activate(m_skull.Get(), true);
    Loop(m_animation.Get(), "ClownBall_Show");
  }
  void OnUpdate() override {}

 private:
  engine::Handle<engine::GameObject> m_skull;
  engine::Handle<engine::Animation> m_animation;
};

class DisplaySongBall final : public DisplayBall {
 public:
  DisplaySongBall(engine::GameObject* instance, Quality quality) : DisplayBall(quality) { Bind(instance); }
  void OnStart() override {
    DisplayBall::OnStart();
    Place({0.0f, -0.04f, 1.6f});
  }
  // Keeps the float and leaves out the base's spin.
  void OnUpdate() override { Floating(); }
};

class DisplayNanguaBall final : public DisplayBall {
 public:
  DisplayNanguaBall(engine::GameObject* instance, Quality quality) : DisplayBall(quality) {
    Bind(instance);
    m_animation = Find<engine::Animation>(PolyMap(*this), "level_52_juesegua01");
  }
  void OnStart() override {
    DisplayBall::OnStart();
    Place({0.0f, -0.04f, 1.6f});
    // Plays without being set to loop here; OnUpdate moves on to the standing clip once it has
    // ended.
    if (m_animation) m_animation->Play("NanguaBall_Show");
  }
  void OnUpdate() override {
    engine::Animation* animation = m_animation.Get();
    // Both clips are asked for by name: the first must finish, and the second, once looping, must
    // not be started again each frame.
    if (!animation || animation->IsPlaying("NanguaBall_Show") || animation->IsPlaying("NanguaBall_Stand")) return;
    Loop(animation, "NanguaBall_Stand");
  }

 private:
  engine::Handle<engine::Animation> m_animation;
};

}  // namespace

std::unique_ptr<DisplayBall> MakeDisplayBall(BallManager::BallType type, engine::GameObject* instance, Quality quality) {
  using T = BallManager::BallType;
  // There is no default case, so a compiler that checks switches over enums can point out a new
  // ball type that lacks a preview.
  switch (type) {
    case T::DefaultBall:
      return std::make_unique<DisplayDefault>(instance, quality);
    case T::ShieldBall:
      return std::make_unique<DisplayShield>(instance, quality);
    case T::Basketball:
      return std::make_unique<DisplayBasketball>(instance, quality);
    case T::FootBall:
      return std::make_unique<DisplayFootball>(instance, quality);
    case T::MummyBall:
      return std::make_unique<DisplayMummy>(instance, quality);
    case T::EyeBall:
      return std::make_unique<DisplayEye>(instance, quality);
    case T::MechanicsBall:
      return std::make_unique<DisplayMechanics>(instance, quality);
    case T::SnowBall:
      return std::make_unique<DisplaySnow>(instance, quality);
    case T::SoundBall:
      return std::make_unique<DisplaySoundBall>(instance, quality);
    case T::FloatBall:
      return std::make_unique<DisplayFloatBall>(instance, quality);
    case T::ClownBall:
      return std::make_unique<DisplayClown>(instance, quality);
    case T::SongBall:
      return std::make_unique<DisplaySongBall>(instance, quality);
    case T::NanguaBall:
      return std::make_unique<DisplayNanguaBall>(instance, quality);
  }
  // Reached for a number that matches none of the types above, for which the plain spinning
  // preview serves.
  return std::make_unique<DisplayBasketball>(instance, quality);
}

// ---- DisplayBallMono ----

int DisplayBallMono::BallGeoNumber() {
  // The gallery's one preview shows a ball at every quality: the low-detail model below High (the
  // flat stand-in the lowest quality rolls in a run would show the player a square).
  mBallGeoNumber = DeviceQualityChecker::QualityIsHigh() ? 2 : 1;
  // ChangeBall casts this number to Quality, and OnStart uses it as a frame index, so 1 and 2 must
  // mean low and high in both.
  return mBallGeoNumber;
}

void DisplayBallMono::ChangeBall(BallManager::BallType type) {
  if (mDisplayBall) {
    // Called before the preview is released, and virtual, so that a preview can also unload what
    // it loaded for itself.
    mDisplayBall->DestroyBallObj();
    mDisplayBall.reset();
  }
  DisplayBall* preview = BallManager::CreateBall(type, static_cast<Quality>(BallGeoNumber()), *this);
  if (!preview) return;
  if (engine::GameObject* model = preview->mBallGameObj.Get()) {
    // Parented before OnStart, because the positions given to Place are local and are meant
    // relative to the group. The scale is set to 1 whatever the model came with.
    model->GetTransform()->SetParent(mGroup.Get(), false);
    model->GetTransform()->SetLocalScale(engine::Vector3(1.0f));
  }
  preview->OnStart();
}

void DisplayBallMono::Start() {}

void DisplayBallMono::Update() {
  // Fetched anew each frame, since the gallery screen installs another side whenever it rebuilds
  // its tree.
  const BallGallery& gallery = BallGallery::Current();
  // A request that is served once: the flag is cleared as soon as the list has been centred.
  if (IsCenterOn) {
    gallery.CenterOn();
    IsCenterOn = false;
  }
  if (mDisplayBall) mDisplayBall->OnUpdate();
  if (gallery.IsScrollMove()) gallery.OnDragMove();
}

// Ties the template's "group" field to the transform under which ChangeBall hangs each model.
void DisplayBallMono::Properties(engine::PropertyIO& io) { io.Field("group", mGroup); }

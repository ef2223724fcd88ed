#pragma once
// The portal a run begins at, and the portal that can stand at the end of a track.
//
// PortalAnim is what the run drives: it configures the template as a start or an end portal and plays the
// template's clips, the opening "Portal_Anim02" once and then the open portal "Portal_Anim03" in a loop
// (a start portal stopped while it opens never begins to loop).
//
// PortalAnimator animates a portal procedurally from ring parts ("PortalGeo" pieces, 32 to a ring), dials
// and static sprites with its own states (waiting, dialing, activating, active, deactivating). Nothing in
// a run drives it; it serves portal objects that carry it.

#include <optional>
#include <string>
#include <vector>

#include "engine/render/animation.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "util/scene/frame_anim.h"

namespace engine {
class GameObject;
class PropertyIO;
class Transform;
}  // namespace engine

class PortalAnim : public engine::Component {
 public:
  static constexpr const char* openingClip = "Portal_Anim02";
  static constexpr const char* openClip = "Portal_Anim03";
  static constexpr float PortalGroundOffset = 0.49f;
  static constexpr float PortalStartingScale = 0.75f;

  static constexpr const char* endOnlyPrefix = "EndOnly";

  // The animated group, the objects of an end portal only, and the clip player (set in the template; when
  // left empty they are the child "anim", the descendants named "EndOnly..." and the first clip player of
  // the portal).
  engine::Handle<engine::Transform> AnimTransform;
  std::vector<engine::Handle<engine::GameObject>> EndTransforms;
  engine::Handle<engine::Animation> CommonAnim;

  bool ifEnd = false;
  bool ifAnim = false;
  bool ifBegin() const { return !ifEnd; }

  void Initialize(bool isEnd, bool isAnim) { ConfigurePortal(isEnd, isAnim); }
  void TryActivate() { Activate(); }
  // A start portal plays its opening, then loops the open portal.
  void Activate();
  // Stops the clips.
  void Deactivate();
  void UpdatePortal() {}
  void ConfigurePortal(bool isEnd, bool isAnim);
  void Properties(engine::PropertyIO& io);

 private:
  void FindParts();
  engine::Routine PlayBeginAnim(engine::Handle<engine::Animation> anim);
};

class PortalAnimator : public engine::Component {
 public:
  enum class State : int { Waiting = 0, Dialing = 1, Activating = 2, Active = 3, Deactivating = 4 };

  static constexpr const char* portalPartName = "PortalGeo";
  static constexpr int PartsPerRing = 32;
  static constexpr int DialBase = 5;
  static constexpr float ActivateAnimTime = 0.75f;
  static constexpr float ActiveAnimTime = 1.0f;
  static constexpr float SlowActiveAnimTime = 1.5f;
  static constexpr float ActivateToSlowRatio = 0.5f;
  static constexpr float PassiveAnimAmnt = 0.125f;
  // The parts' wave height in the full animation of an end portal.
  static constexpr float ActiveAnimAmnt = 0.125f;
  // The rings' total depth, shared out between the rings.
  static constexpr float Depth = 1.0f;
  // The animation steps by at most one frame of this rate, however long the frame took.
  static constexpr int MinFps = 30;
  static constexpr float MaxDeltaTime = 1.0f / static_cast<float>(MinFps);
  // Dialing starts with no time of its own, so it completes in its first frame.
  static constexpr float DialTime = 0.0f;
  // The cycle of an end portal's open animation.
  static constexpr float PassiveAnimTime = 1.0f;
  // The share of the opening after which the rings start to wave, ring by ring.
  static constexpr float ActivateSwitchPoint = 0.5f;
  static constexpr float PortalGroundOffset = 0.49f;
  static constexpr float PortalStartingScale = 0.75f;
  // Tuning values of the portal's look that its animation does not read: where the dials start to ease,
  // and the start and end portals' heights of the animated group.
  static constexpr float DialSmoothPoint = 0.75f;
  static constexpr float StartingAnimOffset = 0.5f;
  static constexpr float EndingAnimOffset = 0.525f;

  struct PortalPart {
    PortalPart(engine::Transform* transform, int partNumber, int ring, int ringPos, float ringPercent, float ringsTotal);
    void Reset();
    void UpdatePart(float animCycle, bool fullAnim, std::optional<float> animWeight = std::nullopt);
    void Show(int portalNumber) { geo.ShowIfHas(portalNumber); }
    void Activate(float transitionPercent, float portalAnimCycle);
    void Deactivate(float transitionPercent, float portalAnimCycle);
    std::string ToString() const;

    engine::Transform* Transform = nullptr;
    int Number = 0;
    int Ring = 0;
    int RingPos = 0;
    float RingPercent = 0.0f;
    float NumberAsFloat = 0.0f;
    float RingAsFloat = 0.0f;
    float RingPosAsFloat = 0.0f;
    float RingOffset = 0.0f;
    float startingHeight = 0.0f;
    FrameAnim::SequenceAuto geo;
    static inline float DepthPerRing = 1.0f;
  };

  struct PortalDial {
    PortalDial(int dialNumber, engine::Transform* dialTransform, int dialBase);
    void DialTo(int dialedNumber, std::optional<int> startingDialedNumber);
    float ToAngle(int dialedNumber, std::optional<float> lastAngle = std::nullopt) const;
    void RotateTo(float angle);
    void UpdateDial(float animPercent);

    int Number = 0;
    int Base = DialBase;
    engine::Transform* transform = nullptr;
    float interval = 72.0f;
    float endingAngle = 0.0f;
    float startingAngle = 0.0f;
    bool animating = false;
    bool reversedAnim = false;
  };

  // Settings.
  engine::Handle<engine::Transform> PortalStaticActive;
  engine::Handle<engine::Transform> PortalStaticPassive;
  engine::Handle<engine::Transform> PortalAnimatedGroup;
  engine::Handle<engine::Transform> PortalTrimmingInnerGroup;
  engine::Handle<engine::Transform> PortalTrimmingOuterGroup;
  std::vector<engine::Handle<engine::Transform>> PortalDials;

  void Initialize(bool endingPortal, bool isAnimated) { ConfigurePortal(endingPortal, isAnimated); }
  void ConfigurePortal(bool endingPortal, bool isAnimated);
  // Once per frame while used.
  void UpdatePortal();
  void DialTo(int dialedNumber) { StartDialing(dialedNumber, std::nullopt); }
  void DialTo(int dialedNumber, std::optional<int> startingDialedNumber) { StartDialing(dialedNumber, startingDialedNumber); }
  void TryActivate();
  void Activate();
  void Deactivate();
  // Kept without a caller: one of the operations PortalAnimator offers; nothing in the game uses it yet.
  void SwitchPortal();
  void ShowCurrentPortal();
  void FindPortalParts();
  void Properties(engine::PropertyIO& io);

  State state = State::Waiting;
  engine::Transform* AnimTransform = nullptr;
  std::vector<PortalPart> portalParts;
  std::vector<PortalDial> portalDials;
  int portalNumber = 0;
  float animTimer = 0.0f;
  float animTime = 0.0f;
  bool isStartPortal = true;
  bool isEndPortal() const { return !isStartPortal; }
  FrameAnim::Sequence portalStatic{std::optional<FrameAnim::TransformArray>{}};
  FrameAnim::Sequence portalActive{std::optional<FrameAnim::TransformArray>{}};
  FrameAnim::Sequence portalTrimming{std::optional<FrameAnim::TransformArray>{}};
  bool usingAnimParts = false;
  bool isInitialized = false;

 private:
  void StartDialing(int dialedNumber, std::optional<int> startingDialedNumber);
};

#pragma once
// ButtonUtils: the in-run HUD's 3D buttons. A Button wraps one object: shown or hidden (moved far along
// its local x), its pressed look (a flip-book of its descendants named "state<n>", the first frame the
// released look, the last the pressed one), its texts and an optional slide path on one local
// coordinate. The hit tests cast a ray from the main camera through the pointer and take the first
// reported hit whose object is a button's own root (a hit on a child's collider does not count).

#include <memory>
#include <string>
#include <vector>

#include "collections/smart_dict.h"
#include "engine/math/types.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "util/scene/frame_anim.h"

namespace engine {
class TextMesh;
class Renderer;
}  // namespace engine

class ButtonUtils {
 public:
  enum class Name : int {
    Null = 0, Back = 1, BackAlt = 2, Rate = 3, Play = 4, Resume = 5, Pause = 6, GetLives = 7, Next = 8,
    Video = 9, VideoAlt = 10, Shop = 11, Settings = 12, Leaderboard = 13, Music = 14, Sound = 15, Record = 16,
    Alerts = 17, Restore = 18, Language = 19, Language0 = 20, Language11 = 31, Left = 32, Right = 33, OK = 34,
    Achievements = 35, Gamepad = 36, GamepadActive = 37, HomePageAd = 38, Debug = 99,
  };

  // The id's own name ("Pause"), as messages show it; an id between the named ones gives its number.
  static std::string NameText(Name name);

  class Button {
   public:
    enum class Coord : int { X = 0, Y = 1, Z = 2 };

    Button(Name name, engine::Transform* transform);
    explicit Button(const std::string& nullButton);

    Name name = Name::Null;
    engine::Handle<engine::Transform> transform;
    bool IsNull = true;
    bool HasText = false;
    bool HasRenderer = false;

    bool IsNotNull() const { return !IsNull; }
    bool HasNotText() const { return !HasText; }
    bool HasNotRenderer() const { return !HasRenderer; }
    bool IsPressed() const;
    bool IsNotPressed() const { return !IsPressed(); }
    bool IsShown() const;
    bool IsHidden() const;
    bool IsShownPressed() const { return IsShown() && IsPressed(); }
    bool IsShownNotPressed() const { return IsShown() && !IsPressed(); }
    void Press();
    void Depress();
    void SetPressedTo(bool pressed) { pressed ? Press() : Depress(); }
    void Show();
    void Hide();
    void ShowDepressed() {
      Show();
      Depress();
    }
    void ShowPressed() {
      Show();
      Press();
    }
    // Keeps the button at its place relative to the screen corner on other aspect ratios.
    void SetRelativeToCorner(float defaultAspectRatio);
    void SetOffscreenX(float offset, bool moveOffscreen) { SetOffscreen(Coord::X, offset, moveOffscreen); }
    void SetOffscreenY(float offset, bool moveOffscreen) { SetOffscreen(Coord::Y, offset, moveOffscreen); }
    void SetOffscreenZ(float offset, bool moveOffscreen) { SetOffscreen(Coord::Z, offset, moveOffscreen); }
    void SetPosition(float offscreenPercent);
    void SlideOffscreen(float offscreenPercent) { SetPosition(offscreenPercent); }
    void SlideOnscreen(float onscreenPercent) { SetPosition(1.0f - onscreenPercent); }
    void Offscreen() { SetPosition(1.0f); }
    void Onscreen() { SetPosition(0.0f); }
    void Reset() { offscreenRangeSet = false; }
    void SetText(const std::string& textToDisplay);
    void SetText(const std::string& onTextToDisplay, const std::string& offTextToDisplay);
    // Kept without a caller: one of the operations Button offers; nothing in the game uses it yet.
    void SetTextColor(const engine::Color& textColor);
    std::string ToString() const;

   private:
    void SetOffscreen(Coord coord, float offset, bool moveOffscreen);
    std::shared_ptr<FrameAnim::SequenceAuto> animator;
    std::shared_ptr<FrameAnim::Frame> group;
    std::vector<engine::Handle<engine::TextMesh>> textMeshs;
    std::vector<engine::Handle<engine::Renderer>> renderers;
    float offscreenMin = 0.0f;
    float offscreenMax = 0.0f;
    Coord offscreenCoord = Coord::X;
    bool offscreenRangeSet = false;
  };

  using ButtonPtr = std::shared_ptr<Button>;
  using Buttons = ArrayUtils::SmartDict<Name, ButtonPtr>;

  // The core test: the key of the first reported hit that is a button's own root; Null and false when none.
  static bool ButtonWasHit(Buttons* buttonsToCheck, Name& buttonThatWasHit);
  // Whether any hit along the ray is that transform, and its negation.
  static bool ButtonWasHit(const engine::Transform* buttonToCheck);
  static bool ButtonWasNotHit(const engine::Transform* buttonToCheck) { return !ButtonWasHit(buttonToCheck); }
  // Whether the nearest hit along the ray is that transform.
  // Kept without a caller: one of the operations ButtonUtils offers; nothing in the game uses it yet.
  static bool CheckButtonHit(const engine::Transform* buttonToCheck);
  // The negation of ButtonWasHit (any hit along the ray), not of CheckButtonHit.
  static bool CheckButtonNotHit(const engine::Transform* buttonToCheck) { return !ButtonWasHit(buttonToCheck); }

  // The ray's hits, in the order the physics reports them.
  static std::vector<engine::Transform*> PointerHits();
};

#pragma once
// The native-ad card that can appear among the result screen's recommendation cards.
//
// LoadNativeAssets (on the card template): at start it looks up its named children "btn_native_ad",
// "label_btn_native_ad" and "label_native_explain"; on its first frame it hands them and the card's own
// texture to ADUtils::ShowNativeAd (which shows nothing) and removes itself, so the card stays as its
// template made it.
//
// NativeAdMono (on the card): each frame fits the button's hit area to the part of the card that lies
// inside the scroll panel two levels above it, so a card half scrolled out is clickable only on its
// visible half and one fully out not at all; while the role gallery, the level-fragment screen, the
// level-information screen or the climbing tower is open the button takes no taps.

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class GameObject;
class Transform;
class UIBoxCollider;
class UILabel;
class UIPanel;
class UITexture;
class UIWidget;
}  // namespace engine

class LoadNativeAssets : public engine::Component {
 public:
  static constexpr const char* kButton = "btn_native_ad";
  static constexpr const char* kButtonLabel = "label_btn_native_ad";
  static constexpr const char* kExplainLabel = "label_native_explain";

  engine::Handle<engine::GameObject> mBtn;
  engine::Handle<engine::UILabel> mLabelBtn;
  engine::Handle<engine::UILabel> mLabelExplain;
  engine::Handle<engine::UITexture> mTex;

  void Start() override;
  void Update() override;
};

class NativeAdMono : public engine::Component {
 public:
  // A box in the button's local units, x0..x1 by y0..y1.
  struct Area {
    float x0, x1, y0, y1;
    bool operator==(const Area&) const = default;
  };
  // The hit area of a card spanning x0..x1 by y0..y1 in a panel whose window spans pb..pt (all in the
  // button's local units): the card's part inside the window, or nothing when none of it is.
  static std::optional<Area> ClickArea(float x0, float x1, float y0, float y1, float pb, float pt);

  engine::Handle<engine::GameObject> btn_native;
  engine::Handle<engine::UIPanel> mScrollPanel;
  engine::Handle<engine::UIWidget> mWidget;
  engine::Handle<engine::UIBoxCollider> mCollider;
  engine::Handle<engine::Transform> mTransBtn;

  void Start() override;
  void Update() override;

 private:
  bool Bind();
};

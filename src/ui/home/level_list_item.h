#pragma once
// LevelListItem: one card of the level list ("Prefab/UI/LevelListItem"). It shows a world node: name, stars by
// difficulty, the new-level badge on world 53 (not in Simplified Chinese), gems got of the world's total,
// best progress, crowns where the world has them, its picture, and "index/count" when the card has an index
// label. A tap on the card shows its world on the home carousel, entered from the list.
//
// Widgets, by child name: "icon" (texture), "new", "star1".."star6", "crowns" with "crown1".."crown3" and
// "crownsBg", "name", "gem" with its label "gemLabel", "progress", "background" (the button), "halo", "index"
// (optional) and "light".
//
// Pictures: while the world's content is on the device its packaged show picture, else its packaged
// thumbnail; in downloaded-content mode the downloaded picture is copied into the card's own picture, made
// once with the card; the packaged default picture when none is found.

#include <memory>
#include <optional>

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "ui/home/select_view.h"

namespace engine {
class UIImage;
class UILabel;
class UISprite;
class UITexture;
class UIWidget;
}  // namespace engine

class LevelListItem : public engine::Component {
 public:
  static constexpr int kTextureWidth = 256, kTextureHeight = 512;
  // A world's gems all taken and the world done stand out from the plain counts, in colours light enough
  // to read on the card's dark plate (a light cyan like the gem and a light violet).
  static inline const engine::Color kFullColor{128 / 255.0f, 232 / 255.0f, 255 / 255.0f, 1.0f};
  static inline const engine::Color kDoneColor{196 / 255.0f, 168 / 255.0f, 255 / 255.0f, 1.0f};
  static inline const engine::Color kPlainColor{1.0f, 1.0f, 1.0f, 160 / 255.0f};

  std::optional<SelectView::WorldNode> mData;
  std::shared_ptr<engine::UIImage> m_texture;         // the card's own picture
  std::shared_ptr<engine::UIImage> m_defaultTexture;  // the packaged picture in use
  int m_index = -1;
  int m_allCount = 0;

  void Awake() override;
  // Shows a world node.
  void SetData(const SelectView::WorldNode& node);
  void OnClick();
  // Forgets the shown picture (the card is parked or destroyed).
  void ClearTexture();
  void SetLightAlpha(float alpha);
  float LightAlpha() const;
  // The picture on the card now, null for none.
  std::shared_ptr<engine::UIImage> Picture() const;
  engine::UIWidget* Background() const { return m_background.Get(); }

 private:
  void FindWidgets();
  void ShowPicture(int level);

  bool m_found = false;
  engine::Handle<engine::UITexture> m_icon;
  engine::Handle<engine::GameObject> m_new, m_crowns, m_crownsBg, m_gem;
  engine::Handle<engine::GameObject> m_stars[6], m_crown[3];
  engine::Handle<engine::UILabel> m_name, m_gemLabel, m_progress, m_indexLabel;
  engine::Handle<engine::UIWidget> m_background, m_halo, m_light;
};

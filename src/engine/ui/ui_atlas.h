#pragma once
// Sprite atlases: one image and the named rectangles cut from it.
//
// An atlas file is a data asset (JSON) in the package:
//   { "texture": "UI/Atlases/common",                        the image's resource path
//     "sprites": { "btn_green": { "rect": [x, y, w, h],     pixels, from the image's top-left
//                                 "border": [l, b, r, t] } } }  the nine-slice borders, optional
// The atlas "Builtin" needs no file: it is drawn in code and holds "white" (a plain square), "round"
// (a rounded rectangle with 26-pixel borders for sliced panels, buttons and bars), "frame" (its outline),
// "circle" and "shadow" (a soft rounded blot for drop shadows). Every shape but "white" leaves a
// transparent pixel all round inside its rectangle, so it fades out evenly on every side when enlarged.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/types.h"
#include "engine/ui/ui_image.h"

namespace engine {

struct UISpriteData {
  std::string name;
  int x = 0, y = 0, width = 0, height = 0;                  // pixels, top-left origin
  int borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
  bool HasBorder() const { return borderLeft | borderBottom | borderRight | borderTop; }
};

class UIAtlas {
 public:
  UIAtlas(std::string name, std::shared_ptr<UIImage> image);

  // The atlas at a package path ("Builtin" for the built-in one), loaded once and cached; null (logged)
  // when missing or malformed.
  static std::shared_ptr<UIAtlas> Load(std::string_view path);
  static std::shared_ptr<UIAtlas> Builtin();
  // Forgets the cached atlases (tests, a new package).
  static void ClearCache();

  const std::string& Name() const { return m_name; }
  const std::shared_ptr<UIImage>& Image() const { return m_image; }
  // Null when the atlas has no sprite of that name.
  const UISpriteData* GetSprite(std::string_view name) const;
  void AddSprite(UISpriteData sprite);
  const std::map<std::string, UISpriteData, std::less<>>& Sprites() const { return m_sprites; }

 private:
  std::string m_name;
  std::shared_ptr<UIImage> m_image;
  std::map<std::string, UISpriteData, std::less<>> m_sprites;
};

}  // namespace engine

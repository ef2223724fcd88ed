#pragma once
// What the player walk checks on each screen it opens, on the drawn frame: the screen stands in the
// window, every control on it that does something can be touched where it is drawn, every text it shows
// stays inside its control and clear of the icons beside it, and reads against what is drawn behind it.
// Each check answers its faults, one line each, empty when all is well.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "ball/ball.h"
#include "engine/device/device.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/clock.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_box_collider.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_event_listener.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_widget.h"
#include "run/game_manager.h"
#include "support/text_contrast.h"
#include "support/window_game.h"

namespace player_walk {

// The walk's window: 720 x 1280, or the size the environment's TR_WALK_WINDOW names ("540x960"), so that
// its pictures can be taken on a display of that size, where the window fills the whole screen (a display
// without a window manager carries out no full screen of its own).
struct WindowSize {
  int width = 720, height = 1280;
};
inline WindowSize WalkWindowSize() {
  WindowSize size;
  const char* asked = std::getenv("TR_WALK_WINDOW");
  int width = 0, height = 0;
  if (asked && std::sscanf(asked, "%dx%d", &width, &height) == 2 && width >= 200 && height >= 200) size = {width, height};
  return size;
}

// The window's rectangle in the UI tree's world units.
inline engine::UIRect ViewRect() {
  engine::UIRoot* root = engine::UIRoot::First();
  const engine::Vector3 centre = root->GetGameObject()->GetTransform()->Position();
  return engine::UIRect::FromCenter({centre.x, centre.y}, root->ViewSize());
}

// The UI tree's world units of one design unit (the templates' units).
inline float UnitScale() {
  engine::UIRoot* root = engine::UIRoot::First();
  return root->GetGameObject()->GetTransform()->LossyScale().y;
}

inline bool Inside(const engine::UIRect& r, const engine::UIRect& outer, float slack) {
  return r.xMin >= outer.xMin - slack && r.xMax <= outer.xMax + slack && r.yMin >= outer.yMin - slack &&
         r.yMax <= outer.yMax + slack;
}

inline engine::UIRect Inset(const engine::UIRect& r, float by) { return {r.xMin + by, r.yMin + by, r.xMax - by, r.yMax - by}; }

inline std::string PathOf(const engine::GameObject* object, const engine::GameObject* root) {
  std::string path = object->Name();
  for (const engine::Transform* t = object->GetTransform()->Parent(); t && t->GetGameObject() != root; t = t->Parent()) {
    path = t->GetGameObject()->Name() + "/" + path;
  }
  return path;
}

// Whether the object lies in a clipped (scrolling) panel: its parts may scroll out of the window by design.
inline bool InClippedPanel(const engine::GameObject* object) {
  for (const engine::Transform* t = object->GetTransform(); t; t = t->Parent()) {
    const auto* panel = t->GetGameObject()->GetComponent<engine::UIPanel>();
    if (panel && panel->HasClipping()) return true;
  }
  return false;
}

inline bool Drawn(const engine::UIWidget* widget);

// Whether the object or one of its children draws something (a picture or a text): an invisible hit area
// beside a hidden arrow is no control the player sees.
inline bool DrawsSomething(engine::GameObject* object) {
  for (engine::Transform* t : object->GetTransform()->GetComponentsInChildren<engine::Transform>(false)) {
    engine::GameObject* o = t->GetGameObject();
    for (const engine::UIWidget* widget : {static_cast<const engine::UIWidget*>(o->GetComponent<engine::UISprite>()),
                                           static_cast<const engine::UIWidget*>(o->GetComponent<engine::UILabel>()),
                                           static_cast<const engine::UIWidget*>(o->GetComponent<engine::UITexture>())}) {
      if (widget && Drawn(widget)) return true;
    }
  }
  return false;
}

// A control: a shown object whose tap does something (an enabled button with a click handler, or a
// listener of taps or presses) and that draws something, so that the player sees it.
inline bool IsControl(engine::GameObject* object) {
  if (!DrawsSomething(object)) return false;
  if (auto* button = object->GetComponent<engine::UIButton>()) {
    if (button->IsEnabled() && !button->OnClickList().Empty()) return true;
  }
  if (auto* listener = object->GetComponent<engine::UIEventListener>()) {
    if (listener->onClick || listener->onPress) return true;
  }
  return false;
}

inline std::vector<engine::GameObject*> Shown(engine::GameObject* root) {
  std::vector<engine::GameObject*> shown;
  if (!root) return shown;
  for (engine::Transform* t : root->GetTransform()->GetComponentsInChildren<engine::Transform>(false)) {
    if (t->GetGameObject()->ActiveInHierarchy()) shown.push_back(t->GetGameObject());
  }
  return shown;
}

// The screen stands in the window: its root's centre lies in it.
inline std::vector<std::string> PlacementFaults(const std::string& screen) {
  std::vector<std::string> faults;
  engine::GameObject* root = window_game::WindowGame::Views().GetViewGameObject(screen);
  if (!window_game::WindowGame::Views().IsOpened(screen) || !root) return {screen + " is not open"};
  const engine::Vector3 p = root->GetTransform()->Position();
  if (!ViewRect().Contains({p.x, p.y})) faults.push_back(fmt::format("{0} stands off the window at ({1:.0f}, {2:.0f})", screen, p.x, p.y));
  return faults;
}

// Every control of the tree has a live touch collider and is drawn wholly in the window.
inline std::vector<std::string> ControlFaults(engine::GameObject* root) {
  std::vector<std::string> faults;
  const engine::UIRect view = ViewRect();
  const float slack = 2.0f * UnitScale();
  for (engine::GameObject* object : Shown(root)) {
    if (!IsControl(object) || InClippedPanel(object)) continue;
    const std::string path = PathOf(object, root);
    auto* collider = object->GetComponent<engine::UIBoxCollider>();
    if (!collider || !collider->Enabled()) faults.push_back(path + " acts on a tap but has no live collider");
    if (auto* widget = object->GetComponent<engine::UIWidget>(); widget && !Inside(widget->WorldRect(), view, slack)) {
      faults.push_back(path + " is drawn outside the window");
    }
  }
  return faults;
}

// The drawn parts of trees that should lie wholly beside the window (the pages the carousel is not showing)
// and yet reach into it by more than a hair: each named with the width and height it shows.
inline std::vector<std::string> ReachingIn(const std::vector<engine::GameObject*>& roots) {
  std::vector<std::string> faults;
  const engine::UIRect view = ViewRect();
  const float hair = 1.0f * UnitScale();
  for (engine::GameObject* root : roots) {
    for (engine::GameObject* object : Shown(root)) {
      const auto* widget = object->GetComponent<engine::UIWidget>();
      if (!Drawn(widget)) continue;
      const engine::UIRect r = widget->WorldRect();
      const float w = std::min(r.xMax, view.xMax) - std::max(r.xMin, view.xMin);
      const float h = std::min(r.yMax, view.yMax) - std::max(r.yMin, view.yMin);
      if (w > hair && h > hair) {
        faults.push_back(fmt::format("{0}/{1} shows {2:.0f} x {3:.0f} screen pixels", root->Name(), PathOf(object, root),
                                     w / view.Width() * engine::Device::ScreenWidth(),
                                     h / view.Height() * engine::Device::ScreenHeight()));
      }
    }
  }
  return faults;
}

// The rectangle a label's letters take, in world units.
inline engine::UIRect PrintedRect(engine::UILabel& label) {
  const engine::UIRect box = label.WorldRect();
  const float scale = label.GetTransform()->LossyScale().x;
  const engine::Vector2 printed = label.PrintedSize() * scale;
  if (label.GetOverflow() == engine::UILabel::Overflow::ResizeFreely) return box;
  engine::UILabel::Alignment align = label.GetAlignment();
  if (align == engine::UILabel::Alignment::Automatic) {
    const engine::Vector2 pivot = label.PivotOffset();
    align = pivot.x < 0.25f ? engine::UILabel::Alignment::Left
                            : pivot.x > 0.75f ? engine::UILabel::Alignment::Right : engine::UILabel::Alignment::Center;
    if (label.IsRightToLeft() && align == engine::UILabel::Alignment::Left) align = engine::UILabel::Alignment::Right;
  }
  const engine::Vector2 c = box.Center();
  float x0 = c.x - printed.x * 0.5f;
  if (align == engine::UILabel::Alignment::Left) x0 = box.xMin;
  if (align == engine::UILabel::Alignment::Right) x0 = box.xMax - printed.x;
  return {x0, c.y - printed.y * 0.5f, x0 + printed.x, c.y + printed.y * 0.5f};
}

inline bool Drawn(const engine::UIWidget* widget) {
  return widget && widget->IsVisible() && widget->FinalAlpha() > 0.05f && widget->GetGameObject()->ActiveInHierarchy();
}

// Drawn with one of the built-in shapes (a plate, a disc, a bar) rather than a picture.
inline bool IsBuiltin(const engine::UISprite& sprite) {
  return !sprite.Atlas() || sprite.Atlas() == engine::UIAtlas::Builtin();
}

// A small picture of the interface atlas (an icon), not a backdrop shape. The guide hand is left out: it
// points at what it shows the player, and touching it is what it is for.
inline bool IsIcon(const engine::UISprite& sprite, float unit) {
  const engine::UIRect r = sprite.WorldRect();
  return !IsBuiltin(sprite) && sprite.SpriteName() != "hand" && r.Width() < 260.0f * unit && r.Height() < 260.0f * unit;
}

// The rectangle a control's text is measured against: the control's backing sprite under the point (its
// own sprite, or its largest built-in child sprite there), else its own widget's rectangle, else `fallback`.
inline engine::UIRect BackingOf(engine::GameObject* control, engine::Vector2 at, const engine::UIRect& fallback) {
  engine::UIRect back = control->GetComponent<engine::UIWidget>() ? control->GetComponent<engine::UIWidget>()->WorldRect()
                                                                 : fallback;
  float largest = 0.0f;
  auto consider = [&](engine::UISprite* sprite) {
    if (!Drawn(sprite) || !IsBuiltin(*sprite)) return;
    const engine::UIRect r = sprite->WorldRect();
    if (!r.Contains(at) || r.Width() * r.Height() <= largest) return;
    largest = r.Width() * r.Height();
    back = r;
  };
  consider(control->GetComponent<engine::UISprite>());
  for (int i = 0; i < control->GetTransform()->ChildCount(); ++i) {
    consider(control->GetTransform()->GetChild(i)->GetGameObject()->GetComponent<engine::UISprite>());
  }
  return back;
}

inline engine::UIRect Grow(const engine::UIRect& r, float by) { return Inset(r, -by); }

// Every shown text of the tree stays inside the control it sits on (with a margin, so no letter touches
// its edge) and clear of the icons drawn beside it; a text that belongs to no control (a message, a title)
// keeps the same margin from every control of the tree, so that no line of it runs into a button, and
// inside the plate it is written on.
inline std::vector<std::string> TextFaults(engine::GameObject* root) {
  std::vector<std::string> faults;
  const float unit = UnitScale();
  // No letter within 4 design units of a control's edge.
  const float margin = 4.0f * unit;
  const std::vector<engine::GameObject*> shown = Shown(root);
  std::vector<engine::UISprite*> icons;
  std::vector<engine::GameObject*> controls;
  for (engine::GameObject* object : shown) {
    for (engine::UISprite* sprite : object->GetComponents<engine::UISprite>()) {
      if (Drawn(sprite) && IsIcon(*sprite, unit)) icons.push_back(sprite);
    }
    if (IsControl(object) && !InClippedPanel(object) && object->GetComponent<engine::UIWidget>()) controls.push_back(object);
  }
  for (engine::GameObject* object : shown) {
    auto* label = object->GetComponent<engine::UILabel>();
    if (!Drawn(label) || label->Text().find_first_not_of(" \n") == std::string::npos) continue;
    const engine::UIRect printed = PrintedRect(*label);
    const std::string path = PathOf(object, root);
    // The control it sits on: the nearest ancestor with a collider, and there the background sprite
    // (the control's own, or its largest child sprite) under the text's middle.
    engine::GameObject* control = nullptr;
    for (engine::Transform* t = object->GetTransform()->Parent(); t; t = t->Parent()) {
      if (t->GetGameObject()->GetComponent<engine::UIBoxCollider>()) {
        control = t->GetGameObject();
        break;
      }
      if (t->GetGameObject() == root) break;
    }
    if (control && !InClippedPanel(control)) {
      const engine::UIRect back = BackingOf(control, printed.Center(), printed);
      // A caption beside its control (under a round icon button) neither touches nor leaves it.
      if (printed.Overlaps(back) && !Inside(printed, Inset(back, margin), 0.0f)) {
        faults.push_back(fmt::format("\"{0}\" ({1}) touches or leaves its control: text {2:.0f}x{3:.0f}, control {4:.0f}x{5:.0f}",
                                     label->Text(), path, printed.Width() / unit, printed.Height() / unit,
                                     back.Width() / unit, back.Height() / unit));
      }
    } else if (!control && !InClippedPanel(object)) {
      // The plate it is written on, when it has one: a built-in shape of its own (an ancestor's, as a
      // number on its badge) or one laid under it round its middle (a hint's plate), not the whole window.
      const engine::UIRect view = ViewRect();
      auto platelike = [&](const engine::UISprite* sprite) {
        if (!Drawn(sprite) || !IsBuiltin(*sprite)) return false;
        const engine::UIRect r = sprite->WorldRect();
        return r.Contains(printed.Center()) && !(r.Width() >= 0.95f * view.Width() && r.Height() >= 0.95f * view.Height());
      };
      const engine::UISprite* plate = nullptr;
      bool own = false;
      for (engine::Transform* t = object->GetTransform()->Parent(); t && !plate; t = t->Parent()) {
        if (platelike(t->GetGameObject()->GetComponent<engine::UISprite>())) plate = t->GetGameObject()->GetComponent<engine::UISprite>();
        if (t->GetGameObject() == root) break;
      }
      own = plate != nullptr;
      for (engine::GameObject* under : shown) {
        if (own) break;
        auto* sprite = under->GetComponent<engine::UISprite>();
        if (!platelike(sprite)) continue;
        const engine::UIRect r = sprite->WorldRect();
        const engine::Vector2 d = r.Center() - printed.Center();
        if (std::abs(d.x) > 0.25f * r.Width() || std::abs(d.y) > 0.25f * r.Height()) continue;
        if (!plate || r.Width() * r.Height() < plate->WorldRect().Width() * plate->WorldRect().Height()) plate = sprite;
      }
      if (plate && !Inside(printed, Inset(plate->WorldRect(), margin), 0.0f)) {
        const engine::UIRect r = plate->WorldRect();
        faults.push_back(fmt::format("\"{0}\" ({1}) leaves its plate {2}: text {3:.0f}x{4:.0f}, plate {5:.0f}x{6:.0f}", label->Text(),
                                     path, PathOf(plate->GetGameObject(), root), printed.Width() / unit,
                                     printed.Height() / unit, r.Width() / unit, r.Height() / unit));
      }
      // A text on a badge of its own: the badge is what meets the controls round it.
      const std::vector<engine::GameObject*> none;
      for (engine::GameObject* other : own ? none : controls) {
        // A label that is itself the control (a tappable caption), or lies under it.
        if (other == object || object->GetTransform()->IsChildOf(other->GetTransform())) continue;
        const engine::UIRect back = BackingOf(other, printed.Center(), other->GetComponent<engine::UIWidget>()->WorldRect());
        // Laid over a control (a caption placed on a button beside it in the tree): it stays inside it.
        const bool over = back.Contains(printed.Center());
        if (over ? !Inside(printed, Inset(back, margin), 0.0f) : printed.Overlaps(Grow(back, margin))) {
          faults.push_back(fmt::format("\"{0}\" ({1}) {2} the control {3}: text {4:.0f}x{5:.0f} at {6:.0f},{7:.0f}, control "
                                       "{8:.0f}x{9:.0f} at {10:.0f},{11:.0f}",
                                       label->Text(), path, over ? "leaves" : "touches", PathOf(other, root),
                                       printed.Width() / unit, printed.Height() / unit, printed.Center().x / unit,
                                       printed.Center().y / unit, back.Width() / unit, back.Height() / unit,
                                       back.Center().x / unit, back.Center().y / unit));
        }
      }
    }
    for (engine::UISprite* icon : icons) {
      const engine::UIRect r = icon->WorldRect();
      // A count written on (or over the corner of) its icon is meant to touch it.
      const float ox = std::min(printed.xMax, r.xMax) - std::max(printed.xMin, r.xMin);
      const float oy = std::min(printed.yMax, r.yMax) - std::max(printed.yMin, r.yMin);
      if (r.Contains(printed.Center()) || (ox > 0 && oy > 0 && ox * oy >= 0.4f * printed.Width() * printed.Height())) continue;
      if (printed.Overlaps(Inset(r, 1.0f * unit))) {
        faults.push_back(fmt::format("\"{0}\" ({1}) touches the icon {2}", label->Text(), path, PathOf(icon->GetGameObject(), root)));
      }
    }
  }
  return faults;
}

// Whether the object or one of its ancestors is moved or faded by a tween that is playing: a text or a
// mark in motion, which a still measure would not find in one place.
inline bool Moving(engine::GameObject* object) {
  for (engine::Transform* t = object->GetTransform(); t; t = t->Parent()) {
    for (engine::UITweener* tween : engine::UITweener::OfObject(t->GetGameObject(), -1, false)) {
      if (tween->Enabled()) return true;
    }
  }
  return false;
}

// A layer that does not take the whole window (a hint over the run, a toast) hides nothing the player
// needs: no drawn part of `over` lies on a control, a text or a panel of `under`. Full-window parts (a shade, a
// backdrop) and parts in motion (a guide hand) are left out: they are meant to lie over everything.
inline std::vector<std::string> CoverFaults(engine::GameObject* over, engine::GameObject* under) {
  std::vector<std::string> faults;
  if (!over || !under) return faults;
  const engine::UIRect view = ViewRect();
  const float unit = UnitScale();
  std::vector<std::pair<std::string, engine::UIRect>> needed;
  for (engine::GameObject* object : Shown(under)) {
    auto* label = object->GetComponent<engine::UILabel>();
    if (Drawn(label) && label->Text().find_first_not_of(" \n") != std::string::npos) {
      needed.emplace_back("\"" + label->Text() + "\" (" + PathOf(object, under) + ")", PrintedRect(*label));
    } else if (IsControl(object) && object->GetComponent<engine::UIWidget>()) {
      needed.emplace_back(PathOf(object, under), object->GetComponent<engine::UIWidget>()->WorldRect());
    } else if (auto* plate = object->GetComponent<engine::UISprite>(); Drawn(plate) && IsBuiltin(*plate)) {
      // A panel or plate of the screen under it: the hint would blur its edge and what is written there.
      const engine::UIRect r = plate->WorldRect();
      if (r.Width() < 0.95f * view.Width() || r.Height() < 0.95f * view.Height()) needed.emplace_back(PathOf(object, under), r);
    }
  }
  for (engine::GameObject* object : Shown(over)) {
    const auto* widget = object->GetComponent<engine::UIWidget>();
    if (!Drawn(widget) || Moving(object)) continue;
    const engine::UIRect r = widget->WorldRect();
    if (r.Width() >= 0.95f * view.Width() && r.Height() >= 0.95f * view.Height()) continue;
    for (const auto& [what, rect] : needed) {
      if (r.Overlaps(Inset(rect, 1.0f * unit))) {
        faults.push_back(fmt::format("{0}/{1} covers {2}/{3}", over->Name(), PathOf(object, over), under->Name(), what));
      }
    }
  }
  return faults;
}

// The marks that carry letters drawn as cut-outs of a coloured badge (the "AD" of a video offer): their
// letters are what shows through the holes, so the badge must stand out from what lies under it.
inline bool IsLetteredMark(const engine::UISprite& sprite) { return !IsBuiltin(sprite) && sprite.SpriteName() == "ad"; }

// Every shown text of the trees reads against what is drawn behind it (text_contrast.h), all measured
// in the same four frames. Texts drawn without ink (covered, scrolled away) and the captions of disabled
// buttons are left out.
inline std::vector<std::string> ContrastFaults(window_game::WindowGame& game, const std::vector<engine::GameObject*>& roots,
                                               const std::string& shot) {
  std::vector<engine::UILabel*> labels;
  for (engine::GameObject* root : roots) {
    for (engine::GameObject* object : Shown(root)) {
      auto* label = object->GetComponent<engine::UILabel>();
      if (!Drawn(label) || label->Text().find_first_not_of(" \n") == std::string::npos) continue;
      // Left out: a disabled button's caption, and a text that moves (a pulsing button's), which the four
      // frames would not find in one place.
      bool disabled = false, moving = false;
      for (engine::Transform* t = object->GetTransform(); t && !disabled; t = t->Parent()) {
        if (auto* button = t->GetGameObject()->GetComponent<engine::UIButton>()) disabled = !button->IsEnabled();
        for (engine::UITweener* tween : engine::UITweener::OfObject(t->GetGameObject(), -1, false)) {
          if (tween->Enabled()) moving = true;
        }
      }
      if (!disabled && !moving) labels.push_back(label);
    }
  }
  std::vector<std::string> faults;
  if (!labels.empty()) {
    // The one measure of every window test (text_contrast.h), all texts from the same four frames.
    const std::vector<text_contrast::Contrast> measured = text_contrast::MeasureLabels(game, labels);
    for (size_t i = 0; i < labels.size(); ++i) {
      const text_contrast::Contrast& c = measured[i];
      if (c.inkPixels > 0 && !c.Readable()) {
        faults.push_back(shot + ": " + c.Describe("\"" + labels[i]->Text() + "\" (" + labels[i]->GetGameObject()->Name() + ")"));
      }
    }
  }
  // A lettered mark, in four frames of its own (it may lie over a caption's rectangle): the badge is the
  // measured ink, and what lies under it is what its cut-out letters show.
  std::vector<engine::UISprite*> marks;
  for (engine::GameObject* root : roots) {
    for (engine::GameObject* object : Shown(root)) {
      auto* sprite = object->GetComponent<engine::UISprite>();
      if (Drawn(sprite) && IsLetteredMark(*sprite) && !Moving(object)) marks.push_back(sprite);
    }
  }
  if (marks.empty()) return faults;
  std::vector<text_contrast::PixelRect> rects;
  std::vector<engine::Color> own;
  for (engine::UISprite* mark : marks) {
    rects.push_back(text_contrast::ScreenRect(*mark, 0));
    own.push_back(mark->GetColor());
  }
  const std::vector<text_contrast::Contrast> measured =
      text_contrast::MeasureMany(game, rects, [&](text_contrast::Paint mode) {
        for (size_t i = 0; i < marks.size(); ++i) {
          const engine::Color c = own[i];
          switch (mode) {
            case text_contrast::Paint::Drawn: marks[i]->SetColor(c); break;
            case text_contrast::Paint::Hidden: marks[i]->SetColor({c.r, c.g, c.b, 0.0f}); break;
            case text_contrast::Paint::White: marks[i]->SetColor({1, 1, 1, c.a}); break;
            case text_contrast::Paint::Black: marks[i]->SetColor({0, 0, 0, c.a}); break;
          }
        }
      });
  for (size_t i = 0; i < marks.size(); ++i) {
    if (measured[i].inkPixels > 0 && !measured[i].Readable()) {
      faults.push_back(shot + ": the letters of " + measured[i].Describe(marks[i]->GetGameObject()->Name() + " (" + marks[i]->SpriteName() + ")"));
    }
  }
  return faults;
}

// Whether the run's ball draws its body (a mesh of its geometry shown where the ball is, of some size),
// not only the ring and the shadow on the ground under it. A hidden part is moved far aside.
inline bool BallBodyShown() {
  Ball* ball = RunView::TheBall();
  engine::GameObject* geometry = ball ? ball->GeoGroup.Get() : nullptr;
  if (!geometry || !geometry->ActiveInHierarchy()) return false;
  const engine::Vector3 at = ball->GetTransform()->Position();
  for (engine::MeshRenderer* mesh : geometry->GetComponentsInChildren<engine::MeshRenderer>()) {
    const engine::Bounds bounds = mesh->WorldBounds();
    if (mesh->IsActiveAndEnabled() && glm::length(bounds.extents) > 0.05f && glm::length(bounds.center - at) < 1.5f) return true;
  }
  return false;
}

// The pixels of the pop-up's panel (the widget `panel` of the open screen) where none of the pop-up's own
// widgets is drawn over it: one colour throughout when the panel hides what lies under it. Answers the
// samples that stray from the panel's colour, as one line.
inline std::string SeeThrough(const engine::Texture& frame, const std::string& screen, const std::string& panel) {
  engine::GameObject* root = window_game::WindowGame::Views().GetViewGameObject(screen);
  engine::GameObject* back = window_game::WindowGame::FindUnder(root, panel);
  if (!back) return screen + " shows no " + panel;
  engine::UICamera* camera = engine::UICamera::Main();
  const float sx = static_cast<float>(frame.Width()) / engine::Device::ScreenWidth();
  const float sy = static_cast<float>(frame.Height()) / engine::Device::ScreenHeight();
  // A widget's rectangle in the frame's pixels.
  struct Box {
    float x0, y0, x1, y1;
  };
  const auto box = [&](const engine::UIWidget& widget, float grow) {
    const engine::UIRect r = widget.WorldRect();
    const engine::Vector2 a = camera->WorldToScreenPoint({r.xMin, r.yMin, 0}), b = camera->WorldToScreenPoint({r.xMax, r.yMax, 0});
    return Box{std::min(a.x, b.x) * sx - grow, std::min(a.y, b.y) * sy - grow, std::max(a.x, b.x) * sx + grow,
               std::max(a.y, b.y) * sy + grow};
  };
  const engine::UIWidget* backWidget = back->GetComponent<engine::UIWidget>();
  const Box area = box(*backWidget, -24.0f);  // inside its rounded corners
  std::vector<Box> over;
  for (engine::GameObject* object : player_walk::Shown(root)) {
    const auto* widget = object->GetComponent<engine::UIWidget>();
    if (object == back || !player_walk::Drawn(widget)) continue;
    const Box b = box(*widget, 10.0f);
    // Only what stands on the panel; the shade under the whole pop-up is behind it.
    if ((b.x1 - b.x0) * (b.y1 - b.y0) >= (area.x1 - area.x0) * (area.y1 - area.y0)) continue;
    over.push_back(b);
  }
  std::vector<engine::Color> samples;
  for (float y = area.y0; y < area.y1; y += 6.0f) {
    for (float x = area.x0; x < area.x1; x += 6.0f) {
      const bool covered = std::any_of(over.begin(), over.end(), [&](const Box& b) { return x >= b.x0 && x <= b.x1 && y >= b.y0 && y <= b.y1; });
      if (!covered) samples.push_back(frame.GetPixel(static_cast<int>(x), static_cast<int>(y)));
    }
  }
  if (samples.size() < 20) return screen + ": too little of " + panel + " to look at";
  std::vector<engine::Color> sorted = samples;
  std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end(),
                   [](const engine::Color& a, const engine::Color& b) { return a.r + a.g + a.b < b.r + b.g + b.b; });
  const engine::Color panelColour = sorted[sorted.size() / 2];
  int stray = 0;
  float worst = 0.0f;
  for (const engine::Color& c : samples) {
    const float d = std::max({std::abs(c.r - panelColour.r), std::abs(c.g - panelColour.g), std::abs(c.b - panelColour.b)});
    worst = std::max(worst, d);
    if (d > 2.5f / 255.0f) ++stray;
  }
  if (stray == 0) return "";
  return fmt::format("{0}: {1} of {2} pixels of {3} show what lies under it (up to {4:.0f}/255 off its colour)", screen, stray,
                     samples.size(), panel, worst * 255.0f);
}

// Whether a tap on the middle of the widget reaches it: it is shown, the interface takes input, and the
// first collider under the finger is the widget's own (or one of its children's).
inline bool Touchable(engine::GameObject* widget) {
  engine::UICamera* camera = engine::UICamera::Main();
  if (!widget || !widget->ActiveInHierarchy() || !camera || !engine::UICamera::InputEnabled()) return false;
  engine::UIHit hit;
  const engine::Vector2 at = camera->WorldToScreenPoint(widget->GetTransform()->Position());
  return camera->Raycast(at, hit) && hit.object && hit.object->GetTransform()->IsChildOf(widget->GetTransform());
}

// Steps the game until `done` holds, for at most `seconds` of real time. The walk's waits count time, not
// frames: a loaded machine draws only a few frames a second, and its frames' game time is capped, so a
// wait of game seconds takes longer in frames there.
inline bool WaitFor(window_game::WindowGame& game, const std::function<bool()>& done, double seconds) {
  const double until = engine::Clock::Current().RealTime() + seconds;
  while (!done()) {
    if (engine::Clock::Current().RealTime() > until) return done();
    game.Steps(1);
  }
  return true;
}

// Faults as one text, a line each (empty when there are none), for one readable expectation.
inline std::string Lines(const std::vector<std::string>& faults) {
  std::string text;
  for (const std::string& fault : faults) text += "\n  " + fault;
  return text;
}

// The faults of the controls and texts of the trees and of their texts' contrast on the drawn frame.
inline std::vector<std::string> ScreenFaults(window_game::WindowGame& game, const std::vector<engine::GameObject*>& roots,
                                             const std::string& step) {
  std::vector<std::string> faults;
  for (engine::GameObject* root : roots) {
    for (const std::string& f : ControlFaults(root)) faults.push_back(f);
    for (const std::string& f : TextFaults(root)) faults.push_back(f);
  }
  for (const std::string& f : ContrastFaults(game, roots, step)) faults.push_back(f);
  return faults;
}

}  // namespace player_walk

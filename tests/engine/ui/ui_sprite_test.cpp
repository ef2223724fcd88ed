// Sprite fills: how much of the rectangle a fill amount covers, for every fill direction.

#include "engine/ui/ui_sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "ui_fixture.h"

namespace engine_test {
namespace {

using engine::UIBasicSprite;

// The area of the triangles of a geometry (two per quad: 0-1-2 and 0-2-3).
float Area(const engine::UIGeometry& g) {
  auto tri = [](const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c) {
    return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  };
  float area = 0;
  for (size_t i = 0; i + 3 < g.vertices.size(); i += 4) {
    area += tri(g.vertices[i].position, g.vertices[i + 1].position, g.vertices[i + 2].position);
    area += tri(g.vertices[i].position, g.vertices[i + 2].position, g.vertices[i + 3].position);
  }
  return area;
}

// Whether the whole (unfilled) layout gives a vertex's point the vertex's texture coordinate: some
// axis-aligned quad holding the point, interpolated, agrees (on a seam between quads either one may).
bool MatchesLayout(const engine::UIGeometry& layout, const engine::UIVertex& v) {
  const float x = v.position.x, y = v.position.y;
  for (size_t i = 0; i + 3 < layout.vertices.size(); i += 4) {
    const auto& bl = layout.vertices[i];
    const auto& tr = layout.vertices[i + 2];
    float x0 = bl.position.x, y0 = bl.position.y, x1 = tr.position.x, y1 = tr.position.y;
    if (x < x0 - 1e-3f || x > x1 + 1e-3f || y < y0 - 1e-3f || y > y1 + 1e-3f) continue;
    float tx = x1 > x0 ? (x - x0) / (x1 - x0) : 0.0f, ty = y1 > y0 ? (y - y0) / (y1 - y0) : 0.0f;
    float u = bl.uv.x + (tr.uv.x - bl.uv.x) * tx, w = bl.uv.y + (tr.uv.y - bl.uv.y) * ty;
    if (std::fabs(u - v.uv.x) < 1e-4f && std::fabs(w - v.uv.y) < 1e-4f) return true;
  }
  return false;
}

// Texels of the sprite per UI unit along x and along y at the leftmost quad of a geometry.
engine::Vector2 LeftEndDensity(const engine::UIGeometry& g, float atlasWidth, float atlasHeight) {
  size_t best = 0;
  for (size_t i = 0; i + 3 < g.vertices.size(); i += 4) {
    if (g.vertices[i].position.x < g.vertices[best].position.x) best = i;
  }
  const auto& a = g.vertices[best];      // bottom-left
  const auto& c = g.vertices[best + 2];  // top-right
  return {std::fabs((c.uv.x - a.uv.x) * atlasWidth / (c.position.x - a.position.x)),
          std::fabs((c.uv.y - a.uv.y) * atlasHeight / (c.position.y - a.position.y))};
}

class UISpriteTest : public UITest {};

TEST_F(UISpriteTest, FillAmountCoversThatShareOfTheRectangle) {
  // On a square, every fill covers exactly its amount at these points (radial sweeps by symmetry).
  struct Case {
    UIBasicSprite::FillDirection direction;
    float amount;
    bool invert;
  };
  const Case cases[] = {
      {UIBasicSprite::FillDirection::Horizontal, 0.3f, false}, {UIBasicSprite::FillDirection::Horizontal, 0.3f, true},
      {UIBasicSprite::FillDirection::Vertical, 0.7f, false},   {UIBasicSprite::FillDirection::Radial90, 0.5f, false},
      {UIBasicSprite::FillDirection::Radial180, 0.25f, false}, {UIBasicSprite::FillDirection::Radial180, 0.5f, true},
      {UIBasicSprite::FillDirection::Radial360, 0.125f, false}, {UIBasicSprite::FillDirection::Radial360, 0.5f, false},
      {UIBasicSprite::FillDirection::Radial360, 0.625f, true},  {UIBasicSprite::FillDirection::Radial360, 1.0f, false},
      {UIBasicSprite::FillDirection::Radial360, 0.0f, false},
  };
  auto* panel = MakePanel("P", 1);
  auto* sprite = engine::GameObject::Create("timer", panel->GetTransform())->AddComponent<engine::UISprite>();
  sprite->SetAtlas(engine::UIAtlas::Builtin());
  sprite->SetSpriteName("circle");
  sprite->SetSize(100, 100);
  sprite->SetType(UIBasicSprite::Type::Filled);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.direction) << " " << c.amount << (c.invert ? " inverted" : ""));
    sprite->SetFillDirection(c.direction);
    sprite->SetFillAmount(c.amount);
    sprite->SetInvert(c.invert);
    engine::UIGeometry g;
    sprite->Fill(g);
    EXPECT_NEAR(Area(g), 10000.0f * c.amount, 1.0f);
  }
}

TEST_F(UISpriteTest, RadialFillStartsAtTheTopAndTurnsClockwise) {
  auto* panel = MakePanel("P", 1);
  auto* sprite = engine::GameObject::Create("timer", panel->GetTransform())->AddComponent<engine::UISprite>();
  sprite->SetAtlas(engine::UIAtlas::Builtin());
  sprite->SetSpriteName("circle");
  sprite->SetSize(100, 100);
  sprite->SetType(UIBasicSprite::Type::Filled);
  sprite->SetFillAmount(0.25f);
  for (bool invert : {false, true}) {
    sprite->SetInvert(invert);
    engine::UIGeometry g;
    sprite->Fill(g);
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f;
    for (const auto& v : g.vertices) {
      minX = std::min(minX, v.position.x);
      maxX = std::max(maxX, v.position.x);
      minY = std::min(minY, v.position.y);
    }
    // A quarter: the top-right quarter clockwise, the top-left one counter-clockwise.
    EXPECT_NEAR(minY, 0.0f, 1e-3);
    EXPECT_NEAR(invert ? maxX : minX, 0.0f, 1e-3);
    EXPECT_NEAR(invert ? minX : maxX, invert ? -50.0f : 50.0f, 1e-3);
  }
}

TEST_F(UISpriteTest, SlicedKeepsBordersAndPixelPerfectSizes) {
  auto* panel = MakePanel("P", 1);
  auto* sprite = engine::GameObject::Create("bg", panel->GetTransform())->AddComponent<engine::UISprite>();
  sprite->SetAtlas(engine::UIAtlas::Builtin());
  sprite->SetSpriteName("round");
  sprite->SetType(UIBasicSprite::Type::Sliced);
  sprite->SetSize(400, 200);
  engine::UIGeometry g;
  sprite->Fill(g);
  ASSERT_EQ(g.QuadCount(), 9);
  // The bottom-left corner quad keeps the 26-pixel border.
  EXPECT_FLOAT_EQ(g.vertices[3].position.x - g.vertices[0].position.x, 26.0f);
  sprite->SetType(UIBasicSprite::Type::Simple);
  sprite->MakePixelPerfect();
  EXPECT_EQ(sprite->Width(), 64);
  EXPECT_EQ(sprite->Height(), 64);
}

TEST_F(UISpriteTest, FilledSlicedSpriteCutsItsNineSliceLayout) {
  // A fill of a sliced sprite shows exactly the part of the whole nine-slice picture inside the fill: every
  // corner of the cut pieces keeps the texture coordinate the unfilled layout has there (so the borders keep
  // their shape), and the pieces cover the amount's share of the rectangle (radial amounts chosen so that
  // the share of the angle is the share of the area).
  struct Case {
    UIBasicSprite::FillDirection direction;
    float amount;
    bool invert;
    int width, height;
  };
  const Case cases[] = {
      {UIBasicSprite::FillDirection::Horizontal, 0.05f, false, 744, 40},
      {UIBasicSprite::FillDirection::Horizontal, 0.5f, false, 744, 40},
      {UIBasicSprite::FillDirection::Horizontal, 1.0f, false, 744, 40},
      {UIBasicSprite::FillDirection::Horizontal, 0.3f, true, 744, 40},
      {UIBasicSprite::FillDirection::Vertical, 0.4f, false, 120, 500},
      {UIBasicSprite::FillDirection::Radial360, 0.625f, false, 200, 200},
      {UIBasicSprite::FillDirection::Radial90, 0.5f, true, 200, 200},
  };
  auto* panel = MakePanel("P", 1);
  auto* sprite = engine::GameObject::Create("bar", panel->GetTransform())->AddComponent<engine::UISprite>();
  sprite->SetAtlas(engine::UIAtlas::Builtin());
  sprite->SetSpriteName("round");
  sprite->SetType(UIBasicSprite::Type::Sliced);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.direction) << " " << c.amount << (c.invert ? " inverted" : ""));
    sprite->SetSize(c.width, c.height);
    sprite->SetFillDirection(c.direction);
    sprite->SetInvert(c.invert);
    sprite->SetFillAmount(1.0f);
    engine::UIGeometry whole;
    sprite->Fill(whole);
    ASSERT_FALSE(whole.Empty());
    sprite->SetFillAmount(c.amount);
    engine::UIGeometry cut;
    sprite->Fill(cut);
    EXPECT_NEAR(Area(cut), static_cast<float>(c.width * c.height) * c.amount, 1.0f);
    for (const auto& v : cut.vertices) {
      EXPECT_TRUE(MatchesLayout(whole, v)) << "at " << v.position.x << "," << v.position.y;
    }
    if (c.direction == UIBasicSprite::FillDirection::Horizontal) {
      float minX = 1e9f, maxX = -1e9f;
      for (const auto& v : cut.vertices) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
      }
      float left = -c.width * 0.5f, kept = c.width * c.amount;
      EXPECT_NEAR(minX, c.invert ? left + c.width - kept : left, 1e-3f);
      EXPECT_NEAR(maxX, c.invert ? left + c.width : left + kept, 1e-3f) << "a clean cut at the amount";
    }
  }
  sprite->SetFillAmount(0.0f);
  engine::UIGeometry none;
  sprite->Fill(none);
  EXPECT_TRUE(none.Empty());
}

TEST_F(UISpriteTest, SlicedBordersShrinkEvenlySoCornersStayRound) {
  // A bar lower than its top and bottom borders: the borders shrink on both axes alike.
  auto* panel = MakePanel("P", 1);
  auto* sprite = engine::GameObject::Create("bar", panel->GetTransform())->AddComponent<engine::UISprite>();
  sprite->SetAtlas(engine::UIAtlas::Builtin());
  sprite->SetSpriteName("round");
  sprite->SetType(UIBasicSprite::Type::Sliced);
  sprite->SetSize(744, 40);
  engine::UIGeometry g;
  sprite->Fill(g);
  const auto& image = *engine::UIAtlas::Builtin()->Image();
  engine::Vector2 density = LeftEndDensity(g, static_cast<float>(image.Width()), static_cast<float>(image.Height()));
  EXPECT_NEAR(density.x, density.y, 1e-3f);
  EXPECT_NEAR(density.x, 52.0f / 40.0f, 1e-3f) << "two 26-pixel borders in 40 units";
}

TEST_F(UISpriteTest, LoadingBarKeepsItsRoundCapAtAnyFill) {
  // The loading screen's bar: the game drives its fill amount; its left cap is drawn at one scale on both
  // axes (a stretched rounded image would make a long wedge of it) and the fill ends where the amount says.
  engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
  engine::GameObject* view = engine::InstantiateUI("UI/Screens/LoadingView");
  ASSERT_NE(view, nullptr);
  engine::UINameMap names = engine::CollectObjectsByName(view);
  ASSERT_TRUE(names.count("LoadingBarFilled"));
  auto* bar = names["LoadingBarFilled"]->GetComponent<UIBasicSprite>();
  ASSERT_NE(bar, nullptr);
  auto* sprite = dynamic_cast<engine::UISprite*>(bar);
  ASSERT_NE(sprite, nullptr);
  Frame();
  const auto& image = *sprite->Atlas()->Image();
  for (float amount : {0.05f, 0.5f, 1.0f}) {
    SCOPED_TRACE(amount);
    bar->SetFillAmount(amount);
    engine::UIGeometry g;
    bar->Fill(g);
    ASSERT_FALSE(g.Empty());
    engine::Vector2 density = LeftEndDensity(g, static_cast<float>(image.Width()), static_cast<float>(image.Height()));
    EXPECT_NEAR(density.x, density.y, 0.02f) << "the left cap keeps its shape";
    EXPECT_NEAR(Area(g), bar->Width() * bar->Height() * amount, 1.0f);
  }
}

TEST_F(UISpriteTest, BuiltinShapesFadeOutEvenlyOnEverySide) {
  // Filtering an enlarged sprite reads the texels at and beyond its rectangle's edges; a shape touching
  // its rectangle (or the image's edge, where reads are clamped) gets a hard, flat edge on that side only.
  // So each shape's outermost ring is transparent and the shape comes within two pixels of it on all four
  // sides alike.
  const auto atlas = engine::UIAtlas::Builtin();
  const engine::UIImage& image = *atlas->Image();
  for (const char* name : {"round", "circle", "shadow", "frame"}) {
    SCOPED_TRACE(name);
    const engine::UISpriteData* s = atlas->GetSprite(name);
    ASSERT_NE(s, nullptr);
    EXPECT_GE(s->y, 1) << "off the image's top edge";
    EXPECT_GE(s->x, 1);
    float edgeAlpha = 0;
    for (int i = 0; i < s->width; ++i) {
      edgeAlpha = std::max({edgeAlpha, image.GetPixel(s->x + i, s->y).a, image.GetPixel(s->x + i, s->y + s->height - 1).a});
    }
    for (int i = 0; i < s->height; ++i) {
      edgeAlpha = std::max({edgeAlpha, image.GetPixel(s->x, s->y + i).a, image.GetPixel(s->x + s->width - 1, s->y + i).a});
    }
    EXPECT_EQ(edgeAlpha, 0.0f);
    const int cx = s->x + s->width / 2, cy = s->y + s->height / 2;
    const float top = image.GetPixel(cx, s->y + 1).a, bottom = image.GetPixel(cx, s->y + s->height - 2).a;
    const float left = image.GetPixel(s->x + 1, cy).a, right = image.GetPixel(s->x + s->width - 2, cy).a;
    EXPECT_FLOAT_EQ(top, bottom);
    EXPECT_FLOAT_EQ(left, right);
    EXPECT_FLOAT_EQ(top, left);
    if (std::string(name) != "shadow") {
      EXPECT_GT(top, 0.5f) << "the shape reaches its rim";
    }
  }
}

TEST_F(UISpriteTest, TextureWidgetShowsARenderTextureTheRightWayUp) {
  engine::Texture picture(4, 4, "avatar");
  picture.SetPixel(0, 3, {1, 0, 0, 1});  // top-left in the render layer's bottom-up rows
  auto image = engine::UIImage::FromTexture(picture);
  ASSERT_EQ(image->Width(), 4);
  EXPECT_EQ(image->GetPixel(0, 0), engine::Color(1, 0, 0, 1)) << "the toolkit's rows start at the top";
  auto* panel = MakePanel("P", 1);
  auto* widget = engine::GameObject::Create("avatar", panel->GetTransform())->AddComponent<engine::UITexture>();
  widget->SetTexture(image);
  widget->SetUVRect({0, 0, 0.5f, 0.75f});
  widget->MakePixelPerfect();
  EXPECT_EQ(widget->Width(), 2);
  EXPECT_EQ(widget->Height(), 3) << "the drawn region's pixel size";
  Frame();
  EXPECT_TRUE(widget->IsVisible());
}

TEST_F(UISpriteTest, UnknownSpriteDrawsNothing) {
  auto* panel = MakePanel("P", 1);
  auto* sprite = engine::GameObject::Create("bg", panel->GetTransform())->AddComponent<engine::UISprite>();
  sprite->SetAtlas(engine::UIAtlas::Builtin());
  sprite->SetSpriteName("no_such_sprite");
  Frame();
  EXPECT_EQ(sprite->MainImage(), nullptr);
  EXPECT_FALSE(sprite->IsVisible());
  EXPECT_EQ(engine::UIAtlas::Load("Builtin")->GetSprite("white")->width, 4);
}

}  // namespace
}  // namespace engine_test

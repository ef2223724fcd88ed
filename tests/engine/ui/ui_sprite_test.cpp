// Sprite fills: how much of the rectangle a fill amount covers, for every fill direction.

#include "engine/ui/ui_sprite.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/texture.h"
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

// The role screens in a real 720 x 1280 window (Xvfb) over the home screen: the gallery centred on an
// equipped, a trial, a locked and an affordable role with its 3D preview, the fragment pop-up, and the
// celebration of a role and of a level. The frames are written as PNG files to <build>/screens/ for a
// person to look at, and checked for what each must show.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/core/date_time_tool.h"
#include "app/core/event_system.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/data_names.h"
#include "data/local_model_manager.h"
#include "engine/platform/ad_network.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_capture.h"
#include "engine/render/shader.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "save/encode_config.h"
#include "save/records/progress_manager.h"
#include "save/records/prop_util.h"
#include "support/window_game.h"
#include "ui/home/level_information_data_module.h"
#include "ui/shared/role_frag_collect_data_module.h"
#include "ui/store/redeem_present_view_module.h"
#include "ui/store/role_frag_collect_view_module.h"

namespace {

using BallType = BallManager::BallType;
using EOpenType = RoleFragCollectDataModule::EOpenType;

// The pixels of the preview window's middle (every second one) that are neither its blue back nor its
// glow, both darker than half and bluer than red: the model's.
int ModelPixels(const engine::Texture& frame) {
  const int cx = frame.Width() / 2;
  const int cy = frame.Height() * 69 / 100;  // rows count from the bottom
  int count = 0;
  for (int y = cy - 150; y < cy + 150; y += 2) {
    for (int x = cx - 150; x < cx + 150; x += 2) {
      const engine::Color c = frame.GetPixel(x, y);
      if (c.r > c.b + 0.05f || window_game::Brightness(c) > 0.55f) ++count;
    }
  }
  return count;
}

// Steps until the celebration's banner is in and its fireworks have been going off for a while.
engine::ParticleSystem* UntilTheFireworks(window_game::WindowGame& game, const RedeemPresentViewModule& present) {
  engine::ParticleSystem* fireworks = nullptr;
  game.StepUntil(
      [&] {
        fireworks = present.Widgets().Component<engine::ParticleSystem>("lihua");
        return fireworks && fireworks->IsPlaying() && fireworks->ParticleCount() >= 30;
      },
      600);
  return fireworks && fireworks->ParticleCount() >= 30 ? fireworks : nullptr;
}

// The pixels the fireworks light up: the frame shot with them against the next one, drawn without them.
// Fireworks drawn under the pop-up's dark background would change next to nothing.
int FireworkPixels(window_game::WindowGame& game, engine::ParticleSystem& fireworks, const engine::Texture& with) {
  fireworks.Stop();
  fireworks.Clear();
  std::shared_ptr<engine::Texture> without;
  engine::ScreenCapture::CaptureAtEndOfFrame([&](std::shared_ptr<engine::Texture> t) { without = std::move(t); });
  game.Steps(1);
  if (!without || without->Width() != with.Width() || without->Height() != with.Height()) return 0;
  int count = 0;
  for (int y = 0; y < with.Height(); y += 2) {
    for (int x = 0; x < with.Width(); x += 2) {
      if (window_game::Brightness(with.GetPixel(x, y)) > window_game::Brightness(without->GetPixel(x, y)) + 0.15f) ++count;
    }
  }
  return count;
}

// Each shown trial label of the carousel ("X3") keeps clear of its icon and of the mark under the
// carousel, and inside the carousel's clip window, at every scale an item takes: away from the centre,
// part-way and at the centre. The shadow under the text counts as part of it.
void ExpectTrialLabelsClear(const RoleFragCollectViewModule& gallery, const RoleFragCollectDataModule& roles) {
  const auto* mark = gallery.Widgets().Component<engine::UIWidget>("CarouselMark");
  const auto* carousel = gallery.Widgets().Component<engine::UIPanel>("role_scroll");
  ASSERT_NE(mark, nullptr);
  ASSERT_NE(carousel, nullptr);
  const float normal = roles.NormalScale().x, focus = roles.FocusScale().x;
  int checked = 0;
  for (const auto& [type, item] : gallery.Items()) {
    engine::UILabel* label = item.Free();
    engine::UISprite* icon = item.BallIcon();
    if (!label || !icon || !label->GetGameObject()->ActiveInHierarchy()) continue;
    engine::Transform* itemTransform = item.ScrollItem()->GetTransform();
    const engine::Vector3 kept = itemTransform->LocalScale();
    for (const float scale : {normal, (normal + focus) * 0.5f, focus}) {
      SCOPED_TRACE(fmt::format("ball type {0} at scale {1}", static_cast<int>(type), scale));
      itemTransform->SetLocalScale(engine::Vector3(scale));
      engine::UIRect text = label->WorldRect();
      text.yMin -= 4.0f * label->GetTransform()->LossyScale().y;  // the shadow drawn 4 units under the text
      EXPECT_FALSE(text.Overlaps(icon->WorldRect())) << "the label runs into its icon";
      EXPECT_FALSE(text.Overlaps(mark->WorldRect())) << "the label runs into the mark under the carousel";
      EXPECT_GE(text.yMin, carousel->WorldClipRect().yMin) << "the carousel's window cuts the label";
    }
    itemTransform->SetLocalScale(kept);
    ++checked;
  }
  EXPECT_GT(checked, 0) << "no trial label shown";
}

void LockRole(BallType type) {
  const auto* row =
      Singleton<LocalModelManager>::GetSingleton().GetBalls_ballsTableModelInstance().GetElementById(static_cast<int>(type));
  ASSERT_NE(row, nullptr);
  EncodeConfig::SetConfigUnecode(row->testkey, std::to_string(row->testnum + 1));
}

// Boots to the home screen of a returning player who saw the newest-world promotion twice earlier today,
// so nothing opens by itself.
bool BootToTheHomeScreen(window_game::WindowGame& game) {
  engine::Prefs().SetString("AppVersion", "1.0.1");
  EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_LAST_NEW_LEVEL, "53");
  EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_SHOW_LOCAL_ZINDLE, "2");
  EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_SHOW_LOCAL_ZINDLE_TIME,
                                 DateTimeTool::DateTimeToString(DateTimeTool::NowTime(), DateTimeTool::DefaultPattern));
  engine::AdNetwork::Reset();
  if (!game.Boot()) return false;
  game.Steps(30);
  return true;
}

// The pixel of a frame at a point of the UI, as the frames count their rows (from the bottom).
engine::Vector2 PixelOf(const engine::Texture& frame, const engine::Vector3& world) {
  const engine::UICamera* camera = engine::UICamera::Main();
  if (!camera) return engine::Vector2(0.0f);
  const engine::UIRect view = camera->ViewRect();
  return {(world.x - view.xMin) / view.Width() * static_cast<float>(frame.Width()),
          (world.y - view.yMin) / view.Height() * static_cast<float>(frame.Height())};
}

// The pixels of a window's rectangle of the UI that differ between two frames.
int ChangedPixels(const engine::Texture& a, const engine::Texture& b, const engine::UIRect& area) {
  const engine::Vector2 from = PixelOf(a, {area.xMin, area.yMin, 0.0f}), to = PixelOf(a, {area.xMax, area.yMax, 0.0f});
  int count = 0;
  for (int y = std::max(0, static_cast<int>(from.y)); y < std::min(a.Height(), static_cast<int>(to.y)); ++y) {
    for (int x = std::max(0, static_cast<int>(from.x)); x < std::min(a.Width(), static_cast<int>(to.x)); ++x) {
      const engine::Color d = a.GetPixel(x, y) - b.GetPixel(x, y);
      if (std::abs(d.r) + std::abs(d.g) + std::abs(d.b) > 0.1f) ++count;
    }
  }
  return count;
}

TEST(RoleWindow, TheGalleryThePopUpAndTheCelebrations) {
  window_game::WindowGame game;
  ASSERT_TRUE(game.Ok());
  ASSERT_TRUE(BootToTheHomeScreen(game));
  auto& views = game.Views();
  auto& bus = Singleton<EventSystem>::GetSingleton();
  auto* roles = Singleton<DataModuleManager>::GetSingleton().GetDataModule<RoleFragCollectDataModule>(
      DataNames::RoleFragCollectDataModule);
  auto gallery =
      std::dynamic_pointer_cast<RoleFragCollectViewModule>(views.GetViewModule(ViewsName::RoleFragCollectViewModule));
  ASSERT_NE(roles, nullptr);
  ASSERT_NE(gallery, nullptr);

  // The player owns and wears the basketball, has the snow ball on trial, and the song ball's, the clown
  // ball's and the mummy ball's trials are used up; 45 fragments buy the clown ball (60) not yet, the mummy
  // ball (30) yes.
  PropUtil::AddBall(static_cast<int>(BallType::Basketball) + 99);
  EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_CURRENT_USER_BALL, "3");
  LockRole(BallType::SongBall);
  LockRole(BallType::ClownBall);
  LockRole(BallType::MummyBall);
  RoleFragCollectDataModule::FragNum(45);

  struct Shot {
    const char* file;
    BallType role;
    bool locked;  // "btn_locked" stands in for the role button
  };
  const Shot shots[] = {{"role_gallery_equipped_720x1280.png", BallType::Basketball, false},
                        {"role_gallery_trial_720x1280.png", BallType::SnowBall, false},
                        {"role_gallery_locked_720x1280.png", BallType::ClownBall, true},
                        {"role_gallery_affordable_720x1280.png", BallType::MummyBall, false}};
  for (const Shot& shot : shots) {
    SCOPED_TRACE(shot.file);
    bus.DispatchEvent(LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE,
                      RoleFragCollectDataModule::OpenRolePageData(EOpenType::ResultUI, shot.role));
    views.OpenView(ViewsName::RoleFragCollectViewModule);
    game.Steps(30);
    ASSERT_TRUE(views.IsOpened(ViewsName::RoleFragCollectViewModule));
    EXPECT_EQ(roles->CenterType(), shot.role);
    const auto frame = game.Shot(shot.file);
    ASSERT_NE(frame, nullptr);
    // The preview window's middle shows the model, not just its back: a model of a quarter of the window's
    // width covers some 3000 of the pixels counted.
    EXPECT_GT(ModelPixels(*frame), 1000) << "the 3D preview";
    EXPECT_EQ(gallery->Widgets().Shown("btn_locked"), shot.locked);
    ExpectTrialLabelsClear(*gallery, *roles);
    views.CloseView(ViewsName::RoleFragCollectViewModule);
    game.Steps(5);
  }

  // The fragment pop-up after a finish that gave all three milestones.
  ProgressManager::RecordRunResult(0, 100, 0, 0);
  roles->mBeforeOpenResultNum = 25;
  RoleFragCollectDataModule::AddLevelFragNum(1, 100);
  views.OpenView(ViewsName::FragPopUpViewModule);
  game.Steps(60);
  ASSERT_TRUE(views.IsOpened(ViewsName::FragPopUpViewModule));
  ASSERT_NE(game.Shot("frag_popup_720x1280.png"), nullptr);
  views.CloseView(ViewsName::FragPopUpViewModule);  // it leads on to the gallery
  game.Steps(5);
  EXPECT_TRUE(views.IsOpened(ViewsName::RoleFragCollectViewModule));
  views.CloseView(ViewsName::RoleFragCollectViewModule);
  game.Steps(5);

  // The celebration of a role, then of a level, each caught as its fireworks go off (its times are real
  // seconds, which a slow window's frames run through quickly).
  auto present =
      std::dynamic_pointer_cast<RedeemPresentViewModule>(views.GetViewModule(ViewsName::RedeemPresentViewModule));
  ASSERT_NE(present, nullptr);
  roles->CenterType(BallType::MummyBall);
  views.OpenView(ViewsName::RedeemPresentViewModule);
  engine::ParticleSystem* fireworks = UntilTheFireworks(game, *present);
  ASSERT_NE(fireworks, nullptr);
  ASSERT_TRUE(views.IsOpened(ViewsName::RedeemPresentViewModule));
  auto frame = game.Shot("celebration_role_720x1280.png");
  ASSERT_NE(frame, nullptr);
  // Some 30 sparks of 26 units each light a few hundred of the pixels counted.
  EXPECT_GT(FireworkPixels(game, *fireworks, *frame), 100) << "the fireworks of a role";
  game.StepUntil([&] { return !views.IsOpened(ViewsName::RedeemPresentViewModule); }, 300);
  EXPECT_FALSE(views.IsOpened(ViewsName::RedeemPresentViewModule)) << "it closes by itself";

  auto* trials = Singleton<DataModuleManager>::GetSingleton().GetDataModule<LevelInformationDataModule>(
      DataNames::LevelInformationDataModule);
  ASSERT_NE(trials, nullptr);
  trials->currentLevel = 46;
  int ended = 0;
  RedeemPresentViewModule::CelebrateLevel([&] { ++ended; });
  fireworks = UntilTheFireworks(game, *present);
  ASSERT_NE(fireworks, nullptr);
  frame = game.Shot("celebration_level_720x1280.png");
  ASSERT_NE(frame, nullptr);
  EXPECT_GT(FireworkPixels(game, *fireworks, *frame), 100) << "the fireworks of a level";
  game.StepUntil([&] { return !views.IsOpened(ViewsName::RedeemPresentViewModule); }, 300);
  EXPECT_EQ(ended, 1);
  engine::AdNetwork::Reset();
}

// The interface pass lights its 3D models from the viewer's side: a plain white lit ball over the home
// screen shows its lower half shaded, not left in the dark ambient of the world's light from above. Then
// every role's preview, shot for a person to look at, shows its model in the preview window.
TEST(RoleWindow, EveryRolePreviewShowsItsModelLitFromTheFront) {
  window_game::WindowGame game;
  ASSERT_TRUE(game.Ok());
  ASSERT_TRUE(BootToTheHomeScreen(game));
  engine::UIRoot* root = engine::UIRoot::First();
  ASSERT_NE(root, nullptr);

  {
    engine::GameObject* probe = engine::GameObject::Create("LightProbe", root->GetTransform());
    probe->SetLayer(root->GetGameObject()->Layer());
    probe->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    auto* ball = probe->AddComponent<engine::MeshRenderer>();
    constexpr float kRadius = 200.0f;
    ball->SetPrimitive(engine::PrimitiveType::Sphere, engine::Vector3(2.0f * kRadius));
    auto shader = engine::Shader::Find("Lit/Diffuse");
    ASSERT_NE(shader, nullptr);
    auto white = std::make_shared<engine::Material>(shader, "LightProbe");
    white->SetColor("_ColorD", {1.0f, 1.0f, 1.0f, 1.0f});
    white->SetFloat("_Specular", 0.0f);
    white->SetRenderQueue(9000);  // over every widget
    ball->SetSharedMaterial(white);
    const auto frame = game.Shot("role_light_probe_720x1280.png");
    ASSERT_NE(frame, nullptr);
    const engine::Vector3 centre = probe->GetTransform()->Position();
    auto brightness = [&](float up) {
      const engine::Vector2 p = PixelOf(*frame, centre + engine::Vector3(0.0f, up * kRadius, 0.0f));
      return window_game::Brightness(frame->GetPixel(static_cast<int>(p.x), static_cast<int>(p.y)));
    };
    const float top = brightness(0.7f), middle = brightness(0.0f), bottom = brightness(-0.7f);
    EXPECT_GT(middle, 0.8f) << "the front faces the light";
    EXPECT_GT(top, 0.8f);
    EXPECT_GT(bottom, 0.5f) << "the lower half is lit too (top " << top << ", bottom " << bottom << ")";
    engine::Object::DestroyImmediate(probe);
  }

  auto& views = game.Views();
  auto& bus = Singleton<EventSystem>::GetSingleton();
  auto gallery =
      std::dynamic_pointer_cast<RoleFragCollectViewModule>(views.GetViewModule(ViewsName::RoleFragCollectViewModule));
  ASSERT_NE(gallery, nullptr);
  for (int t = 1; t <= RoleFragCollectDataModule::kRoleCount; ++t) {
    const auto role = static_cast<BallType>(t);
    bus.DispatchEvent(LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE,
                      RoleFragCollectDataModule::OpenRolePageData(EOpenType::ResultUI, role));
    views.OpenView(ViewsName::RoleFragCollectViewModule);
    game.Steps(30);
    ASSERT_TRUE(views.IsOpened(ViewsName::RoleFragCollectViewModule));
    const auto item = gallery->Items().find(role);
    ASSERT_NE(item, gallery->Items().end());
    const std::string name = item->second.ScrollItem()->Name();
    SCOPED_TRACE(name);
    const auto with = game.Shot(fmt::format("role_preview_{0}_720x1280.png", name));
    ASSERT_NE(with, nullptr);
    // The same frame without the model: the model's pixels are those that change.
    engine::GameObject* models = gallery->Widgets().Get("group");
    ASSERT_NE(models, nullptr);
    models->SetActive(false);
    std::shared_ptr<engine::Texture> without;
    engine::ScreenCapture::CaptureAtEndOfFrame([&](std::shared_ptr<engine::Texture> shot) { without = std::move(shot); });
    game.Steps(1);
    ASSERT_NE(without, nullptr);
    const auto* window = gallery->Widgets().Component<engine::UIWidget>("camera");
    ASSERT_NE(window, nullptr);
    EXPECT_GT(ChangedPixels(*with, *without, window->WorldRect()), 4000) << "the preview shows the model";
    // Nothing of the preview (its glow) shows in the gap under the frame's lower border: that row is the
    // gallery's plain backdrop all across, as at the screen's left edge.
    const auto* border = gallery->Widgets().Component<engine::UIWidget>("FrameBottom");
    ASSERT_NE(border, nullptr);
    const engine::UIRect edge = border->WorldRect();
    const engine::Vector2 left = PixelOf(*with, {edge.xMin, edge.yMin, 0.0f}), right = PixelOf(*with, {edge.xMax, edge.yMin, 0.0f});
    const int gapRow = static_cast<int>(left.y) - 5;
    const float backdrop = window_game::Brightness(with->GetPixel(4, gapRow));
    float brightest = 0.0f;
    for (int x = static_cast<int>(left.x); x < static_cast<int>(right.x); ++x) {
      brightest = std::max(brightest, window_game::Brightness(with->GetPixel(x, gapRow)));
    }
    EXPECT_LT(brightest, backdrop + 0.02f) << "the glow spills under the preview's frame";
    models->SetActive(true);
    views.CloseView(ViewsName::RoleFragCollectViewModule);
    game.Steps(5);
  }
}

}  // namespace

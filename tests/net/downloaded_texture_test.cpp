// The downloaded world pictures' fill through the desktop decoder (VxrManager::SetTexture over the
// "nativevx" entry points): a picture fills the texture after the render events and names it after its
// file; a missing or damaged file is logged and the texture keeps what it had; an empty path does nothing.

#include "net/vxr_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/render_events.h"
#include "engine/render/texture.h"
#include "render/look/native_texture_plugin.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

#include <stb/stb_image_write.h>

namespace {

class DownloadedTextureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NativeTexturePlugin::TexClear();
    engine::RenderEvents::Clear();
  }
  void TearDown() override {
    NativeTexturePlugin::TexClear();
    engine::RenderEvents::Clear();
  }
  // A 2 x 2 texture painted one grey.
  static std::shared_ptr<engine::Texture> Painted(float grey) {
    auto texture = std::make_shared<engine::Texture>(2, 2, "slot");
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 2; ++x) texture->SetPixel(x, y, {grey, grey, grey, 1.0f});
    }
    texture->Apply();
    return texture;
  }
  std::string Png(const char* name, int size, uint8_t red) {
    std::vector<uint8_t> rgba(static_cast<size_t>(size * size * 4), 255);
    for (size_t i = 0; i < rgba.size(); i += 4) rgba[i] = red;
    const auto file = m_folder.Path() / name;
    stbi_write_png(file.string().c_str(), size, size, 4, rgba.data(), size * 4);
    return file.string();
  }
  testing_support::TempFolder m_folder{"tr-vx"};
};

TEST_F(DownloadedTextureTest, APictureFillsTheTextureAfterTheRenderEvents) {
  auto texture = Painted(0.5f);
  VxrManager::SetTexture(*texture, Png("World7.png", 2, 0), 1);
  EXPECT_EQ(texture->Name(), "World7.png");
  EXPECT_NEAR(texture->GetPixel(0, 0).r, 0.5f, 0.01f) << "filled on the render thread's event, not at once";
  engine::RenderEvents::RunPending();
  EXPECT_NEAR(texture->GetPixel(0, 0).r, 0.0f, 0.01f);
}

TEST_F(DownloadedTextureTest, ABadFileIsLoggedAndTheTextureKept) {
  const struct {
    const char* name;
    std::string path;
  } cases[] = {
      {"missing", (m_folder.Path() / "none.png").string()},
      {"damaged", m_folder.Write("bad.png", "not a picture").string()},
      {"another size", Png("big.png", 4, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto texture = Painted(0.5f);
    testing_support::LogCapture log;
    VxrManager::SetTexture(*texture, c.path, 1);
    engine::RenderEvents::RunPending();
    EXPECT_NEAR(texture->GetPixel(1, 1).r, 0.5f, 0.01f);
    EXPECT_TRUE(log.Contains("MTMN:"));
  }
  auto texture = Painted(0.5f);
  VxrManager::SetTexture(*texture, "", 1);
  EXPECT_EQ(texture->Name(), "slot");
  EXPECT_EQ(engine::RenderEvents::PendingCount(), 0);
  EXPECT_EQ(NativeTexturePlugin::PendingCount(), 0);
}

}  // namespace

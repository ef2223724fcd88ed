// Pictures are checked against the bounds before they are decoded: a small file whose header describes a
// huge picture (a side over 8,192 pixels, or more than 64 MB decoded) is refused with a log line, by the
// interface's images and by textures alike, instead of asking for gigabytes.
#include "engine/render/picture_bounds.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/render/texture.h"
#include "engine/ui/ui_image.h"
#include "support/log_capture.h"

namespace {

void PutU32(std::string& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xff));
}

uint32_t Crc(const std::string& bytes) {
  uint32_t crc = 0xffffffffu;
  for (unsigned char c : bytes) {
    crc ^= c;
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return crc ^ 0xffffffffu;
}

void PutChunk(std::string& out, const std::string& type, const std::string& body) {
  PutU32(out, static_cast<uint32_t>(body.size()));
  out += type + body;
  PutU32(out, Crc(type + body));
}

// A PNG's signature and header for a picture of that size (8-bit grey), with no pixel data after it: what
// the bounds read. Grey, as a picture of one byte a pixel is the one stb_image itself would decode.
std::string PngHeader(uint32_t width, uint32_t height) {
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  PutU32(header, width);
  PutU32(header, height);
  header += std::string("\x08\x00\x00\x00\x00", 5);
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", std::string("\x78\x9c\x03\x00\x00\x00\x00\x01", 8));
  PutChunk(png, "IEND", "");
  return png;
}

TEST(PictureBoundsTest, APictureTooLargeIsRefusedBeforeDecoding) {
  struct Row {
    uint32_t width, height;
    const char* why;
  };
  const Row rows[] = {
      {20000, 20000, "it is 20000x20000 pixels, more than 8192 a side"},
      {8193, 16, "it is 8193x16 pixels, more than 8192 a side"},
      {5000, 5000, "it is 5000x5000 pixels, 95 MB decoded, more than 64 MB"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    const std::string png = PngHeader(row.width, row.height);
    testing_support::LogCapture log(false);
    EXPECT_EQ(engine::UIImage::FromEncoded(png, "UI/Atlases/InterfaceImage"), nullptr);
    EXPECT_TRUE(log.Contains(std::string("UIKT: ERROR: \"UI/Atlases/InterfaceImage\" is not decoded: ") + row.why))
        << (log.Lines().empty() ? "" : log.Lines().back().text);
    EXPECT_EQ(engine::Texture::FromEncoded(png, "World/Texture1"), nullptr);
    EXPECT_TRUE(log.Contains(std::string("RNDR: ERROR: \"World/Texture1\" is not decoded: ") + row.why));
  }
}

TEST(PictureBoundsTest, TheLargestPictureWithinTheBoundsIsAllowed) {
  EXPECT_EQ(engine::PictureSizeRefusal(8192, 2048), "");
  EXPECT_EQ(engine::PictureSizeRefusal(4096, 4096), "");
  EXPECT_NE(engine::PictureSizeRefusal(4096, 4097), "");
  EXPECT_NE(engine::PictureSizeRefusal(0, 10), "");
}

}  // namespace

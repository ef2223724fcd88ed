/*
 * Decodes table rows from a shared byte buffer through a moving cursor. readFromBytes sets buffer
 * and cursor, takes the two-byte length field and hands over to the derived readImpl, whose reader
 * calls must follow the column order because each one advances the cursor. Numbers pass through
 * readBigEndian and readBytes; strings check their own range and are then repaired as UTF-8.
 */
#include "data/local_bean.h"

#include <bit>
#include <string_view>

#include "app/core/debuger.h"

namespace {

// Replaces every malformed UTF-8 sequence by U+FFFD, so a damaged text still shows and never fails.
std::string SanitisedUtf8(std::string_view in) {
  std::string out;
  out.reserve(in.size());
  std::size_t i = 0;
  while (i < in.size()) {
    const auto lead = static_cast<unsigned char>(in[i]);
    int extra = -1;
    // Smallest code point that needs this many bytes; it rejects overlong forms such as E0 80 80,
    // which decodes to 0, below 0x800.
    uint32_t min = 0;
    if (lead < 0x80) {
      extra = 0;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      extra = 1, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      extra = 2, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      extra = 3, min = 0x10000;
    }
    bool ok = extra >= 0;
    std::size_t taken = 1;
    if (ok && extra > 0) {
      // The shift leaves the lead's payload bits: 0x1F, 0x0F or 0x07 for one, two or three
      // continuation bytes. E2 82 AC thus gives 2, then 0x82, then 0x20AC.
      uint32_t cp = lead & (0x3F >> extra);
      for (int k = 1; k <= extra; ++k) {
        if (i + k >= in.size() || (static_cast<unsigned char>(in[i + k]) & 0xC0) != 0x80) {
          ok = false;
          break;
        }
        cp = (cp << 6) | (static_cast<unsigned char>(in[i + k]) & 0x3F);
        ++taken;
      }
      if (ok && (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
    }
    if (ok) {
      out.append(in.substr(i, taken));
    } else {
      out += "\xEF\xBF\xBD";
    }
    // Only accepted bytes are skipped, so the byte that broke a sequence is read again as a lead:
    // E2 82 41 becomes one U+FFFD followed by "A".
    i += taken;
  }
  return out;
}

}  // namespace

int32_t LocalBean::readFromBytes(const data::TableBytes& bytes, int32_t start) {
  position = start;
  raws = bytes;
  // The length is only recorded; the next row's start comes from where readImpl leaves the cursor.
  messageLength = readShort();
  return readImpl() ? position : -1;
}

void LocalBean::readBytes(unsigned char* buffer, int32_t count) {
  if (count < 1) return;
  const std::size_t size = raws ? raws->size() : 0;
  // Both operands are widened before the addition, so a large count cannot overflow int32; a null
  // buffer counts as size 0.
  if (position < 0 || static_cast<std::size_t>(position) + static_cast<std::size_t>(count) > size) {
    throw data::TableReadError("table read out of range: " + std::to_string(count) + " bytes at offset " +
                               std::to_string(position) + " of a " + std::to_string(size) + "-byte table");
  }
  const char* from = raws->data() + position;
  for (int32_t i = 0; i < count; ++i) buffer[i] = static_cast<unsigned char>(from[i]);
  position += count;
}

uint64_t LocalBean::readBigEndian(int bytes) {
  unsigned char buffer[8];
  readBytes(buffer, bytes);
  uint64_t value = 0;
  // The first byte ends up most significant: 00 00 01 02 gives 258.
  for (int i = 0; i < bytes; ++i) value = (value << 8) | buffer[i];
  return value;
}

int32_t LocalBean::readInt() { return static_cast<int32_t>(static_cast<uint32_t>(readBigEndian(4))); }
int16_t LocalBean::readShort() { return static_cast<int16_t>(static_cast<uint16_t>(readBigEndian(2))); }
int64_t LocalBean::readLong() { return static_cast<int64_t>(readBigEndian(8)); }
float LocalBean::readFloat() { return std::bit_cast<float>(static_cast<uint32_t>(readBigEndian(4))); }
double LocalBean::readDouble() { return std::bit_cast<double>(readBigEndian(8)); }
// A bool occupies two bytes, and any value other than 1 reads as false.
bool LocalBean::readBool() { return readShort() == 1; }

LocalBean::Date LocalBean::readDate() {
  // Ticks since year 1 are t19700101 + v * time_factor; the Unix-epoch form of that is v milliseconds.
  return Date(std::chrono::milliseconds(readLong()));
}

std::string LocalBean::readLocalString() {
  const int16_t length = readShort();
  if (length < 2) {
    throw data::TableReadError("string length " + std::to_string(length) + " below 2 at offset " +
                               std::to_string(position - 2));
  }
  // The stored length includes its own two bytes: 5 means three bytes of text, 2 an empty string.
  const int32_t count = length - 2;
  if (count == 0) return {};
  const std::size_t size = raws ? raws->size() : 0;
  if (static_cast<std::size_t>(position) + static_cast<std::size_t>(count) > size) {
    throw data::TableReadError("table read out of range: " + std::to_string(count) + " bytes at offset " +
                               std::to_string(position) + " of a " + std::to_string(size) + "-byte table");
  }
  std::string_view text(raws->data() + position, static_cast<std::size_t>(count));
  position += count;
  try {
    return SanitisedUtf8(text);
  } catch (const std::exception& e) {
    Debuger::LogFormat("get string ecode error {0}", e.what());
    return {};
  }
}

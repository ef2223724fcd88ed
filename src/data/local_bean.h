#pragma once
// LocalBean: the base of every table row, with one reader per column coding. A row reads itself from the
// table bytes at a position and reports where the next row starts.

#include <chrono>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace data {

// Raised by the column readers when the bytes end early or a string length is below 2. It never leaves the
// table loader, which logs it and keeps the rows read before it.
class TableReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The shared bytes of one table file; every row of the table points at the same buffer.
using TableBytes = std::shared_ptr<const std::string>;

}  // namespace data

class LocalBean;

// Makes empty rows of one table and names its data file.
class BeanBuilder {
 public:
  virtual ~BeanBuilder() = default;
  virtual std::unique_ptr<LocalBean> createBean() const = 0;
  virtual std::string GetFilename() const = 0;
};

class LocalBean : public BeanBuilder {
 public:
  // A calendar instant with no time zone, at millisecond resolution.
  using Date = std::chrono::sys_time<std::chrono::milliseconds>;

  // 1970-01-01 00:00:00 in 100 ns ticks counted from 0001-01-01 00:00:00, and ticks per millisecond.
  static constexpr int64_t t19700101 = 621355968000000000LL;
  static constexpr int32_t time_factor = 10000;

  LocalBean() = default;
  ~LocalBean() override = default;

  // Reads one row starting at `start`; returns the position just after it, or -1 when readImpl refuses the
  // row. Running past the end of the bytes raises TableReadError.
  int32_t readFromBytes(const data::TableBytes& bytes, int32_t start);
  // The row length field read by the last readFromBytes.
  int16_t getLength() const { return messageLength; }
  static std::string toCommonString(std::string text) { return text; }

 protected:
  int32_t readInt();
  int16_t readShort();
  int64_t readLong();
  float readFloat();
  double readDouble();
  bool readBool();
  Date readDate();
  std::string readLocalString();
  std::string readCommonString() { return readLocalString(); }
  // Copies count bytes from the current position into buffer and advances; a count below 1 copies nothing.
  void readBytes(unsigned char* buffer, int32_t count);

  virtual bool readImpl() = 0;

  int16_t messageLength = 0;
  int32_t position = 0;
  data::TableBytes raws;

 private:
  uint64_t readBigEndian(int bytes);
};

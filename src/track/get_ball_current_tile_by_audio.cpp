/*
 * Turns moments in the music into track rows, and those rows into level text. LoadMap fills the
 * shared stage points, StartPlay sets the zero of time and empties the row list,
 * UpdateGetRowByTime compares the elapsed time with the next stage point and appends the ball's
 * row, and ExportTileNumTxt prints the list in three forms. All of them work on static members of
 * the class, so a recording needs both LoadMap and StartPlay before its updates. The file-local
 * helpers answer damaged text with zeros or shorter lists and log lines.
 */
#include "track/get_ball_current_tile_by_audio.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>

#include <fmt/format.h>

#include "app/core/debuger.h"
#include "engine/log.h"
#include "engine/resources/resources.h"
#include "engine/time/clock.h"
#include "runstate/run_state.h"

namespace {

// BuildLevelBody tells a start line from a plain one by the text 182, so both start strings must
// hold it and neither plain string may.
constexpr const char* kStartTemplate = "182,182,182,182,182,\r\n";
constexpr const char* kPlainTemplate = "0,0,1,0,0,\r\n";
constexpr const char* kStartMarked = "182,182,2,182,182,\r\n";
constexpr const char* kPlainMarked = "0,0,2,0,0,\r\n";

// The loop runs one step past the last character, so a final line without a line end is still
// stored. The pieces are views into the text and stay valid only as long as it does.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\r' || text[i] == '\n') {
      if (i > start) pieces.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return pieces;
}

// A decimal whole number with optional blanks around it and an optional sign.
std::optional<int32_t> ParseInt(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::nullopt;
  const size_t last = text.find_last_not_of(" \t");
  // strtoll needs a terminated string, which a view does not promise, so the trimmed part is
  // copied.
  const std::string digits(text.substr(first, last - first + 1));
  char* end = nullptr;
  // strtoll sets errno on overflow but does not clear it on success, so a leftover ERANGE would
  // reject a good number.
  errno = 0;
  const long long value = std::strtoll(digits.c_str(), &end, 10);
  // The test of *end refuses text such as 12x, which strtoll would otherwise read as 12.
  if (end == digits.c_str() || *end != '\0' || errno == ERANGE || value < std::numeric_limits<int32_t>::min() ||
      value > std::numeric_limits<int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int32_t>(value);
}

int32_t HeaderValue(const std::vector<std::string_view>& pieces, size_t index, const char* what) {
  if (index >= pieces.size()) {
    Debuger::LogErrorFormat("GBTA: ERROR: the stage-point text has no {0} line; 0 is used", what);
    return 0;
  }
  const std::string_view piece = pieces[index];
  const size_t colon = piece.find(':');
  std::optional<int32_t> value;
  if (colon != std::string_view::npos) {
    // A second colon ends the value, so audiolength:60000:x still gives 60000.
    const size_t next = piece.find(':', colon + 1);
    value = ParseInt(piece.substr(colon + 1, next == std::string_view::npos ? std::string_view::npos : next - colon - 1));
  }
  if (!value) {
    Debuger::LogErrorFormat("GBTA: ERROR: the stage-point line \"{0}\" holds no {1} after ':'; 0 is used", piece, what);
    return 0;
  }
  return *value;
}

// p / max * length in single precision; a zero max gives the infinity (or NaN) of the float division.
float TargetMilliseconds(int32_t point, int32_t maxIndex, int32_t audioLength) {
  const float p = static_cast<float>(point);
  float ratio;
  // With a maximum of 200 and a length of 60000, point 50 falls at 50 / 200 * 60000 = 15000 ms.
  // With a maximum of 0 and a positive length, a positive point gives infinity, which no elapsed
  // time reaches, and point 0 gives NaN, for which the comparison in UpdateGetRowByTime is false.
  if (maxIndex == 0) {
    ratio = p > 0 ? std::numeric_limits<float>::infinity()
                  : (p < 0 ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::quiet_NaN());
  } else {
    ratio = p / static_cast<float>(maxIndex);
  }
  return ratio * static_cast<float>(audioLength);
}

bool WriteWhole(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing flushes the buffer, so the test after it also catches a write that fails only at that
  // moment.
  out.close();
  if (!out) {
    Debuger::LogErrorFormat("GBTA: ERROR: could not write {0}", path.string());
    return false;
  }
  return true;
}

}  // namespace

AudioStageData AudioStageData::ReadTxt(std::string_view info) {
  AudioStageData data;
  const std::vector<std::string_view> pieces = SplitLines(info);
  data.m_maxIndex = HeaderValue(pieces, 0, "max");
  data.m_audioLength = HeaderValue(pieces, 1, "audio length");
  data.m_indexsCount = HeaderValue(pieces, 2, "stage-point count");
  for (int32_t k = 0; k < data.m_indexsCount; ++k) {
    const size_t at = 3 + static_cast<size_t>(k);
    const std::optional<int32_t> point = at < pieces.size() ? ParseInt(pieces[at]) : std::nullopt;
    // The count is cut to the points already stored so that it agrees with the list: 5 announced
    // and 3 readable leave 3. The log line comes first because it still prints the announced
    // count.
    if (!point) {
      Debuger::LogErrorFormat("GBTA: ERROR: the stage-point text announces {0} stage points but stage point {1} {2}; {3} are kept",
                              data.m_indexsCount, k + 1, at < pieces.size() ? "is not a whole number" : "is missing", k);
      data.m_indexsCount = k;
      break;
    }
    data.m_indexs.push_back(*point);
  }
  return data;
}

std::string AudioStageData::WriteTxt(const AudioStageData& data) {
  std::string text = "max:" + std::to_string(data.m_maxIndex) + "\r\n";
  text += "audiolength:" + std::to_string(data.m_audioLength) + "\r\n";
  text += "indexscount:" + std::to_string(data.m_indexsCount) + "\r\n";
  for (int32_t point : data.m_indexs) text += std::to_string(point) + "\r\n";
  return text;
}

int64_t GetBallCurrentTileByAudio::NowTicks() {
  const auto since = engine::Clock::Current().UtcNow().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(since).count();
}

void GetBallCurrentTileByAudio::LoadMap() {
  if (!m_IsEnable) return;
  engine::Resources& resources = engine::Resources::Instance();
  if (!resources.Exists(kStageResource)) {
    Debuger::LogErrorFormat("GBTA: ERROR: no text resource \"{0}\"; nothing is recorded", kStageResource);
    return;
  }
  const auto text = resources.Load<engine::TextAsset>(kStageResource);
  if (!text) {
    Debuger::LogErrorFormat("GBTA: ERROR: the resource \"{0}\" is not text; nothing is recorded", kStageResource);
    return;
  }
  m_audioStageData = AudioStageData::ReadTxt(text->Text());
}

void GetBallCurrentTileByAudio::StartPlay() {
  if (!m_IsEnable) return;
  StartTickets = NowTicks();
  m_indexId = 0;
  m_rowNumList.clear();
}

void GetBallCurrentTileByAudio::UpdateGetRowByTime(const Tile* currentTile) {
  if (!m_IsEnable || !currentTile || !m_audioStageData) return;
  const AudioStageData& data = *m_audioStageData;
  if (data.m_indexsCount <= 0 || m_indexId >= data.m_indexsCount) return;
  if (static_cast<size_t>(m_indexId) >= data.m_indexs.size()) return;  // a record built by hand, short of its count
  // Ticks of 100 nanoseconds times 0.0001 are milliseconds: 15,000,000 ticks give 1500.
  const double elapsed = static_cast<double>(NowTicks() - StartTickets) * 0.0001;
  const float target = TargetMilliseconds(data.m_indexs[static_cast<size_t>(m_indexId)], data.m_maxIndex, data.m_audioLength);
  // When several points are due, they are noted on successive calls, each with the row of its own
  // call. A point whose time has not come holds back those after it, since the index moves only
  // here.
  if (elapsed >= target) {
    m_rowNumList.push_back(RunView::BallRowNum());
    ++m_indexId;
  }
}

std::string GetBallCurrentTileByAudio::BuildLevelBody(const std::vector<int32_t>& rows) {
  std::vector<const char*> lines(BodyLines);
  for (int i = 0; i < BodyLines; ++i) lines[static_cast<size_t>(i)] = i % StartLineEvery == 0 ? kStartTemplate : kPlainTemplate;
  for (int32_t row : rows) {
    const int line = BodyLines - 1 - row;
    if (line < 0 || line >= BodyLines) {
      Debuger::LogErrorFormat("GBTA: ERROR: recorded row {0} lies outside the level body of {1} rows; it marks nothing", row,
                              BodyLines);
      continue;
    }
    const char*& text = lines[static_cast<size_t>(line)];
    // A row recorded twice changes nothing more, because each marked string leads back to itself.
    text = std::string_view(text).find("182") != std::string_view::npos ? kStartMarked : kPlainMarked;
  }
  std::string body;
  body.reserve(static_cast<size_t>(BodyLines) * 24);
  for (const char* line : lines) body += line;
  return body;
}

void GetBallCurrentTileByAudio::ExportTileNumTxt() {
  if (!m_IsEnable) return;
  std::string rows, mirrored;
  for (int32_t row : m_rowNumList) {
    rows += std::to_string(row) + "\r\n";
    // The mirrored number is the row's line index in the level body, counted from 0; it is
    // negative for a row above 1699.
    mirrored += std::to_string(BodyLines - 1 - row) + "\r\n";
  }
  engine::LogInfo(fmt::format("rowNum\r\n{0}", rows));
  WriteWhole(OutputFolder / "rowNum.txt", rows);
  WriteWhole(OutputFolder / "rowNum2.txt", mirrored);
  WriteWhole(OutputFolder / ("level" + std::to_string(RunView::WorldNum()) + ".txt"), BuildLevelBody(m_rowNumList));
}

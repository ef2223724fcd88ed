#pragma once
// Captures every engine log line written while it lives, and turns the game's logging gate on for the
// duration, so a test can check the exact messages a failure path writes.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/debuger.h"
#include "engine/log.h"

namespace testing_support {

class LogCapture {
 public:
  struct Line {
    engine::LogLevel level;
    std::string text;
  };

  explicit LogCapture(bool enableGameLog = true) : m_wasEnabled(Debuger::EnableLog) {
    Debuger::EnableLog = enableGameLog;
    m_previous = engine::SetLogSink(
        [this](engine::LogLevel level, std::string_view text, const void*) { m_lines.push_back({level, std::string(text)}); });
  }
  ~LogCapture() {
    engine::SetLogSink(m_previous);
    Debuger::EnableLog = m_wasEnabled;
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& Lines() const { return m_lines; }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto& l : m_lines) out.push_back(l.text);
    return out;
  }
  bool Contains(std::string_view fragment) const {
    return std::any_of(m_lines.begin(), m_lines.end(),
                       [&](const Line& l) { return l.text.find(fragment) != std::string::npos; });
  }
  size_t Count(std::string_view fragment) const {
    return std::count_if(m_lines.begin(), m_lines.end(),
                         [&](const Line& l) { return l.text.find(fragment) != std::string::npos; });
  }
  void Clear() { m_lines.clear(); }

 private:
  bool m_wasEnabled;
  engine::LogSink m_previous;
  std::vector<Line> m_lines;
};

}  // namespace testing_support

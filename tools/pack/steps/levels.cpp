// Level files: "Buckets/Level<n>" goes into the package enciphered (Base64 of DES-CBC under the cipher
// settings' key and vector, the form the game deciphers), "Buckets/End<n>" as plain text. Both are parsed
// with the game's own loader first, and any message the loader would report for them fails the build, so
// a broken level never reaches a player. A Level file must hold exactly one layer (the checkpoint restart
// rewrites it as a single-layer map).

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>
#include <fmt/format.h>

#include "app/core/debuger.h"
#include "engine/log.h"
#include "pack_step.h"
#include "save/cipher_settings.h"
#include "save/system_safety.h"
#include "track/level_loader.h"

namespace {

// What the loader says while it parses one file.
class LoaderMessages {
 public:
  LoaderMessages() : m_wasEnabled(Debuger::EnableLog) {
    Debuger::EnableLog = true;
    m_previous = engine::SetLogSink(
        [this](engine::LogLevel, std::string_view text, const void*) { m_lines.emplace_back(text); });
  }
  ~LoaderMessages() {
    engine::SetLogSink(m_previous);
    Debuger::EnableLog = m_wasEnabled;
  }
  LoaderMessages(const LoaderMessages&) = delete;
  LoaderMessages& operator=(const LoaderMessages&) = delete;
  const std::vector<std::string>& Lines() const { return m_lines; }

 private:
  bool m_wasEnabled;
  engine::LogSink m_previous;
  std::vector<std::string> m_lines;
};

class LevelsStep : public pack::PackStep {
 public:
  const char* Name() const override { return "levels"; }

  bool Claims(const std::string& relative) const override {
    // Buckets/LevelN or Buckets/EndN, with or without ".txt". Matched by hand: GCC 12 reports a false
    // -Wmaybe-uninitialized from inside <regex> for the one-line pattern this replaced.
    std::string_view rest(relative);
    if (!Take(rest, "Buckets/")) return false;
    if (!Take(rest, "Level") && !Take(rest, "End")) return false;
    const size_t digits = rest.find_first_not_of("0123456789");
    if (digits == 0) return false;
    rest.remove_prefix(digits == std::string_view::npos ? rest.size() : digits);
    return rest.empty() || rest == ".txt";
  }

  static bool Take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
  }

  bool Build(const pack::StepContext& context, const std::string& relative) override {
    const std::string where = "levels: content/" + relative;
    std::ifstream in(context.contentDir / relative, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) return Fail(context, fmt::format("{0}: cannot be read", where));
    if (text.find('\r') != std::string::npos) return Fail(context, fmt::format("{0}: has CR characters; lines end in LF only", where));

    const bool isLevel = relative.find("/Level") != std::string::npos;
    const SegmentType type = isLevel ? SegmentType::Level : SegmentType::End;
    {
      LoaderMessages messages;
      LevelLoader::BucketGroup group(type, text);
      group.Load();
      for (const std::string& line : messages.Lines()) context.errors->push_back(fmt::format("{0}: {1}", where, line));
      if (!messages.Lines().empty()) return false;
      if (group.BucketCount() == 0) return Fail(context, fmt::format("{0}: holds no layer", where));
      if (isLevel && group.BucketCount() != 1) {
        return Fail(context, fmt::format("{0}: holds {1} layers; a Level file holds exactly one", where, group.BucketCount()));
      }
      for (const auto& bucket : group.segmentBuckets) {
        if (bucket->SegmentsTotal == 0) {
          return Fail(context, fmt::format("{0}: layer {1} has no segment", where, bucket->ID.Difficulty + 1));
        }
      }
    }

    std::string out = text;
    if (isLevel) {
      const CipherSettingsRead cipher = ReadCipherSettingsFile(context.contentDir / kCipherSettingsPath);
      for (const std::string& problem : cipher.problems) context.errors->push_back(where + ": " + problem);
      if (!cipher.problems.empty()) return false;
      std::optional<std::string> sealed =
          SystemSafety::StringEncryptByDES(text, cipher.settings.desKey, cipher.settings.desIv);
      if (!sealed) return Fail(context, fmt::format("{0}: could not be enciphered", where));
      out = std::move(*sealed);
    }
    const std::filesystem::path target = context.packageDir / relative;
    std::filesystem::create_directories(target.parent_path());
    std::ofstream file(target, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!file) return Fail(context, "levels: cannot write " + target.string());
    return true;
  }

 private:
  static bool Fail(const pack::StepContext& context, std::string message) {
    context.errors->push_back(std::move(message));
    return false;
  }
};

const pack::RegisterStep<LevelsStep> kRegistered;

}  // namespace

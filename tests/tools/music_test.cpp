// The worlds' music as the content tool leaves it in the package: one track per world that outlasts the world at
// its own speeds, starts at a tempo paced to the world's beat, and plays at one level without falling silent. The
// scores are read back from content/ to check that they still agree with the world catalogue they were written
// from (a catalogue change without new scores fails here).

#include <gtest/gtest.h>
#include <sndfile.h>
#include <stdio.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "track/level_designer.h"

namespace {

namespace fs = std::filesystem;

struct Track {
  std::vector<float> samples;  // interleaved
  int channels = 0;
  int rate = 0;
  double Seconds() const { return rate > 0 ? static_cast<double>(samples.size()) / channels / rate : 0.0; }
};

std::optional<Track> Decode(const fs::path& path) {
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) return std::nullopt;
  Track track;
  track.channels = info.channels;
  track.rate = info.samplerate;
  track.samples.resize(static_cast<size_t>(info.frames * info.channels));
  const sf_count_t read = sf_readf_float(file, track.samples.data(), info.frames);
  sf_close(file);
  if (read != info.frames) return std::nullopt;
  return track;
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first tempo of a score (microseconds per beat, from its first set-tempo event) and its ticks per beat.
struct ScoreTempo {
  int division = 0;
  int microsecondsPerBeat = 0;
};

ScoreTempo FirstTempo(const std::string& midi) {
  ScoreTempo tempo;
  if (midi.size() < 14 || midi.compare(0, 4, "MThd") != 0) return tempo;
  auto byte = [&](size_t i) { return static_cast<unsigned char>(midi[i]); };
  tempo.division = (byte(12) << 8) | byte(13);
  for (size_t i = 14; i + 5 < midi.size(); ++i) {
    if (byte(i) == 0xFF && byte(i + 1) == 0x51 && byte(i + 2) == 0x03) {
      tempo.microsecondsPerBeat = (byte(i + 3) << 16) | (byte(i + 4) << 8) | byte(i + 5);
      break;
    }
  }
  return tempo;
}

// Seconds the ball takes over the world's goal length, row by row at the catalogue's own speeds.
double PlaySeconds(LevelDesigner::WorldData& world) {
  double seconds = 0.0;
  for (int row = 0; row < world.Length; ++row) seconds += 1.0 / world.GetVelocity(row);
  return seconds;
}

class WorldMusic : public ::testing::TestWithParam<int> {};

TEST_P(WorldMusic, LoopsLongerThanTheWorldAtItsOwnPace) {
  const int world = GetParam();
  const std::string name = "Music" + std::to_string(world);
  const std::optional<Track> track = Decode(fs::path(TR_PACKAGE_DIR) / "Base/Music" / (name + ".ogg"));
  ASSERT_TRUE(track) << name << ".ogg is missing from the package or does not decode";
  ASSERT_EQ(track->channels, 2);

  LevelDesigner::WorldData& data = LevelDesigner::GetWorldData(world - 1);
  const double play = PlaySeconds(data);
  EXPECT_GT(track->Seconds(), play + 2.0) << name << " ends before the world does";
  EXPECT_LT(track->Seconds(), play + 60.0) << name << " is far longer than its world";

  // The first beat follows the ball: 60 * starting velocity / beat length beats a minute, or a whole multiple.
  const ScoreTempo tempo = FirstTempo(ReadBytes(fs::path(TR_SOURCE_DIR) / "content/Music" / (name + ".mid")));
  ASSERT_GT(tempo.microsecondsPerBeat, 0) << name << ".mid has no tempo";
  const double bpm = 60e6 / tempo.microsecondsPerBeat;
  const double worldBpm = 60.0 * data.VelocityMin() / data.BeatLength;
  const double multiple = bpm / worldBpm;
  EXPECT_NEAR(multiple, std::round(multiple), 0.01) << name << " plays " << bpm << " bpm for a world beat of " << worldBpm;
  EXPECT_GE(std::round(multiple), 1.0);

  // Normalised and never clipped; no stretch of ten seconds falls silent.
  float peak = 0.0f;
  for (float v : track->samples) peak = std::max(peak, std::fabs(v));
  EXPECT_GT(peak, 0.6f);
  EXPECT_LE(peak, 0.95f);
  const size_t window = static_cast<size_t>(track->rate) * 10 * 2;
  for (size_t start = 0; start + window <= track->samples.size(); start += window) {
    double energy = 0.0;
    for (size_t i = start; i < start + window; ++i) energy += track->samples[i] * track->samples[i];
    EXPECT_GT(std::sqrt(energy / window), 0.01) << name << " is silent from " << start / 2 / track->rate << " s";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryWorld, WorldMusic, ::testing::Range(1, LevelDesigner::WorldCount + 1),
                         [](const ::testing::TestParamInfo<int>& param) { return "World" + std::to_string(param.param); });

struct Pack {
  int exitCode = -1;
  std::string output;
};

Pack RunPacktool(const fs::path& content, const fs::path& package) {
  const std::string command = std::string(TR_BINARY_DIR) + "/tools/packtool '" + content.string() + "' '" +
                              package.string() + "' 2>&1";
  Pack run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::vector<fs::path> CachedTracks(const fs::path& package) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(package.string() + ".cache/music", ec)) files.push_back(entry.path());
  return files;
}

// The content tool renders a score once and reuses the track until the score changes; a score that is not MIDI
// fails the build by name and leaves the last good package in place.
TEST(MusicStep, RendersAScoreOnceAndAgainOnlyWhenItChanges) {
  testing_support::TempFolder folder("music-step");
  const fs::path content = folder.Path() / "content";
  const fs::path package = folder.Path() / "package";
  const std::string score = ReadBytes(fs::path(TR_SOURCE_DIR) / "content/Music/Music36.mid");
  ASSERT_FALSE(score.empty());
  // The table step needs the game's tables in every package.
  fs::create_directories(content);
  fs::copy(fs::path(TR_SOURCE_DIR) / "content/Base", content / "Base", fs::copy_options::recursive);
  folder.Write("content/Settings/cipher.json", ReadBytes(fs::path(TR_SOURCE_DIR) / "content/Settings/cipher.json"));
  folder.Write("content/Music/Music36.mid", score);

  const Pack first = RunPacktool(content, package);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  ASSERT_TRUE(Decode(package / "Base/Music/Music36.ogg")) << "the track is missing or does not decode";
  const std::vector<fs::path> cached = CachedTracks(package);
  ASSERT_EQ(cached.size(), 1u);
  const auto renderedAt = fs::last_write_time(cached[0]);

  // The same score again: the cached track is copied, not rendered anew.
  const Pack second = RunPacktool(content, package);
  ASSERT_EQ(second.exitCode, 0) << second.output;
  EXPECT_EQ(CachedTracks(package), cached);
  EXPECT_EQ(fs::last_write_time(cached[0]), renderedAt);
  EXPECT_TRUE(fs::exists(package / "Base/Music/Music36.ogg"));

  // A changed score (another world's notes under the same name) gets a new track; the old one leaves the cache.
  folder.Write("content/Music/Music36.mid", ReadBytes(fs::path(TR_SOURCE_DIR) / "content/Music/Music43.mid"));
  const Pack third = RunPacktool(content, package);
  ASSERT_EQ(third.exitCode, 0) << third.output;
  const std::vector<fs::path> after = CachedTracks(package);
  ASSERT_EQ(after.size(), 1u);
  EXPECT_NE(after[0], cached[0]);

  // A damaged score fails the build naming it; the package of the last good build stays.
  folder.Write("content/Music/Music36.mid", "MThd but not a score");
  const Pack broken = RunPacktool(content, package);
  EXPECT_EQ(broken.exitCode, 1);
  EXPECT_NE(broken.output.find("music: Music/Music36.mid: not a playable MIDI score"), std::string::npos)
      << broken.output;
  EXPECT_TRUE(Decode(package / "Base/Music/Music36.ogg"));
}

}  // namespace

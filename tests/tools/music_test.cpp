// The worlds' music as the content tool leaves it in the package: one looping track per world that outlasts the
// world at its own speeds, starts at a tempo paced to the world's beat, and loops without a click. The scores are
// read back from content/ to check that they still agree with the world catalogue they were written from.

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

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
  const ScoreTempo tempo = FirstTempo(ReadBytes(fs::path(TR_SOURCE_DIR) / "content/Base/Music" / (name + ".mid")));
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

  // The loop seam: going from the last frame back to the first is no bigger a step than the music itself takes
  // from one frame to the next (a track cut while sound still rings would jump here).
  std::vector<float> steps;
  for (size_t i = 2; i < track->samples.size(); i += 2) steps.push_back(std::fabs(track->samples[i] - track->samples[i - 2]));
  std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
  const float bigStep = steps[steps.size() * 999 / 1000];
  for (int c = 0; c < 2; ++c) {
    const float seam = std::fabs(track->samples[static_cast<size_t>(c)] - track->samples[track->samples.size() - 2 + c]);
    EXPECT_LE(seam, bigStep) << name << " clicks at its loop point (channel " << c << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryWorld, WorldMusic, ::testing::Range(1, LevelDesigner::WorldCount + 1),
                         [](const ::testing::TestParamInfo<int>& param) { return "World" + std::to_string(param.param); });

}  // namespace

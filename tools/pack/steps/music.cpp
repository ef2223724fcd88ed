// Renders the worlds' music scores (content/Music/Music<n>.mid, written by tools/music/make_scores.py) into
// Ogg Vorbis tracks of the package, Base/Music/Music<n>.ogg, through FluidSynth with the General MIDI sound font.
//
// A track loops: it is exactly as long as its score, and the sound still ringing when the score ends (reverb and
// the notes' release) is mixed into its first seconds, so the loop point has no seam. Each track is normalised to
// the same peak.
//
// Rendering is the slowest part of a package build, so finished tracks are kept in the content tool's cache
// folder under a name made from the score's bytes and the render settings: a score is rendered again only when it
// changes. The tracks of one build render in parallel.

#include <fluidsynth.h>
#include <sndfile.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>
#include <fmt/format.h>

#include "pack_step.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRate = 22050;
constexpr int kBlock = 64;
constexpr double kTailSeconds = 4.0;
constexpr float kPeak = 0.89f;     // about -1 dB
constexpr double kQuality = 0.3;   // Vorbis quality, 0 to 1
constexpr const char* kRenderVersion = "music-render-1 22050 stereo q0.3 tail4 peak0.89";

const char* SoundFont() {
  static const char* const candidates[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2"};
  for (const char* c : candidates) {
    std::error_code ec;
    if (fs::exists(c, ec)) return c;
  }
  return nullptr;
}

uint64_t Fnv1a(const std::string& bytes, uint64_t h = 1469598103934665603ull) {
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

bool ReadFile(const fs::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// Ticks per beat, from the score's header (a score that got this far has one).
int Division(const std::string& score) {
  const int d = (static_cast<unsigned char>(score[12]) << 8) | static_cast<unsigned char>(score[13]);
  return d > 0 && d < 0x8000 ? d : 480;
}

// Renders one score to interleaved stereo samples; empty with `error` set on a fault.
std::vector<float> Render(const std::string& score, const char* soundFont, std::string& error) {
  std::vector<float> out;
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setnum(settings, "synth.sample-rate", kRate);
  fluid_settings_setstr(settings, "player.timing-source", "sample");
  fluid_settings_setint(settings, "synth.lock-memory", 0);
  fluid_settings_setint(settings, "synth.cpu-cores", 1);
  fluid_settings_setnum(settings, "synth.gain", 0.4);
  fluid_synth_t* synth = new_fluid_synth(settings);
  fluid_player_t* player = synth ? new_fluid_player(synth) : nullptr;
  if (!player) {
    error = "cannot start the synthesiser";
  } else if (fluid_synth_sfload(synth, soundFont, 1) == FLUID_FAILED) {
    error = std::string("cannot load the sound font ") + soundFont;
  } else if (score.size() < 14 || score.compare(0, 4, "MThd") != 0 ||
             fluid_player_add_mem(player, score.data(), score.size()) != FLUID_OK ||
             fluid_player_play(player) != FLUID_OK) {
    error = "not a playable MIDI score";
  } else {
    float left[kBlock], right[kBlock];
    auto block = [&] {
      fluid_synth_write_float(synth, kBlock, left, 0, 1, right, 0, 1);
      for (int i = 0; i < kBlock; ++i) {
        out.push_back(left[i]);
        out.push_back(right[i]);
      }
    };
    // The loop point is the score's last tick (its end of track). The player reports its position once a block,
    // so the part of the last block past that tick, at the tempo then playing, is taken off again. (The player
    // itself keeps running for a while after the last tick to let notes ring, so its status cannot tell.)
    // A score is a few minutes long; ten minutes of output means something is wrong with it.
    const size_t limit = static_cast<size_t>(kRate) * 600 * 2;
    int total = 0;  // known once the player has read the score, in its first block
    while (fluid_player_get_status(player) == FLUID_PLAYER_PLAYING && out.size() < limit) {
      block();
      total = fluid_player_get_total_ticks(player);
      if (total > 0 && fluid_player_get_current_tick(player) >= total) break;
    }
    if (total <= 0) {
      error = "not a playable MIDI score";  // the player reads the score in its first block and gave up
      out.clear();
    } else if (out.size() >= limit || fluid_player_get_current_tick(player) < total) {
      error = "the score does not end";
      out.clear();
    } else {
      const double ticksPast = fluid_player_get_current_tick(player) - total;
      const double secondsPerTick = fluid_player_get_midi_tempo(player) * 1e-6 / Division(score);
      const size_t past = std::min(static_cast<size_t>(std::lround(ticksPast * secondsPerTick * kRate)),
                                   static_cast<size_t>(kBlock));
      const size_t loop = out.size() - 2 * past;
      const size_t tail = static_cast<size_t>(kTailSeconds * kRate) * 2;
      while (out.size() < loop + tail) block();
      // What rings past the loop point is heard again at the start of the next pass.
      for (size_t i = 0; i < tail && i < loop; ++i) out[i] += out[loop + i];
      out.resize(loop);
    }
  }
  if (player) delete_fluid_player(player);
  if (synth) delete_fluid_synth(synth);
  delete_fluid_settings(settings);
  if (!out.empty()) {
    float peak = 0.0f;
    for (float v : out) peak = std::max(peak, std::fabs(v));
    if (peak <= 0.0f) {
      error = "the score is silent";
      out.clear();
    } else {
      for (float& v : out) v *= kPeak / peak;
    }
  }
  return out;
}

bool WriteOgg(const fs::path& path, const std::vector<float>& samples, std::string& error) {
  SF_INFO info{};
  info.samplerate = kRate;
  info.channels = 2;
  info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) {
    error = std::string("cannot write Ogg Vorbis: ") + sf_strerror(nullptr);
    return false;
  }
  double quality = kQuality;
  sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof(quality));
  // In small pieces: the Vorbis encoder keeps a stack buffer the size of each write.
  const sf_count_t frames = static_cast<sf_count_t>(samples.size() / 2);
  bool ok = true;
  for (sf_count_t at = 0; ok && at < frames; at += 4096) {
    const sf_count_t n = std::min<sf_count_t>(4096, frames - at);
    ok = sf_writef_float(file, samples.data() + 2 * at, n) == n;
  }
  if (!ok) error = std::string("writing Ogg Vorbis failed: ") + sf_strerror(file);
  sf_close(file);
  return ok;
}

class MusicStep final : public pack::PackStep {
 public:
  const char* Name() const override { return "music"; }

  bool Claims(const std::string& relative) const override {
    return relative.rfind("Music/", 0) == 0 && relative.size() > 4 &&
           relative.compare(relative.size() - 4, 4, ".mid") == 0;
  }

  bool Build(const pack::StepContext& context, const std::string& relative) override {
    Job job;
    if (!ReadFile(context.contentDir / relative, job.score)) {
      context.errors->push_back(fmt::format("music: cannot read {0}", relative));
      return false;
    }
    job.relative = relative;
    job.output = context.packageDir / "Base" / fs::path(relative).replace_extension(".ogg");
    char name[32];
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(Fnv1a(job.score, Fnv1a(kRenderVersion))));
    job.cached = context.cacheDir / "music" / (fs::path(relative).stem().string() + "-" + name + ".ogg");
    jobs_.push_back(std::move(job));
    return true;
  }

  bool Finish(const pack::StepContext& context) override {
    if (jobs_.empty()) return true;
    const char* soundFont = SoundFont();
    std::mutex mutex;
    std::atomic<size_t> next{0};
    bool ok = true;
    auto fail = [&](const std::string& line) {
      std::lock_guard lock(mutex);
      context.errors->push_back(line);
      ok = false;
    };
    std::error_code ec;
    fs::create_directories(context.cacheDir / "music", ec);
    auto worker = [&] {
      for (size_t i = next++; i < jobs_.size(); i = next++) {
        const Job& job = jobs_[i];
        std::error_code e;
        if (!fs::exists(job.cached, e)) {
          if (!soundFont) {
            fail("music: no General MIDI sound font (/usr/share/sounds/sf2/TimGM6mb.sf2): scripts/setup.sh installs it");
            continue;
          }
          std::string error;
          const std::vector<float> samples = Render(job.score, soundFont, error);
          const fs::path partial = job.cached.string() + ".partial";
          if (samples.empty() || !WriteOgg(partial, samples, error)) {
            fail(fmt::format("music: {0}: {1}", job.relative, error));
            fs::remove(partial, e);
            continue;
          }
          fs::rename(partial, job.cached, e);
          if (e) {
            fail(fmt::format("music: {0}: cannot keep the track: {1}", job.relative, e.message()));
            continue;
          }
        }
        fs::create_directories(job.output.parent_path(), e);
        fs::copy_file(job.cached, job.output, fs::copy_options::overwrite_existing, e);
        if (e) fail(fmt::format("music: {0}: {1}", job.relative, e.message()));
      }
    };
    // FluidSynth logs warnings about the sound font on every load; faults reach us as return values.
    for (int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG}) fluid_set_log_function(level, nullptr, nullptr);
    const unsigned threads = std::max(1u, std::min<unsigned>(std::thread::hardware_concurrency(), 8));
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);
    for (auto& t : pool) t.join();
    // Tracks of scores that changed or went away are dropped from the cache.
    std::set<fs::path> keep;
    for (const Job& job : jobs_) keep.insert(job.cached);
    for (const auto& entry : fs::directory_iterator(context.cacheDir / "music", ec)) {
      if (!keep.count(entry.path())) fs::remove(entry.path(), ec);
    }
    jobs_.clear();
    return ok;
  }

 private:
  struct Job {
    std::string relative;
    std::string score;
    fs::path output;
    fs::path cached;
  };
  std::vector<Job> jobs_;
};

pack::RegisterStep<MusicStep> registered;

}  // namespace

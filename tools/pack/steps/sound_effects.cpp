// Synthesises the run's one-shot sounds from their table (content/Sounds/effects.sfx) into short WAV files
// of the package, Sounds/<name>.wav: a tone or noise sliding from one pitch to another with a short attack
// and a falling tail. A malformed row fails the build with its line.

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>
#include <fmt/format.h>

#include "pack_step.h"

namespace {

// Build takes a claimed table row by row: each row is parsed into an Effect, rendered to 16-bit
// samples by Synthesise, wrapped in a WAV header by Wav and written to the package folder matching
// the table's own. Rows share no state, so a bad one is reported and the rest are still built,
// while the step as a whole returns false. The sample rate serves both the rendering and the
// header; if the two differed, sounds would play at the wrong pitch and length.
constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

struct Effect {
  std::string name;
  std::string wave;
  double fromHz = 0, toHz = 0, seconds = 0, volume = 0, attack = 0;
};

// Relies on the checks in Build: the pitches and the length are divisors here and must be above
// zero. The noise seed is fixed, so a row renders the same on every build with the same standard
// library.
std::vector<int16_t> Synthesise(const Effect& e) {
  // Fractions of a sample are dropped; 0.5 seconds gives 11025 samples.
  const int count = static_cast<int>(e.seconds * kRate);
  std::vector<int16_t> samples(static_cast<size_t>(count));
  std::mt19937 noise(7);
  std::uniform_real_distribution<double> uniform(-1.0, 1.0);
  double phase = 0.0;
  double held = 0.0;
  for (int i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double along = t / e.seconds;
    // Equal times give equal pitch ratios: a slide from 400 to 100 Hz passes 200 Hz halfway.
    const double hz = e.fromHz * std::pow(e.toHz / e.fromHz, along);  // an even slide in pitch
    // Phase is summed step by step, so the wave stays continuous while the pitch moves. Wrapping
    // it into 0 to 1 is what the square, saw and noise branches depend on.
    phase += hz / kRate;
    phase -= std::floor(phase);
    double v = 0.0;
    if (e.wave == "sine") v = std::sin(2.0 * kPi * phase);
    else if (e.wave == "square") v = phase < 0.5 ? 0.7 : -0.7;
    else if (e.wave == "saw") v = 2.0 * phase - 1.0;
    else {
      // Noise held for one period of the sliding pitch, so the pitch still colours it.
      if (phase < hz / kRate) held = uniform(noise);
      v = held;
    }
    // An attack of zero or less skips the ramp and starts at full level.
    const double attack = e.attack > 0 ? std::min(1.0, t / e.attack) : 1.0;
    // `along` stays below 1, so the base never goes negative; halfway through, the tail is about
    // 0.35.
    const double tail = std::pow(1.0 - along, 1.5);
    // Each factor is at most 1 in size, volume included once Build has checked it, so the result
    // fits 16 bits without clamping.
    samples[static_cast<size_t>(i)] = static_cast<int16_t>(std::lround(32767.0 * e.volume * attack * tail * v));
  }
  return samples;
}

// Shifting writes the low byte first, as WAV requires, whatever the host's byte order.
void Put32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void Put16(std::string& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}

std::string Wav(const std::vector<int16_t>& samples) {
  const uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
  std::string out = "RIFF";
  // The size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk and 8 for
  // the data chunk's header, then the samples.
  Put32(out, 36 + bytes);
  out += "WAVEfmt ";
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, kRate);
  // Bytes per second, then bytes per sample frame and bits per sample; all three must change
  // together with the sample format.
  Put32(out, kRate * 2);
  Put16(out, 2);
  Put16(out, 16);
  out += "data";
  Put32(out, bytes);
  for (int16_t s : samples) Put16(out, static_cast<uint16_t>(s));
  return out;
}

class SoundEffectsStep : public pack::PackStep {
 public:
  const char* Name() const override { return "sound effects"; }

  bool Claims(const std::string& relative) const override { return relative.ends_with(".sfx"); }

  bool Build(const pack::StepContext& context, const std::string& relative) override {
    std::ifstream in(context.contentDir / relative);
    const std::filesystem::path folder = (context.packageDir / relative).parent_path();
    std::filesystem::create_directories(folder);
    std::string line;
    int number = 0;
    bool ok = true;
    while (std::getline(in, line)) {
      // Blank and comment lines count too, so the reported number matches the file.
      ++number;
      if (line.empty() || line[0] == '#') continue;
      std::istringstream row(line);
      Effect e;
      // One failed read leaves the stream failed, so the single test below catches any missing or
      // non-numeric field. Text after the attack is ignored.
      row >> e.name >> e.wave >> e.fromHz >> e.toHz >> e.seconds >> e.volume >> e.attack;
      const bool knownWave = e.wave == "sine" || e.wave == "square" || e.wave == "saw" || e.wave == "noise";
      if (!row || !knownWave || e.fromHz <= 0 || e.toHz <= 0 || e.seconds <= 0 || e.seconds > 5 || e.volume < 0 ||
          e.volume > 1) {
        context.errors->push_back(fmt::format("sound effects: content/{0}:{1}: expected name, wave (sine, square, saw or noise), two "
                                              "pitches above 0 Hz, seconds (0 to 5), volume (0 to 1) and attack seconds",
                                              relative, number));
        ok = false;
        continue;
      }
      // A repeated name overwrites the earlier sound.
      std::ofstream file(folder / (e.name + ".wav"), std::ios::binary | std::ios::trunc);
      const std::string wav = Wav(Synthesise(e));
      file.write(wav.data(), static_cast<std::streamsize>(wav.size()));
      if (!file) {
        context.errors->push_back(fmt::format("sound effects: cannot write {0}", (folder / (e.name + ".wav")).string()));
        ok = false;
      }
    }
    return ok;
  }
};

const pack::RegisterStep<SoundEffectsStep> kRegister;

}  // namespace

// The game on a copy of its package with one file damaged, with the logging gate as a release build sets it
// (debug chatter off): every case ends in a log line that names the fault and either a sound fallback (the
// run refused and the player back on the home page, or the game going on without the file) or, for a file the
// game cannot start without, one line naming it and a non-zero exit. Never a hang, an empty screen or a
// silent success.

#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/wait.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "app/core/debuger.h"
#include "app/run_report.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/sndfile_decoder.h"
#include "save/system_safety.h"
#include "support/auto_player_game.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "track/level_text.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
void WriteAll(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// ---- the damages ----

void Remove(const fs::path& file) { fs::remove(file); }
void CutShort(const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }
void FirstFourThousandBytes(const fs::path& file) { fs::resize_file(file, 4000); }

// The run's template without its run controller: every component of its root is taken away.
void WithoutComponents(const fs::path& file) {
  nlohmann::json doc = nlohmann::json::parse(ReadAll(file));
  std::function<void(nlohmann::json&)> strip = [&](nlohmann::json& node) {
    if (node.is_object()) {
      if (node.contains("components")) node["components"] = nlohmann::json::array();
      for (auto& [key, child] : node.items()) strip(child);
    } else if (node.is_array()) {
      for (auto& child : node) strip(child);
    }
  };
  strip(doc);
  WriteAll(file, doc.dump(1));
}

// World 1's level as one segment of 200,000 rows, enciphered as the package keeps it.
void OneHugeSegment(const fs::path& file) {
  WriteAll(file, *SystemSafety::StringEncryptByDES(track_test::MapText({track_test::SegmentOf(200000)})));
}

// A pool list with a line that names nothing.
void BadPoolLine(const fs::path& file) { WriteAll(file, ReadAll(file) + "not,a,pool\n"); }

// A network setting of a number far beyond what the client's field holds.
void HugeTimeout(const fs::path& file) {
  nlohmann::json doc = nlohmann::json::parse(ReadAll(file));
  doc["network"]["connectTimeoutMs"] = 99999999999ll;
  WriteAll(file, doc.dump(2));
}

// A clip or material file with one member set to a value of the wrong type: `where` is a JSON pointer.
std::function<void(const fs::path&)> Retyped(std::string where, nlohmann::json value) {
  return [where = std::move(where), value = std::move(value)](const fs::path& file) {
    nlohmann::json doc = nlohmann::json::parse(ReadAll(file));
    doc[nlohmann::json::json_pointer(where)] = value;
    WriteAll(file, doc.dump());
  };
}

void PutU32(std::string& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xff));
}
void PutChunk(std::string& out, const char* type, const std::string& body) {
  PutU32(out, static_cast<uint32_t>(body.size()));
  const std::string typed = type + body;
  out += typed;
  PutU32(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
}

// A valid PNG of 20,000 x 20,000 black pixels (grey, 8 bits): a file of a few hundred kilobytes that would
// decode to 1.6 GB.
void HugePicture(const fs::path& file) {
  constexpr uint32_t kSide = 20000;
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  PutU32(header, kSide);
  PutU32(header, kSide);
  header += std::string("\x08\x00\x00\x00\x00", 5);
  PutChunk(png, "IHDR", header);
  z_stream z{};
  deflateInit(&z, Z_BEST_COMPRESSION);
  std::string row(kSide + 1, '\0');  // the filter byte, then the row
  std::string packed;
  unsigned char out[1 << 16];
  for (uint32_t y = 0; y <= kSide; ++y) {
    const bool last = y == kSide;
    z.next_in = last ? nullptr : reinterpret_cast<Bytef*>(row.data());
    z.avail_in = last ? 0 : static_cast<uInt>(row.size());
    do {
      z.next_out = out;
      z.avail_out = sizeof out;
      deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
      packed.append(reinterpret_cast<char*>(out), sizeof out - z.avail_out);
    } while (z.avail_out == 0);
  }
  deflateEnd(&z);
  PutChunk(png, "IDAT", packed);
  PutChunk(png, "IEND", "");
  WriteAll(file, png);
}

// ---- the outcomes ----

enum class Outcome {
  StartFails,   // the program ends with exit code 3 and one line naming the file
  RunRefused,   // world 1 is not entered; the player is back on the home page, told why
  RunWaits,     // world 1 is entered and waits for its first press, the damaged file done without
  MenuReady,    // the home page opens and takes taps, the damaged file done without
};

struct DamageCase {
  const char* name;
  const char* file;  // below the package
  std::function<void(const fs::path&)> damage;
  const char* logged;  // a part of the line the log must hold
  Outcome outcome;
  bool decodeMusic = false;  // decode the music as the window does (headless clips are silent by default)
};

void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

struct ProgramRun {
  int exitCode = -1;
  std::string output;
};

ProgramRun RunProgram(const fs::path& package) {
  const std::string command = std::string(TR_BINARY_DIR) + "/src/tilerunner --headless --frames 240 --prefs memory --package '" +
                              package.string() + "' 2>&1";
  ProgramRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string Joined(const testing_support::LogCapture& log) {
  std::string all;
  for (const auto& line : log.Lines()) all += std::string(engine::LogLevelName(line.level)) + ": " + line.text + "\n";
  return all;
}

std::string Described() {
  std::string all;
  for (const std::string& line : DescribeRun()) all += line + "\n";
  return all;
}

class DamagedPackageTest : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedPackageTest, EndsInALoggedFaultAndAFallbackOrANamedFailure) {
  const DamageCase& c = GetParam();
  testing_support::TempFolder folder("damaged-package");
  const fs::path package = folder.Path() / "package";
  fs::copy(TR_PACKAGE_DIR, package, fs::copy_options::recursive);
  ASSERT_TRUE(fs::exists(package / c.file)) << c.file;
  c.damage(package / c.file);

  if (c.outcome == Outcome::StartFails) {
    // The program as a player starts it; a release build's gate is what its build sets.
    const ProgramRun run = RunProgram(package);
    EXPECT_EQ(run.exitCode, 3) << run.output;
    const std::string line = std::string("the game cannot start: ") + c.logged;
    EXPECT_NE(run.output.find(line), std::string::npos) << line << "\nmissing from:\n" << run.output;
    return;
  }

  engine::DeviceFacts facts = engine::DeviceFacts::Headless(package.string());
  facts.persistentDataFolder = (folder.Path() / "data").string();
  // The server settings are read where the network is; every other case plays offline.
  if (c.outcome != Outcome::MenuReady || std::string(c.file) != "Settings/servers.json") {
    facts.networkReachability = engine::NetworkReachability::NotReachable;
  }
  fs::create_directories(facts.persistentDataFolder);
  if (c.decodeMusic) {
    engine::AudioClip::SetDecoder([](std::string_view bytes, std::vector<int16_t>& samples, int& channels, int& frequency) {
      return engine::DecodeWithSndfile(bytes, samples, channels, frequency);
    });
  }
  testing_support::LogCapture log(false);
  {
    autoplay::GameSession game(facts);
    ASSERT_TRUE(game.Loaded());
    ASSERT_TRUE(game.StepUntil(autoplay::GameSession::HomeOpen, 60 * 10)) << "the home page never opened\n" << Joined(log);
    // The launcher set the gate from the build; a release build's is off, and whatever this build is, the
    // game goes on as a release one. (The pool lists, the settings and the atlas are read before this, and
    // a release build's gate is off then too: the test build is one.)
    EXPECT_FALSE(Debuger::DebugBuildDefault) << "the test build gates its debug chatter as a release build";
    Debuger::EnableLog = false;
    if (c.outcome == Outcome::MenuReady) {
      game.Steps(60);
      EXPECT_NE(Described().find("menu: ready"), std::string::npos) << Described();
    } else {
      const std::string entered = game.PlayFromHome();
      if (c.outcome == Outcome::RunWaits) {
        EXPECT_EQ(entered, "") << Joined(log);
      } else {
        EXPECT_NE(entered, "") << "the run was entered";
        // Back on the home page, which takes taps again.
        EXPECT_TRUE(game.StepUntil([] { return Described().find("state: MenuState") != std::string::npos; }, 60 * 5))
            << Described() << Joined(log);
        EXPECT_TRUE(game.StepUntil(autoplay::GameSession::HomeOpen, 60 * 5)) << Described();
        EXPECT_FALSE(GameManager::isInitialized);
      }
    }
  }
  engine::AudioClip::SetDecoder({});
  EXPECT_TRUE(log.Contains(c.logged)) << c.logged << "\nmissing from:\n" << Joined(log);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedPackageTest,
    testing::Values(
        DamageCase{"HomeScreenCutShort", "UI/Screens/Home.json", CutShort,
                   "the template UI/Screens/Home (in Scenes/Boot) is missing or damaged", Outcome::StartFails},
        DamageCase{"HomeScreenMissing", "UI/Screens/Home.json", Remove,
                   "the template UI/Screens/Home (in Scenes/Boot) is missing or damaged", Outcome::StartFails},
        DamageCase{"RunTemplateMissing", "Prefab/Run/GameManager.json", Remove,
                   "SCSW: ERROR: the run cannot be built: Prefab/Run/GameManager is missing or damaged; back to the menu",
                   Outcome::RunRefused},
        DamageCase{"RunTemplateCutShort", "Prefab/Run/GameManager.json", CutShort,
                   "SCSW: ERROR: the run cannot be built: Prefab/Run/GameManager is missing or damaged; back to the menu",
                   Outcome::RunRefused},
        DamageCase{"RunTemplateWithoutItsController", "Prefab/Run/GameManager.json", WithoutComponents,
                   "SCSW: ERROR: the run cannot be built: Prefab/Run/GameManager is missing or damaged; back to the menu",
                   Outcome::RunRefused},
        DamageCase{"LevelOfOneHugeSegment", "Buckets/Level1.txt", OneHugeSegment,
                   "LVLD: ERROR: Buckets/Level1 is refused: it holds a segment of more than 1000 rows", Outcome::RunRefused},
        DamageCase{"MusicCutShort", "Base/Music/Music1.ogg", FirstFourThousandBytes,
                   "AUDI: ERROR: the sound \"Music1\" cannot be decoded", Outcome::RunWaits, true},
        DamageCase{"PoolListWithABadLine", "BufferInfo/geoBuffer1.txt", BadPoolLine,
                   "BFMN: ERROR: Skipping the line \"not,a,pool\" of BufferInfo/geoBuffer1", Outcome::RunWaits},
        DamageCase{"NetworkSettingHuge", "Settings/servers.json", HugeTimeout,
                   "NET: ERROR: the network setting \"connectTimeoutMs\" wants a whole number from 1 to 600000; keeping",
                   Outcome::MenuReady},
        // A clip that is not what it should be once kept the loading screen up for ever (a throw each frame).
        DamageCase{"ClipNameNotAText", "Base/World/Clips/anim1.asset", Retyped("/name", 7),
                   "Base/World/Clips/anim1.asset is refused: \"name\" must be a text", Outcome::RunWaits},
        DamageCase{"ClipTrackPathNotAText", "Base/World/Clips/anim1.asset", Retyped("/tracks/0/path", {1, 2}),
                   "Base/World/Clips/anim1.asset is refused: track 1: \"path\" must be a text", Outcome::RunWaits},
        DamageCase{"ClipTrackPropertyNotAText", "Base/World/Clips/anim1.asset", Retyped("/tracks/0/property", 3),
                   "Base/World/Clips/anim1.asset is refused: track 1: \"property\" must name", Outcome::RunWaits},
        DamageCase{"MaterialColourNotNumbers", "Materials/General.asset", Retyped("/colors/_ColorD", "white"),
                   "Materials/General.asset is refused: colors \"_ColorD\"", Outcome::RunWaits},
        DamageCase{"InterfaceImageHuge", "UI/Atlases/InterfaceImage.png", HugePicture,
                   "\"UI/Atlases/InterfaceImage\" is not decoded: it is 20000x20000 pixels, more than 8192 a side",
                   Outcome::MenuReady}),
    [](const testing::TestParamInfo<DamageCase>& param) { return std::string(param.param.name); });

}  // namespace

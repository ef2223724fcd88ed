// The hot-update road's heavy steps on the main thread: reading a manifest of 5,000 files (decipher and
// parse; held to 40 ms), the start-up check over 1,000 shipped files of 100 MB in all (digests of every file;
// 0.5 s), and a bundle's main template opened and instantiated (2 ms).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "engine/device/device.h"
#include "engine/prefs/pref_store.h"
#include "engine/resources/asset_bundle.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/templates/instantiate.h"
#include "net/asset_bundle_manager.h"
#include "net/config_manager.h"
#include "net/replace_controller.h"
#include "net/theme_json.h"
#include "repository_builder.h"
#include "save/player_prefences.h"
#include "support/temp_folder.h"
#include "ui/home/home_data_modules.h"
#include "support/targets.h"
#include "tests/support/process_reset.h"

namespace {

void UsePackage() { engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR); }

void BM_ReadManifestOf5000Files(benchmark::State& state) {
  bench_support::HoldTimeTo(state, 40, "ms");
  UsePackage();
  RepositorysData data;
  data.m_version = "1.80.0";
  for (int i = 1; i <= 5000; ++i) {
    const std::string key = std::to_string(i);
    // i % 53 + 1 spreads the files over levels 1 to 53: file 52 lands in Level53 and file 53 in
    // Level1. The id, the key and the number in the file name are all the same i.
    data.m_themeData.m_themeFiles.Set(key, {i, "Repositorys/ANDROID/Theme/Level" + std::to_string(i % 53 + 1) + "/file" + key + ".png",
                                            "AAAAAAAAAAAAAAAAAAAAAA==", 100000 + i});
    // Lists the key under the same level as its path names. 5000 is 94 * 53 + 18, so levels 2 to
    // 19 end with 95 keys and the others with 94. The two formulas must change together, or a
    // level would list files from another level's folder.
    data.m_themeData.m_themeLevelDatas[std::to_string(i % 53 + 1)].m_keys.push_back(key);
  }
  data.m_assetBundleData.m_asseteBundleFiles.Set("1", {1, "Pack/Music/Music5.ab", "BBBBBBBBBBBBBBBBBBBBBB==", 10});
  // Written once, before timing, with the same true flag that the read below passes; the two calls
  // have to agree on it for the text to read back.
  const std::string text = ThemeJson::GetJsonByRepositorysData(data, true);
  for (auto _ : state) {
    auto read = ThemeJson::GetRepositorysDataByJson(text, true);
    // The count is checked on every pass, so a manifest that parses but loses entries is an error
    // and not a fast time.
    if (!read || read->m_themeData.m_themeFiles.size() != 5000) state.SkipWithError("the manifest did not read back");
    benchmark::DoNotOptimize(read);
  }
  state.counters["manifest_kB"] = static_cast<double>(text.size()) / 1024.0;
}
BENCHMARK(BM_ReadManifestOf5000Files)->Unit(benchmark::kMillisecond);

void BM_StartUpCheckOf1000ShippedFiles(benchmark::State& state) {
  bench_support::HoldTimeTo(state, 500, "ms");
  UsePackage();
  auto previousPrefs = engine::SetPrefs(engine::MakeMemoryPrefStore());
  testing_support::TempFolder data("tr-bench-hot");
  engine::DeviceFacts facts = engine::DeviceFacts::Headless(data.Path().string());
  facts.persistentDataFolder = data.Path().string();
  engine::Device::Set(facts);
  // Must equal the source.version given to the repository below, so that the program and the files
  // it checks are at one version.
  ConfigManager::m_version = "1.80.0";
  auto& modules = Singleton<DataModuleManager>::GetSingleton();
  auto login = std::make_shared<LoginDataModule>();
  // The shipped levels are 1 and 2, the same two that the generated theme files are assigned to
  // below; files given to another level would fall outside this set.
  login->m_buildLevels = {1, 2};
  login->m_unBuildLevels = {};
  modules.RegisterDataModule(login);

  // 1,000 files of 100 kB for the two shipped levels: 100 MB to digest.
  RepositorySource source;
  source.version = "1.80.0";
  const std::string bytes(100 * 1000, 'x');
  for (int i = 0; i < 1000; ++i) {
    std::string file = bytes;
    // The first byte cycles through 26 letters, so neighbouring files differ in content, while
    // files 26 apart, such as 0 and 26, hold the same bytes.
    file[0] = static_cast<char>('a' + i % 26);
    // 1 + i % 2 puts even files in level 1 and odd ones in level 2, 500 each.
    source.themes.push_back({"Repositorys/ANDROID/Theme/f" + std::to_string(i) + ".png", std::move(file), {1 + i % 2}, {}});
  }
  source.bundles.push_back({"Pack/Music/Music2", "m.txt", {{"m.txt", "music"}}});
  // The repository is written once, before the loop, so creating the 100 MB is not part of the
  // time.
  if (!RepositoryBuilder::Build(source, data.Path())) {
    state.SkipWithError("the repository could not be built");
    return;
  }
  for (auto _ : state) {
    // Each pass starts with a new controller, so no state held in the object carries over from the
    // pass before.
    ReplaceController controller;
    bool reported = false;
    controller.StartCheck([&reported](bool ok) { reported = ok; });
    // The flag is read as soon as StartCheck returns, so the callback has to run within that call.
    // It stores the result itself: a check that reports false ends in this error just as one that
    // never reports does.
    if (!reported) state.SkipWithError("the check did not report");
  }
  modules.UnRegisterDataModule(login);
  engine::SetPrefs(std::move(previousPrefs));
  state.counters["files"] = 1000;
}
// The pass count is fixed at five, because each pass goes over the whole 100 MB and the library
// would otherwise choose the number itself.
BENCHMARK(BM_StartUpCheckOf1000ShippedFiles)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_BundleTemplateOpenedAndInstantiated(benchmark::State& state) {
  bench_support::HoldTimeTo(state, 2, "ms");
  testing_support::TempFolder data("tr-bench-bundle");
  engine::DeviceFacts facts = engine::DeviceFacts::Headless();
  facts.persistentDataFolder = data.Path().string();
  engine::Device::Set(facts);
  engine::Scene scene("Bench");
  engine::Scene::SetActive(&scene);
  // A template of 64 objects nesting one of its shared bundle.
  std::string children;
  // A comma goes before every part except the first, which keeps the JSON list valid. The 63 parts
  // and the Tile root make the 64 objects; the nested template is the 64th child and brings its
  // own comma in the text below.
  for (int i = 0; i < 63; ++i) children += (i ? "," : "") + std::string(R"({"name": "part)") + std::to_string(i) + R"(", "position": [1, 2, 3]})";
  const std::string main = R"({"root": {"name": "Tile", "children": [)" + children +
                           R"(, {"template": "Pack/World/Level23/Level23_Common/Shared"}]}})";
  // The nested reference is this bundle's path followed by /Shared, matching the Shared.json
  // written here; renaming either side alone would break the nesting.
  engine::AssetBundleWriter::Write(AssetBundleManager::BundleFile("Pack/World/Level23/Level23_Common"), "Shared.json",
                                   {{"Shared.json", R"({"root": {"name": "Shared"}})"}});
  engine::AssetBundleWriter::Write(AssetBundleManager::BundleFile("Pack/World/Level23/Enemies/166_Level23TileDown"), "Main.json",
                                   {{"Main.json", main}});
  for (auto _ : state) {
    // Forgetting the manager before each load keeps a pass from being answered with what the
    // previous one loaded. It is inside the timed part, so its cost counts too.
    ProcessReset::Forget<AssetBundleManager>();
    auto tmpl = AssetBundleManager::Load("Pack/World/Level23/Enemies/166_Level23TileDown");
    if (!tmpl) {
      state.SkipWithError("the bundle did not open");
      // Leaves the loop instead of returning, so the clean-up after it still runs.
      break;
    }
    engine::GameObject* object = engine::Instantiate(*tmpl);
    benchmark::DoNotOptimize(object);
    // Taking the copy down is not timed, but it must happen on every pass, or the scene would grow
    // by a whole tile each time.
    state.PauseTiming();
    engine::Object::DestroyImmediate(object);
    state.ResumeTiming();
  }
  ProcessReset::Forget<AssetBundleManager>();
  // The scene is a local, so the active pointer is cleared before it is destroyed.
  engine::Scene::SetActive(nullptr);
}
BENCHMARK(BM_BundleTemplateOpenedAndInstantiated)->Unit(benchmark::kMicrosecond);

}  // namespace


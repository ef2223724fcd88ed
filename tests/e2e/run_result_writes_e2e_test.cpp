// The writes one end of a run makes to the player's saves, counted by the store itself on a real run of
// world 1 (the whole game booted headless on a fresh store): a run that reaches the finish, a run whose
// ball is killed and whose revive offer is refused, and one killed past a checkpoint whose revive offer is
// refused with the back key. Each of the level's three bests (per cent "P0", gems "G0", crowns "CrownsX0")
// is written at most once, the completion streak once, and all of them in one preference batch, so that a
// kill of the process keeps the whole result or none of it; the result screen still sees the run's new best.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ball/finish_manager.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/prefs/pref_store.h"
#include "run/back_key.h"
#include "run/game_manager.h"
#include "save/records/progress_manager.h"
#include "support/auto_player_game.h"
#include "support/auto_player_run.h"
#include "ui/results/archive_point_resurrection_view_module.h"
#include "ui/results/in_situ_resurrection_view_module.h"
#include "ui/store/purchase_super_heart_view_module.h"

namespace {

// A store that notes every write it is given, and the batch it came in (0 outside any batch, else the
// number of the outermost batch, counted from 1).
class CountingStore final : public engine::PrefStore {
 public:
  struct Write {
    std::string key;
    int batch;
  };
  explicit CountingStore(std::unique_ptr<engine::PrefStore> inner) : m_inner(std::move(inner)) {}
  bool HasKey(std::string_view key) override { return m_inner->HasKey(key); }
  int GetInt(std::string_view key, int d) override { return m_inner->GetInt(key, d); }
  float GetFloat(std::string_view key, float d) override { return m_inner->GetFloat(key, d); }
  std::string GetString(std::string_view key, std::string_view d) override { return m_inner->GetString(key, d); }
  bool SetInt(std::string_view key, int v) override { return Note(key), m_inner->SetInt(key, v); }
  bool SetFloat(std::string_view key, float v) override { return Note(key), m_inner->SetFloat(key, v); }
  bool SetString(std::string_view key, std::string_view v) override { return Note(key), m_inner->SetString(key, v); }
  bool DeleteKey(std::string_view key) override { return Note(key), m_inner->DeleteKey(key); }
  bool DeleteAll() override { return m_inner->DeleteAll(); }
  void BeginBatch() override {
    if (m_depth++ == 0) ++m_batches;
    m_inner->BeginBatch();
  }
  void EndBatch() override {
    --m_depth;
    m_inner->EndBatch();
  }
  void Save() override { m_inner->Save(); }
  std::string Describe() const override { return "counting"; }

  bool counting = false;
  std::vector<Write> writes;

 private:
  void Note(std::string_view key) {
    if (counting) writes.push_back({std::string(key), m_depth > 0 ? m_batches : 0});
  }
  std::unique_ptr<engine::PrefStore> m_inner;
  int m_depth = 0;
  int m_batches = 0;
};

std::string TraceOf(int world) {
  std::ifstream in(std::string(TR_SOURCE_DIR) + "/tests/e2e/traces/World" + std::to_string(world) + ".txt");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Refuses whichever revive offer the run's end opened, as its close button does; answers its name.
std::string RefuseTheReviveOffer() {
  auto& views = autoplay::Views();
  if (auto* heart = views.GetViewModule<PurchaseSuperHeartViewModule>(ViewsName::PurchaseSuperHeartViewModule);
      heart && views.IsOpened(ViewsName::PurchaseSuperHeartViewModule)) {
    heart->OnClickClose();
    return ViewsName::PurchaseSuperHeartViewModule;
  }
  if (auto* inSitu = views.GetViewModule<InSituResurrectionViewModule>(ViewsName::InSituResurrectionViewModule);
      inSitu && views.IsOpened(ViewsName::InSituResurrectionViewModule)) {
    inSitu->OnClickClose();
    return ViewsName::InSituResurrectionViewModule;
  }
  if (auto* point =
          views.GetViewModule<ArchivePointResurrectionViewModule>(ViewsName::ArchivePointResurrectionViewModule);
      point && views.IsOpened(ViewsName::ArchivePointResurrectionViewModule)) {
    point->OnClickReturn();
    return ViewsName::ArchivePointResurrectionViewModule;
  }
  return "no revive offer";
}

enum class End { Finish, KilledAndRefused, KilledPastACheckpointAndRefusedByTheBackKey };

struct WritesCase {
  const char* name;
  End end;
};

class RunResultWrites : public ::testing::TestWithParam<WritesCase> {};

TEST_P(RunResultWrites, EachBestIsWrittenOnceAndTheWholeResultInOneBatch) {
  const WritesCase& c = GetParam();
  autoplay::GameSession game(engine::DeviceFacts::Headless(TR_PACKAGE_DIR));
  ASSERT_TRUE(game.Loaded());
  // The session's fresh store, counted from now on.
  auto counting = std::make_unique<CountingStore>(engine::SetPrefs(nullptr));
  CountingStore& store = *counting;
  engine::SetPrefs(std::move(counting));
  ASSERT_TRUE(game.StepUntil(autoplay::GameSession::HomeOpen, 60 * 10));
  autoplay::GameSession::UsePlainSkin();
  ASSERT_EQ(game.PlayFromHome(), "");
  store.counting = true;

  if (c.end == End::Finish) {
    std::vector<std::string> errors;
    autoplay::ScriptFromNow touches(engine::ScriptedInput::Parse(TraceOf(1), &errors), game.Frames());
    game.Backend().SetInputSource(&touches);
    const bool ended = game.StepUntil(autoplay::GameSession::ResultOpen, 60 * 200);
    game.Backend().SetInputSource(nullptr);
    ASSERT_TRUE(errors.empty()) << errors.front();
    ASSERT_TRUE(ended) << "world 1's recorded run never reached a result, at " << FinishManager::ProgressPercentage
                       << "%";
    ASSERT_EQ(GameManager::LastRun.end, GameManager::RunEnd::Finished);
  } else {
    autoplay::RunPlayer player;
    ASSERT_TRUE(game.StepUntil([] { return RunView::GameStarted(); }, 60 * 2));
    if (c.end == End::KilledAndRefused) {
      game.Steps(60 * 6);
    } else {
      ASSERT_TRUE(game.StepUntil([] { return autoplay::GameSession::CheckpointReached() >= 0; }, 60 * 60));
      game.Steps(30);
    }
    ASSERT_FALSE(GameManager::GameOver) << "the automatic player lost world 1 early";
    GameManager::KillBall(GameManager::DangerType::TallTree, false);
    ASSERT_TRUE(GameManager::GameOver) << "the kill was held off";
    player.Lift();
    ASSERT_TRUE(game.StepUntil([] { return GameManager::gameOverTimeElapsed; }, 60 * 3));
    game.Steps(2);
    if (c.end == End::KilledPastACheckpointAndRefusedByTheBackKey) {
      ASSERT_TRUE(autoplay::Views().IsOpened(ViewsName::ArchivePointResurrectionViewModule))
          << "no checkpoint revive was offered";
      BackKey::OnFrame(true);
      game.Steps(2);
      ASSERT_TRUE(autoplay::GameSession::ResultOpen()) << "the back key on the checkpoint offer opened no result";
    } else if (!autoplay::GameSession::ResultOpen()) {
      const std::string refused = RefuseTheReviveOffer();
      game.Steps(2);
      ASSERT_TRUE(autoplay::GameSession::ResultOpen()) << "refusing (" << refused << ") opened no result";
    }
  }
  store.counting = false;

  const std::set<std::string> results = {"P0", "G0", "CrownsX0", "Key_Continuity_Pass_Level_1"};
  std::map<std::string, int> times;
  std::set<int> batches;
  std::string seen;
  for (const CountingStore::Write& write : store.writes) {
    if (!results.count(write.key)) continue;
    ++times[write.key];
    batches.insert(write.batch);
    seen += " " + write.key + "@" + std::to_string(write.batch);
  }
  std::printf("%s: %zu writes from the run's start to the result; the result's:%s\n", c.name, store.writes.size(),
              seen.c_str());
  EXPECT_EQ(times["P0"], 1) << "the run's per cent raises the best of a fresh store";
  if (GameManager::LastRun.gems > 0) {
    EXPECT_EQ(times["G0"], 1) << "the run's gems raise the best of a fresh store";
  }
  EXPECT_LE(times["CrownsX0"], 1);
  EXPECT_LE(times["Key_Continuity_Pass_Level_1"], 1);
  EXPECT_EQ(batches.size(), 1u) << "the result was written in more than one batch:" << seen;
  EXPECT_EQ(batches.count(0), 0u) << "a result entry was written outside a batch:" << seen;
  // The bests hold the run as the run itself counted it.
  EXPECT_EQ(ProgressManager::GetLastProgress(0), GameManager::LastRun.percent);
  EXPECT_EQ(ProgressManager::GetLastGems(0), GameManager::LastRun.gems);
  EXPECT_EQ(ProgressManager::GetCrowns(0), GameManager::LastRun.crowns);
  EXPECT_TRUE(ProgressManager::HighscoreWasJustBeaten(0)) << "a fresh store's first run is a new best";
}

INSTANTIATE_TEST_SUITE_P(Ends, RunResultWrites,
                         ::testing::Values(WritesCase{"Finish", End::Finish},
                                           WritesCase{"KilledAndRefused", End::KilledAndRefused},
                                           WritesCase{"KilledPastACheckpointAndRefusedByTheBackKey",
                                                      End::KilledPastACheckpointAndRefusedByTheBackKey}),
                         [](const ::testing::TestParamInfo<WritesCase>& param) { return std::string(param.param.name); });

}  // namespace

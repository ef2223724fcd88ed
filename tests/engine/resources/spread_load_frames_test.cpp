// A routine that waits for a spread load: the frame loop advances the load each frame and the routine
// resumes in the frame the load finishes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "engine/routines/routine.h"
#include "engine/scene/game_object.h"
#include "engine/support/engine_fixture.h"
#include "support/temp_folder.h"

namespace {

// The routine stores what it sees in the component so that the test can look at it from outside
// between frames.
struct Loader : engine::Component {
  std::shared_ptr<engine::ResourceRequest> request;
  std::vector<float> progressSeen;
  std::shared_ptr<engine::TextAsset> loaded;
  bool finished = false;

  // The path is taken by value because the coroutine frame then owns a copy; a reference to the
  // caller's temporary string would dangle after the first wait.
  engine::Routine Load(std::string path) {
    request = engine::Resources::Instance().LoadAsync(path);
    while (!request->IsDone()) {
      progressSeen.push_back(request->Progress());
      co_await engine::WaitForNextFrame();
    }
    loaded = request->As<engine::TextAsset>();
    finished = true;
  }
};

class SpreadLoadFramesTest : public engine_test::EngineTest {
 protected:
  // The loader is one shared instance, so its package folder is saved here and put back in
  // TearDown. Otherwise later tests in the same process would look into this test's folder.
  void SetUp() override {
    EngineTest::SetUp();
    m_old = engine::Resources::Instance().Folder(engine::ResourceRoot::Package);
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, m_folder.Path());
  }
  void TearDown() override {
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, m_old);
    EngineTest::TearDown();
  }
  testing_support::TempFolder m_folder{"spread-load"};
  std::filesystem::path m_old;
};

// Two slices and ten bytes take three frames. The routine notes progress at the start and after
// frames one and two, then resumes a last time in frame three with the load done, which gives
// three entries and no fourth.
TEST_F(SpreadLoadFramesTest, RoutineResumesWhenTheFrameLoopHasReadTheWholeFile) {
  const size_t size = engine::Resources::kAsyncBytesPerFrame * 2 + 10;
  m_folder.Write("Pack/Music/Music3.bytes", std::string(size, 'm'));
  engine::GameObject* host = S().CreateObject("Host");
  Loader* loader = host->AddComponent<Loader>();
  loader->StartRoutine(loader->Load("Pack/Music/Music3"));
  EXPECT_FALSE(loader->finished);
  Frames(2);
  EXPECT_FALSE(loader->finished);
  Frame();
  EXPECT_TRUE(loader->finished);
  ASSERT_TRUE(loader->loaded);
  EXPECT_EQ(loader->loaded->Bytes().size(), size);
  ASSERT_EQ(loader->progressSeen.size(), 3u);
  EXPECT_EQ(loader->progressSeen[0], 0.0f);
  EXPECT_LT(loader->progressSeen[1], loader->progressSeen[2]);
  engine::Resources::Instance().Release("Pack/Music/Music3");
}

}  // namespace

// The promoted-games rotator against the local HTTPS peer: the rotation over the loaded pictures, a click
// opening the shown game's store link, and the lists and pictures it refuses.

#include "ui/home/data_controller.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/url_opener.h"
#include "engine/render/screen_capture.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_sprite.h"
#include "support/net_fixture.h"

namespace {

// Each test sets replies on the peer, builds a rotator with Rotator(), and runs frames until the
// load has ended. It then judges the outcome from outside: the width of the displayed picture, the
// links recorded by UrlOpener and the peer's request counts. Rotator() stores the texture widget
// that Shown() reads, so it has to run first.
class DataControllerTest : public testing_support::NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    // The record of opened links is static and outlives a test, so it is cleared on both sides;
    // otherwise a link from an earlier test would spoil the exact comparisons below.
    engine::UrlOpener::ClearOpened();
    // The widths are 8, 9, 10 and 11 for pic0 to pic3, so an expected width of 10 means pic2.
    for (int i = 0; i < 4; ++i) {
      engine::Texture picture(8 + i, 8);  // each picture has its own width
      Peer().On("/pic" + std::to_string(i) + ".png", {.body = engine::ScreenCapture::EncodePng(picture)});
    }
    // 64 pixels wide, to exceed the side limit of 32 that the refusal test configures.
    engine::Texture big(64, 8);
    Peer().On("/big.png", {.body = engine::ScreenCapture::EncodePng(big)});
    Peer().On("/text.png", {.body = "not a picture"});
  }
  void TearDown() override {
    engine::UrlOpener::ClearOpened();
    NetTest::TearDown();
  }
  // A list of games whose second pictures (the rotator is not on the home screen) are the given paths.
  std::string List(const std::vector<std::string>& pictures) {
    std::string json = R"({"allRoundData": [)";
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      if (i > 0) json += ",";
      json += fmt::format(R"({{"Name": "game{0}", "URLStore": "https://store.example/{0}", )"
                          R"("URLImage": "https://unused.example/x.png", "URLImage2": "{1}"}})",
                          i, pictures[i].starts_with("/") ? Peer().Url(pictures[i]) : pictures[i]);
    }
    return json + "]}";
  }
  // The rotator on a texture widget with a button, enabled once its list address is set.
  DataController* Rotator(const std::string& listPath, int slots = 3) {
    auto* widget = engine::GameObject::Create("MoreGamesRotator");
    // The object is inactive while its components are added, so the controller is first enabled by
    // SetActive(true) below, with the slot count in place as well.
    widget->SetActive(false);
    m_texture = widget->AddComponent<engine::UITexture>();
    widget->AddComponent<engine::UIButton>();
    auto* rotator = widget->AddComponent<DataController>();
    rotator->JsonURL = listPath.starts_with("/") ? Peer().Url(listPath) : listPath;
    rotator->slots = slots;
    widget->SetActive(true);
    return rotator;
  }
  // The width of the picture on display (the pictures are told apart by it), 0 for none.
  int Shown() const { return m_texture->GetTexture() ? m_texture->GetTexture()->Width() : 0; }
  // Callers assert the result, so no test goes on to read pictures from a load that did not
  // finish.
  bool Loaded(DataController* rotator) {
    return RunUntil([rotator] { return rotator->finishedLoadingData; });
  }

  // Points at the widget of the latest Rotator() call. Shown() dereferences it unchecked, so it
  // must not be called before a rotator exists.
  engine::UITexture* m_texture = nullptr;
};

TEST_F(DataControllerTest, ShowsEachPictureForTenSecondsInTurnAndAClickOpensTheShownGame) {
  Peer().On("/list.json", {.body = List({"/pic0.png", "/pic1.png", "/pic2.png"})});
  DataController* rotator = Rotator("/list.json");
  ASSERT_TRUE(Loaded(rotator));
  Frame();
  EXPECT_EQ(Shown(), 8);
  std::vector<int> seen = {Shown()};
  // The frame counts take 60 frames as a second. A step checks that the picture has held for 540
  // frames, then runs 62 more, two past the ten-second mark, so that the change has happened when
  // the width is read.
  for (int step = 0; step < 3; ++step) {
    Frames(9 * 60);
    EXPECT_EQ(Shown(), seen.back()) << "still the same picture after 9 s";
    Frames(60 + 2);
    seen.push_back(Shown());
  }
  EXPECT_EQ(seen, (std::vector<int>{8, 9, 10, 8}));
  // The loop ended on the first picture again (index 0), so one more turn brings up index 1, and
  // the click must open the link ending in /1.
  Frames(10 * 60 + 2);
  ASSERT_EQ(rotator->Displayed(), 1);
  rotator->GetComponent<engine::UIButton>()->Click();
  EXPECT_EQ(engine::UrlOpener::Opened(), (std::vector<std::string>{"https://store.example/1"}));
  // pic0 has been on display twice by now, so a count of one shows that the rotation reuses the
  // loaded picture.
  EXPECT_EQ(Peer().ReceivedCount("/pic0.png"), 1) << "one request a picture";
}

TEST_F(DataControllerTest, ALongerListThanTheSlotsIsCutAndAPictureAddressThatIsNotHttpsIsSkipped) {
  Peer().On("/list.json", {.body = List({"/pic0.png", "http://insecure.example/p.png", "/pic2.png", "/pic3.png"})});
  DataController* rotator = Rotator("/list.json", 3);
  ASSERT_TRUE(Loaded(rotator));
  // The cut comes before the skip: three slots take pic0, the http entry and pic2, and then the
  // http entry is dropped, leaving two. The freed slot is not refilled, which is why pic3 must see
  // no request.
  ASSERT_EQ(rotator->allRoundData.size(), 2u);
  EXPECT_EQ(rotator->allRoundData[1].Name, "game2");
  EXPECT_EQ(rotator->mySprite.size(), 2u);
  EXPECT_EQ(Peer().ReceivedCount("/pic3.png"), 0);
  Frames(2);
  Frames(10 * 60 + 2);
  EXPECT_EQ(Shown(), 10);  // game2's picture
  // With two pictures loaded, the index after 1 is 0. Wrapping at the slot count of 3 would point
  // at a picture that does not exist.
  Frames(10 * 60 + 2);
  EXPECT_EQ(Shown(), 8) << "the display index wraps over the pictures loaded";
}

TEST_F(DataControllerTest, AListOrPictureThatCannotBeUsedShowsNothingAndNeverRotates) {
  struct Case {
    const char* what;
    std::string list;  // the list's path at the peer, or an address
    std::string body;  // served at /list.json
    // Counts requests to /list.json alone, so it is 0 for the row that asks for /missing.json and
    // for the row whose address is refused before a request goes out.
    int listRequests;
    std::string lastRequest;  // the last path the rotator asks for, empty when it asks nothing
  };
  const Case cases[] = {
      {"an empty list", "/list.json", R"({"allRoundData": []})", 1, "/list.json"},
      {"a text that is no list", "/list.json", R"({"allRoundData": "none"})", 1, "/list.json"},
      {"not JSON", "/list.json", "<html>", 1, "/list.json"},
      {"a failed list request", "/missing.json", "", 0, "/missing.json"},
      {"a list address that is not https", "http://promo.example/AndroidData.json", "", 0, ""},
      {"a failed picture", "/list.json", "", 1, "/gone.png"},
      {"a picture over the size bound", "/list.json", "", 1, "/big.png"},
      {"a reply that is no picture", "/list.json", "", 1, "/text.png"},
  };
  // Runs parallel to cases by index: an empty entry serves the row's own body, a filled one is
  // turned into a list. Index 5, for instance, is the failed picture. A row added to one array
  // needs its partner at the same place in the other.
  const std::vector<std::string> pictures[] = {{}, {}, {}, {}, {}, {"/pic0.png", "/gone.png", "/pic2.png"},
                                               {"/pic0.png", "/big.png"}, {"/text.png"}};
  auto settings = PeerSettings();
  // With a limit of 32 the 64-wide picture is refused, while the 8-wide pic0 ahead of it still
  // passes.
  settings.maxPictureSide = 32;
  engine::net::HttpClient::Instance().Configure(settings);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.what);
    // The peer's counts add up over the whole loop, so a row is judged by the difference from this
    // value.
    const int before = Peer().ReceivedCount("/list.json");
    Peer().On("/list.json", {.body = pictures[i].empty() ? c.body : List(pictures[i])});
    const int asked = c.lastRequest.empty() ? 0 : Peer().ReceivedCount(c.lastRequest);
    DataController* rotator = Rotator(c.list);
    if (!c.lastRequest.empty()) {
      // Waiting for the last expected request comes first, because the pending count can also be
      // zero before the rotator has asked for anything. Once that request has arrived, zero
      // pending requests means the load has come to its end.
      ASSERT_TRUE(RunUntil([&] { return Peer().ReceivedCount(c.lastRequest) > asked; }));
    }
    ASSERT_TRUE(RunUntil([] { return engine::net::HttpClient::Instance().PendingCount() == 0; }));
    // Eleven seconds is longer than one ten-second turn, so a rotation that had started by mistake
    // would show up in the checks.
    Frames(11 * 60);
    EXPECT_FALSE(rotator->finishedLoadingData);
    // This holds even where pic0 stands ahead of the bad picture: a load that breaks off displays
    // none of its pictures.
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(rotator->Displayed(), -1);
    // The display index is -1 here, and a click must cope with that and open nothing.
    rotator->ClickedAd();
    EXPECT_TRUE(engine::UrlOpener::Opened().empty());
    EXPECT_EQ(Peer().ReceivedCount("/list.json") - before, c.listRequests);
    EXPECT_EQ(Peer().ReceivedCount("/pic2.png"), 0) << "loading stops at the failed picture";
    engine::Object::Destroy(rotator->GetGameObject());
    Frame();
  }
}

TEST_F(DataControllerTest, AStoreLinkThatIsNotHttpsIsNotOpenedAndEnablingAgainStartsOver) {
  // Written out by hand because List() gives its entries https store links, and this test needs a
  // link with another scheme.
  Peer().On("/list.json", {.body = R"({"allRoundData": [{"Name": "g", "URLStore": "market://details?id=x", "URLImage2": ")" +
                                       Peer().Url("/pic0.png") + "\"}]}"});
  DataController* rotator = Rotator("/list.json");
  ASSERT_TRUE(Loaded(rotator));
  Frame();
  ASSERT_EQ(rotator->Displayed(), 0);
  rotator->ClickedAd();
  EXPECT_TRUE(engine::UrlOpener::Opened().empty());
  // No frame runs between the two calls and the checks, so enabling must reset the flag and the
  // index at once. The second load then asks for the list again, which makes two requests in all.
  rotator->SetEnabled(false);
  rotator->SetEnabled(true);
  EXPECT_FALSE(rotator->finishedLoadingData);
  EXPECT_EQ(rotator->Displayed(), -1);
  ASSERT_TRUE(Loaded(rotator));
  EXPECT_EQ(Peer().ReceivedCount("/list.json"), 2);
}

}  // namespace

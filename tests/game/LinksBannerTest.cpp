// The outbound links and the remote banners of the title and the clear view, against a real
// HTTP server on loopback: the switch file, the downloaded studio banner and every refusal.
#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/scene/Graphics.h"
#include "game/links/HalvoBannerButton.h"
#include "support/LiveScene.h"
#include "support/RouteServer.h"

namespace {

using testing_support::LiveScene;
using testing_support::LiveSceneOptions;
using testing_support::RouteServer;
using Route = RouteServer::Route;

// Paths below serverBaseUrl. The game has to ask for exactly these, since the routes are set under
// them.
constexpr const char* kSwitch = "/escape/LineControll.txt";
constexpr const char* kBanner = "/escape/halvo_banner.png";
constexpr const char* kTitleLine = "/Canvas/TitleUIObj/LineBanner";
constexpr const char* kClearLine = "/Canvas/Clear/LineBannerHolder/LineBanner";
constexpr const char* kTitleHalvo = "/Canvas/TitleUIObj/HalvoBannerButton";

/// A real PNG of w x h pixels, made by the picture library.
std::string pngBytes(int w, int h) {
    // The whole picture is one opaque colour; the tests tell pictures apart by size alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 90, 40, 110, 255));
    testing_support::TempDir dir;
    const std::string file = (dir.path() / "banner.png").string();
    IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
    // Binary mode and stream buffer iterators keep each byte as it is. Reading with >> would skip
    // bytes that look like white space and damage the picture.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

eng::Vec3 position(LiveScene& s, const std::string& path) {
    return s.node(path)->localPosition();
}

// Each test has its own server, and routes are set before the request they answer. start() builds
// a game and waits for its first two answers; showClear() needs a started game and waits for two
// more. Tests that start several games reset scene between them.
class LinksTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The defaults keep both banners plain: the switch is off, and the studio banner falls
        // back to its own picture. A test changes only the route it is about.
        server.set(kSwitch, {200, "0"});
        server.set(kBanner, {404, "none"});
    }
    /// The game started against the loopback server, with its first requests answered.
    LiveScene& start(LiveSceneOptions options = {}) {
        options.realHttp = true;
        options.settings["serverBaseUrl"] = server.base();
        // Assigning builds the new game before the old one is destroyed, so loops call
        // scene.reset() first to avoid two games at once.
        scene = std::make_unique<LiveScene>(options);
        // settle() takes the total number of answers, not how many more to wait for. The check is
        // an EXPECT because ASSERT works only in functions that return void.
        EXPECT_TRUE(scene->settle(2)) << "switch file and banner picture";
        return *scene;
    }
    LiveScene& showClear() {
        // Counted before the message goes out, so that a quick answer is not missed. Right after
        // start() this is 2, and the wait is for 4.
        const std::size_t before = scene->answered();
        (*scene)->scene().sendToTag("UIController", "DispGameClear");
        // The switch file again, and the clear view's own studio banner on its first showing.
        EXPECT_TRUE(scene->settle(before + 2));
        return *scene;
    }
    std::vector<std::string> opened() { return (*scene)->urls().takeOpened(); }

    // Declared before scene and so destroyed after it: the server is still there while the game
    // shuts down.
    RouteServer server;
    std::unique_ptr<LiveScene> scene;
};

// -- the switch file ------------------------------------------------------------------------

TEST_F(LinksTest, OnlyASwitchFileOfExactlyOneShowsTheTitleBanner) {
    struct Case {
        const char* name;
        Route route;
        bool shown;
        std::string logLine;  // the start of the line the answer writes
    };
    // The same port and path under the host name localhost, so the refusal has to come from
    // comparing host names, not from where the address leads.
    const std::string elsewhere = "http://localhost:" + std::to_string(server.port()) + kSwitch;
    // The refused answers carry a body of "1" or only ones where they can, so the banner stays
    // hidden because of the status, the cap or the missing answer. The oversized body is 65537
    // bytes, one over 64 KiB. Logged bodies are cut after 200 characters and control characters
    // are written as escapes, so an answer cannot start a log line of its own.
    const Case cases[] = {
        {"one", {200, "1"}, true, "Line Banner Controll = 1"},
        {"zero", {200, "0"}, false, "Line Banner Controll = 0"},
        {"one and a line break", {200, "1\n"}, false, "Line Banner Controll = 1\\n"},
        {"a forged log line", {200, "0\n[error] forged"}, false, "Line Banner Controll = 0\\n[error] forged"},
        {"terminal escapes",
         {200, "\x1b[2J\x1b]0;t\x07"},
         false,
         "Line Banner Controll = \\x1B[2J\\x1B]0;t\\x07"},
        {"a long body",
         {200, std::string(300, '0')},
         false,
         "Line Banner Controll = " + std::string(200, '0') + "...(100 more bytes)"},
        {"empty", {200, ""}, false, "Line Banner Controll = "},
        {"not found", {404, "1"}, false, "HTTP 404"},
        {"larger than its cap", {200, std::string(64 * 1024 + 1, '1')}, false, "too large"},
        {"no answer", {200, "1", "", true}, false, "timeout"},
        {"redirect to another host", {302, "", elsewhere}, false, "redirect to another host"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.set(kSwitch, c.route);
        // Korean is one of the languages that get the banner, so the switch file alone decides
        // here.
        LiveScene& s = start({.height = 2340, .systemLanguage = "Korean"});
        EXPECT_EQ(s.shown(kTitleLine), c.shown);
        EXPECT_TRUE(s.loggedStartingWith(c.logLine));
        scene.reset();
    }
}

TEST_F(LinksTest, TheDeviceLanguageChoosesTheTitleBannerPicture) {
    struct Case {
        const char* language;
        const char* picture;  // null: no banner
    };
    // All three Chinese names share one picture. A null picture stands for a language whose banner
    // stays hidden even with the switch on.
    const Case cases[] = {
        {"Korean", "ImageKR"},
        {"Japanese", "ImageJPN"},
        {"ChineseSimplified", "ImageCH"},
        {"ChineseTraditional", "ImageCH"},
        {"Chinese", "ImageCH"},
        {"French", nullptr},
        {"English", nullptr},
    };
    server.set(kSwitch, {200, "1"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        LiveScene& s = start({.height = 2340, .systemLanguage = c.language});
        ASSERT_EQ(s.shown(kTitleLine), c.picture != nullptr);
        if (c.picture) {
            // Checks all three children, so a second picture left visible beneath the right one is
            // also found.
            for (const char* name : {"ImageJPN", "ImageKR", "ImageCH"})
                EXPECT_EQ(s.shown(std::string(kTitleLine) + "/" + name), std::string(name) == c.picture)
                    << name;
            EXPECT_EQ(position(s, kTitleLine), (eng::Vec3{0, 58, 0}));
        }
        scene.reset();
    }
}

TEST_F(LinksTest, TheGamesOwnLanguageDoesNotCount) {
    // A French device whose player chose Japanese in the game still gets no banner.
    server.set(kSwitch, {200, "1"});
    // Declared outside the block, so the folder with the saved language outlives the first game
    // and is there for the second.
    testing_support::TempDir data;
    {
        // This game only saves language 1, Japanese. The block ends it before the second one opens
        // the same data folder.
        LiveScene first({.systemLanguage = "French", .dataDir = data.str()});
        first->store().setInt("Language", 1);
        first->store().save();
    }
    LiveScene& s = start({.systemLanguage = "French", .dataDir = data.str()});
    // Shows that the saved choice was loaded; otherwise the banner could be hidden simply because
    // the game was still in French.
    EXPECT_EQ(s->localization().language(), "ja");
    EXPECT_FALSE(s.shown(kTitleLine));
}

TEST_F(LinksTest, TitleBannerSitsWhereEachScreenShapeWantsIt) {
    struct Case {
        int width, height;
        eng::Vec3 at;
    };
    // A 3:4 tablet, a tall phone and a 9:16 phone. Positions are compared exactly, in the units of
    // the banner's parent.
    const Case cases[] = {{1536, 2048, {0, -51, 0}}, {1080, 2340, {0, 58, 0}}, {1080, 1920, {0, -190, 0}}};
    server.set(kSwitch, {200, "1"});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        LiveScene& s = start({.width = c.width, .height = c.height, .systemLanguage = "Japanese"});
        ASSERT_TRUE(s.shown(kTitleLine));
        EXPECT_EQ(position(s, kTitleLine), c.at);
        scene.reset();
    }
}

TEST_F(LinksTest, ShowingTheTitleAgainHidesTheBannerUntilTheNewAnswer) {
    server.set(kSwitch, {200, "1"});
    LiveScene& s = start({.systemLanguage = "Korean"});
    ASSERT_TRUE(s.shown(kTitleLine));
    server.set(kSwitch, {200, "0"});
    const std::size_t before = s.answered();
    s->scene().sendToTag("UIController", "DispGamePlay");
    s->scene().sendToTag("UIController", "DispTitle");
    // No frame has run since the messages, so the banner must be hidden by showing the title
    // itself, not by the new answer. The old "1" must not carry over.
    EXPECT_FALSE(s.node(kTitleLine)->activeSelf());
    ASSERT_TRUE(s.settle(before + 1));
    EXPECT_FALSE(s.node(kTitleLine)->activeSelf());
    // The last path asked for is the switch file, so no request for the studio banner follows it.
    EXPECT_EQ(server.requests().back(), kSwitch);
}

TEST_F(LinksTest, ClearViewBannerMovesTheButtonsAndText) {
    struct Case {
        const char* name;
        int height;
        const char* language;
        bool shown;
        eng::Vec3 banner, buttons, text;
    };
    // At 1920 the shown banner lifts the buttons from -300 to -183 and the text from 120 to 232.
    // The French case gives the places without a banner. On the tall phone the text stays at 120
    // and only the buttons make room.
    const Case cases[] = {
        {"tall phone", 2340, "Korean", true, {0, -399, 0}, {0, -272, 0}, {0, 120, 0}},
        {"standard", 1920, "Korean", true, {0, -380, 0}, {0, -183, 0}, {0, 232, 0}},
        {"not an eastern language", 1920, "French", false, {0, -380, 0}, {0, -300, 0}, {0, 120, 0}},
    };
    server.set(kSwitch, {200, "1"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start({.height = c.height, .systemLanguage = c.language});
        // Two new answers are awaited in French too, so the switch file is requested whatever the
        // language and the language only decides what is shown.
        LiveScene& s = showClear();
        EXPECT_EQ(s.shown(kClearLine), c.shown);
        EXPECT_EQ(position(s, kClearLine), c.banner);
        EXPECT_EQ(position(s, "/Canvas/Clear/ClearButtonObj"), c.buttons);
        EXPECT_EQ(position(s, "/Canvas/Clear/ClearMessage"), c.text);
        scene.reset();
    }
}

TEST_F(LinksTest, ClearViewBannerStaysHiddenWhenTheSwitchIsOff) {
    LiveScene& s = start({.height = 2340, .systemLanguage = "Japanese"});
    server.set(kSwitch, {200, "0"});
    showClear();
    EXPECT_FALSE(s.shown(kClearLine));
    // The place of the buttons on a tall phone without the banner; with it they would be at -272.
    EXPECT_EQ(position(s, "/Canvas/Clear/ClearButtonObj"), (eng::Vec3{0, -380, 0}));
}

// -- the studio banner ----------------------------------------------------------------------

TEST_F(LinksTest, StudioBannerShowsADownloadedPictureOrItsOwn) {
    const std::string good = pngBytes(640, 100);
    std::string huge = good;
    // A whole, good picture followed by zero bytes. It goes over the cap by its own length, so the
    // size of the file is what has to stop it.
    huge.append(game::HalvoBannerButton::kMaxBytes, '\0');
    const std::string signatureOnly = good.substr(0, 8) + std::string(40, 'x');
    // The header of a good picture, then a text chunk that claims 2 GB.
    const std::string lyingChunk = good.substr(0, 33) + std::string("\x80\0\0\0tEXtComment", 15);
    struct Case {
        const char* name;
        Route route;
        bool downloaded;
    };
    const Case cases[] = {
        {"a picture", {200, good}, true},
        {"not found", {404, good}, false},
        {"not a picture", {200, "<html>banner</html>"}, false},
        {"a signature and nothing else", {200, signatureOnly}, false},
        {"a broken picture", {200, good.substr(0, 60)}, false},
        {"a chunk claiming 2 GB", {200, lyingChunk}, false},
        {"too wide", {200, pngBytes(2049, 4)}, false},
        {"too tall", {200, pngBytes(4, 2049)}, false},
        {"a file over its cap", {200, huge}, false},
        {"no answer", {200, good, "", true}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.set(kBanner, c.route);
        LiveScene& s = start();
        eng::Object* banner = s.node(kTitleHalvo);
        auto* raw = banner->get<eng::RawImage>();
        // Enabled after each kind of answer: a failed download still ends with a visible banner
        // that can be tapped.
        ASSERT_TRUE(raw->enabled());
        EXPECT_EQ(raw->hasBytes(), c.downloaded);
        // The label belongs to the banner's own look and would cover a downloaded picture, so
        // exactly one of the two shows.
        EXPECT_EQ(s.shown(std::string(kTitleHalvo) + "/Label"), !c.downloaded);
        s.tap(kTitleHalvo);
        EXPECT_EQ(opened(), std::vector<std::string>{s->settings().string("developerPageUrl")});
        scene.reset();
    }
}

TEST_F(LinksTest, AHugePictureIsRefusedByItsHeaderBeforeAnyDecoding) {
    // The header of a 30000 x 30000 picture (3.6 GB of pixels), followed by what would be its
    // data: decoding it would take the memory of a phone several times over.
    std::string header = pngBytes(1, 1).substr(0, 33);
    auto putSize = [&](std::size_t at, std::uint32_t value) {
        // PNG numbers are stored with the highest byte first: 30000 is 0x7530 and becomes 00 00 75
        // 30.
        for (int i = 0; i < 4; ++i) header[at + i] = static_cast<char>((value >> (24 - 8 * i)) & 0xff);
    };
    // The width starts after the signature (8), the chunk length (4) and the chunk type (4), at
    // 16; the height follows at 20.
    putSize(16, 30000);
    putSize(20, 30000);
    std::uint32_t crc = 0xffffffffu;  // the header's checksum, over its type and data
    // Bytes 12 to 28 are the 4 of the type and the 13 of the data; the length before them is not
    // part of the checksum.
    for (std::size_t i = 12; i < 29; ++i) {
        crc ^= static_cast<unsigned char>(header[i]);
        // 0u minus the lowest bit is all ones or all zeros, so the polynomial is applied only when
        // a one is shifted out.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    // The inverted value goes behind the data. With the old checksum a reader could refuse the
    // header as damaged, and the test would no longer be about its size.
    putSize(29, ~crc);
    server.set(kBanner, {200, header + std::string(4096, 'x')});
    LiveScene& s = start();
    EXPECT_FALSE(s.node(kTitleHalvo)->get<eng::RawImage>()->hasBytes());
    std::vector<std::string> said;
    for (const eng::LogLine& line : s->log().recent(20)) said.push_back(line.text);
    EXPECT_THAT(said, ::testing::Contains("Studio banner: picture too large: 30000 x 30000"));
    // The decoder's own message must be absent, which shows that the size was judged before
    // decoding was tried.
    EXPECT_THAT(said, ::testing::Not(::testing::Contains("Studio banner: picture does not decode")));
}

TEST_F(LinksTest, StudioBannerTakesThePicturesOwnSize) {
    server.set(kBanner, {200, pngBytes(600, 120)});
    LiveScene& s = start();
    EXPECT_TRUE(s.node(kTitleHalvo)->get<eng::RawImage>()->hasBytes());
    EXPECT_EQ(s.node(kTitleHalvo)->size(), (eng::Vec2{600, 120}));
}

TEST_F(LinksTest, StudioBannerIgnoresTapsUntilTheDownloadHasEnded) {
    server.set(kBanner, {200, "", "", true});
    LiveSceneOptions options;
    options.realHttp = true;
    // Set up by hand because start() waits for both answers, and this test needs the time before
    // them.
    options.settings["serverBaseUrl"] = server.base();
    scene = std::make_unique<LiveScene>(options);
    scene->frames(2);
    auto* banner = scene->node(kTitleHalvo)->get<game::HalvoBannerButton>();
    ASSERT_FALSE(banner->rawImage_->enabled());
    // Called directly instead of through a tap, so the method's own guard is tested.
    banner->onHalvoBannerButton();
    EXPECT_TRUE(opened().empty());
    // The banner request ends in a failure here, and that too must end the wait and let taps
    // through.
    ASSERT_TRUE(scene->settle(2));
    EXPECT_TRUE(banner->rawImage_->enabled());
    banner->onHalvoBannerButton();
    EXPECT_EQ(opened().size(), 1u);
}

TEST(LinksOffline, WithoutNetworkTheBannersStayCalm) {
    LiveScene s({.height = 2340, .systemLanguage = "Korean"});
    s.frames(5);
    EXPECT_TRUE(s.node(kTitleHalvo)->get<eng::RawImage>()->enabled());
    EXPECT_FALSE(s.shown(kTitleLine));
    s->scene().sendToTag("UIController", "DispGameClear");
    s.frames(5);
    EXPECT_TRUE(s.node("/Canvas/Clear/HalvoBannerHolder/HalvoBannerButton")->get<eng::RawImage>()->enabled());
    EXPECT_FALSE(s.shown(kClearLine));
    EXPECT_TRUE(s.logged("offline"));
    // No answer is needed to check the addresses. Searching backwards from position 0 can match
    // only at the start, so a result of 0 means the address begins with serverBaseUrl.
    for (const std::string& url : s->http().requested())
        EXPECT_EQ(url.rfind(s->settings().string("serverBaseUrl"), 0), 0u);
}

TEST(LinksOffline, NothingIsFetchedOrOpenedFromAddressesThatAreNotWebAddresses) {
    // Another scheme for each of three addresses and an empty one: none begins with http or https.
    nlohmann::json settings = {{"serverBaseUrl", "file:///etc/"},
                               {"developerPageUrl", "ftp://example.test/"},
                               {"siblingGameAUrl", "javascript:alert(1)"},
                               {"messagingAccountUrl", ""}};
    LiveScene s({.systemLanguage = "Japanese", .settings = settings});
    s.frames(5);
    EXPECT_TRUE(s->http().requested().empty());
    // Needed for the last check to mean something: a banner that is not enabled ignores taps and
    // would open nothing anyway.
    ASSERT_TRUE(s.node(kTitleHalvo)->get<eng::RawImage>()->enabled());
    s.tap(kTitleHalvo);
    s.tap("/Canvas/TitleUIObj/PromoBannerHolder/PromoBannerButton");
    // Without an answer from the switch file the banner is hidden, so it is shown by hand to let
    // the tap reach it.
    s.node(kTitleLine)->setActive(true);
    s.tap(kTitleLine);
    EXPECT_TRUE(s->urls().takeOpened().empty());
}

// -- the other links ------------------------------------------------------------------------

TEST(Links, EachBannerOpensItsOwnPage) {
    LiveScene s({.systemLanguage = "Korean"});
    s.frames(3);
    // Compares the whole list, so a tap that opens two pages fails. takeOpened() empties it, so
    // each call sees only its own tap.
    auto opens = [&s](const std::string& path, const char* setting) {
        SCOPED_TRACE(path);
        s.tap(path);
        EXPECT_EQ(s->urls().takeOpened(), std::vector<std::string>{s->settings().string(setting)});
    };
    opens("/Canvas/TitleUIObj/PromoBannerHolder/PromoBannerButton", "siblingGameAUrl");
    s.node(kTitleLine)->setActive(true);
    opens(kTitleLine, "messagingAccountUrl");
    s->scene().sendToTag("UIController", "DispGameClear");
    s.frames(3);
    opens("/Canvas/Clear/PromoBannerHolder/PromoBannerButton", "siblingGameBUrl");
    s.node(kClearLine)->setActive(true);
    opens(kClearLine, "messagingAccountUrl");
    // If both settings held the same address, the checks above would pass even with the two
    // buttons swapped.
    EXPECT_NE(s->settings().string("siblingGameAUrl"), s->settings().string("siblingGameBUrl"));
}

}  // namespace

// The title's language button and the language board: check marks, choosing a language,
// the tap guards, and that every label and title has its glyphs and fits.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/scene/Graphics.h"
#include "engine/text/TextRenderer.h"
#include "game/core/Const.h"
#include "game/locale/LanguageBoard.h"
#include "support/GameFixture.h"

namespace {

using AC = game::ApplicationController;
namespace Lang = game::Const::Language;

// The board's buttons by language number.
const std::array<const char*, 12> kButtons = {
    "EnglishButton", "JapaneseButton", "CSButton",      "CTButton",      "KoreanButton",     "SpanishButton",
    "GermanButton",  "FrenchButton",   "RussianButton", "ItalianButton", "PortugueseButton", "ArabicButton"};

// Builds a canvas holding only the title button and an empty UILayer, plus the UIController that
// puts boards there. No board is open when a test body starts. button(), tap(), close(), checked()
// and shownTitle() all go through board() without a null check, so they need exactly one board
// open.
class LanguageBoardTest : public ::testing::Test {
protected:
    LanguageBoardTest() {
        sounds = g.recorder("AudioMixerController");
        g.build(R"json({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Title", "children": [{"name": "LanguageButton", "size": [150, 150],
                "components": [{"type": "Image"}, {"type": "LanguageButton"},
                               {"type": "Button", "onClick": ["LanguageButton.OnLanguageButton"]}],
                "children": [{"name": "Image", "components": [{"type": "Image"}]}]}]},
            {"name": "UILayer"}]})json");
        g.build(R"json({"name": "UIController", "tag": "UIController",
            "components": [{"type": "UIController", "canvasUIParent": "/Canvas/UILayer"}]})json");
        g.frames(1);
    }

    // Sends the message straight to the controller, bypassing the title button and its punch, so
    // one frame is enough for the board to be there.
    eng::Object* open() {
        g->scene().sendToTag("UIController", "DispLanguageBoard");
        g.frames(1);
        return board();
    }
    std::vector<eng::Object*> boards() { return g->scene().findAllWithTag("LanguageBoard"); }
    // Null for no board and also for two or more, so a duplicate shows up as a failure instead of
    // one being picked at random.
    eng::Object* board() {
        auto open = boards();
        return open.size() == 1 ? open[0] : nullptr;
    }
    // kButtons must stay in the order of the language numbers. at() throws for a number outside 0
    // to 11; a negative one becomes a huge index.
    eng::Object* button(int language) {
        return board()->find(std::string("Panel/Buttons/") + kButtons.at(static_cast<std::size_t>(language)));
    }
    void tap(int language) { button(language)->get<eng::Button>()->click(); }
    // Only starts the closing: the board stays until its punch has ended, so frames must run
    // before it is gone.
    void close() { board()->find("Panel/CloseButton")->get<eng::Button>()->click(); }
    /// The language numbers whose button shows the check mark.
    std::vector<int> checked() {
        // A picture that is neither check_on nor check_off fails the test and leaves the number
        // out of the list.
        std::vector<int> out;
        for (int n = 0; n < 12; ++n) {
            const std::string& picture = button(n)->find("Check")->get<eng::Image>()->picture();
            if (picture == "locale/check_on")
                out.push_back(n);
            else
                EXPECT_EQ(picture, "locale/check_off") << kButtons[static_cast<std::size_t>(n)];
        }
        return out;
    }
    std::string shownTitle() { return board()->find("Panel/TitleText")->get<eng::Text>()->shownText(); }
    // Throws, and so fails the test, when no language has been stored or the stored value is not
    // an int.
    int storedLanguage() { return std::get<int>(g->store().readCommitted().at("Language")); }

    testing_support::GameEngine g;
    // take() hands over the recorded names and empties the list, so tests call it first to drop
    // what came before the step they check.
    testing_support::MessageRecorder* sounds;
};

// Numbers 0 to 11 mark their own button. The last three cases lie outside that range (12 is the
// first past the end) and fall back to the English mark, while the odd number itself stays in the
// state.
TEST_F(LanguageBoardTest, OpeningChecksTheCurrentLanguageOnly) {
    struct Case {
        int language;
        int marked;
    };
    const Case cases[] = {{Lang::kEnglish, 0},
                          {Lang::kJapanese, 1},
                          {Lang::kChineseSimplified, 2},
                          {Lang::kChineseTraditional, 3},
                          {Lang::kKorean, 4},
                          {Lang::kSpanish, 5},
                          {Lang::kGerman, 6},
                          {Lang::kFrench, 7},
                          {Lang::kRussian, 8},
                          {Lang::kItalian, 9},
                          {Lang::kPortuguese, 10},
                          {Lang::kArabic, 11},
                          {12, 0},
                          {-1, 0},
                          {99, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("language " + std::to_string(c.language));
        // Set before open(), because the marks are expected to match the language held when the
        // board opens.
        g.state().language = c.language;
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(checked(), std::vector<int>{c.marked});
        EXPECT_EQ(g.state().language, c.language);  // opening changes nothing
        // Without removing this board, the next open() would find two and return null.
        g->scene().destroy(board());
        g.frames(1);
    }
}

TEST_F(LanguageBoardTest, TappingKoreanStoresItMovesTheCheckAndSwitchesTheTexts) {
    g.state().language = Lang::kJapanese;
    // The number in the game state and the code the texts use are separate values, so both are set
    // to Japanese.
    g->localization().setLanguage("ja");
    open();
    EXPECT_EQ(shownTitle(), "言語");
    sounds->take();

    tap(Lang::kKorean);
    EXPECT_EQ(sounds->take(), std::vector<std::string>{"PlaySystemButtonTapSound"});
    // No frame runs after the tap, so state, storage, mark and texts must all have changed within
    // the click itself.
    EXPECT_EQ(g.state().language, 4);
    EXPECT_EQ(storedLanguage(), 4);
    EXPECT_FALSE(g->store().hasUnsavedChanges());
    EXPECT_EQ(checked(), std::vector<int>{Lang::kKorean});
    EXPECT_EQ(g->localization().language(), "ko");
    EXPECT_EQ(shownTitle(), "언어");  // at once, without reopening
    EXPECT_EQ(boards().size(), 1u);   // the board stays open
}

// One board takes all twelve taps, so each round also shows that the mark of the round before was
// cleared.
TEST_F(LanguageBoardTest, EveryButtonChoosesItsOwnLanguageAndShowsItsNameInIt) {
    open();
    for (int n = 0; n < 12; ++n) {
        SCOPED_TRACE(kButtons[static_cast<std::size_t>(n)]);
        tap(n);
        EXPECT_EQ(g.state().language, n);
        EXPECT_EQ(storedLanguage(), n);
        EXPECT_EQ(g->localization().language(), Lang::kCodes[static_cast<std::size_t>(n)]);
        EXPECT_EQ(checked(), std::vector<int>{n});
        // The name is drawn in its own language's faces and direction, whatever the current one.
        auto* label = button(n)->find("Label")->get<eng::Text>();
        EXPECT_EQ(label->language(), Lang::kCodes[static_cast<std::size_t>(n)]);
        // With no key, the name is fixed text and is not translated when the current language
        // changes.
        EXPECT_TRUE(label->key().empty());
    }
}

// The state already says Korean while storage, texts and mark are set to something else. A choice
// that returned early because the number is unchanged would leave all three wrong.
TEST_F(LanguageBoardTest, ChoosingTheCurrentLanguageAgainRepeatsEveryStep) {
    g.state().language = Lang::kKorean;
    open();
    // Undo by hand what the choice will have to redo.
    g->store().setInt("Language", Lang::kEnglish);
    // Saved, so that storedLanguage() would read English if the tap left out its own write.
    g->store().save();
    g->localization().setLanguage("en");
    button(Lang::kKorean)->find("Check")->get<eng::Image>()->setPicture("locale/check_off");
    sounds->take();

    tap(Lang::kKorean);
    EXPECT_EQ(sounds->take(), std::vector<std::string>{"PlaySystemButtonTapSound"});
    EXPECT_EQ(storedLanguage(), Lang::kKorean);
    EXPECT_EQ(checked(), std::vector<int>{Lang::kKorean});
    EXPECT_EQ(g->localization().language(), "ko");
}

TEST_F(LanguageBoardTest, TwoQuickTapsOnTheTitleButtonOpenOneBoard) {
    auto* titleButton = g->scene().findPath("/Canvas/Title/LanguageButton")->get<eng::Button>();
    sounds->take();
    titleButton->click();
    // Six frames make 0.1 s, so 60 frames are one second and the 30 frames further down are half a
    // second, enough for the punch to end and the board to appear.
    g.frames(6);  // 0.1 s into the punch
    titleButton->click();
    EXPECT_TRUE(boards().empty());  // the board waits for the punch
    // One sound for two clicks: the second was dropped whole, not just kept from opening a board.
    EXPECT_EQ(sounds->take(), std::vector<std::string>{"PlayTapSound"});
    g.frames(30);
    EXPECT_EQ(boards().size(), 1u);
    // The punch scales the picture; it must end at exactly 1, or the button would stay slightly
    // too large or small.
    EXPECT_EQ(g->scene().findPath("/Canvas/Title/LanguageButton/Image")->localScale(), (eng::Vec3{1, 1, 1}));

    // Once answered, the button takes a tap again.
    g->scene().destroy(board());
    titleButton->click();
    g.frames(30);
    EXPECT_EQ(boards().size(), 1u);
    EXPECT_EQ(sounds->take(), std::vector<std::string>{"PlayTapSound"});
}

TEST_F(LanguageBoardTest, DoubleCloseClosesOnceAndALanguageTappedMeanwhileStillApplies) {
    open();
    sounds->take();
    close();
    close();
    g.frames(2);
    ASSERT_EQ(boards().size(), 1u);  // still punching
    tap(Lang::kFrench);
    // Two sounds for three clicks: one from the first close and one from French. The second close
    // made none.
    EXPECT_EQ(sounds->take(),
              (std::vector<std::string>{"PlaySystemButtonTapSound", "PlaySystemButtonTapSound"}));
    EXPECT_EQ(g.state().language, Lang::kFrench);
    EXPECT_EQ(storedLanguage(), Lang::kFrench);
    EXPECT_EQ(g->localization().language(), "fr");
    EXPECT_EQ(checked(), std::vector<int>{Lang::kFrench});
    // With the two frames before, 14 frames have passed since the first close, about 0.23 s, and
    // the board must be gone by then.
    g.frames(12);
    EXPECT_TRUE(boards().empty());
    EXPECT_TRUE(g->scene().findPath("/Canvas/UILayer")->children().empty());
}

// Each label and the title in every language, laid out as the board draws it on a 1080-pixel
// wide phone: no missing glyphs and nothing cut off.
TEST(LanguageBoardTexts, EveryLanguageHasItsTitleAndEveryTextFits) {
    // Reads the template itself and measures its texts without building a board, so sizes and
    // defaults are taken from the JSON below.
    std::ifstream file(std::string(GHOSTROOM_SOURCE_DIR) + "/assets/templates/boards/LanguageBoard.json");
    auto board = nlohmann::json::parse(file);
    struct Shown {
        std::string name;
        nlohmann::json text;
        nlohmann::json size;
    };
    std::vector<Shown> texts;
    // Walks the tree depth first. The box size belongs to the object, not to its Text component,
    // so it is stored beside it.
    std::function<void(const nlohmann::json&)> collect = [&](const nlohmann::json& o) {
        for (const auto& c : o.value("components", nlohmann::json::array()))
            if (c["type"] == "Text") texts.push_back({o["name"], c, o["size"]});
        for (const auto& child : o.value("children", nlohmann::json::array())) collect(child);
    };
    collect(board);
    // Also keeps the loops below from passing on an empty list, for example after a change to the
    // template's structure.
    ASSERT_EQ(texts.size(), 13u);  // the title and twelve names

    testing_support::GameEngine g;
    eng::Log log;
    log.setEcho(false);
    eng::FontLibrary fonts(GHOSTROOM_ASSET_DIR, log);
    eng::TextRenderer renderer(fonts, log);
    // The layout is 1000 units wide, so one unit is 1.08 pixels: the default font size of 40
    // becomes 43.2 and the smallest size of 16 becomes 17.28.
    const float pixelScale = 1080.f / 1000.f;
    for (const char* code : Lang::kCodes) {
        g->localization().setLanguage(code);
        EXPECT_TRUE(g->localization().hasText(code, "locale.title")) << code;
        for (const Shown& s : texts) {
            SCOPED_TRACE(std::string(code) + " " + s.name);
            const nlohmann::json& t = s.text;
            // A text with a key follows the language set above; one without, such as a language's
            // name, is the same in each round.
            std::string shown =
                t.contains("key") ? g->localization().text(t["key"]) : t["text"].get<std::string>();
            ASSERT_FALSE(shown.empty());
            eng::TextStyle style;
            style.family = t.value("font", "sans");
            style.sizePx = t.value("fontSize", 40.f) * pixelScale;
            style.minSizePx = t.value("minFontSize", 16.f) * pixelScale;
            style.bestFit = t.value("bestFit", false);
            style.wrap = t.value("wrap", true);
            // A language given in the component wins over the current one, so each name is
            // measured with the fonts it is drawn in.
            style.language = t.value("language", std::string(code));
            // The casts cut fractions off, so the box measured is never larger than the scaled
            // one: 155 units give 167.4 and are measured as 167.
            auto info = renderer.measure(shown, style, static_cast<int>(s.size[0].get<float>() * pixelScale),
                                         static_cast<int>(s.size[1].get<float>() * pixelScale));
            EXPECT_TRUE(info.missingGlyphs.empty());
            EXPECT_FALSE(info.overflow) << shown;
            // Wrapping is on unless the template turns it off, so a text could break in two and
            // still not overflow; that counts as a failure here.
            EXPECT_EQ(info.lines, 1) << shown;
        }
    }
}

}  // namespace

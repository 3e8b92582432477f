// Which language a Text is laid out in: the current one, followed at once when it changes,
// unless the text says it is written in another (a language's own name on a language list);
// and which side it is aligned to in that language.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "support/EngineFixture.h"

namespace {

/// Keeps what it was asked to lay out, draws nothing.
class LayoutRecorder final : public eng::Renderer {
public:
    eng::Vec2 outputSize() const override { return {100, 100}; }
    void beginFrame() override {}
    void endFrame() override {}
    void setClip(const eng::RectI*) override {}
    void fillRect(const eng::RectI&, eng::Color) override {}
    const eng::Texture* picture(const std::string&, int, int) override { return nullptr; }
    eng::Vec2 pictureSize(const std::string&) override { return {}; }
    const eng::Texture* pictureFromBytes(const std::string&, const std::string&) override { return nullptr; }
    const eng::Texture* text(const std::string& utf8, const eng::TextStyle& style, int, int) override {
        // Both fields hold just the latest call, so an expectation has to follow the texture()
        // call it is about before another text is laid out with the same recorder.
        shown = utf8;
        language = style.language;
        // The address of a member: never null, and valid for as long as the recorder lives.
        return &texture;
    }
    void drawQuad(const eng::Texture&, const eng::Vec2*, eng::Color) override {}
    bool screenshot(const std::string&) override { return false; }
    eng::Color readPixel(int, int) override { return {}; }
    eng::RendererStats stats() const override { return {}; }

    std::string shown;
    std::string language;
    eng::Texture texture;
};

TEST(TextLanguage, KeyedTextsFollowTheSwitchAndOwnNamesKeepTheirLanguage) {
    testing_support::TempDir assets;
    // Only the first element names std::pair; its type is deduced from that one, and the other
    // braces convert to it.
    for (auto [code, text] : {std::pair{"en", "Language"}, {"ar", "اللغة"}, {"zh-TW", "語言"}}) {
        std::filesystem::create_directories(assets.path() / "locale" / code);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the engine that reads it exists.
        std::ofstream(assets.path() / "locale" / code / "board.json")
            << "{\"board.title\": \"" << text << "\"}";
    }
    testing_support::EngineOptions o;
    o.assetDir = assets.str();
    testing_support::TestEngine te(o);
    eng::Localization& l10n = te->localization();
    auto* title = te->scene().create("Title")->add<eng::Text>();
    title->setKey("board.title");
    auto* name = te->scene().create("Name")->add<eng::Text>();
    // A plain text without a key, so a switch of language has nothing to look up and must leave
    // the characters alone.
    name->setText("日本語");
    // Set once, before the loop: it has to hold through all three switches.
    name->setLanguage("ja");
    LayoutRecorder r;

    struct Case {
        const char* current;
        const char* title;
    };
    for (Case c : {Case{"en", "Language"}, Case{"ar", "اللغة"}, Case{"zh-TW", "語言"}}) {
        SCOPED_TRACE(c.current);
        l10n.setLanguage(c.current);
        // Nothing tells the title about the switch; asking for its texture again must be enough to
        // get the new words. For "ar" the recorder then holds the Arabic title and the language
        // "ar".
        title->texture(r, 100, 40);
        EXPECT_EQ(r.shown, c.title);
        EXPECT_EQ(r.language, c.current);
        name->texture(r, 100, 40);
        EXPECT_EQ(r.shown, "日本語");
        EXPECT_EQ(r.language, "ja");
    }
    // An empty language gives up the text's own one. The last pass of the loop left zh-TW current,
    // so that is what the next layout must use.
    name->setLanguage("");
    name->texture(r, 100, 40);
    EXPECT_EQ(r.language, "zh-TW");
}

struct AlignmentCase {
    const char* hAlign;
    const char* textLanguage;  // "": the current language
    const char* current;
    eng::HAlign shown;
};

// A text aligned to the start of its lines (left in the data) starts on the right in Arabic.
TEST(TextAlignment, LeftAndRightFollowTheWritingDirectionOfTheShownLanguage) {
    testing_support::TestEngine te;
    const AlignmentCase cases[] = {
        {"left", "", "en", eng::HAlign::Left},     {"left", "", "ar", eng::HAlign::Right},
        {"right", "", "ar", eng::HAlign::Left},    {"right", "", "ja", eng::HAlign::Right},
        {"center", "", "ar", eng::HAlign::Center}, {"left", "en", "ar", eng::HAlign::Left},
        {"left", "ar", "en", eng::HAlign::Right},
    };
    for (const AlignmentCase& c : cases) {
        SCOPED_TRACE(std::string(c.hAlign) + " " + c.textLanguage + " in " + c.current);
        te->localization().setLanguage(c.current);
        // Built from JSON, as a template is, so the words for alignment and language take the same
        // way in as real data.
        nlohmann::json entry = {
            {"name", "Label"},
            {"components",
             {{{"type", "Text"}, {"text", "x"}, {"hAlign", c.hAlign}, {"language", c.textLanguage}}}}};
        eng::Object* label = te->templates().build(entry, nullptr, "test");
        // Must stop here on null, since the next line dereferences the label.
        ASSERT_NE(label, nullptr);
        // The text's own language wins over the current one: "left" with "ar" while "en" is
        // current gives Right, and "left" with "en" while "ar" is current gives Left.
        EXPECT_EQ(label->get<eng::Text>()->layoutStyle(1).hAlign, c.shown);
        te->scene().destroy(label);
    }
}

}  // namespace

// Every text the game shows, in every language, laid out in its box as the display draws it on
// the three display classes: the main scene and every template, with each Text's own font, size,
// wrap and best fit. Fails on a missing key, a character no font draws, or text that does not
// fit; a label on a plate (a picture listed in assets/pictures/plates.json) must also keep to
// the plate's free area, clear of its edges, badges and nails; Arabic must be shaped right to
// left with numbers kept left to right.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "engine/scene/Display.h"
#include "engine/scene/Graphics.h"
#include "engine/scene/Localization.h"
#include "engine/text/FontChoice.h"
#include "engine/text/TextRenderer.h"
#include "game/core/Const.h"
#include "support/GameFixture.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string kSource = GHOSTROOM_SOURCE_DIR;

// Components that decide where, how big and on what texts are drawn; the rest need a running game.
const std::set<std::string> kLayoutComponents = {"Canvas", "SetCanvasScale", "Camera", "AspectCamera",
                                                 "Text",   "RectMask",       "Image",  "Button"};

json readJson(const fs::path& path) {
    std::ifstream in(path);
    return json::parse(in);
}

/// The entry with nested templates built in place and only layout components kept.
json layoutOnly(const json& entry) {
    json out = entry;
    if (entry.contains("template")) {
        out = layoutOnly(
            readJson(kSource + "/assets/templates/" + entry["template"].get<std::string>() + ".json"));
        for (const auto& [k, v] : entry.items())
            if (k != "template") out[k] = v;
        return out;
    }
    json kept = json::array();
    for (const auto& c : entry.value("components", json::array()))
        if (kLayoutComponents.count(c.value("type", ""))) kept.push_back(c);
    out["components"] = kept;
    json children = json::array();
    for (const auto& child : entry.value("children", json::array())) children.push_back(layoutOnly(child));
    out["children"] = children;
    return out;
}

struct Screen {
    int w, h;
};
const Screen kScreens[] = {{1080, 1920}, {1080, 2340}, {1536, 2048}};

bool isArabicLetter(char32_t c) {
    return (c >= 0x0600 && c <= 0x06FF && !(c >= 0x0660 && c <= 0x0669)) || (c >= 0xFE70 && c <= 0xFEFF);
}

std::u32string decode(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t c = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
        for (int k = 1; k < n && i + k < s.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(c);
        i += static_cast<std::size_t>(n);
    }
    return out;
}

/// Where a label may go on each plate picture: left, top, right, bottom as fractions of the
/// picture from its top left corner.
using FreeArea = std::array<float, 4>;
std::map<std::string, FreeArea> readPlates() {
    std::map<std::string, FreeArea> plates;
    json declared = readJson(kSource + "/assets/pictures/plates.json");
    for (const auto& [picture, area] : declared.items()) plates[picture] = area.get<FreeArea>();
    return plates;
}

/// A rectangle of an object's local units in screen pixels (origin top left, y down).
eng::Rect onScreen(const eng::Object& o, eng::Rect local) {
    eng::Affine m = o.toScreen();
    eng::Vec2 a = m.apply({local.x, local.y}), b = m.apply({local.x + local.w, local.y + local.h});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

/// The free area of the plate as drawn (the picture stretched over its object's rectangle).
eng::Rect freeAreaOnScreen(const eng::Object& plate, const FreeArea& free) {
    eng::Rect r = plate.localRect();
    float top = r.y + r.h;  // local y runs up
    eng::Rect local{r.x + free[0] * r.w, top - free[3] * r.h, (free[2] - free[0]) * r.w,
                    (free[3] - free[1]) * r.h};
    return onScreen(plate, local);
}

/// The lines of a laid-out text on the screen: from the left of the leftmost line to the right
/// of the rightmost, from the top of its highest glyph to the bottom of its lowest.
eng::Rect textOnScreen(const eng::Object& o, const eng::TextLayout& layout, int w, int h) {
    eng::Rect box = onScreen(o, o.localRect());
    float sx = box.w / static_cast<float>(w), sy = box.h / static_cast<float>(h);
    float left = box.x + box.w, right = box.x;
    for (const eng::TextLine& line : layout.lines) {
        if (line.width == 0) continue;
        left = std::min(left, box.x + static_cast<float>(line.x) * sx);
        right = std::max(right, box.x + static_cast<float>(line.x + line.width) * sx);
    }
    float top = box.y + static_cast<float>(layout.inkTop) * sy;
    return {left, top, std::max(0.f, right - left),
            static_cast<float>(layout.inkBottom - layout.inkTop) * sy};
}

bool within(eng::Rect inner, eng::Rect outer) {
    constexpr float kSlack = 1;  // pixels lost to rounding the box to whole pixels
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.w <= outer.x + outer.w + kSlack && inner.y + inner.h <= outer.y + outer.h + kSlack;
}

std::string describe(eng::Rect r) {
    std::ostringstream out;
    out << "x " << std::lround(r.x) << ".." << std::lround(r.x + r.w) << ", y " << std::lround(r.y) << ".."
        << std::lround(r.y + r.h);
    return out.str();
}

/// The picture a Text is laid on: its parent's, when the parent draws one.
const eng::Image* plateOf(const eng::Object& label) {
    const eng::Object* parent = label.parent();
    const eng::Image* image = parent ? parent->get<eng::Image>() : nullptr;
    return image && !image->picture().empty() ? image : nullptr;
}

/// Every Text below the test's roots, on one display class, in every language.
class LocalizedTexts : public ::testing::TestWithParam<Screen> {
protected:
    void SetUp() override {
        testing_support::EngineOptions options;
        options.width = GetParam().w;
        options.height = GetParam().h;
        g = std::make_unique<testing_support::GameEngine>(options);
        json scene = readJson(kSource + "/assets/scenes/main.json");
        for (const auto& entry : scene.is_array() ? scene : scene.value("objects", json::array()))
            (*g)->templates().build(layoutOnly(entry), nullptr, "main");
        (*g).frames(1);
    }
    eng::Object* at(const std::string& path) {
        eng::Object* o = (*g)->scene().findPath(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    eng::Object* place(const std::string& name, eng::Object* parent) {
        json entry = layoutOnly(readJson(kSource + "/assets/templates/" + name + ".json"));
        return (*g)->templates().build(entry, parent, name);
    }

    /// What is wrong with a label on a plate as laid out, or "".
    std::string plateProblem(const eng::Text& text, const eng::TextLayout& layout, int w, int h) {
        const eng::Image* plate = plateOf(text.object());
        if (!plate) return "";
        auto free = plates.find(plate->picture());
        if (free == plates.end()) {
            bool button = text.object().parent()->get<eng::Button>() != nullptr;
            return button ? "a button's label on " + plate->picture() + ", whose free area is not declared"
                          : "";
        }
        if (plate->preserveAspect()) return "a plate drawn with preserveAspect: " + plate->picture();
        eng::Rect area = freeAreaOnScreen(plate->object(), free->second);
        eng::Rect shown = textOnScreen(text.object(), layout, w, h);
        if (within(shown, area)) return "";
        return "drawn at " + describe(shown) + ", outside the free area of " + plate->picture() + " (" +
               describe(area) + ")";
    }

    std::unique_ptr<testing_support::GameEngine> g;
    std::map<std::string, FreeArea> plates = readPlates();
};

TEST_P(LocalizedTexts, EveryTextOfEveryLanguageHasItsKeyItsGlyphsAndFitsItsBoxAndItsPlate) {
    // Each template where the game builds it: boards on the interface layer, pages inside
    // their boards, screens in the room.
    eng::Object* ui = at("/Canvas/UILayer");
    eng::Object* room = at("/Canvas/Game/PanelWallCanvas/PanelWalls");
    ASSERT_TRUE(ui && room);
    eng::Object* hintBoard = place("boards/HintBoard", ui);
    eng::Object* answerBoard = place("boards/AnswerBoard", ui);
    std::size_t templates = 0;
    for (const auto& file : fs::recursive_directory_iterator(kSource + "/assets/templates")) {
        if (file.path().extension() != ".json") continue;
        std::string name =
            fs::relative(file.path(), kSource + "/assets/templates").replace_extension().string();
        eng::Object* parent = name.starts_with("hints/")     ? hintBoard
                              : name.starts_with("answers/") ? answerBoard
                              : name.starts_with("screens/") ? room
                                                             : ui;
        ASSERT_NE(place(name, parent), nullptr) << name;
        ++templates;
    }
    ASSERT_GT(templates, 100u);
    (*g)->display().layout();

    std::vector<eng::Text*> texts;
    std::function<void(eng::Object&)> collect = [&](eng::Object& o) {
        if (auto* t = o.get<eng::Text>()) texts.push_back(t);
        o.forEachChild(collect);
    };
    collect((*g)->scene().root());
    ASSERT_FALSE(texts.empty());

    eng::Log quiet;
    quiet.setEcho(false);
    eng::FontLibrary fonts(GHOSTROOM_ASSET_DIR, quiet);
    eng::TextRenderer renderer(fonts, quiet);
    eng::Localization& loc = (*g)->localization();
    std::vector<std::string> missingKeys, tofu, overflow, offPlate, arabic;
    std::map<std::string, eng::TextLayout> measured;
    int arabicRuns = 0, numberRunsInArabic = 0, labelsOnPlates = 0;
    for (const char* code : game::Const::Language::kCodes) {
        loc.setLanguage(code);
        for (eng::Text* text : texts) {
            eng::Object& o = text->object();
            std::string where = std::string(code) + " " + o.path();
            if (!text->key().empty() && !loc.hasText(code, text->key())) {
                missingKeys.push_back(where + " \"" + text->key() + "\"");
                continue;
            }
            std::string shown = text->shownText();
            if (shown.empty()) continue;
            eng::Object* top = &o;
            while (top->parent() && top->parent()->parent()) top = top->parent();
            float k = (*g)->display().rootToScreen(*top).a;
            eng::Rect r = o.localRect();
            int w = static_cast<int>(std::lround(r.w * k)), h = static_cast<int>(std::lround(r.h * k));
            eng::TextStyle style = text->layoutStyle(k);
            std::ostringstream id;
            id << shown << '|' << style.family << '|' << style.sizePx << '|' << style.minSizePx << '|'
               << style.wrap << style.bestFit << '|' << style.lineSpacing << '|' << style.language << '|'
               << static_cast<int>(style.hAlign) << static_cast<int>(style.vAlign) << '|' << w << 'x' << h;
            auto [cached, laidOutNow] = measured.try_emplace(id.str());
            if (laidOutNow) cached->second = renderer.layout(shown, style, w, h);
            const eng::TextLayout& layout = cached->second;
            if (plateOf(o)) ++labelsOnPlates;
            if (std::string problem = plateProblem(*text, layout, w, h); !problem.empty())
                offPlate.push_back(where + ": " + shown + ": " + problem);
            // What follows depends on the text and its box only: once for each.
            if (!laidOutNow) continue;
            for (char32_t c : layout.info.missingGlyphs) {
                char hex[16];
                std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(c));
                tofu.push_back(where + " " + hex);
            }
            if (layout.info.overflow)
                overflow.push_back(where + " (" + std::to_string(w) + "x" + std::to_string(h) +
                                   "): " + shown);
            if (std::string(code) != "ar") continue;
            // Digits split by spaces are separate numbers to the bidi algorithm and show in
            // reverse in right-to-left text: a code must be one number, or isolated (U+2066).
            static const std::regex spacedDigits("[0-9]( [0-9])+");
            if (std::regex_search(shown, spacedDigits) && shown.find("\u2066") == std::string::npos)
                arabic.push_back(where + ": a spaced code reads in reverse: " + shown);
            for (const eng::TextLine& line : layout.lines)
                for (const eng::TextRun& run : line.runs) {
                    std::u32string u = decode(run.utf8);
                    bool letters = false, digits = false;
                    for (char32_t c : u) {
                        letters = letters || isArabicLetter(c);
                        digits = digits || (c >= U'0' && c <= U'9');
                    }
                    arabicRuns += letters;
                    numberRunsInArabic += digits && !letters;
                    if (letters && (!run.rightToLeft || std::string(run.script) != "Arab"))
                        arabic.push_back(where + ": not shaped right to left: " + run.utf8);
                    if (digits && !letters && run.rightToLeft)
                        arabic.push_back(where + ": digits right to left: " + run.utf8);
                }
        }
    }
    auto list = [](const std::vector<std::string>& v) {
        std::string s;
        for (const auto& line : v) s += "\n  " + line;
        return s;
    };
    EXPECT_TRUE(missingKeys.empty()) << list(missingKeys);
    EXPECT_TRUE(tofu.empty()) << list(tofu);
    EXPECT_TRUE(overflow.empty()) << list(overflow);
    EXPECT_TRUE(offPlate.empty()) << list(offPlate);
    EXPECT_TRUE(arabic.empty()) << list(arabic);
    // The Arabic check saw Arabic text, and numbers inside it (codes in the answers); the plate
    // check saw the labels of the boards' buttons.
    EXPECT_GT(arabicRuns, 100);
    EXPECT_GT(numberRunsInArabic, 5);
    EXPECT_GT(labelsOnPlates, 100);
}

INSTANTIATE_TEST_SUITE_P(DisplayClasses, LocalizedTexts, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& p) {
                             return std::to_string(p.param.w) + "x" + std::to_string(p.param.h);
                         });

// A picture with lettering ("{lang}" in its name) falls back to English; languages written in
// another script must have their own.
TEST(LocalizedPictures, EveryLetteredPictureHasItsVariantInEveryNonLatinScript) {
    std::set<std::string> names;
    std::function<void(const json&)> collect = [&](const json& v) {
        if (v.is_string() && v.get<std::string>().find("{lang}") != std::string::npos)
            names.insert(v.get<std::string>());
        if (v.is_structured())
            for (const auto& item : v) collect(item);
    };
    for (const char* folder : {"/assets/scenes", "/assets/templates"})
        for (const auto& file : fs::recursive_directory_iterator(kSource + folder))
            if (file.path().extension() == ".json") collect(readJson(file.path()));
    ASSERT_FALSE(names.empty());
    testing_support::GameEngine g;
    for (const std::string& name : names)
        for (const char* code : {"en", "ja", "zh-CN", "zh-TW", "ko", "ru", "ar"}) {
            std::string picture = g->localization().localizedName(name, code);
            EXPECT_TRUE(fs::exists(kSource + "/assets/pictures/" + picture + ".svg")) << picture;
        }
}

// The shipped fonts are cut to the game's texts; what code sets (numbers, the debug tools)
// must still draw, in every family and language.
TEST(ShippedFonts, DrawEveryPrintableAsciiCharacterInEveryFamilyAndLanguage) {
    std::string ascii;
    for (char c = 0x20; c < 0x7F; ++c) ascii += c;
    eng::Log quiet;
    quiet.setEcho(false);
    eng::FontLibrary fonts(GHOSTROOM_ASSET_DIR, quiet);
    ASSERT_FALSE(fonts.familyNames().empty());
    for (const std::string& family : fonts.familyNames())
        for (const char* code : game::Const::Language::kCodes) {
            eng::TextStyle style;
            style.family = family;
            style.language = code;
            EXPECT_TRUE(eng::prepareText(fonts, ascii, style, 32).missingGlyphs.empty())
                << family << " " << code;
        }
}

// Every key any language has, every language has (texts set from code included).
TEST(LocalizedTables, EveryLanguageHasEveryKeyWithAText) {
    testing_support::GameEngine g;
    std::set<std::string> all;
    for (const char* code : game::Const::Language::kCodes)
        for (const auto& key : g->localization().keys(code)) all.insert(key);
    for (const char* code : game::Const::Language::kCodes)
        for (const auto& key : all) {
            EXPECT_TRUE(g->localization().hasText(code, key)) << code << " " << key;
        }
}

}  // namespace

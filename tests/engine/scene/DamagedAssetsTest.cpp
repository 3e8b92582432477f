// Damaged asset files: each is logged once and drawn as nothing, and the frame completes; none
// crashes the game, holds its main loop or takes the memory of a phone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "engine/render/PictureBounds.h"
#include "engine/scene/Graphics.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;
using testing_support::TestEngine;

// The game's assets with folders of their own for damaged pictures and templates: links stand
// in for the real files, so writing a damaged one never touches the game's.
void linkEntries(const fs::path& from, const fs::path& into, const std::set<std::string>& copiedFolders) {
    // The walk covers one level only: an entry not named in copiedFolders becomes a single link,
    // so a whole folder is reached through it without being copied.
    for (const auto& entry : fs::directory_iterator(from)) {
        const std::string name = entry.path().filename().string();
        // A named folder is made for real and its own entries are linked one by one. The inner
        // call passes an empty set, so folders below that level are linked whole.
        if (copiedFolders.contains(name)) {
            fs::create_directories(into / name);
            linkEntries(entry.path(), into / name, {});
        } else {
            // A relative link target is resolved from the folder that holds the link, so a
            // relative asset path would point nowhere from the temporary folder. Making it
            // absolute avoids that.
            fs::create_symlink(fs::absolute(entry.path()), into / name);
        }
    }
}

// Gives each test an asset tree of its own in a temporary folder. A test writes its damaged file
// first and then starts a TestEngine on assets.str().
class DamagedAssets : public ::testing::Test {
protected:
    void SetUp() override {
        // Both folders must be real here. Were pictures or templates a link, the damaged folders
        // below would be created through it, inside the game's own assets.
        linkEntries(GHOSTROOM_ASSET_DIR, assets.path(), {"pictures", "templates"});
        fs::create_directories(assets.path() / "pictures" / "damaged");
        fs::create_directories(assets.path() / "templates" / "damaged");
    }
    // Puts the bytes on disk exactly as given: binary mode keeps line ends as they are, and
    // truncation matters because the template cases write the same file name again and again.
    void write(const std::string& relative, const std::string& bytes) {
        std::ofstream out(assets.path() / relative, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // Counts log lines that hold the text, from the start of the log. A line adds 0 or 1, however
    // often the text occurs in it.
    static std::size_t linesSaying(const eng::Log& log, const std::string& text) {
        std::size_t n = 0;
        for (const eng::LogLine& line : log.since(0)) n += line.text.find(text) != std::string::npos;
        return n;
    }

    TempDir assets;
};

// The full size is reserved first, so a million repeats append without the string being moved as
// it grows. Zero times gives an empty string.
std::string repeated(const std::string& part, std::size_t times) {
    std::string out;
    out.reserve(part.size() * times);
    for (std::size_t i = 0; i < times; ++i) out += part;
    return out;
}

// Both arguments go in unescaped, which is what lets a case pass broken markup. Empty root
// attributes give a root without width, height or view box.
std::string svg(const std::string& rootAttributes, const std::string& body) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + rootAttributes + ">" + body + "</svg>";
}

// A long path: a zigzag across the view box, a thousand times.
const std::string kZigzag =
    "<path fill=\"none\" stroke=\"#000\" stroke-width=\"2\" stroke-dasharray=\"0.0001\" d=\"M0 0" +
    repeated(" L1000 1000 L0 1000 L1000 0 L0 0", 1000) + "\"/>";

// The file name is used twice: its stem becomes the picture's name, and the whole name, extension
// included, must appear in the logged line.
struct PictureCase {
    const char* name;
    const char* file;  // under pictures/damaged/
    std::string bytes;
};

// Every case gets a new engine, so the log and the rasterised count start afresh and one case
// can't hide the failure of another.
TEST_F(DamagedAssets, APictureIsLoggedOnceAndDrawnAsNothing) {
    const PictureCase cases[] = {
        {"an empty SVG", "empty.svg", ""},
        {"a 0-byte PNG", "zero-bytes.png", ""},
        {"a PNG that is text", "text.png", "not a picture"},
        {"a tiny dash pattern over a long path", "dashes.svg", svg("viewBox=\"0 0 1000 1000\"", kZigzag)},
        {"a tiny dash pattern in a style", "styled-dashes.svg",
         svg("viewBox=\"0 0 1000 1000\"",
             "<path style=\"stroke:#000;stroke-dasharray: 0.0001, 0.0001\" d=\"M0 0 L1000 1000\"/>")},
        {"a 16 MB SVG", "huge.svg",
         svg("viewBox=\"0 0 100 100\"",
             "<!--" + std::string(16u << 20, 'x') + "--><rect width=\"9\" height=\"9\"/>")},
        {"an SVG with a million paths", "million-paths.svg",
         svg("viewBox=\"0 0 100 100\"", repeated("<path d=\"M0 0h1\"/>", 1000000))},
        {"a hundred thousand shapes inside the size cap", "many-shapes.svg",
         svg("viewBox=\"0 0 100 100\"", repeated("<rect/>", 100000))},
        {"huge width and height", "huge-size.svg",
         svg("width=\"1e30\" height=\"1e30\"", "<rect width=\"9\" height=\"9\"/>")},
        {"a viewBox of NaN", "nan-box.svg",
         svg("viewBox=\"0 0 nan nan\"", "<rect width=\"9\" height=\"9\"/>")},
        {"an infinite viewBox", "inf-box.svg",
         svg("viewBox=\"0 0 inf inf\"", "<rect width=\"9\" height=\"9\"/>")},
        {"a viewBox with a side of zero", "zero-box.svg", svg("viewBox=\"0 0 0 100\"", "<rect/>")},
        {"a circle far larger than the picture", "huge-circle.svg",
         svg("viewBox=\"0 0 1000 1000\"", "<circle cx=\"500\" cy=\"500\" r=\"7e32\"/>")},
        {"a transform scaling a shape far past the picture", "huge-scale.svg",
         svg("viewBox=\"0 0 10 10\"", "<g transform=\"scale(1e5)\"><rect width=\"1e4\" height=\"9\"/></g>")},
        {"no size at all", "unsized.svg", svg("", "<circle cx=\"1e4\" cy=\"1e4\" r=\"0.0001\"/>")},
        {"a gradient of a single stop", "one-stop.svg",
         svg("viewBox=\"0 0 10 10\"",
             "<defs><radialGradient id=\"g\"><stop offset=\"0.3\" "
             "stop-color=\"#f00\"/></radialGradient></defs>"
             "<rect width=\"10\" height=\"10\" fill=\"url(#g)\"/>")},
        {"a stop that joins the gradient begun before it", "stray-stop.svg",
         svg("viewBox=\"0 0 10 10\"",
             "<linearGradient id=\"g\"/><rect width=\"10\" height=\"10\" fill=\"url(#g)\"/><stop "
             "offset=\"1\"/>")},
        {"a rotation without its closing parenthesis", "open-rotate.svg",
         svg("viewBox=\"0 0 10 10\"",
             "<g transform=\"rotate(-41 5 5\"><rect width=\"9\" height=\"9\"/></g>")},
        {"a rotation about half a centre", "half-centre.svg",
         svg("viewBox=\"0 0 10 10\"", "<rect transform=\"rotate(30 5)\" width=\"9\" height=\"9\"/>")},
        {"a transform whose element ends inside its quotes", "cut-transform.svg",
         svg("viewBox=\"0 0 10 10\"", "<g transform=\"scale(2> <rect width=\"9\" height=\"9\"/>\")\"/>")},
        {"a gradient transform without numbers", "empty-gradient-transform.svg",
         svg("viewBox=\"0 0 10 10\"",
             "<linearGradient id=\"g\" gradientTransform=\"skewX()\"><stop offset=\"0\"/><stop offset=\"1\"/>"
             "</linearGradient><rect width=\"9\" height=\"9\" fill=\"url(#g)\"/>")},
        {"a root that never closes", "open-root.svg", "<svg viewBox=\"0 0 1e400"},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.name);
        write(std::string("pictures/damaged/") + c.file, c.bytes);
        TestEngine te({.assetDir = assets.str()});
        const std::string name = "damaged/" + fs::path(c.file).stem().string();
        // The name is spliced into the JSON as it is, so a case's file stem must hold no quote or
        // backslash.
        te->templates().build(nlohmann::json::parse(R"({"name": "Canvas", "components": [{"type": "Canvas"}],
            "children": [{"name": "Board", "size": [600, 600],
                          "components": [{"type": "Image", "picture": ")" +
                                                    name + R"("}]}]})"),
                              nullptr, "test");
        te->scene().create("Camera")->add<eng::Camera>();
        // Three frames ask for the picture again and again. A failure that was not remembered
        // would be logged on each draw, and the count below would exceed one.
        for (int frame = 0; frame < 3; ++frame) {
            te.frames(1);
            te->render();
        }
        // After the frames the picture is asked for directly, prepared at another size and
        // measured. These are further chances to log a second line, which is why the log is
        // counted after them.
        EXPECT_EQ(te->renderer().picture(name, 600, 600), nullptr);
        te->renderer().preparePictures({{name, 300, 300}});
        EXPECT_EQ(te->renderer().pictureSize(name), (eng::Vec2{0, 0}));
        EXPECT_EQ(linesSaying(te.log, "picture does not load: pictures/damaged/" + std::string(c.file)), 1u);
        EXPECT_EQ(te->renderer().stats().rasterised, 0u);
    }
}

// At 64 pixels one unit of this view box is 256 pixels, so 2000 read as a coordinate would lie
// 512,000 pixels out. The circle itself spans 0.025 to 0.225, well inside the box.
TEST_F(DamagedAssets, ATinyViewBoxIsNotTakenForFarCoordinates) {
    // The namespace's address holds 2000, which at this view box's largest scale is far away.
    write("pictures/damaged/dot.svg",
          svg("viewBox=\"0 0 0.25 0.25\"", "<circle cx=\"0.125\" cy=\"0.125\" r=\"0.1\"/>"));
    TestEngine te({.assetDir = assets.str()});
    EXPECT_NE(te->renderer().picture("damaged/dot", 64, 64), nullptr);
    EXPECT_EQ(te.log.errorCount(), 0u);
}

// The diagonal is about 2,203 units long and the pattern 1 unit, so some 2,200 dashes are drawn.
// The zigzag refused above is about 4.8 million units long with a pattern of 0.0002, or some 24
// billion dashes.
TEST_F(DamagedAssets, DashesTheGameDrawsAreNotRefused) {
    // Ten times finer than the finest pattern of the game's own pictures (6 4), in a wall's view box.
    write("pictures/damaged/fine.svg",
          svg("viewBox=\"0 0 1080 1920\"",
              "<path fill=\"none\" stroke=\"#000\" stroke-dasharray=\"0.5 0.5\" d=\"M0 0 L1080 1920\"/>"));
    TestEngine te({.assetDir = assets.str()});
    EXPECT_NE(te->renderer().picture("damaged/fine", 108, 192), nullptr);
    EXPECT_EQ(te.log.errorCount(), 0u);
}

// Wraps a leaf in depth objects, which makes depth + 1 objects in a line. Each wrapper opens a
// brace and a bracket, so the text nests twice as fast as the objects: 50,000 levels open 100,000
// brackets before the leaf.
std::string nested(std::size_t depth) {
    return repeated(R"({"name": "Level", "children": [)", depth) + R"({"name": "Leaf"})" +
           repeated("]}", depth);
}

struct TemplateCase {
    const char* name;
    std::string text;
    const char* logged;
};

// The cases share one file name, so each needs an engine of its own that has seen nothing of the
// text before. The last text is 5 MB of one string, hardly nested at all, so only its size can
// refuse it.
TEST_F(DamagedAssets, ATemplateIsRefusedBeforeItsTextIsParsed) {
    const TemplateCase cases[] = {
        {"nested 50,000 deep", nested(50000), "template file nested too deeply: templates/damaged/case.json"},
        {"lists nested 70 deep in a field",
         "{\"name\": \"A\", \"tag\": " + repeated("[", 70) + repeated("]", 70) + "}",
         "template file nested too deeply: templates/damaged/case.json"},
        {"over 4 MB", R"({"name": "Big", "tag": ")" + std::string(5u << 20, 'x') + "\"}",
         "template file unreadable or over 4 MB: templates/damaged/case.json"},
    };
    for (const TemplateCase& c : cases) {
        SCOPED_TRACE(c.name);
        write("templates/damaged/case.json", c.text);
        TestEngine te({.assetDir = assets.str()});
        EXPECT_EQ(te->templates().instantiate("damaged/case", &te->scene().root(), nullptr), nullptr);
        // The second request must fail like the first, yet the count below still expects a single
        // line.
        EXPECT_EQ(te->templates().instantiate("damaged/case", &te->scene().root(), nullptr), nullptr);
        te.frames(1);
        te->render();
        EXPECT_EQ(linesSaying(te.log, c.logged), 1u);
    }
}

// The text holds 200 opening brackets inside a string, then an escaped quote. A scan that took
// that quote for the string's end would count the brackets after it as closing ones.
TEST_F(DamagedAssets, BracketsInsideTextDoNotCountAsNesting) {
    write("templates/damaged/case.json", R"({"name": ")" + repeated("[{", 100) + R"(\"]}"})");
    TestEngine te({.assetDir = assets.str()});
    eng::Object* built = te->templates().instantiate("damaged/case", &te->scene().root(), nullptr);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->name(), repeated("[{", 100) + "\"]}");
}

// An already parsed value has no file text to check, so the bound on objects has to hold by
// itself. Of the 301 objects described here 256 are built, and the 45 left out cause one log line,
// not one each.
TEST_F(DamagedAssets, ObjectsBuiltFromMemoryStopAtTheirNestingBound) {
    TestEngine te({.assetDir = assets.str()});
    eng::Object* root = te->templates().build(nlohmann::json::parse(nested(300)), nullptr, "memory");
    ASSERT_NE(root, nullptr);
    std::size_t levels = 1;
    // Each object has at most one child, so following the first child visits the whole chain. The
    // count starts at 1 for the root.
    for (eng::Object* o = root; !o->children().empty(); o = o->children().front()) ++levels;
    EXPECT_EQ(levels, 256u);
    EXPECT_EQ(linesSaying(te.log, "memory: objects nested too deeply"), 1u);
    te.frames(1);
    te->render();
}

}  // namespace

namespace {

// Holds the game's own SVG files to the same bounds that refuse the damaged ones. An empty refusal
// means the file may be drawn, here at 2048 by 2048.
TEST(GamePictures, EveryOneIsWithinThePictureBounds) {
    std::size_t checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(GHOSTROOM_ASSET_DIR) / "pictures")) {
        if (entry.path().extension() != ".svg") continue;
        SCOPED_TRACE(entry.path().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(eng::svgRasterRefusal(text, 2048, 2048), "");
        const eng::Vec2 size = eng::svgIntrinsicSize(text);
        // A side of zero fails this, and so does NaN, which compares false with everything.
        EXPECT_GT(size.x * size.y, 0.f);
        ++checked;
    }
    // Without this the test would pass on a folder that holds no SVG at all.
    EXPECT_GT(checked, 0u);
}

}  // namespace

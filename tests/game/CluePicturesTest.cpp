// Clues drawn whole from the moment their puzzle can be solved: the broken eggs read by
// pattern and digit (the zigzag egg's digit beside the crystal it still holds) and the ghost
// picture's six ghosts inside its frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Edges of a rectangle, used to compare drawn parts of a picture without rendering it.
struct Box {
    double left, top, right, bottom;  // y grows downwards, as in a picture
    // The comparisons are strict, so boxes that only touch don't overlap: one ending at x 40 and
    // another starting at 40 are apart. inside() does accept shared edges.
    bool overlaps(const Box& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    bool inside(const Box& o) const {
        return left >= o.left && right <= o.right && top >= o.top && bottom <= o.bottom;
    }
};

// A file that can't be opened gives an empty string and not an error, so callers check for that or
// for what they search in it.
std::string readPicture(const std::string& name) {
    std::ifstream in(fs::path(GHOSTROOM_ASSET_DIR) / "pictures" / (name + ".svg"));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

nlohmann::json readTemplate(const std::string& name) {
    return nlohmann::json::parse(
        std::ifstream(fs::path(GHOSTROOM_ASSET_DIR) / "templates" / (name + ".json")));
}

// Picks the decimal numbers out of path or point data and ignores the letters: "M10 20 L30.5 40"
// gives 10, 20, 30.5, 40.
std::vector<double> numbers(const std::string& text) {
    std::vector<double> out;
    static const std::regex number(R"(-?\d+(\.\d+)?)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
        out.push_back(std::stod(it->str()));
    return out;
}

// The egg's digit: the one path in the digit's ink, drawn in a 40 x 60 box moved and scaled.
struct Digit {
    // The path data, which serves to compare two digits. It is empty when no digit was found.
    std::string shape;
    Box box;
};

// Finds the digit by its stroke colour and relies on the order transform, d, stroke within the
// tag. A digit at translate(100 50) with scale(2) gets the box from 100, 50 to 180, 170.
Digit digitOf(const std::string& svg) {
    static const std::regex path(
        R"re(<path transform="translate\(([-\d.]+) ([-\d.]+)\) scale\(([\d.]+)\)" d="([^"]+)"[^>]*stroke="#2b1d33")re");
    std::smatch m;
    if (!std::regex_search(svg, m, path)) return {};
    const double x = std::stod(m[1]), y = std::stod(m[2]), s = std::stod(m[3]);
    return {m[4], {x, y, x + 40 * s, y + 60 * s}};
}

// The front of the broken shell, drawn over the digit: the first plain filled outline.
std::vector<std::pair<double, double>> shellOutline(const std::string& svg) {
    // Matches only outlines of straight lines with absolute, unsigned coordinates, so a curved
    // path or one with further attributes is passed over. The order in the file matters, as the
    // first match is taken.
    static const std::regex shell(R"re(<path d="(M[\d. L]+Z)" fill="#[0-9a-f]{6}"/>)re");
    std::smatch m;
    std::vector<std::pair<double, double>> points;
    if (!std::regex_search(svg, m, shell)) return points;
    const auto v = numbers(m[1]);
    for (std::size_t k = 0; k + 1 < v.size(); k += 2) points.emplace_back(v[k], v[k + 1]);
    return points;
}

TEST(CluePictures, BrokenEggsShowTheirDigitAboveTheShellAndKeepTheirPattern) {
    struct Case {
        const char* picture;
        const char* whole;    // the egg before it broke, as the lock pictures it
        const char* pattern;  // what the pattern is drawn in
    };
    const Case cases[] = {
        {"screens/egg_a_broken", "screens/egg_a", "fill=\"#3d5f9c\""},    // stripes
        {"screens/egg_b_broken", "screens/egg_b", "fill=\"#c8553d\""},    // dots
        {"screens/egg_c_broken", "screens/egg_c", "stroke=\"#2f6b33\""},  // zigzag
        {"screens/egg_c_crystal", "screens/egg_c", "stroke=\"#2f6b33\""},
        {"screens/egg_d_broken", "screens/egg_d", "fill=\"#e8c547\""},  // stars
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        const std::string svg = readPicture(c.picture);
        ASSERT_FALSE(svg.empty());
        // Checks the pattern on the whole egg as well, so that a changed colour in the lock's
        // picture can't leave the broken egg matching an old one.
        EXPECT_NE(readPicture(c.whole).find(c.pattern), std::string::npos) << "the whole egg's pattern";
        EXPECT_NE(svg.find(c.pattern), std::string::npos) << "the broken egg keeps its pattern";
        const Digit digit = digitOf(svg);
        ASSERT_FALSE(digit.shape.empty()) << "the digit is drawn";
        const auto shell = shellOutline(svg);
        ASSERT_FALSE(shell.empty());
        for (const auto& [x, y] : shell) {
            // Only corners within the digit's width can cover it. As y grows downwards, such a
            // corner must have a larger y than the digit's bottom edge.
            if (x > digit.box.left && x < digit.box.right) {
                EXPECT_GT(y, digit.box.bottom) << "the shell's edge at x " << x << " covers the digit";
            }
        }
    }
}

TEST(CluePictures, TheCrystalInTheZigzagEggLeavesItsDigitInSight) {
    const std::string withCrystal = readPicture("screens/egg_c_crystal");
    const Digit digit = digitOf(withCrystal);
    EXPECT_EQ(digit.shape, digitOf(readPicture("screens/egg_c_broken")).shape)
        << "the same 4 as once it is taken";
    static const std::regex gem(
        R"re(<g transform="translate\(([-\d.]+) ([-\d.]+)\) scale\(([\d.]+)\)">\s*<polygon points="([^"]+)")re");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(withCrystal, m, gem)) << "the crystal's cut, moved and scaled";
    const double x = std::stod(m[1]), y = std::stod(m[2]), s = std::stod(m[3]);
    const auto v = numbers(m[4]);
    // Starts turned inside out, so the first point sets all four edges and later ones only widen
    // them.
    Box crystal{1e9, 1e9, -1e9, -1e9};
    for (std::size_t k = 0; k + 1 < v.size(); k += 2) {
        // The group scales first and moves afterwards: with translate(200 300) scale(0.5), the
        // point 40, 20 lies at 220, 310.
        crystal.left = std::min(crystal.left, x + v[k] * s);
        crystal.right = std::max(crystal.right, x + v[k] * s);
        crystal.top = std::min(crystal.top, y + v[k + 1] * s);
        crystal.bottom = std::max(crystal.bottom, y + v[k + 1] * s);
    }
    EXPECT_FALSE(crystal.overlaps(digit.box)) << "the crystal lies over the digit";
}

TEST(CluePictures, TheGhostPictureHoldsEachGhostAndItsWayInsideItsFrame) {
    // the painted sky inside the gilt frame, in picture units
    static const std::regex sky(
        R"re(<rect x="(\d+)" y="(\d+)" width="(\d+)" height="(\d+)"[^>]*fill="url\(#dusk\)")re");
    const std::string svg = readPicture("screens/320");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(svg, m, sky));
    const double x = std::stod(m[1]), y = std::stod(m[2]), w = std::stod(m[3]), h = std::stod(m[4]);
    // Picture coordinates start at the top left and template positions at the centre, so the sky
    // is shifted by 500 and 430: x 100 becomes -400.
    const Box frame{x - 500, y - 430, x + w - 500, y + h - 430};  // centred, y still down
    const auto screen = readTemplate("screens/320");
    int ghosts = 0;
    for (const auto& o : screen.at("children")) {
        const std::string name = o.value("name", "");
        if (name.rfind("Ghost", 0) != 0) continue;
        ++ghosts;
        // Template positions have y growing upwards, hence the sign change: a ghost at y 120 gets
        // cy -120. The position is the ghost's centre, so half its size goes to each side.
        const double cx = o.at("position")[0], cy = -o.at("position")[1].get<double>();
        const double gw = o.at("size")[0], gh = o.at("size")[1];
        const Box ghost{cx - gw / 2, cy - gh / 2, cx + gw / 2, cy + gh / 2};
        EXPECT_TRUE(ghost.inside(frame)) << name << " from " << ghost.left << " to " << ghost.right;
        for (const auto& way : o.value("children", nlohmann::json::array())) {
            // A way's position is relative to its ghost. Its y is subtracted for the same change
            // of direction: cy -120 and a way at y 50 give -170, which is higher up.
            const double wx = cx + way.at("position")[0].get<double>(),
                         wy = cy - way.at("position")[1].get<double>();
            const double ww = way.at("size")[0], wh = way.at("size")[1];
            EXPECT_TRUE((Box{wx - ww / 2, wy - wh / 2, wx + ww / 2, wy + wh / 2}.inside(frame)))
                << name << " way";
        }
    }
    // Without this count the test would also pass if no child's name began with "Ghost" and the
    // loop checked nothing.
    EXPECT_EQ(ghosts, 6);
}

}  // namespace

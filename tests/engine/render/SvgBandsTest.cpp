// Large pictures rasterised in bands must come out as the whole rasterisation would.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SvgBands.h"

namespace {

// A file that cannot be opened gives an empty string rather than an error, so the first test
// checks for emptiness before it rasterises anything.
std::string readPicture(const std::string& name) {
    std::ifstream in(std::string(GHOSTROOM_ASSET_DIR) + "/pictures/" + name + ".svg", std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The stream only points into `svg`, so the string has to live until the load returns. The loader
// leaves the stream open, which is why it is closed here. The result is null on failure and
// otherwise the caller's to free. The picture keeps its aspect within w x h, so one side can come
// out shorter than asked.
SDL_Surface* rasterise(const std::string& svg, int w, int h) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return s;
}

/// The share of pixels of two surfaces of the same size that differ by more than a shade in
/// some channel.
double differingShare(SDL_Surface* a, SDL_Surface* b) {
    long differing = 0;
    for (int y = 0; y < a->h; ++y) {
        // Rows are found through each surface's own pitch, since a row may be padded and the two
        // surfaces need not be padded alike.
        const Uint8* pa = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
        const Uint8* pb = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
        for (int x = 0; x < a->w; ++x) {
            bool same = true;
            // Four bytes a pixel are assumed. The bytes are promoted to int before the
            // subtraction, so a negative difference is handled. Shades 100 and 108 still count as
            // the same, 100 and 109 do not, and one such channel is enough to make the pixel
            // differ.
            for (int c = 0; c < 4; ++c) same = same && std::abs(pa[x * 4 + c] - pb[x * 4 + c]) <= 8;
            differing += same ? 0 : 1;
        }
    }
    // The width is widened before the multiplication, so the pixel count is worked out in double.
    // For a surface of 1080 x 929, or 1003320 pixels, a limit of 0.001 lets at most 1003 of them
    // differ.
    return static_cast<double>(differing) / (static_cast<double>(a->w) * a->h);
}

TEST(SvgBands, StackedBandsMatchTheWholeRasterisation) {
    struct Case {
        const char* picture;
        int w, h;
    };
    // A full-screen gradient, a busy title picture drawn at another aspect than its own, and
    // a room screen with shapes crossing every band edge.
    const Case cases[] = {
        {"ui/room_backdrop", 1080, 2340}, {"title/background", 1080, 2340}, {"screens/411", 1080, 929}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        std::string svg = readPicture(c.picture);
        ASSERT_FALSE(svg.empty());
        SDL_Surface* whole = rasterise(svg, c.w, c.h);
        ASSERT_NE(whole, nullptr);
        eng::SvgBandPlan plan = eng::planSvgBands(svg, c.w, c.h, 6);
        ASSERT_GE(plan.bands.size(), 2u);
        // The plan is held against the surface really made, not against the size asked for,
        // because a picture of another aspect does not fill it.
        EXPECT_EQ(plan.width, whole->w);
        EXPECT_EQ(plan.height, whole->h);
        std::vector<SDL_Surface*> bands;
        int rows = 0;
        for (const eng::SvgBand& band : plan.bands) {
            // A band must start where the bands before it end: after heights of 400 and 400 the
            // next top has to be 800. This rules out gaps and overlaps, and the sum checked after
            // the loop rules out missing rows at the bottom.
            EXPECT_EQ(band.top, rows);
            rows += band.height;
            // A band carries an SVG text of its own, rasterised at the full width but only at the
            // band's height.
            bands.push_back(rasterise(band.svg, plan.width, band.height));
        }
        EXPECT_EQ(rows, plan.height);
        SDL_Surface* stacked = eng::stackSvgBands(plan, bands);
        ASSERT_NE(stacked, nullptr);
        // Anti-aliased edges lying on a band's first row may round differently; a band placed
        // or scaled wrongly would change whole rows.
        EXPECT_LT(differingShare(whole, stacked), 0.001);
        SDL_FreeSurface(stacked);
        SDL_FreeSurface(whole);
    }
}

TEST(SvgBands, LeavesSmallOrUncuttablePicturesWhole) {
    const std::string square = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)"
                               R"(<rect width="100" height="100" fill="#f00"/></svg>)";
    // The root's own size is twice its viewBox, 200 against 100. This and the next picture are
    // asked for at 1200 x 1200, a size at which the plain square is cut, so size cannot be why
    // they stay whole.
    const std::string scaledRoot = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" )"
                                   R"(width="200" height="200"><rect width="100" height="100"/></svg>)";
    const std::string noViewBox = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                                  R"(<rect width="100" height="100"/></svg>)";
    struct Case {
        const char* what;
        // The last row binds this reference to a temporary string. Brace initialisation of an
        // aggregate keeps that temporary alive as long as `cases`; giving the struct a constructor
        // would leave the reference dangling.
        const std::string& svg;
        int w, h;
        bool cut;
    };
    const Case cases[] = {
        {"small", square, 200, 200, false},
        {"large", square, 1200, 1200, true},
        {"root scaled", scaledRoot, 1200, 1200, false},
        {"no viewBox", noViewBox, 1200, 1200, false},
        {"not a picture", std::string("hello"), 1200, 1200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty list of bands is how the plan says that the picture stays whole.
        EXPECT_EQ(!eng::planSvgBands(c.svg, c.w, c.h, 8).bands.empty(), c.cut);
    }
}

TEST(SvgBands, ViewBoxesOfNoRealPictureAreBadAndNotCut) {
    struct Case {
        const char* viewBox;
        bool bad;
    };
    // Being finite and positive is not enough: 1e-300 and 1e300 both fit a double and are still
    // bad, while 0.001 is accepted. The origin is judged too, with -5000 accepted and -1e30 not.
    const Case cases[] = {
        {"0 0 100 100", false},     {"0 0 1e-300 1e-300", true},
        {"0 0 1e300 100", true},    {"0 0 inf 100", true},
        {"0 0 nan nan", true},      {"-1e30 0 100 100", true},
        {"0 0 0 100", true},        {"0 0 -100 100", true},
        {"0 0 0.001 0.001", false}, {"-5000 -5000 100 100", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.viewBox);
        const std::string svg = std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox=")") +
                                c.viewBox + R"("><rect width="100" height="100"/></svg>)";
        const eng::SvgBandPlan plan = eng::planSvgBands(svg, 1200, 1200, 8);
        EXPECT_EQ(plan.badViewBox, c.bad);
        EXPECT_EQ(plan.bands.empty(), c.bad);  // a good one of this size is cut
        // The good viewBoxes are all square, so they fill the whole 1200 x 1200; a bad one leaves
        // the width at 0.
        EXPECT_EQ(plan.width, c.bad ? 0 : 1200);
    }
}

TEST(SvgBands, TheRendererDrawsABandedPictureAsTheWholeOne) {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // The picture keeps its aspect: 1080 x 1921 of the 2340 rows asked for.
    const int w = 1080, h = 2340;
    eng::Log log;
    auto renderer = eng::SdlRenderer::headless(w, h, eng::Assets(GHOSTROOM_ASSET_DIR), log);
    ASSERT_NE(renderer, nullptr);
    // Were the picture not cut, the comparison below would set one whole rasterisation against
    // another and prove nothing about bands.
    ASSERT_FALSE(eng::planSvgBands(readPicture("title/background"), w, h, 8).bands.empty());
    renderer->preparePictures({{"title/background", w, h}});
    const eng::Texture* t = renderer->cachedPicture("title/background", w, h);
    ASSERT_NE(t, nullptr);
    renderer->beginFrame();
    const float tw = float(t->width), th = float(t->height);
    // The quad has the texture's own size and starts at the origin, so pixel (x, y) read back from
    // the screen belongs to pixel (x, y) of the whole surface. The tint of ones leaves the colours
    // as they are.
    const eng::Vec2 corners[4] = {{0, 0}, {tw, 0}, {tw, th}, {0, th}};
    renderer->drawQuad(*t, corners, {1, 1, 1, 1});

    SDL_Surface* whole = rasterise(readPicture("title/background"), w, h);
    ASSERT_NE(whole, nullptr);
    ASSERT_EQ(t->width, whole->w);
    ASSERT_EQ(t->height, whole->h);
    int samples = 0, differing = 0;
    // Reading back every pixel is not needed. With 1080 x 1921 pixels these steps give 148 rows of
    // 64 samples, 9472 in all, so the limit of a two-hundredth lets at most 46 differ.
    for (int y = 1; y < whole->h; y += 13) {
        for (int x = 3; x < whole->w; x += 17) {
            eng::Color drawn = renderer->readPixel(x, y);
            const Uint8* p = static_cast<const Uint8*>(whole->pixels) + y * whole->pitch + x * 4;
            Uint8 r = 0, g = 0, b = 0, a = 0;
            // The pixel is read as one 32-bit value and split by the surface's format, so the
            // order of its channels does not matter here.
            SDL_GetRGBA(*reinterpret_cast<const Uint32*>(p), whole->format, &r, &g, &b, &a);
            eng::Color expected = eng::Color::from8(r, g, b, a);
            ++samples;
            // On a scale of 0 to 1, 0.04 is about 10 of 255 shades. Alpha is left out of the
            // comparison.
            if (std::abs(drawn.r - expected.r) > 0.04f || std::abs(drawn.g - expected.g) > 0.04f ||
                std::abs(drawn.b - expected.b) > 0.04f)
                ++differing;
        }
    }
    SDL_FreeSurface(whole);
    // A band put in the wrong rows, or left out, would change thousands of samples.
    EXPECT_LT(differing, samples / 200) << differing << " of " << samples;
    EXPECT_EQ(log.errorCount(), 0u);
}

}  // namespace

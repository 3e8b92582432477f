// Comparing two recorded frames finds where they draw differently: a step moved, added, taken
// away, drawn in another order, clip or colour is redrawn where it was and where it is; steps
// kept alike are not. Far apart changes stay apart, many or large ones become one area.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"

namespace {

using eng::DrawCommand;
using eng::RectI;

// Two frames are recorded by sending quads through a DrawRecorder, and changedAreas compares the
// recordings. The rectangles it returns are judged from both sides: they must cover what changed,
// and their summed size must stay within a budget. Most tests start from the same small wall of
// pictures and alter it in one way. All frames begin with the same fill of this whole output, so
// differences come from the quads and clips alone.
const RectI kOutput{0, 0, 1000, 2000};

/// A quad of texture `serial` over the box, drawn in the whole output.
DrawCommand quad(std::uint64_t serial, RectI box, float alpha = 1) {
    // Commands keep pointers to their textures, so the textures must outlive the call. Being
    // shared, they also give the same pointer for the same serial in both frames. Serials run from
    // 0 to 63; at() throws beyond that.
    static std::vector<eng::Texture> textures(64);
    eng::Texture& t = textures.at(serial);
    t.serial = serial;
    DrawCommand c;
    c.texture = &t;
    // The corners run clockwise from the top left, with y growing downwards.
    c.corners[0] = {float(box.x), float(box.y)};
    c.corners[1] = {float(box.x + box.w), float(box.y)};
    c.corners[2] = {float(box.x + box.w), float(box.y + box.h)};
    c.corners[3] = {float(box.x), float(box.y + box.h)};
    c.color = {1, 1, 1, alpha};
    // record() hands on only texture, corners and colour, so a recorded command takes its clip
    // from the recorder and not from here.
    c.clip = kOutput;
    return c;
}

/// Records the commands through the recorder, as a frame's walk would.
class Taker final : public eng::Renderer {
public:
    // Only the size is a real answer. The other calls do nothing or return empty values, since the
    // tests look at the recorded commands and not at pixels.
    eng::Vec2 outputSize() const override { return {float(kOutput.w), float(kOutput.h)}; }
    void beginFrame() override {}
    void endFrame() override {}
    void setClip(const RectI*) override {}
    void fillRect(const RectI&, eng::Color) override {}
    const eng::Texture* picture(const std::string&, int, int) override { return nullptr; }
    eng::Vec2 pictureSize(const std::string&) override { return {}; }
    const eng::Texture* pictureFromBytes(const std::string&, const std::string&) override { return nullptr; }
    const eng::Texture* text(const std::string&, const eng::TextStyle&, int, int) override { return nullptr; }
    void drawQuad(const eng::Texture&, const eng::Vec2*, eng::Color) override {}
    bool screenshot(const std::string&) override { return false; }
    eng::Color readPixel(int, int) override { return {}; }
    eng::RendererStats stats() const override { return {}; }
};

std::vector<DrawCommand> record(const std::vector<DrawCommand>& steps, const RectI* clipFromThird = nullptr) {
    Taker real;
    std::vector<DrawCommand> out;
    eng::DrawRecorder recorder(real, out, kOutput);
    recorder.fillRect(kOutput, {0.1f, 0.1f, 0.1f, 1});
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Set once before the third step, the clip stays for all later steps; the fill and the
        // first two keep the whole output.
        if (i == 2 && clipFromThird) recorder.setClip(clipFromThird);
        recorder.drawQuad(*steps[i].texture, steps[i].corners, steps[i].color);
    }
    return out;
}

// One single area has to hold the whole box; two areas that cover it only together do not count.
bool covers(const std::vector<RectI>& areas, RectI box) {
    for (const RectI& a : areas)
        if (eng::overlap(a, box) == box) return true;
    return false;
}

long long areaOf(const std::vector<RectI>& areas) {
    long long sum = 0;
    // Overlapping areas are counted twice, so drawing the same pixels twice uses up the budget.
    // The cast widens the product before it is formed.
    for (const RectI& a : areas) sum += static_cast<long long>(a.w) * a.h;
    return sum;
}

const RectI kBack{0, 0, 1000, 900}, kFlame{100, 100, 40, 60}, kOtherFlame{800, 700, 40, 60},
    kBar{0, 1800, 1000, 200};

std::vector<DrawCommand> wall() {
    return {quad(1, kBack), quad(2, kFlame), quad(3, kOtherFlame), quad(4, kBar)};
}

struct Change {
    const char* name;
    std::function<void(std::vector<DrawCommand>&)> apply;
    // The lower bound: each of these boxes has to lie inside a returned area.
    std::vector<RectI> mustRedraw;
    // The upper bound on the summed size; without it, redrawing the whole output would pass each
    // row.
    long long mostPixels;
};

TEST(DrawList, AChangeIsRedrawnWhereItWasAndWhereItIsOnly) {
    const RectI moved{110, 104, 40, 60};
    // A 40 x 60 flame is recorded with a one pixel border as 42 x 62, which fits the 50 * 70
    // budget. The moved flame and its old place span 50 x 64 together, or 52 x 66 = 3432 with the
    // border, within 60 * 70 = 4200; two separate areas would sum to 5208. The swap row names no
    // box because either flame may be the one redrawn.
    const Change changes[] = {
        {"nothing", [](auto&) {}, {}, 0},
        {"a flame moves a little", [&](auto& s) { s[1] = quad(2, moved); }, {kFlame, moved}, 60 * 70},
        {"a flame fades", [](auto& s) { s[1].color.a = 0.5f; }, {kFlame}, 50 * 70},
        {"a flame shows another picture", [](auto& s) { s[1] = quad(5, kFlame); }, {kFlame}, 50 * 70},
        {"both flames change, far apart",
         [](auto& s) {
             // One area around both flames would span 740 x 660 = 488400 pixels, far over the
             // budget of 7000, so they must stay apart.
             s[1] = quad(5, kFlame);
             s[2] = quad(6, kOtherFlame);
         },
         {kFlame, kOtherFlame},
         2 * 50 * 70},
        {"a flame goes out", [](auto& s) { s.erase(s.begin() + 1); }, {kFlame}, 50 * 70},
        {"a new flame is lit", [&](auto& s) { s.insert(s.begin() + 2, quad(7, moved)); }, {moved}, 50 * 70},
        {"two flames apart swap their order: the pixels are the same, one is redrawn",
         [](auto& s) { std::swap(s[1], s[2]); },
         {},
         50 * 70},
        {"a large picture changes: all is drawn",
         [](auto& s) { s[0] = quad(8, kBack); },
         {kOutput},
         1000 * 2000},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        std::vector<DrawCommand> now = wall();
        c.apply(now);
        const std::vector<RectI> areas = eng::changedAreas(record(wall()), record(now), kOutput);
        for (const RectI& box : c.mustRedraw) {
            EXPECT_TRUE(covers(areas, box)) << box.x << "," << box.y;
        }
        EXPECT_LE(areaOf(areas), c.mostPixels);
        // An area of zero size would pass the pixel limit, so an unchanged frame is also required
        // to give no areas.
        if (c.mostPixels == 0) {
            EXPECT_TRUE(areas.empty());
        }
    }
}

TEST(DrawList, PicturesOverOneAnotherSwappingTheirOrderAreRedrawn) {
    // Overlaps the near flame in {120, 120, 20, 40}. There the upper picture decides the pixels,
    // so a change of order alone is visible.
    const RectI over{120, 120, 40, 60};
    const std::vector<RectI> areas =
        eng::changedAreas(record({quad(1, kBack), quad(2, kFlame), quad(3, over)}),
                          record({quad(1, kBack), quad(3, over), quad(2, kFlame)}), kOutput);
    EXPECT_TRUE(covers(areas, eng::overlap(kFlame, over)));
}

TEST(DrawList, AChangedClipRedrawsWhatItClips) {
    // Applied from the third step on, this reaches the far flame and the bar, while the back and
    // the near flame are recorded as before.
    const RectI clip{0, 0, 500, 1000};
    const std::vector<RectI> areas = eng::changedAreas(record(wall()), record(wall(), &clip), kOutput);
    // The far flame is clipped away now, the bar too: both must be drawn again.
    EXPECT_TRUE(covers(areas, kOtherFlame));
    EXPECT_FALSE(areas.empty());
}

TEST(DrawList, ManySmallChangesBecomeFewAreas) {
    std::vector<DrawCommand> before{quad(1, kBack)}, now{quad(1, kBack)};
    for (int i = 0; i < 60; ++i) {
        // Ten sparks to a row, 90 apart, in six rows 60 apart: number 59 lands at x = 10 + 9 * 90
        // = 820, y = 1000 + 5 * 60 = 1300. All lie below the back picture, which ends at 900.
        const RectI spark{10 + (i % 10) * 90, 1000 + (i / 10) * 60, 12, 12};
        before.push_back(quad(2, spark));
        now.push_back(quad(3, spark));
    }
    const std::vector<RectI> areas = eng::changedAreas(record(before), record(now), kOutput);
    // Sixty separate changes may yield no more than six areas, while each spark must still lie
    // wholly inside one of them.
    EXPECT_LE(areas.size(), 6u);
    for (int i = 0; i < 60; ++i)
        EXPECT_TRUE(covers(areas, {10 + (i % 10) * 90, 1000 + (i / 10) * 60, 12, 12}));
}

TEST(DrawList, WhatLiesOutsideItsClipIsNotTakenDown) {
    const RectI clip{0, 0, 500, 500};
    std::vector<DrawCommand> steps{quad(1, kBack), quad(2, kFlame), quad(3, kOtherFlame)};
    const std::vector<DrawCommand> frame = record(steps, &clip);
    // The far flame starts at x = 800, outside the 500 wide clip, so of the fill and three quads
    // only three commands remain.
    ASSERT_EQ(frame.size(), 3u);  // the fill, the back and the near flame
    // The area reaches one pixel past the quad on each side: 100 - 1 = 99, 40 + 2 = 42 and 60 + 2
    // = 62.
    EXPECT_EQ(frame[2].area, (RectI{99, 99, 42, 62}));
}

}  // namespace

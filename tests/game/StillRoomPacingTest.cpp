// The room right after New Game, nothing touched, and views of it where things happen by
// themselves, run as the main loop runs them: drawn only when the picture changes, asleep in
// between until the next wake. Everything that happens (seen or not, and heard) happens as in a
// run of fine fixed steps, each within a frame of it, and the loop never wakes sooner than the
// next of those moments: a component that polls every frame, or a timer that no one reports,
// shows here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/runtime/FramePacer.h"
#include "support/LiveScene.h"

namespace {

using testing_support::LiveScene;
using testing_support::LiveSceneOptions;

constexpr float kDisplayFrame = 1.f / 60.f;
constexpr float kLate = 0.001f;   // a wake comes this much after its wait ends
constexpr float kWatched = 60.f;  // seconds: two of the ghost's calls, four rounds of the cat's blinks
constexpr float kWithin = kDisplayFrame + 0.002f;
// The fixed run's step: its timers run out within this of their true time.
constexpr float kTrueStep = 0.002f;

/// An object's own state: its place, shape and pictures, and which of its children are active.
std::uint64_t ownState(const eng::Object& o) {
    std::uint64_t h = 14695981039346656037ull;
    auto mixBytes = [&h](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
    };
    auto mix = [&mixBytes](const auto& value) { mixBytes(&value, sizeof value); };
    auto mixText = [&mixBytes](const std::string& text) { mixBytes(text.data(), text.size()); };
    mix(o.localPosition());
    mix(o.localScale());
    mix(o.localEulerAngles());
    mix(o.size());
    if (const auto* image = o.get<eng::Image>()) mixText(image->picture()), mix(image->color());
    if (const auto* text = o.get<eng::Text>()) mixText(text->text()), mix(text->color());
    o.forEachChild([&mix](const eng::Object& child) { mix(child.activeSelf()); });
    return h;
}

/// Something happening by itself: an object starting to change (shown or hidden behind another
/// screen), named by its path, or a sound, by its name.
struct Moment {
    double at;  // seconds since the view was still, counted without a float's drift
    std::string what;
};

/// Which active objects start to change from one frame to the next.
class SceneWatch {
public:
    void look(const eng::Object& root, double at, std::vector<Moment>& moments) {
        std::unordered_set<const eng::Object*> changing;
        visit(root, at, moments, changing);
        changing_ = std::move(changing);
    }

private:
    void visit(const eng::Object& o, double at, std::vector<Moment>& moments,
               std::unordered_set<const eng::Object*>& changing) {
        const std::uint64_t now = ownState(o);
        auto [it, first] = states_.try_emplace(&o, now);
        if (!first && it->second != now) {
            changing.insert(&o);
            if (!changing_.contains(&o)) moments.push_back({at, o.path()});
            it->second = now;
        }
        o.forEachChild([&](const eng::Object& child) {
            if (child.activeSelf()) visit(child, at, moments, changing);
        });
    }

    std::unordered_map<const eng::Object*, std::uint64_t> states_;
    std::unordered_set<const eng::Object*> changing_;  // changed in the frame before
};

/// A view of the room after New Game; `open` brings it up from the room's first view.
struct View {
    const char* name;
    std::function<void(LiveScene&)> open;

    friend void PrintTo(const View& view, std::ostream* out) { *out << view.name; }
};

class StillRoom {
public:
    explicit StillRoom(const View& view) : game(smallScreen()) {
        game->keepSoundLog(true);
        game.frames(60);
        game.tap("/Canvas/TitleUIObj/TitleButtonObj/StartButton");
        game.frames(180);  // the title's ghosts flee, the room opens
        if (view.open) view.open(game);
        while (game->tweens().activeCount() > 0) game.frames(1);
        (void)game->takeSoundRequests();
        std::vector<Moment> before;
        watch.look(game->scene().root(), 0, before);
    }

    /// Runs a frame of `dt` and notes what happened in it.
    void frame(float dt) {
        game->frame(dt);
        clock += dt;
        noteMoments();
    }
    /// Runs the frames of a main loop that wakes `elapsed` seconds after its last frame.
    void wake(float elapsed, const eng::PaceDecision& last) {
        const float madeUp = eng::makeUpSleep(*game.engine, elapsed, last);
        if (madeUp > 0) {
            clock += madeUp;
            noteMoments();
        }
        frame(eng::frameStep(elapsed - madeUp));
    }

    LiveScene game;
    double clock = 0;
    std::vector<Moment> moments;

private:
    void noteMoments() {
        for (std::string& sound : game->takeSoundRequests()) moments.push_back({clock, std::move(sound)});
        watch.look(game->scene().root(), clock, moments);
    }
    static LiveSceneOptions smallScreen() {
        LiveSceneOptions options;
        options.width = 270;
        options.height = 480;
        return options;
    }

    SceneWatch watch;
};

/// The main loop's drawing and pacing over the room.
class PacedLoop {
public:
    explicit PacedLoop(LiveScene& game) : game_(game), shown_(draw()) {}

    /// Whether the frame the game has just run is drawn, and how long the loop then waits.
    eng::PaceDecision pace() {
        const bool changed = game_->display().pictureSignature(game_->renderer()) != shown_;
        if (changed) shown_ = draw();
        return eng::paceFrame(*game_.engine, changed, false);
    }

private:
    std::uint64_t draw() {
        game_->render();
        return game_->display().pictureSignature(game_->renderer());
    }

    LiveScene& game_;
    std::uint64_t shown_;
};

/// The first moment at or after `t`, or none.
const Moment* nextMoment(const std::vector<Moment>& moments, double t) {
    for (const Moment& m : moments)
        if (m.at >= t) return &m;
    return nullptr;
}

/// The times of the moments of one kind up to `end`.
std::vector<double> timesOf(const std::vector<Moment>& moments, const std::string& what, double end) {
    std::vector<double> times;
    for (const Moment& m : moments)
        if (m.what == what && m.at <= end) times.push_back(m.at);
    return times;
}

/// Each kind of moment keeps its rhythm in both runs: the first within a frame of each other, and
/// every wait from one to the next. (A countdown that starts again when it fires starts from the
/// frame it fired in, so over many rounds the runs drift apart by the part of a frame each
/// round; that drift is no fault.)
void expectSameRhythms(const std::vector<Moment>& expected, const std::vector<Moment>& actual, double end) {
    std::unordered_set<std::string> kinds;
    for (const Moment& m : expected) kinds.insert(m.what);
    for (const Moment& m : actual) kinds.insert(m.what);
    for (const std::string& what : kinds) {
        SCOPED_TRACE(what);
        const std::vector<double> want = timesOf(expected, what, end);
        const std::vector<double> got = timesOf(actual, what, end);
        // The last of one run may fall just past the end in the other.
        ASSERT_LE(std::max(want.size(), got.size()) - std::min(want.size(), got.size()), 1u)
            << want.size() << " moments with fixed steps, " << got.size() << " paced";
        for (std::size_t i = 0; i < std::min(want.size(), got.size()); ++i) {
            const double wanted = i == 0 ? want[0] : want[i] - want[i - 1];
            const double gotten = i == 0 ? got[0] : got[i] - got[i - 1];
            EXPECT_NEAR(gotten, wanted, kWithin) << "moment " << i << " at " << want[i] << " s";
        }
    }
}

/// Opens screen `screen` of wall `wall`, as its spot on the wall view does.
std::function<void(LiveScene&)> closeUp(int wall, int screen) {
    return [wall, screen](LiveScene& game) {
        game->scene().sendToTag("PanelWall" + std::to_string(wall), "OnScreenButton",
                                eng::MessageArg(screen));
        game.frames(3);
    };
}

class StillRoomPacing : public ::testing::TestWithParam<View> {};

TEST_P(StillRoomPacing, SleepsUntilItsNextMomentAndKeepsEveryMomentInTime) {
    StillRoom fixed(GetParam());
    while (fixed.clock < kWatched) fixed.frame(kTrueStep);
    ASSERT_FALSE(fixed.moments.empty()) << "nothing happens here by itself";

    StillRoom paced(GetParam());
    PacedLoop loop(paced.game);
    eng::PaceDecision last;
    float elapsed = kDisplayFrame;
    int sleeps = 0;
    while (paced.clock < kWatched) {
        paced.wake(elapsed, last);
        last = loop.pace();
        if (!last.draw && paced.game->tweens().activeCount() == 0) {
            const Moment* next = nextMoment(fixed.moments, paced.clock + kWithin);
            SCOPED_TRACE("still at " + std::to_string(paced.clock) + " s");
            if (last.waitMs == eng::kWaitForInput) {
                EXPECT_EQ(next, nullptr) << "sleeps through " << next->what << " at " << next->at;
                break;
            }
            const double wake = paced.clock + last.waitMs / 1000.0;
            if (next) {
                EXPECT_GE(wake, next->at - kWithin) << "wakes before " << next->what;
            } else {
                EXPECT_GT(wake, fixed.clock) << "wakes in " << last.waitMs << " ms for nothing";
            }
            ++sleeps;
        }
        elapsed = last.draw ? kDisplayFrame : static_cast<float>(last.waitMs) / 1000.f + kLate;
    }
    EXPECT_GT(sleeps, 0);

    expectSameRhythms(fixed.moments, paced.moments, std::min(fixed.clock, paced.clock) - kWithin);
}

INSTANTIATE_TEST_SUITE_P(
    Views, StillRoomPacing,
    ::testing::Values(View{"FirstView", nullptr}, View{"ShelfWithCatAndBook", closeUp(1, 110)},
                      View{"RedBookInHand", closeUp(1, 120)}, View{"Mug", closeUp(4, 450)}),
    [](const ::testing::TestParamInfo<View>& param) { return std::string(param.param.name); });

}  // namespace

// A seeded random tapper let loose on the real game from several stages of play: taps
// anywhere on the screen, now and then a board opened or the language switched, and after
// every tap the game state must still make sense and no error may have been logged.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <set>
#include <string>

#include "LiveGame.h"
#include "Player.h"
#include "support/EngineFixture.h"

namespace {

using nlohmann::json;
using testing_support::LiveGame;
using testing_support::Player;
using testing_support::TempDir;

// At this length a run switches the language 10 times, reads the log 50 times and pauses 125
// times.
constexpr int kTapsPerRun = 5000;
constexpr int kEmpty = 99;

/// What must hold in any reachable state; returns the first broken rule, or "".
std::string brokenInvariant(const json& s, double wallsX) {
    // Checks the length first, then that each character lies between '0' and `highest`; returns ""
    // when both hold.
    auto digits = [&](const char* key, std::size_t length, char highest) -> std::string {
        const std::string v = s[key].get<std::string>();
        if (v.size() != length) return std::string(key) + " has length " + std::to_string(v.size());
        for (char c : v)
            if (c < '0' || c > highest) return std::string(key) + " = " + v;
        return "";
    };
    // Each row gives a key, its length and its highest digit. For shikake8Pass "4132" passes,
    // while "4152" is reported because 5 is above '4'.
    for (const auto& [key, length, highest] :
         {std::tuple{"shikake3Pass", 5, '9'}, std::tuple{"shikake8Pass", 4, '4'},
          std::tuple{"shikake11Pass", 4, '9'}, std::tuple{"shikake14Pass", 5, '5'},
          std::tuple{"shikake16Pass", 3, '9'}, std::tuple{"shikake20Pass", 4, '9'}}) {
        std::string broken = digits(key, static_cast<std::size_t>(length), highest);
        if (!broken.empty()) return broken;
    }
    // Sorting makes any order of 0 to 4 compare equal: 3 1 0 4 2 passes, but 3 1 1 4 2 sorts to 1
    // 1 2 3 4 and fails. The message dumps the unsorted original.
    for (const char* key : {"hatStatus", "crystalStatus"}) {
        std::vector<int> v = s[key].get<std::vector<int>>();
        std::sort(v.begin(), v.end());
        if (v != std::vector<int>{0, 1, 2, 3, 4})
            return std::string(key) + " is not a permutation: " + s[key].dump();
    }
    // Empty slots are skipped first, since 99 would fail the range check and may occur several
    // times. For real items, insert().second is false on a repeat.
    std::set<int> held;
    for (int slot : s["itemTBL"].get<std::vector<int>>()) {
        if (slot == kEmpty) continue;
        if (slot < 0 || slot > 14) return "item bar holds " + std::to_string(slot);
        if (!held.insert(slot).second) return "item " + std::to_string(slot) + " twice in the bar";
    }
    for (int state : s["itemInfo"].get<std::vector<int>>())
        if (state != 0 && state != 1 && state != 2 && state != 3 && state != 4 && state != 9)
            return "item state " + std::to_string(state);
    for (const char* key : {"eventInfo", "hintInfo"})
        for (int flag : s[key].get<std::vector<int>>())
            if (flag != 0 && flag != 1) return std::string(key) + " holds " + std::to_string(flag);
    int wall = s["panelWallNo"].get<int>();
    if (wall < 1 || wall > 5) return "panelWallNo " + std::to_string(wall);
    // The container must stand exactly at 0, -1000, -2000, -3000 or -4000; a value in between,
    // such as -1500, is reported. Exact comparison works because doubles hold these whole numbers
    // without rounding.
    bool placed = false;
    for (int k = 0; k < 5; ++k) placed |= wallsX == -1000.0 * k;
    if (!placed) return "wall container at x " + std::to_string(wallsX);
    return "";
}

struct MonkeyRun {
    int checkpoint;  // 0: a new game
    unsigned seed;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter, instead
// of dumping its bytes.
void PrintTo(const MonkeyRun& r, std::ostream* os) {
    *os << "checkpoint " << r.checkpoint << ", seed " << r.seed;
}

class Monkey : public ::testing::TestWithParam<MonkeyRun> {};

TEST_P(Monkey, RandomTapsKeepTheGameSound) {
    const MonkeyRun& run = GetParam();
    TempDir dir;
    // The run's seed goes to the game here and to the tapper's generator below, so both sides
    // start from a known state.
    LiveGame game(dir.str(), "--debug --seed " + std::to_string(run.seed));
    Player player(game);
    player.startNewGame();
    if (run.checkpoint > 0) player.skipTo(run.checkpoint);
    game.ask("log");  // what start-up logged is not the monkey's doing

    std::mt19937 random(run.seed);
    // Both bounds are inclusive, so the taps cover 1080 x 1920 points.
    std::uniform_int_distribution<int> x(0, 1079);
    std::uniform_int_distribution<int> y(0, 1919);
    const char* languages[] = {"OnEnglishButton", "OnJapaneseButton", "OnArabicButton", "OnRussianButton",
                               "OnKoreanButton"};
    std::set<int> screens;  // where the taps led, so a monkey stuck on one board shows
    for (int tap = 1; tap <= kTapsPerRun; ++tap) {
        game.ask("tap " + std::to_string(x(random)) + " " + std::to_string(y(random)));
        if (tap % 500 == 0) {
            game.ask("send UIController DispLanguageBoard");
            // The index starts at 1 on tap 500 (Japanese) and comes back to 0 (English) on tap
            // 2500. tryAsk returns an error answer where ask would throw, so a refused call does
            // not end the run.
            game.tryAsk(std::string("call LanguageBoard ") + languages[(tap / 500) % 5]);
            game.tryAsk("call LanguageBoard OnCloseButton");
            player.wait(0.5);
        }
        if (tap % 40 == 0) player.wait(0.3);  // let animations and delayed steps run out now and then
        json walls = game.ask("node /Canvas/Game/PanelWallCanvas/PanelWalls")["node"];
        json state = player.state();
        screens.insert(state["nowScreenNo"].get<int>());
        std::string broken = brokenInvariant(state, walls["position"][0].get<double>());
        // A failed ASSERT leaves the test at once; LiveGame's destructor then closes the pipes and
        // waits for the game.
        ASSERT_EQ(broken, "") << "after tap " << tap;
        if (tap % 100 == 0) {
            // The array is copied into a named value because looping directly over
            // ask("log")["log"] would refer into a temporary that may already be destroyed.
            const json lines = game.ask("log")["log"];
            for (const auto& line : lines)
                ASSERT_NE(line["level"], "error") << "after tap " << tap << ": " << line["text"];
        }
    }
    EXPECT_GE(screens.size(), 8u) << "the taps hardly left the first screens";
    // finish() gives -1 when a signal ended the game, so a crash fails here too.
    EXPECT_EQ(game.finish(), 0);
}

INSTANTIATE_TEST_SUITE_P(Stages, Monkey,
                         ::testing::Values(MonkeyRun{0, 11}, MonkeyRun{6, 23}, MonkeyRun{12, 37},
                                           MonkeyRun{18, 41}, MonkeyRun{22, 53}, MonkeyRun{23, 67}),
                         [](const ::testing::TestParamInfo<MonkeyRun>& p) {
                             // The name uses the checkpoint alone, and GoogleTest needs unique
                             // names, so a second seed for one checkpoint would need the seed in
                             // the name as well.
                             return "Checkpoint" + std::to_string(p.param.checkpoint);
                         });

}  // namespace

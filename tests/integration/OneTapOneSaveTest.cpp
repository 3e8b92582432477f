// What one tap changes in the saved game reaches the file in one write. A game killed between
// two writes of one tap kept half of it: an item counted as found but missing from the bar,
// or a used-up item still in the bar beside its solved puzzle, and the room could not be
// finished any more.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "LiveGame.h"
#include "Player.h"
#include "Stages.h"
#include "support/EngineFixture.h"

namespace {

using testing_support::LiveGame;
using testing_support::Player;
using testing_support::TempDir;
namespace item = testing_support::stages::item;

struct OneTap {
    const char* name;
    int checkpoint;                     // the skip board's checkpoint to start from
    std::function<void(Player&)> lead;  // up to the moment before the tap
    const char* tap;
    std::vector<std::string> keys;  // what the tap changes; "a slot" stands for any bar slot
};

void PrintTo(const OneTap& t, std::ostream* os) {
    *os << t.name;
}

bool isSlot(const std::string& key) {
    return key.size() == 5 && key.rfind("Item", 0) == 0 && key[4] >= '1' && key[4] <= '6';
}

/// The keys each write sets or deletes, from the journal's lines after the first `skip`.
std::vector<std::vector<std::string>> writesIn(const std::string& journal, std::size_t skip) {
    std::vector<std::vector<std::string>> writes;
    std::ifstream in(journal);
    std::size_t n = 0;
    for (std::string line; std::getline(in, line); ++n) {
        nlohmann::json entry = nlohmann::json::parse(line);
        if (n < skip || !entry.contains("writing")) continue;
        std::vector<std::string> keys;
        for (const auto& [key, unused] : entry["writing"]["set"].items())
            keys.push_back(isSlot(key) ? "a slot" : key);
        for (const auto& key : entry["writing"]["delete"]) keys.push_back(key.get<std::string>());
        writes.push_back(keys);
    }
    return writes;
}

std::size_t lineCount(const std::string& path) {
    std::ifstream in(path);
    std::size_t n = 0;
    for (std::string line; std::getline(in, line);) ++n;
    return n;
}

bool touches(const std::vector<std::string>& write, const std::string& key) {
    return std::find(write.begin(), write.end(), key) != write.end();
}

class OneTapOneSave : public ::testing::TestWithParam<OneTap> {};

TEST_P(OneTapOneSave, EverythingTheTapChangesIsInTheSameWrite) {
    const OneTap& t = GetParam();
    TempDir dir;
    const std::string journal = (dir.path() / "saves.jsonl").string();
    LiveGame game((dir.path() / "data").string(), "--debug --save-journal '" + journal + "'");
    Player player(game);
    player.startNewGame();
    player.skipTo(t.checkpoint);
    t.lead(player);
    const std::size_t before = lineCount(journal);

    player.tapScreen(t.tap);
    player.wait(0.5);

    std::vector<std::vector<std::string>> writes = writesIn(journal, before);
    for (const std::string& key : t.keys) {
        int writesWithKey = 0;
        for (const auto& write : writes) writesWithKey += touches(write, key) ? 1 : 0;
        EXPECT_EQ(writesWithKey, 1) << key;
    }
    ASSERT_FALSE(writes.empty());
    const auto& first = *std::find_if(writes.begin(), writes.end(),
                                      [&](const auto& w) { return touches(w, t.keys.front()); });
    for (const std::string& key : t.keys) EXPECT_TRUE(touches(first, key)) << key << " written apart";
}

INSTANTIATE_TEST_SUITE_P(
    Taps, OneTapOneSave,
    ::testing::Values(
        OneTap{"PickUp", 13, [](Player& p) { p.turnTo(2); }, "Screen200/Broom", {"ItemInfo", "a slot"}},
        OneTap{"LastEgg",
               9,
               [](Player& p) {
                   p.goTo({"Screen200/Spot210", "Screen210/Spot211"});
                   p.select(item::kHammer);
                   for (const char* egg : {"Screen211/EggA", "Screen211/EggB", "Screen211/EggC"}) {
                       p.tapScreen(egg);
                       p.wait(0.3);
                   }
               },
               "Screen211/EggD",
               {"TamagoStatus", "EventInfo", "ItemInfo", "a slot"}},
        OneTap{"UsedUpOnAPuzzle",
               4,
               [](Player& p) {
                   p.goTo({"Screen410/Spot420", "Screen420/Spot421"});
                   p.select(item::kHandkerchief);
               },
               "Screen421/Mirror",
               {"EventInfo", "ItemInfo", "a slot"}}),
    [](const ::testing::TestParamInfo<OneTap>& p) { return std::string(p.param.name); });

}  // namespace

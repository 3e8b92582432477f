// The stages of the room in the order a player meets them, each played through the screen's
// own controls. A stage starts anywhere in the room and ends where it solved its puzzle.
// The puzzle table (assets/puzzles.json) gives their order, walls and events, and so the
// checkpoint that leads into each (the skip board's numbering), so a test can play one stage
// from its checkpoint or the whole room in a row.
// A stage also picks up where a game restarted from its save left it: a puzzle whose lock is
// open, whose eggs are partly broken or whose crystals partly set is finished, not replayed.
#pragma once

#include <algorithm>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "Player.h"

namespace testing_support::stages {

// Event, hint and item numbers as the game's own constants give them.
inline constexpr int kHeld = 1;      // in the bar
inline constexpr int kSelected = 2;  // chosen in the bar
inline constexpr int kUsedUp = 9;    // used up on its puzzle

namespace item {
inline constexpr int kLastKey = 0, kBroom = 1, kMemoFirstHalf = 2, kMemoSecondHalf = 3, kHandkerchief = 5,
                     kScissors = 6, kMatch = 7, kKeyholeKey = 8, kHammer = 9, kHat = 10, kCrystalWhite = 11,
                     kCrystalRed = 12, kCrystalYellow = 13, kCrystalBlue = 14;
}

struct Stage {
    int checkpoint;  // the skip board's checkpoint that leads into this stage (0: a new game)
    const char* name;
    int wall;       // where the puzzle is
    int event;      // the event the stage sets (-1: it only picks something up)
    int item;       // an item whose state the stage decides (-1: none)
    int itemState;  // that item's state after the stage
    std::function<void(Player&)> play;
};

inline std::string digits(const nlohmann::json& state, const char* key) {
    return state[key].get<std::string>();
}

inline bool usedUp(Player& p, int item) {
    return p.state()["itemInfo"][item].get<int>() == kUsedUp;
}

/// The screen number in an object path relative to the room: "Screen131/Memo2" -> 131.
inline int screenNo(const std::string& relative) {
    return std::stoi(relative.substr(6, 3));
}

/// Turns the wheels of the open lock screen to `code` from what they show (the game state's
/// `pass`), steps back to its opened view and takes what lies there. A lock opened before
/// the game restarted shows its opened view at once.
inline void openLock(Player& p, const std::string& screen, const std::string& wheels, const char* pass,
                     const std::string& code, const std::string& prize, int base = 10) {
    if (p.screen() == screenNo(screen)) {
        p.dial(screen + "/" + wheels, digits(p.state(), pass), code, base);
        p.open(screen + "/BackButton");
    }
    p.pickUp(prize);
}

// ---- wall 1 ----
inline void ghostBook(Player& p) {
    p.goTo({"Screen100/Spot110", "Screen110/Spot120"});
    p.tapScreen("Screen120/Book");
    p.wait(0.5);
    std::string book = p.board("ZoomObakeBookBoard");
    p.tap(book + "/Ghosts/HideObake");
    p.wait(7);  // the ghost comes out of the book and flies off
    p.tap(book + "/CloseButton");
    p.wait(0.5);
}

inline void bookshelfLock(Player& p) {
    p.goTo({"Screen100/Spot110", "Screen110/Spot130"});
    openLock(p, "Screen130", "Lock/Wheel", "shikake3Pass", "30625", "Screen131/Memo2");
}

inline void dialBox(Player& p) {
    p.goTo({"Screen100/Spot140"});
    if (p.screen() == 140) {
        // Right to 3, left to 6, left on to 2, right to 5, left to 1, from 0.
        p.tapScreen("Screen140/RightButton", 3);
        p.tapScreen("Screen140/LeftButton", 7);
        p.tapScreen("Screen140/LeftButton", 4);
        p.tapScreen("Screen140/RightButton", 3);
        p.tapScreen("Screen140/LeftButton", 4);
        p.open("Screen140/BackButton");
    }
    p.pickUp("Screen141/CrystalWhite");
}

// ---- wall 2 ----
inline void colourPlate(Player& p) {
    p.goTo({"Screen410/Spot450"});  // the bottles above the mug give the colours
    p.goTo({"Screen200/Spot220", "Screen220/Spot230"});
    for (const char* button : {"Green", "Red", "Red", "Yellow", "Yellow", "Green"})
        p.tapScreen(std::string("Screen230/") + button + "Button");
    p.open("Screen230/BackButton");
    p.wait(2);
}

inline void gauges(Player& p) {
    p.goTo({"Screen460/Spot480"});  // the ghosts behind the west curtain give the heights
    if (p.state()["nishiCurtainOpen"].get<int>() == 0) p.tapScreen("Screen480/Curtain");
    p.goTo({"Screen200/Spot260", "Screen260/Spot280"});
    p.open(p.screen() == 281 ? "Screen281/Button270" : "Screen280/Button270");
    openLock(p, "Screen270", "Button", "shikake8Pass", "4132", "Screen271/Handkerchief", 5);
}

inline void windowLock(Player& p) {
    p.goTo({"Screen200/Spot240"});
    openLock(p, "Screen240", "Wheel", "shikake11Pass", "4753", "Screen241/Scissors");
}

inline void firstRibbon(Player& p) {
    p.goTo({"Screen200/Spot220"});
    p.select(item::kScissors);
    p.tapScreen("Screen220/Pumpkin");
    p.wait(2);
}

inline void eggs(Player& p) {
    p.goTo({"Screen200/Spot210", "Screen210/Spot211"});
    p.select(item::kHammer);
    const char* eggs[] = {"EggA", "EggB", "EggC", "EggD"};
    for (int egg = 0; egg < 4; ++egg) {
        if (p.state()["tamagoStatus"][egg].get<int>() == 1) continue;  // broken before a restart
        p.tapScreen(std::string("Screen211/") + eggs[egg]);
        p.wait(0.3);
    }
}

inline void yellowCrystal(Player& p) {
    p.goTo({"Screen200/Spot210", "Screen210/Spot211"});
    p.pickUp("Screen211/EggC");
}

/// On the hat screen: hangs the cap on its hook (unless it hangs there already), then swaps
/// hats into their places and goes back to the opened wall.
inline void hangHats(Player& p) {
    static constexpr int kSolved[5] = {0, 4, 1, 2, 3};
    auto place = [](int k) { return "Screen280/Place" + std::to_string(k + 1); };
    if (!usedUp(p, item::kHat)) {
        p.select(item::kHat);
        p.tapScreen(place(p.state()["hatStatus"][0].get<int>()));
    }
    for (int hat = 0; hat < 5; ++hat) {
        int at = p.state()["hatStatus"][hat].get<int>();
        if (at == kSolved[hat]) continue;
        p.tapScreen(place(at));
        p.tapScreen(place(kSolved[hat]));
    }
    p.open("Screen280/BackButton");
    p.open("Screen260/Spot280");
}

/// Hangs the cap on its hook, then lifts and swaps hats until each hangs where the curtain
/// embroidery shows it: cap, bat, silk hat, ears, witch's hat at places 0, 4, 1, 2, 3.
inline void hats(Player& p) {
    p.goTo({"Screen300/Spot310"});  // the inside of the south curtain shows the hats
    if (p.state()["minamiCurtainOpen"].get<int>() == 1) p.tapScreen("Screen310/CurtainButton");
    p.goTo({"Screen200/Spot260", "Screen260/Spot280"});
    if (p.screen() == 280) hangHats(p);
    p.pickUp("Screen281/CrystalBlue");
}

inline void broom(Player& p) {
    p.turnTo(2);
    p.pickUp("Screen200/Broom");
}

inline void drawerLock(Player& p) {
    p.goTo({"Screen200/Spot250"});
    openLock(p, "Screen250", "Wheel", "shikake16Pass", "482", "Screen251/Key");
}

inline void keyhole(Player& p) {
    p.goTo({"Screen200/Spot260", "Screen260/Spot280"});
    p.open(p.screen() == 281 ? "Screen281/Button290" : "Screen280/Button290");
    if (p.screen() == 290) {
        p.select(item::kKeyholeKey);
        p.open("Screen290/Keyhole");
        p.wait(1);
    }
    p.pickUp("Screen291/CrystalRed");
}

// ---- wall 3 ----
inline void ghostPicture(Player& p) {
    p.goTo({"Screen300/Spot320"});
    if (p.screen() == 320) {
        for (const char* button : {"Right", "Left", "Left", "Left", "Right", "Left"})
            p.tapScreen(std::string("Screen320/") + button + "Button");
        p.open("Screen320/Button321");
    }
    p.pickUp("Screen321/Hammer");
}

inline void webMemo(Player& p) {
    p.turnTo(3);
    p.select(item::kBroom);
    p.pickUp("Screen300/WebMemo");
}

inline void exitDoor(Player& p) {
    p.goTo({"Screen300/Spot370", "Screen370/Spot371"});
    p.select(item::kLastKey);
    p.open("Screen371/Keyhole");
    p.wait(1);
}

/// Through the five corridor rooms by the sampler's doors: right, left, left, right, right.
/// Once the way out is found the corridor's door leads straight outside.
inline void corridor(Player& p) {
    p.goTo({"Screen300/Spot370", "Screen370/Spot371", "Screen372/Spot380"});
    if (p.screen() == 391) {
        p.wait(3);
        return;
    }
    const char* doors[] = {"RightDoor", "LeftDoor", "LeftDoor", "RightDoor", "RightDoor"};
    for (int room = 0; room < 5; ++room) {
        std::string door = "Screen38" + std::to_string(room) + "/" + doors[room];
        p.tapScreen(door);  // opens the door
        p.open(door);       // and walks through
    }
    p.wait(3);  // the white flash, then the way out
}

// ---- wall 4 ----
inline void mugGhost(Player& p) {
    p.goTo({"Screen410/Spot450"});
    p.tapScreen("Screen450/Mug");
    p.wait(2);
}

inline void mirror(Player& p) {
    p.goTo({"Screen410/Spot420", "Screen420/Spot421"});
    p.select(item::kHandkerchief);
    p.tapScreen("Screen421/Mirror");
    p.wait(12);  // the ghost knocks inside the mirror and leaves
}

inline void secondRibbon(Player& p) {
    p.goTo({"Screen410/Spot420"});
    p.select(item::kScissors);
    p.tapScreen("Screen420/Pumpkin");
    p.wait(2);
}

inline void eggLock(Player& p) {
    p.goTo({"Screen410/Spot430"});
    openLock(p, "Screen430", "Wheel", "shikake20Pass", "3514", "Screen431/Hat");
}

inline void candles(Player& p) {
    p.goTo({"Screen410/Spot440", "Screen440/Spot445"});
    p.select(item::kMatch);
    for (int candle = 1; candle <= 3; ++candle)
        if (p.state()["candleStatus"][candle - 1].get<int>() == 0)
            p.tapScreen("Screen445/Candle" + std::to_string(candle));
    p.open("Screen445/BackButton");  // the burning candles light up the wall
}

/// On the crystal box: sets the crystals not set yet, swaps them into the painting's order and
/// steps back to the opened box.
inline void setCrystals(Player& p) {
    static constexpr int kSolved[5] = {2, 0, 1, 3, 4};
    static constexpr int kItems[5] = {-1, item::kCrystalBlue, item::kCrystalYellow, item::kCrystalWhite,
                                      item::kCrystalRed};
    auto slot = [](int k) { return "Screen425/Slot" + std::to_string(k + 1); };
    for (int crystal = 1; crystal < 5; ++crystal) {
        if (usedUp(p, kItems[crystal])) continue;  // set in the box before a restart
        p.select(kItems[crystal]);
        p.tapScreen(slot(p.state()["crystalStatus"][crystal].get<int>()));
    }
    for (int crystal = 0; crystal < 5; ++crystal) {
        int at = p.state()["crystalStatus"][crystal].get<int>();
        if (at == kSolved[crystal]) continue;
        p.tapScreen(slot(at));
        p.tapScreen(slot(kSolved[crystal]));
    }
    p.open("Screen425/BackButton");
}

/// Sets the four found crystals into the box, then swaps until the painting's order stands:
/// purple, blue, yellow, white, red in slots 2, 0, 1, 3, 4.
inline void crystalBox(Player& p) {
    p.goTo({"Screen410/Spot425"});
    if (p.screen() == 425) setCrystals(p);
    p.pickUp("Screen426/LastKey");
}

// ---- wall 5 ----
inline void pumpkinTower(Player& p) {
    p.goTo({"Screen460/Spot470"});
    openLock(p, "Screen470", "Pumpkin", "shikake14Pass", "42442", "Screen471/Match", 6);
}

/// True when the stage's puzzle is solved and what it yields taken, as a game restarted from
/// its save may find it. An item the stage uses up counts as used once its event is set.
inline bool isDone(const Stage& stage, const nlohmann::json& state) {
    if (stage.event >= 0 && state["eventInfo"][stage.event].get<int>() != 1) return false;
    if (stage.item < 0 || (stage.itemState == kUsedUp && stage.event >= 0)) return true;
    int now = state["itemInfo"][stage.item].get<int>();
    return stage.itemState == kUsedUp ? now == kUsedUp : now != 0;
}

/// How a test plays one puzzle of the table, and what the puzzle leaves in the bar.
struct Play {
    const char* name;  // the puzzle's name in assets/puzzles.json
    int item;          // an item whose state the stage decides (-1: the table's found item, or none)
    int itemState;
    std::function<void(Player&)> play;
};

/// The stages in the puzzle table's order: where and what each one is comes from the table,
/// how to play it from `plays`. A puzzle without a play (or a table that cannot be read) fails
/// the test that reaches it. The table is read as data, as any tool of the game reads it.
inline std::vector<Stage> stagesInPlayOrder(const std::vector<Play>& plays) {
    std::ifstream in(std::string(GHOSTROOM_ASSET_DIR) + "/puzzles.json");
    nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
    std::vector<Stage> stages;
    auto failing = [](std::string why) { return [why](Player&) { throw std::runtime_error(why); }; };
    if (!table.is_object() || !table["puzzles"].is_array() || !table["items"].is_array()) {
        stages.push_back({0, "PuzzleTable", 1, -1, -1, 0, failing("assets/puzzles.json cannot be read")});
        return stages;
    }
    const auto& items = table["items"];
    for (const auto& puzzle : table["puzzles"]) {
        std::string name = puzzle.value("name", "");
        int wall = puzzle.value("wall", 1), event = puzzle.value("event", -1);
        int checkpoint = static_cast<int>(stages.size());
        auto play = std::find_if(plays.begin(), plays.end(), [&](const Play& p) { return name == p.name; });
        if (play == plays.end()) {
            stages.push_back(
                {checkpoint, "missing", wall, event, -1, 0, failing("no play for puzzle " + name)});
            continue;
        }
        int item = play->item, itemState = play->itemState;
        if (puzzle.contains("foundItem")) {
            auto found = std::find(items.begin(), items.end(), puzzle["foundItem"]);
            item = static_cast<int>(found - items.begin());
            itemState = kHeld;
        }
        stages.push_back({checkpoint, play->name, wall, event, item, itemState, play->play});
    }
    return stages;
}

/// The whole room in the order of play, each stage after the one before it.
inline const std::vector<Stage>& wholeRoom() {
    static const std::vector<Stage> table = stagesInPlayOrder({
        {"GhostBook", -1, 0, ghostBook},
        {"MugGhost", -1, 0, mugGhost},
        {"ColourPlate", -1, 0, colourPlate},
        {"Gauges", item::kHandkerchief, kHeld, gauges},
        {"Mirror", item::kHandkerchief, kUsedUp, mirror},
        {"WindowLock", item::kScissors, kHeld, windowLock},
        {"FirstRibbon", -1, 0, firstRibbon},
        {"SecondRibbon", item::kScissors, kUsedUp, secondRibbon},
        {"GhostPicture", item::kHammer, kHeld, ghostPicture},
        {"Eggs", item::kHammer, kUsedUp, eggs},
        {"EggLock", item::kHat, kHeld, eggLock},
        {"Hats", item::kCrystalBlue, kHeld, hats},
        {"BookshelfLock", item::kMemoSecondHalf, kHeld, bookshelfLock},
        {"Broom", -1, 0, broom},
        {"WebMemo", -1, 0, webMemo},
        {"DialBox", item::kCrystalWhite, kHeld, dialBox},
        {"PumpkinTower", item::kMatch, kHeld, pumpkinTower},
        {"Candles", item::kMatch, kUsedUp, candles},
        {"DrawerLock", item::kKeyholeKey, kHeld, drawerLock},
        {"Keyhole", item::kCrystalRed, kHeld, keyhole},
        {"YellowCrystal", -1, 0, yellowCrystal},
        {"CrystalBox", item::kLastKey, kHeld, crystalBox},
        {"ExitDoor", item::kLastKey, kUsedUp, exitDoor},
        {"Corridor", -1, 0, corridor},
    });
    return table;
}

}  // namespace testing_support::stages

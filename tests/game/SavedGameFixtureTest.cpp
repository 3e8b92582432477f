// A half-played game saved by an earlier build (tests/fixtures/half-played-store.db: a checkpoint
// skip, walls turned, a debug snapshot, then curtains, candles, language and sound changed) loads
// field by field into the state it was saved with, and loading it writes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/store/KeyValueStore.h"
#include "game/core/GameState.h"
#include "game/core/SaveGame.h"
#include "support/LiveScene.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::LiveScene;
using testing_support::TempDir;

const fs::path kFixture = fs::path(GHOSTROOM_SOURCE_DIR) / "tests/fixtures/half-played-store.db";

struct Field {
    const char* name;
    json loaded;
    json saved;
};

class SavedGameFixture : public ::testing::Test {
protected:
    SavedGameFixture() { fs::copy_file(kFixture, data.path() / "ghostroom.db"); }

    /// What the fixture holds, read from a copy of its own (opening a store may write beside it).
    eng::StoredValues fixtureValues() {
        fs::copy_file(kFixture, reference.path() / "ghostroom.db");
        eng::Log quiet;
        quiet.setEcho(false);
        return eng::KeyValueStore::open((reference.path() / "ghostroom.db").string(), quiet)->readCommitted();
    }

    TempDir data;
    TempDir reference;
};

TEST_F(SavedGameFixture, AHalfPlayedGameLoadsFieldByField) {
    LiveScene live({.dataDir = data.str()});
    const game::GameState& s = live.state();
    const Field fields[] = {
        {"versionNo", s.versionNo, 100},
        {"buildNo", s.buildNo, 1},
        {"saveGameOn", s.saveGameOn, 1},
        {"soundOn", s.soundOn, 0},
        {"musicVolume", s.musicVolume, 0.25},
        {"effectVolume", s.effectVolume, 0.5},
        {"language", s.language, 7},
        {"panelWallNo", s.panelWallNo, 3},
        {"eventInfo", s.eventInfo, json::array({0, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0,
                                                0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"hintInfo", s.hintInfo, json::array({0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0,
                                              0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"itemInfo", s.itemInfo, json::array({0, 0, 0, 1, 0, 9, 9, 0, 0, 9, 9, 0, 0, 0, 1, 0, 0, 0, 0, 0})},
        {"itemTBL", s.itemSlots, json::array({14, 3, 99, 99, 99, 99})},
        {"tamagoStatus", s.eggStatus, json::array({1, 1, 1, 1})},
        {"minamiCurtainOpen", s.southCurtainOpen, 0},
        {"nishiCurtainOpen", s.westCurtainOpen, 1},
        {"candleStatus", s.candleStatus, json::array({1, 0, 1})},
        // The puzzles' positions are never saved: they start where a new game starts them.
        {"shikake3Pass", s.bookshelfLockDigits, "00000"},
        {"shikake8Pass", s.gaugeLockLevels, "0000"},
        {"shikake11Pass", s.windowLockDigits, "0000"},
        {"shikake14Pass", s.pumpkinTowerFaces, "14534"},
        {"shikake16Pass", s.drawerLockDigits, "000"},
        {"shikake20Pass", s.eggWheelLockDigits, "0000"},
        {"shikake24Pass", s.corridorDoors, json::array({0, 0, 0, 0, 0})},
        {"hatStatus", s.hatStatus, json::array({3, 4, 1, 0, 2})},
        {"crystalStatus", s.crystalStatus, json::array({0, 1, 4, 2, 3})},
        // A game in progress: the title shows no ghosts and waits for a tap.
        {"onTitleObake", s.titleGhostsShown, false},
        {"onStart", s.onStart, false},
        {"nowScreenNo", s.nowScreenNo, 0},
    };
    for (const Field& f : fields) EXPECT_EQ(f.loaded, f.saved) << f.name;
    EXPECT_EQ(live->localization().language(), "fr");
    EXPECT_EQ(live->store().readCommitted(), fixtureValues())
        << "a saved game of this version needs no repair";
}

TEST_F(SavedGameFixture, ItsDebugSnapshotRestoresTheProgressOfTheSnapshot) {
    LiveScene live({.dataDir = data.str()});
    game::saveGame(*live.engine).loadDebugSnapshot();
    const game::GameState& s = live.state();
    const Field fields[] = {
        {"candleStatus", s.candleStatus, json::array({0, 0, 0})},
        {"minamiCurtainOpen", s.southCurtainOpen, 1},
        {"nishiCurtainOpen", s.westCurtainOpen, 0},
        {"itemTBL", s.itemSlots, json::array({14, 3, 99, 99, 99, 99})},
        {"tamagoStatus", s.eggStatus, json::array({1, 1, 1, 1})},
    };
    for (const Field& f : fields) EXPECT_EQ(f.loaded, f.saved) << f.name;
    const eng::StoredValues stored = live->store().readCommitted();
    EXPECT_EQ(stored.at("CandleStatus"), eng::StoredValue(std::string("000")));
    EXPECT_EQ(stored.at("MinamiCurtainOpen"), eng::StoredValue(1));
    EXPECT_EQ(stored.at("NishiCurtainOpen"), eng::StoredValue(0));
}

}  // namespace

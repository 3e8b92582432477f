// The saved game: what start-up loads, the version rule, the repairs, a new game, and stored
// values that are damaged.
#include <gtest/gtest.h>

#include "game/core/Const.h"
#include "support/GameFixture.h"

namespace {

using game::ApplicationController;
using AC = game::ApplicationController;
namespace Const = game::Const;
using testing_support::GameEngine;

/// Runs start-up on a store prepared by `seed`, with the device language given.
class StartupTest : public ::testing::Test {
protected:
    // Can be called several times in one test, as long as the previous engine has been reset. The
    // directory outlives the engine, so what one start saved is what the next one loads. The
    // version given here plays the part of the build's own version, which start-up compares with
    // the stored one.
    void startGame(const std::string& deviceLanguage = "English", int configuredVersionNo_ = 110) {
        eng::Settings settings;
        auto backends = eng::makeHeadlessBackends(1080, 1920, GHOSTROOM_ASSET_DIR, data.str(), log, settings);
        // The language has to be in place before the backends are moved into the engine, since
        // this function has no hold on them afterwards.
        backends.device.systemLanguage = deviceLanguage;
        log.setEcho(false);
        engine = std::make_unique<eng::Engine>(eng::EngineConfig{GHOSTROOM_ASSET_DIR, false, 1},
                                               std::move(backends), log, settings);
        game::installGame(*engine);
        // The recorders exist before the controller does, so messages that start-up sends to these
        // tags already have a receiver. Created later, they would miss "InitSoundVolume" and
        // "DispTitle".
        events = recorderOn("GameController");
        sounds = recorderOn("AudioMixerController");
        ui = recorderOn("UIController");
        eng::Object* o = engine->scene().create("ApplicationController");
        o->setTag("ApplicationController");
        auto holder = std::make_unique<ApplicationController>();
        // Version and build number are set while the component is still held here, so start-up
        // finds them in place. After the move the scene object owns it, and `controller` is just a
        // way to reach it.
        holder->configuredVersionNo_ = configuredVersionNo_;
        holder->configuredBuildNo_ = 7;
        controller = static_cast<ApplicationController*>(o->addComponent(std::move(holder)));
        // Counting starts before the first frame, because start-up's save happens in that frame.
        // The reset to 0 matters to tests that start the game more than once, which would
        // otherwise add up the writes of earlier starts.
        writes = 0;
        engine->store().watchWrites({[this](const eng::PendingChanges&) { ++writes; }, {}});
        // One frame is enough to run start-up, so tests can check its results as soon as this
        // function returns.
        engine->frame(1.f / 60.f);
    }
    testing_support::MessageRecorder* recorderOn(const std::string& tag) {
        eng::Object* o = engine->scene().create(tag);
        o->setTag(tag);
        return static_cast<testing_support::MessageRecorder*>(
            o->addComponent(std::make_unique<testing_support::MessageRecorder>()));
    }
    /// Writes keys into the saved game before the game starts.
    void seed(const std::function<void(eng::KeyValueStore&)>& write) {
        // A log of its own keeps anything the store reports here out of `log`, whose error count
        // and lines the tests compare exactly.
        eng::Log quiet;
        quiet.setEcho(false);
        // This opens the database the engine will use, so tests call it before startGame or after
        // engine.reset(), not while a game is running.
        auto store = eng::KeyValueStore::open(data.str() + "/ghostroom.db", quiet);
        write(*store);
        store->save();
    }
    // Gives the values as committed, so a change that is still pending does not show up here.
    eng::StoredValues saved() { return engine->store().readCommitted(); }
    void TearDown() override { engine.reset(); }
    game::GameState& state() { return game::gameState(*engine); }

    // Declared ahead of the engine, so the directory and the log outlive it: members are destroyed
    // in reverse order, and the engine works with both.
    testing_support::TempDir data;
    eng::Log log;
    std::unique_ptr<eng::Engine> engine;
    // This pointer and the three recorders below belong to objects in the engine's scene. They
    // dangle after engine.reset() until the next startGame sets them again.
    ApplicationController* controller = nullptr;
    testing_support::MessageRecorder* events = nullptr;
    testing_support::MessageRecorder* sounds = nullptr;
    testing_support::MessageRecorder* ui = nullptr;
    int writes = 0;  // writes of the store file since the game started
};

/// The error lines logged after the line numbered `serial`.
std::vector<std::string> errorsSince(const eng::Log& log, std::size_t serial) {
    // The log lives through all the starts of a test, so the caller notes the last serial just
    // before a start. Lines from earlier cases then stay out of the comparison.
    std::vector<std::string> errors;
    for (const eng::LogLine& line : log.since(serial))
        if (line.level == eng::LogLevel::Error) errors.push_back(line.text);
    return errors;
}

/// Twenty item states, all never found but those given.
std::string itemStates(std::initializer_list<std::pair<int, char>> states) {
    // The position is the item number and the digit its state: {5, '1'} gives
    // "00000100000000000000". States are characters, not numbers, and the item must lie in 0 to 19
    // because the index is not checked.
    std::string digits(20, '0');
    for (const auto& [item, state] : states) digits[static_cast<std::size_t>(item)] = state;
    return digits;
}

TEST_F(StartupTest, AFirstStartLoadsDefaultsAndRequestsTheTitle) {
    startGame();
    EXPECT_EQ(state().soundOn, Const::Sound::kSoundOn);
    EXPECT_EQ(state().musicVolume, 1.f);
    EXPECT_EQ(state().effectVolume, 1.f);
    EXPECT_EQ(state().saveGameOn, Const::SaveGame::kNoSavedGame);
    // 99 is the number of an empty slot. 0 could not serve, since a slot holds an item number and
    // those count from 0 in the item states.
    EXPECT_EQ(state().itemSlots, (std::array<int, 6>{99, 99, 99, 99, 99, 99}));
    EXPECT_EQ(state().panelWallNo, 1);
    EXPECT_EQ(state().southCurtainOpen, Const::Curtain::kOpen);
    EXPECT_EQ(state().westCurtainOpen, Const::Curtain::kClose);
    EXPECT_EQ(state().pumpkinTowerFaces, "14534");
    EXPECT_EQ(state().hatStatus, (std::array<int, 5>{3, 4, 1, 0, 2}));
    EXPECT_EQ(state().crystalStatus, (std::array<int, 5>{0, 1, 4, 2, 3}));
    EXPECT_EQ(state().buildNo, 7);
    EXPECT_EQ(ui->take(), std::vector<std::string>{"DispTitle"});
    EXPECT_EQ(sounds->take(), std::vector<std::string>{"InitSoundVolume"});
    // Only the version is written on a first start.
    EXPECT_EQ(saved(), (eng::StoredValues{{"VersionNo", 110}}));
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(engine->localization().language(), "en");
    EXPECT_FALSE(engine->input().multiTouch());
}

TEST_F(StartupTest, TheStoredVersionIsRaisedToTheBuildsButNeverLowered) {
    // 105 is below the build's 110, so memory and store must both end at 110. The second half
    // stores 120, which must survive a start of the same build.
    seed([](eng::KeyValueStore& s) { s.setInt("VersionNo", 105); });
    startGame("English", 110);
    EXPECT_EQ(state().versionNo, 110);
    EXPECT_EQ(std::get<int>(saved().at("VersionNo")), 110);
    // The running engine has the store open, so it is released before the file is seeded again.
    engine.reset();
    seed([](eng::KeyValueStore& s) { s.setInt("VersionNo", 120); });
    startGame("English", 110);
    EXPECT_EQ(state().versionNo, 120);
    EXPECT_EQ(std::get<int>(saved().at("VersionNo")), 120);
}

TEST_F(StartupTest, TheLanguageFollowsTheDeviceUntilOneIsChosen) {
    // A plain "Chinese" counts as simplified, and a language the game has no texts for, here
    // Dutch, falls back to English.
    const std::pair<const char*, int> cases[] = {
        {"Arabic", Const::Language::kArabic},
        {"Chinese", Const::Language::kChineseSimplified},
        {"ChineseSimplified", Const::Language::kChineseSimplified},
        {"ChineseTraditional", Const::Language::kChineseTraditional},
        {"Dutch", Const::Language::kEnglish},
        {"Japanese", Const::Language::kJapanese},
        {"Portuguese", Const::Language::kPortuguese},
    };
    for (const auto& [device, expected] : cases) {
        startGame(device);
        EXPECT_EQ(state().language, expected) << device;
        // Start-up must not store the language it derived from the device. The cases share one
        // store, so a value written for Arabic would count as the player's choice and decide every
        // later case.
        EXPECT_EQ(saved().count("Language"), 0u) << device;
        engine.reset();
    }
    // With a stored choice the device no longer matters: Korean is kept on a Japanese device, and
    // the texts follow it.
    seed([](eng::KeyValueStore& s) { s.setInt("Language", Const::Language::kKorean); });
    startGame("Japanese");
    EXPECT_EQ(state().language, Const::Language::kKorean);
    EXPECT_EQ(engine->localization().language(), "ko");
}

TEST_F(StartupTest, LocalizationCodesPerLanguageNumber) {
    startGame();
    // Numbers outside 0 to 11 show English, on both sides of the range: 12 is the first one past
    // Arabic, and -1 lies below the first.
    const std::pair<int, const char*> cases[] = {
        {0, "en"}, {1, "ja"}, {2, "zh-CN"}, {3, "zh-TW"}, {4, "ko"},  {5, "es"},  {6, "de"}, {7, "fr"},
        {8, "ru"}, {9, "it"}, {10, "pt"},   {11, "ar"},   {12, "en"}, {-1, "en"}, {99, "en"}};
    for (const auto& [number, code] : cases) {
        // applyLanguage works from the number in the state, so one running game can go through all
        // the cases without a restart.
        state().language = number;
        controller->applyLanguage();
        EXPECT_EQ(engine->localization().language(), code) << number;
    }
}

TEST_F(StartupTest, AUsedUpKeyOpensItsLockAgain) {
    // Both keys are marked used up while all event flags are still 0, so the save says a key was
    // spent on a lock that never opened. Start-up settles this in favour of the keys and sets both
    // events.
    std::string items(20, '0');
    items[Const::Item::kLastKey] = '9';
    items[Const::Item::kKeyholeKey] = '9';
    seed([&](eng::KeyValueStore& s) {
        s.setString("ItemInfo", items);
        s.setString("EventInfo", std::string(30, '0'));
    });
    startGame();
    EXPECT_EQ(state().eventInfo[Const::Event::kExitDoor], 1);
    EXPECT_EQ(state().eventInfo[Const::Event::kKeyhole], 1);
    // Beside setting the flags, start-up sends GameController one message for each lock it opened,
    // with the number of the event.
    EXPECT_EQ(events->take(), (std::vector<std::string>{"SaveEventInfo 0", "SaveEventInfo 17"}));
}

TEST_F(StartupTest, BurningCandlesCountTheDrawerCodeAsSeen) {
    std::string events(30, '0');
    // The candle puzzle is solved but the hint for the drawer code is unseen. Start-up sets that
    // one hint, and the expected string below shows that the other 29 stay 0.
    events[Const::Event::kCandlePuzzle] = '1';
    seed([&](eng::KeyValueStore& s) {
        s.setString("EventInfo", events);
        s.setString("HintInfo", std::string(30, '0'));
    });
    startGame();
    EXPECT_EQ(state().hintInfo[Const::Hint::kDrawerLock], 1);
    std::string hints(30, '0');
    hints[Const::Hint::kDrawerLock] = '1';
    // Comparing with the store shows that the repair is saved as well as made in memory, so it
    // need not be repeated at the next start.
    EXPECT_EQ(saved().at("HintInfo"), eng::StoredValue(hints));
}

TEST_F(StartupTest, SavedProgressLoadsBackExactly) {
    seed([](eng::KeyValueStore& s) {
        s.setInt("SoundOn", 0);
        s.setFloat("MusicVolume", 0.25f);
        s.setFloat("EffectVolume", 0.5f);
        s.setInt("SaveGameOn", 1);
        // Positions 1 and 29 are set, the latter being the last, so a load that is shifted by one
        // or stops early fails the checks.
        s.setString("EventInfo", "010000000000000000000000000001");
        s.setString("HintInfo", "001000000000000000000000000000");
        s.setString("ItemInfo", "01200000000000000000");
        s.setInt("Item1", 1);
        s.setInt("Item2", 2);
        s.setInt("Item6", 14);
        s.setInt("PanelWallNo", 3);
        s.setString("TamagoStatus", "1010");
        // MinamiCurtainOpen loads as the south curtain and NishiCurtainOpen as the west one. Both
        // values are the opposite of the defaults, so neither a skipped load nor a swap of the two
        // keys could pass.
        s.setInt("MinamiCurtainOpen", 0);
        s.setInt("NishiCurtainOpen", 1);
        s.setString("CandleStatus", "011");
    });
    startGame();
    EXPECT_EQ(state().soundOn, 0);
    EXPECT_EQ(state().musicVolume, 0.25f);
    EXPECT_EQ(state().effectVolume, 0.5f);
    EXPECT_EQ(state().saveGameOn, 1);
    EXPECT_EQ(state().eventInfo[1], 1);
    EXPECT_EQ(state().eventInfo[29], 1);
    EXPECT_EQ(state().hintInfo[2], 1);
    EXPECT_EQ(state().itemInfo[1], 1);
    EXPECT_EQ(state().itemInfo[2], 2);
    EXPECT_EQ(state().itemSlots, (std::array<int, 6>{1, 2, 99, 99, 99, 14}));  // absent Item3..5: empty
    EXPECT_EQ(state().panelWallNo, 3);
    EXPECT_EQ(state().eggStatus, (std::array<int, 4>{1, 0, 1, 0}));
    EXPECT_EQ(state().southCurtainOpen, 0);
    EXPECT_EQ(state().westCurtainOpen, 1);
    EXPECT_EQ(state().candleStatus, (std::array<int, 3>{0, 1, 1}));
}

TEST_F(StartupTest, DamagedStoredValuesFallBackPositionByPosition) {
    struct Case {
        std::string key, stored;
        std::vector<int> expected;
    };
    // A value is read digit by digit, and a bad position starts at 0 without moving the others. In
    // "-11" the sign spoils position 0 alone, which gives 0, 1, 1 and not a negative number.
    const std::vector<Case> cases = {
        {"TamagoStatus", "10", {1, 0, 0, 0}},      // too short: the rest start over
        {"TamagoStatus", "1x11", {1, 0, 1, 1}},    // a letter: that egg starts over
        {"TamagoStatus", "101111", {1, 0, 1, 1}},  // too long: the extra is ignored
        {"CandleStatus", "", {0, 0, 0}},          {"CandleStatus", "-11", {0, 1, 1}},
    };
    for (const auto& c : cases) {
        seed([&](eng::KeyValueStore& s) {
            // Wiping the store leaves the value under test as the single damaged one. Otherwise an
            // egg string from an earlier case would still be there when the candles are tested and
            // add its own error.
            s.deleteAll();
            s.setString(c.key, c.stored);
        });
        std::size_t errorsBefore = log.errorCount();
        startGame();
        std::vector<int> got =
            c.key == "TamagoStatus"
                ? std::vector<int>(state().eggStatus.begin(), state().eggStatus.end())
                : std::vector<int>(state().candleStatus.begin(), state().candleStatus.end());
        EXPECT_EQ(got, c.expected) << c.key << " = \"" << c.stored << "\"";
        // One error is logged per damaged value, however many positions are lost: "10" lacks two
        // digits and still counts once. The log keeps counting across cases, hence the difference.
        EXPECT_EQ(log.errorCount(), errorsBefore + 1) << c.stored;
        engine.reset();
    }
    // An item number that no item has leaves its slot empty.
    seed([](eng::KeyValueStore& s) {
        s.deleteAll();
        // 55 and -3 lie on either side of the valid item numbers and both become 99. Item 4 stays
        // in its slot although no ItemInfo is stored, because an item in the bar counts as found.
        s.setInt("Item1", 55);
        s.setInt("Item2", -3);
        s.setInt("Item3", 4);
    });
    startGame();
    EXPECT_EQ(state().itemSlots, (std::array<int, 6>{99, 99, 4, 99, 99, 99}));
}

TEST_F(StartupTest, NumbersOutOfRangeFromTheStoreFollowTheirRules) {
    struct Case {
        const char* key;
        int stored;
        int wall;          // the wall position the room starts at
        const char* text;  // the language the texts are shown in
        std::size_t errors;
    };
    // The two keys treat bad numbers differently. A wall outside the range is replaced by 1 and
    // logged as an error. An unknown language is shown in English without an error. Wall 5 and
    // language 11 are valid and pass through unchanged.
    const Case cases[] = {
        {"PanelWallNo", 9, 1, "en", 1}, {"PanelWallNo", 0, 1, "en", 1}, {"PanelWallNo", -4, 1, "en", 1},
        {"PanelWallNo", 5, 5, "en", 0}, {"Language", 99, 1, "en", 0},   {"Language", -1, 1, "en", 0},
        {"Language", 11, 1, "ar", 0},
    };
    for (const Case& c : cases) {
        seed([&](eng::KeyValueStore& s) {
            s.deleteAll();
            s.setInt(c.key, c.stored);
        });
        std::size_t errorsBefore = log.errorCount();
        startGame();
        EXPECT_EQ(state().panelWallNo, c.wall) << c.key << " = " << c.stored;
        EXPECT_EQ(engine->localization().language(), c.text) << c.key << " = " << c.stored;
        EXPECT_EQ(log.errorCount(), errorsBefore + c.errors) << c.key << " = " << c.stored;
        engine.reset();
    }
}

// Saved values that no play makes are repaired at start-up to a state play reaches: each
// repair is logged and the repaired game saved, in one save; a game with nothing to repair is
// loaded without a write.
TEST_F(StartupTest, HostileStoredValuesAreRepairedToAReachableStateAndSaved) {
    using namespace Const::Item;
    const int none = Const::ItemSlot::kEmpty;
    struct Case {
        const char* name;
        // Values are kept with their type, so a case can store the version as text or as a
        // fraction and not just as an integer.
        eng::StoredValues stored;  // the saved game before start-up (VersionNo 110 unless given)
        std::array<int, 6> slots;  // the item bar after start-up
        std::string itemInfo;      // the item states after start-up
        int versionNo;
        std::vector<std::string> logged;  // the error lines of start-up
        eng::StoredValues repaired;       // what start-up saved over `stored`
    };
    const std::array<int, 6> emptyBar = {none, none, none, none, none, none};
    const std::string nothingFound = itemStates({});
    const std::string handkerchiefFound = itemStates({{kHandkerchief, '1'}});
    // The logged lines show the order of the checks. A used-up item in two slots is reported as
    // used up both times, so that check comes before the one for duplicates. Damaged digits are
    // reset before the slots are compared: "01x0..." is read as "0100...", then item 2 in the bar
    // raises its digit to 1, giving "0110...". A version given as text is converted first and then
    // compared with the build's, so "105" ends as 110.
    const Case cases[] = {
        {"one item in all six slots",
         {{"ItemInfo", handkerchiefFound},
          {"Item1", kHandkerchief},
          {"Item2", kHandkerchief},
          {"Item3", kHandkerchief},
          {"Item4", kHandkerchief},
          {"Item5", kHandkerchief},
          {"Item6", kHandkerchief}},
         {kHandkerchief, none, none, none, none, none},
         handkerchiefFound,
         110,
         {"stored Item2 holds item 5 again (as Item1); the slot starts empty",
          "stored Item3 holds item 5 again (as Item1); the slot starts empty",
          "stored Item4 holds item 5 again (as Item1); the slot starts empty",
          "stored Item5 holds item 5 again (as Item1); the slot starts empty",
          "stored Item6 holds item 5 again (as Item1); the slot starts empty"},
         {{"Item2", none}, {"Item3", none}, {"Item4", none}, {"Item5", none}, {"Item6", none}}},
        // The bar is not closed up: a gap is what using an item up leaves, and the next item
        // found fills it.
        {"an item twice with another after it",
         {{"ItemInfo", itemStates({{kMatch, '2'}, {kHammer, '1'}})},
          {"Item1", none},
          {"Item2", kMatch},
          {"Item3", kHammer},
          {"Item4", kMatch}},
         {none, kMatch, kHammer, none, none, none},
         itemStates({{kMatch, '2'}, {kHammer, '1'}}),
         110,
         {"stored Item4 holds item 7 again (as Item2); the slot starts empty"},
         {{"Item4", none}}},
        {"a used-up item still in two slots",
         {{"ItemInfo", itemStates({{kScissors, '9'}, {kHat, '1'}})},
          {"Item1", kHat},
          {"Item2", kScissors},
          {"Item3", kScissors}},
         {kHat, none, none, none, none, none},
         itemStates({{kScissors, '9'}, {kHat, '1'}}),
         110,
         {"stored Item2 holds item 6, which ItemInfo says is used up; the slot starts empty",
          "stored Item3 holds item 6, which ItemInfo says is used up; the slot starts empty"},
         {{"Item2", none}, {"Item3", none}}},
        {"an item in a slot that was never found",
         {{"ItemInfo", nothingFound}, {"Item1", kMemo}},
         {kMemo, none, none, none, none, none},
         itemStates({{kMemo, '1'}}),
         110,
         {"stored Item1 holds item 4, which ItemInfo says was never found; it counts as found"},
         {{"ItemInfo", itemStates({{kMemo, '1'}})}}},
        {"an item in a slot whose state is damaged",
         {{"ItemInfo", "01x00000000000000000"}, {"Item1", kBroom}, {"Item2", kMemoFirstHalf}},
         {kBroom, kMemoFirstHalf, none, none, none, none},
         itemStates({{kBroom, '1'}, {kMemoFirstHalf, '1'}}),
         110,
         {"stored ItemInfo is damaged (\"01x00000000000000000\"); its unreadable digits start over",
          "stored Item2 holds item 2, which ItemInfo says was never found; it counts as found"},
         {{"ItemInfo", itemStates({{kBroom, '1'}, {kMemoFirstHalf, '1'}})}}},
        {"an item number that no item has",
         {{"Item1", 55}},
         emptyBar,
         nothingFound,
         110,
         {"stored Item1 holds no item (55); the slot starts empty"},
         {{"Item1", none}}},
        {"the version as the text of a number above the build's",
         {{"VersionNo", "120"}},
         emptyBar,
         nothingFound,
         120,
         {"stored VersionNo is text (\"120\"); it is read as the number 120"},
         {{"VersionNo", 120}}},
        {"the version as the text of a number below the build's",
         {{"VersionNo", "105"}},
         emptyBar,
         nothingFound,
         110,
         {"stored VersionNo is text (\"105\"); it is read as the number 105"},
         {{"VersionNo", 110}}},
        {"the version as text that is no number",
         {{"VersionNo", "1.2.0\n"}},
         emptyBar,
         nothingFound,
         110,
         {"stored VersionNo is text (\"1.2.0\\n\"); it counts as absent"},
         {{"VersionNo", 110}}},
        {"the version as a fraction",
         {{"VersionNo", 120.5f}},
         emptyBar,
         nothingFound,
         110,
         {"stored VersionNo is no whole number (120.500000); it counts as absent"},
         {{"VersionNo", 110}}},
        {"a game with nothing to repair",
         {{"ItemInfo", itemStates({{kBroom, '1'}, {kScissors, '9'}, {kHat, '2'}})},
          {"Item1", kBroom},
          {"Item2", none},
          {"Item3", kHat}},
         {kBroom, none, kHat, none, none, none},
         itemStates({{kBroom, '1'}, {kScissors, '9'}, {kHat, '2'}}),
         110,
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The base version equals the build's, so raising the version causes no write, and the
        // write count below depends on the repairs alone. A case with its own VersionNo replaces
        // this entry.
        eng::StoredValues stored = {{"VersionNo", 110}};
        for (const auto& [key, value] : c.stored) stored.insert_or_assign(key, value);
        seed([&](eng::KeyValueStore& s) {
            s.deleteAll();
            for (const auto& [key, value] : stored) s.setValue(key, value);
        });
        // Taken after seeding and right before the start, so errorsSince returns the lines of this
        // start and nothing older.
        const std::size_t serial = log.lastSerial();
        startGame();
        EXPECT_EQ(state().itemSlots, c.slots);
        EXPECT_EQ(game::toDigitString(state().itemInfo), c.itemInfo);
        EXPECT_EQ(state().versionNo, c.versionNo);
        EXPECT_EQ(errorsSince(log, serial), c.logged);
        // The expected store is what was seeded, overlaid with the repairs. Comparing the whole
        // map also catches a key that start-up changed, added or removed without being expected
        // to.
        for (const auto& [key, value] : c.repaired) stored.insert_or_assign(key, value);
        EXPECT_EQ(saved(), stored);
        // The number of repairs does not matter: five emptied slots are still one write. With
        // nothing to repair, start-up must not touch the file at all.
        EXPECT_EQ(writes, c.repaired.empty() ? 0 : 1);
        engine.reset();
    }
}

// Called outside a frame, start-up still writes the raised version and all its repairs at once.
TEST(SaveGameLoad, TheVersionAndTheRepairsAreOneSave) {
    // No engine runs here, so no frame can gather several saves into one. The single write counted
    // below has to come from load itself.
    testing_support::TempDir data;
    eng::Log log;
    log.setEcho(false);
    std::string events(30, '0');
    // Together with the old version and the doubled hat, this gives load three kinds of change to
    // make: a raised version, an emptied slot and a hint counted as seen.
    events[Const::Event::kCandlePuzzle] = '1';
    auto store = eng::KeyValueStore::open(data.str() + "/ghostroom.db", log);
    store->setInt("VersionNo", 105);
    store->setString("EventInfo", events);
    store->setInt("Item1", Const::Item::kHat);
    store->setInt("Item2", Const::Item::kHat);
    store->save();
    // The counter is attached after the set-up has been saved, so that save is not counted.
    int writes = 0;
    store->watchWrites({[&](const eng::PendingChanges&) { ++writes; }, {}});
    game::GameState state;
    // Works on the store and the state directly. The callback does nothing, as this test checks
    // the stored values and not what load reports through it.
    game::SaveGame(*store, log, state).load(110, 7, "English", [](int) {});
    EXPECT_EQ(writes, 1);
    const eng::StoredValues saved = store->readCommitted();
    EXPECT_EQ(saved.at("VersionNo"), eng::StoredValue(110));
    EXPECT_EQ(saved.at("Item2"), eng::StoredValue(Const::ItemSlot::kEmpty));
    // No HintInfo was stored, so the repair has to write the whole string and not just change a
    // digit of an existing one.
    EXPECT_EQ(std::get<std::string>(saved.at("HintInfo"))[Const::Hint::kDrawerLock], '1');
}

TEST_F(StartupTest, ANewGameErasesProgressButKeepsSettingsAndSnapshot) {
    seed([](eng::KeyValueStore& s) {
        s.setInt("SoundOn", 0);
        s.setFloat("MusicVolume", 0.3f);
        s.setInt("Language", 1);
        s.setInt("SaveGameOn", 1);
        s.setString("EventInfo", std::string(30, '1'));
        s.setString("ItemInfo", std::string(20, '1'));
        s.setInt("Item1", 3);
        s.setInt("PanelWallNo", 4);
        s.setInt("MinamiCurtainOpen", 0);
        s.setInt("NishiCurtainOpen", 1);
        s.setString("SaveEventInfo", std::string(30, '1'));
    });
    startGame();
    // Changed in memory after start-up, so the later "00000" shows that a new game resets the
    // running state as well as erasing stored keys.
    state().bookshelfLockDigits = "12345";
    engine->scene().sendToTag("ApplicationController", "DeleteDataProc");
    // saved() reads committed values, so pending changes are written before the store is examined.
    engine->store().save();
    EXPECT_EQ(state().saveGameOn, 0);
    EXPECT_EQ(state().eventInfo, (std::array<int, 30>{}));
    EXPECT_EQ(state().itemSlots, (std::array<int, 6>{99, 99, 99, 99, 99, 99}));
    EXPECT_EQ(state().panelWallNo, 1);
    EXPECT_EQ(state().southCurtainOpen, Const::Curtain::kOpen);
    EXPECT_EQ(state().westCurtainOpen, Const::Curtain::kClose);
    EXPECT_EQ(state().bookshelfLockDigits, "00000");
    eng::StoredValues left = saved();
    for (const char* gone :
         {"SaveGameOn", "EventInfo", "ItemInfo", "Item1", "PanelWallNo", "MinamiCurtainOpen"})
        EXPECT_EQ(left.count(gone), 0u) << gone;
    // VersionNo was not seeded: start-up wrote it, and a new game must leave it there.
    // SaveEventInfo belongs to the debug snapshot, which is separate from the progress in
    // EventInfo.
    for (const char* kept : {"SoundOn", "MusicVolume", "Language", "VersionNo", "SaveEventInfo"})
        EXPECT_EQ(left.count(kept), 1u) << kept;
}

TEST(DigitStrings, WriteOneDigitPerElementAndReadBack) {
    // The index is the position in the string, so states 1 and 2 for items 1 and 2 give "012"
    // followed by zeros. Reading back works only while a state fits in one digit; the highest one
    // used, 9 for a used-up item, still does.
    std::array<int, 20> items{};
    items[1] = 1;
    items[2] = 2;
    EXPECT_EQ(game::toDigitString(items), "01200000000000000000");
    std::array<int, 20> back{};
    EXPECT_TRUE(game::fromDigitString("01200000000000000000", back.data(), back.size(), 0));
    EXPECT_EQ(back, items);
}

TEST(ConstTables, KeepTheSavedGameNumbering) {
    // Saved games refer to these keys and numbers. Renumbering an event, hint or item would make
    // an existing save mean something else, so a failure here is a warning about old saves. The
    // array index counts from 0 and the key name from 1.
    EXPECT_STREQ(Const::StoreKey::Item[0], "Item1");
    EXPECT_STREQ(Const::StoreKey::Item[5], "Item6");
    EXPECT_STREQ(Const::StoreKey::SaveItem[5], "SaveItem6");
    EXPECT_EQ(Const::ItemInfo::kDeleteItem, 9);
    EXPECT_EQ(Const::Event::kCorridorSolved, 24);
    EXPECT_EQ(Const::Hint::kCrystalsPlaced, 22);
    EXPECT_EQ(Const::Item::kCrystalBlue, 14);
}

}  // namespace

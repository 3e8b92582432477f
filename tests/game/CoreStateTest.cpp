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
    void startGame(const std::string& deviceLanguage = "English", int configuredVersionNo_ = 110) {
        eng::Settings settings;
        auto backends = eng::makeHeadlessBackends(1080, 1920, GHOSTROOM_ASSET_DIR, data.str(), log, settings);
        backends.device.systemLanguage = deviceLanguage;
        log.setEcho(false);
        engine = std::make_unique<eng::Engine>(eng::EngineConfig{GHOSTROOM_ASSET_DIR, false, 1},
                                               std::move(backends), log, settings);
        game::installGame(*engine);
        events = recorderOn("GameController");
        sounds = recorderOn("AudioMixerController");
        ui = recorderOn("UIController");
        eng::Object* o = engine->scene().create("ApplicationController");
        o->setTag("ApplicationController");
        auto holder = std::make_unique<ApplicationController>();
        holder->configuredVersionNo_ = configuredVersionNo_;
        holder->configuredBuildNo_ = 7;
        controller = static_cast<ApplicationController*>(o->addComponent(std::move(holder)));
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
        eng::Log quiet;
        quiet.setEcho(false);
        auto store = eng::KeyValueStore::open(data.str() + "/ghostroom.db", quiet);
        write(*store);
        store->save();
    }
    eng::StoredValues saved() { return engine->store().readCommitted(); }
    void TearDown() override { engine.reset(); }
    game::GameState& state() { return game::gameState(*engine); }

    testing_support::TempDir data;
    eng::Log log;
    std::unique_ptr<eng::Engine> engine;
    ApplicationController* controller = nullptr;
    testing_support::MessageRecorder* events = nullptr;
    testing_support::MessageRecorder* sounds = nullptr;
    testing_support::MessageRecorder* ui = nullptr;
};

TEST_F(StartupTest, AFirstStartLoadsDefaultsAndRequestsTheTitle) {
    startGame();
    EXPECT_EQ(state().soundOn, Const::Sound::kSoundOn);
    EXPECT_EQ(state().musicVolume, 1.f);
    EXPECT_EQ(state().effectVolume, 1.f);
    EXPECT_EQ(state().saveGameOn, Const::SaveGame::kNoSavedGame);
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
    EXPECT_EQ(engine->localization().language(), "en");
    EXPECT_FALSE(engine->input().multiTouch());
}

TEST_F(StartupTest, TheStoredVersionIsRaisedToTheBuildsButNeverLowered) {
    seed([](eng::KeyValueStore& s) { s.setInt("VersionNo", 105); });
    startGame("English", 110);
    EXPECT_EQ(state().versionNo, 110);
    EXPECT_EQ(std::get<int>(saved().at("VersionNo")), 110);
    engine.reset();
    seed([](eng::KeyValueStore& s) { s.setInt("VersionNo", 120); });
    startGame("English", 110);
    EXPECT_EQ(state().versionNo, 120);
    EXPECT_EQ(std::get<int>(saved().at("VersionNo")), 120);
}

TEST_F(StartupTest, TheLanguageFollowsTheDeviceUntilOneIsChosen) {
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
        EXPECT_EQ(saved().count("Language"), 0u) << device;
        engine.reset();
    }
    seed([](eng::KeyValueStore& s) { s.setInt("Language", Const::Language::kKorean); });
    startGame("Japanese");
    EXPECT_EQ(state().language, Const::Language::kKorean);
    EXPECT_EQ(engine->localization().language(), "ko");
}

TEST_F(StartupTest, LocalizationCodesPerLanguageNumber) {
    startGame();
    const std::pair<int, const char*> cases[] = {
        {0, "en"}, {1, "ja"}, {2, "zh-CN"}, {3, "zh-TW"}, {4, "ko"},  {5, "es"},  {6, "de"}, {7, "fr"},
        {8, "ru"}, {9, "it"}, {10, "pt"},   {11, "ar"},   {12, "en"}, {-1, "en"}, {99, "en"}};
    for (const auto& [number, code] : cases) {
        state().language = number;
        controller->applyLanguage();
        EXPECT_EQ(engine->localization().language(), code) << number;
    }
}

TEST_F(StartupTest, AUsedUpKeyOpensItsLockAgain) {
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
    EXPECT_EQ(events->take(), (std::vector<std::string>{"SaveEventInfo 0", "SaveEventInfo 17"}));
}

TEST_F(StartupTest, BurningCandlesCountTheDrawerCodeAsSeen) {
    std::string events(30, '0');
    events[Const::Event::kCandlePuzzle] = '1';
    seed([&](eng::KeyValueStore& s) {
        s.setString("EventInfo", events);
        s.setString("HintInfo", std::string(30, '0'));
    });
    startGame();
    EXPECT_EQ(state().hintInfo[Const::Hint::kDrawerLock], 1);
    std::string hints(30, '0');
    hints[Const::Hint::kDrawerLock] = '1';
    EXPECT_EQ(saved().at("HintInfo"), eng::StoredValue(hints));
}

TEST_F(StartupTest, SavedProgressLoadsBackExactly) {
    seed([](eng::KeyValueStore& s) {
        s.setInt("SoundOn", 0);
        s.setFloat("MusicVolume", 0.25f);
        s.setFloat("EffectVolume", 0.5f);
        s.setInt("SaveGameOn", 1);
        s.setString("EventInfo", "010000000000000000000000000001");
        s.setString("HintInfo", "001000000000000000000000000000");
        s.setString("ItemInfo", "01200000000000000000");
        s.setInt("Item1", 1);
        s.setInt("Item2", 2);
        s.setInt("Item6", 14);
        s.setInt("PanelWallNo", 3);
        s.setString("TamagoStatus", "1010");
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
    const std::vector<Case> cases = {
        {"TamagoStatus", "10", {1, 0, 0, 0}},      // too short: the rest start over
        {"TamagoStatus", "1x11", {1, 0, 1, 1}},    // a letter: that egg starts over
        {"TamagoStatus", "101111", {1, 0, 1, 1}},  // too long: the extra is ignored
        {"CandleStatus", "", {0, 0, 0}},          {"CandleStatus", "-11", {0, 1, 1}},
    };
    for (const auto& c : cases) {
        seed([&](eng::KeyValueStore& s) {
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
        EXPECT_EQ(log.errorCount(), errorsBefore + 1) << c.stored;
        engine.reset();
    }
    // An item number that no item has leaves its slot empty.
    seed([](eng::KeyValueStore& s) {
        s.deleteAll();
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
    state().bookshelfLockDigits = "12345";
    engine->scene().sendToTag("ApplicationController", "DeleteDataProc");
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
    for (const char* kept : {"SoundOn", "MusicVolume", "Language", "VersionNo", "SaveEventInfo"})
        EXPECT_EQ(left.count(kept), 1u) << kept;
}

TEST(DigitStrings, WriteOneDigitPerElementAndReadBack) {
    std::array<int, 20> items{};
    items[1] = 1;
    items[2] = 2;
    EXPECT_EQ(game::toDigitString(items), "01200000000000000000");
    std::array<int, 20> back{};
    EXPECT_TRUE(game::fromDigitString("01200000000000000000", back.data(), back.size(), 0));
    EXPECT_EQ(back, items);
}

TEST(ConstTables, KeepTheSavedGameNumbering) {
    EXPECT_STREQ(Const::StoreKey::Item[0], "Item1");
    EXPECT_STREQ(Const::StoreKey::Item[5], "Item6");
    EXPECT_STREQ(Const::StoreKey::SaveItem[5], "SaveItem6");
    EXPECT_EQ(Const::ItemInfo::kDeleteItem, 9);
    EXPECT_EQ(Const::Event::kCorridorSolved, 24);
    EXPECT_EQ(Const::Hint::kCrystalsPlaced, 22);
    EXPECT_EQ(Const::Item::kCrystalBlue, 14);
}

}  // namespace

// The own localization layer: which language it starts in, its store key, the text and font
// lookups, the bound texts and pictures, and the errors of a missing asset or row.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/scene/Graphics.h"
#include "engine/text/FontChoice.h"
#include "engine/text/FontLibrary.h"
#include "game/locale/ImageLocalizer.h"
#include "game/locale/LocalizationData.h"
#include "game/locale/TextLocalizer.h"
#include "support/GameFixture.h"

namespace {

namespace AL = game::AutoLocalization;
using AL::AvailableLanguage;
using AL::LocalizationData;
using testing_support::TempDir;

// Written out as a literal, so a change to the layer's key, which would lose the language players
// have already stored, makes these tests fail.
const char* kSaveKey = "UNI_LOCALIZATION_CURRENT_LANGUAGE_SAVE_KEY";

/// An engine with a chosen device language, data folder and asset folder; the layer's shared
/// instance is forgotten before and after, as a new process would.
class LayerTest : public ::testing::Test {
protected:
    LayerTest() { LocalizationData::ResetEntity(); }
    // The engine goes first: destroying a bound text takes its update action off the shared
    // instance, which therefore has to exist until the scene is gone.
    ~LayerTest() override {
        engine.reset();
        LocalizationData::ResetEntity();
    }

    // Acts as a restart of the game and may be called repeatedly in one test. The data folder
    // stays the same, so whatever an earlier run stored is found again, while the shared instance
    // is made anew.
    eng::Engine& start(const std::string& deviceLanguage = "English",
                       const std::string& assetDir = GHOSTROOM_ASSET_DIR) {
        engine.reset();
        LocalizationData::ResetEntity();
        log.setEcho(false);
        eng::Settings settings;
        auto backends = eng::makeHeadlessBackends(1080, 1920, assetDir, data.str(), log, settings);
        // Has to be set before the backends are moved into the engine on the next statement.
        backends.device.systemLanguage = deviceLanguage;
        engine = std::make_unique<eng::Engine>(eng::EngineConfig{assetDir, false, 1}, std::move(backends),
                                               log, settings);
        game::installGame(*engine);
        return *engine;
    }
    // For tests that expect the asset to load. The test of the missing asset calls Entity itself,
    // because there a null result is the right answer.
    LocalizationData& layer() {
        LocalizationData* d = LocalizationData::Entity(*engine);
        EXPECT_NE(d, nullptr);
        return *d;
    }
    // Builds without a parent, so the object lands at the root of the scene and a path such as
    // "/Board" finds it.
    eng::Object* build(const std::string& json) {
        return engine->templates().build(nlohmann::json::parse(json), nullptr, "test");
    }
    // Gives the texts of the errors logged after a serial number. Tests note log.lastSerial()
    // first, so that messages from starting the engine don't count.
    std::vector<std::string> errors(std::size_t after = 0) {
        std::vector<std::string> out;
        for (const auto& line : log.since(after))
            if (line.level == eng::LogLevel::Error) out.push_back(line.text);
        return out;
    }

    TempDir data;
    eng::Log log;
    // Declared last, so it is destroyed before the log and the data folder it was started with.
    std::unique_ptr<eng::Engine> engine;
};

TEST_F(LayerTest, StartsInTheStoredLanguageElseTheDeviceLanguageIfItIsOneOfTheEleven) {
    struct Case {
        const char* device;
        const char* stored;  // nullptr: nothing stored
        AvailableLanguage expected;
    };
    // A stored name wins over the device language even when it is unknown: "Klingon" on a Japanese
    // device gives English, not Japanese.
    const Case cases[] = {
        {"Japanese", nullptr, AvailableLanguage::Japanese},
        {"ChineseSimplified", nullptr, AvailableLanguage::ChineseSimplified},
        {"ChineseTraditional", nullptr, AvailableLanguage::ChineseTraditional},
        {"Portuguese", nullptr, AvailableLanguage::Portuguese},
        {"Chinese", nullptr, AvailableLanguage::English},   // no script: not one of the names
        {"Arabic", nullptr, AvailableLanguage::English},    // no Arabic column
        {"japanese", nullptr, AvailableLanguage::English},  // names match exactly
        {"Unknown", nullptr, AvailableLanguage::English},
        {"Japanese", "French", AvailableLanguage::French},
        {"Japanese", "Klingon", AvailableLanguage::English},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " / " + (c.stored ? c.stored : "-"));
        // Each case gets a folder of its own, otherwise a language stored by one case would decide
        // the next.
        TempDir fresh;
        if (c.stored) {
            eng::Log quiet;
            quiet.setEcho(false);
            // Writes to the database file that the engine opens in its data folder. The store
            // lives only in this block, so it is gone before the engine starts on the same file.
            auto store = eng::KeyValueStore::open(fresh.str() + "/ghostroom.db", quiet);
            store->setString(kSaveKey, c.stored);
            store->save();
        }
        // start() reads the folder from `data`, so the prepared one is swapped in for the run and
        // swapped out afterwards. The engine is then reset while `fresh` still exists, before the
        // pass ends.
        std::swap(data, fresh);
        start(c.device);
        EXPECT_EQ(layer().CurrentLanguage(), c.expected);
        std::swap(data, fresh);
        engine.reset();
    }
}

TEST_F(LayerTest, ChangeLanguageStoresTheNameAndTheNextStartBeginsThere) {
    start("Japanese");
    ASSERT_EQ(layer().CurrentLanguage(), AvailableLanguage::Japanese);
    layer().ChangeLanguage(AvailableLanguage::French);
    EXPECT_EQ(layer().CurrentLanguage(), AvailableLanguage::French);
    // Looks at the committed values, so the choice must have been written by ChangeLanguage
    // itself; the test never saves.
    EXPECT_EQ(std::get<std::string>(engine->store().readCommitted().at(kSaveKey)), "French");

    // The device language now differs from both the first one and the stored one, so French can
    // only have come from the store.
    start("Korean");
    EXPECT_EQ(layer().CurrentLanguage(), AvailableLanguage::French);
}

// The game has two language settings side by side: the engine's own localization, which the board
// changes, and this layer, which only ChangeLanguage moves here.
TEST_F(LayerTest, TheLanguageBoardDoesNotMoveTheLayer) {
    start("German");
    build(R"json({"name": "Board", "components": [{"type": "LanguageBoard"}]})json");
    auto* board = engine->scene().findPath("/Board");
    ASSERT_NE(board, nullptr);
    board->sendMessage("OnJapaneseButton");
    EXPECT_EQ(engine->localization().language(), "ja");
    EXPECT_EQ(layer().CurrentLanguage(), AvailableLanguage::German);
    // Starting in the device language doesn't store it either, so a later change of the device
    // language would still be followed.
    EXPECT_FALSE(engine->store().hasKey(kSaveKey));
}

TEST_F(LayerTest, TextsAndFontsFollowTheCurrentLanguageWithEnglishFontAsFallback) {
    start("English");
    LocalizationData& d = layer();
    const std::vector<std::string>* row = d.GetAllText(AL::LocalizedTextKey::Music);
    ASSERT_NE(row, nullptr);
    // Column 0 of a row is the key itself; the languages start at column 1.
    EXPECT_EQ(row->at(0), "Music");
    EXPECT_EQ(d.GetLocalizedText(AL::LocalizedTextKey::BtnPlayStart), "New Game");
    d.ChangeLanguage(AvailableLanguage::Russian);
    EXPECT_EQ(d.GetLocalizedText(AL::LocalizedTextKey::BtnPlayStart), "Новая игра");
    EXPECT_EQ(d.GetLocalizedFont(), "sans-bold");

    // A language without a font of its own takes the English one.
    LocalizationData bare;
    bare.load("Bare",
              nlohmann::json::parse(R"({"FontDataList": [{"Language": "English", "Font": "sans"}]})"));
    // GetFont reports only an entry of the language's own and doesn't fall back: the list has
    // English alone, so Korean comes back empty.
    EXPECT_EQ(bare.GetFont(AvailableLanguage::Korean), std::nullopt);
    EXPECT_EQ(bare.GetLocalizedFont(), "sans");
}

TEST_F(LayerTest, SetFontAppendsOnceThenReplacesInPlaceAndUpdatesTheTexts) {
    start("English");
    LocalizationData bare;
    bare.load("Bare",
              nlohmann::json::parse(R"({"FontDataList": [{"Language": "English", "Font": "sans"}]})"));
    // Counts the runs of the update action. The first SetFont appends Korean as entry 1 and the
    // second changes that entry, so the list stays at two while the count reaches two.
    int updates = 0;
    bare.AddUpdateAction([&] { ++updates; });
    bare.SetFont(AvailableLanguage::Korean, "sans-bold");
    ASSERT_EQ(bare.fontDataList().size(), 2u);
    EXPECT_EQ(bare.GetFont(AvailableLanguage::Korean), "sans-bold");
    bare.SetFont(AvailableLanguage::Korean, "sans");
    ASSERT_EQ(bare.fontDataList().size(), 2u);
    EXPECT_EQ(bare.fontDataList()[1].Language, AvailableLanguage::Korean);
    EXPECT_EQ(bare.fontDataList()[1].Font, "sans");
    EXPECT_EQ(updates, 2);
}

TEST_F(LayerTest, UpdateActionsRunInOrderAndARemovedOneIsSkippedEvenDuringTheRun) {
    LocalizationData d;
    EXPECT_EQ(d.updateActionCount(), 1u);  // the do-nothing action
    std::vector<int> ran;
    // Captured by reference because the first action needs the handle of the second, which is only
    // known once that one is added. Nothing runs before UpdateLocalizer, so the handle is filled
    // in by then.
    int second = 0;
    d.AddUpdateAction([&] {
        ran.push_back(1);
        d.RemoveUpdateAction(second);
    });
    second = d.AddUpdateAction([&] { ran.push_back(2); });
    d.AddUpdateAction([&] { ran.push_back(3); });
    d.UpdateLocalizer();
    // Removing action 2 while the list is being run must neither let it run nor make the run miss
    // action 3.
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    // The do-nothing action plus three added, less the one removed.
    EXPECT_EQ(d.updateActionCount(), 3u);
}

TEST_F(LayerTest, ABoundTextShowsTheLayerTextAndFontAndFollowsChangeLanguageUntilDestroyed) {
    start("Japanese");
    // The Text has a key and font of its own, so the checks also show that the localizer's text
    // replaces them.
    eng::Object* o = build(R"json({"name": "Start", "size": [400, 100], "components": [
        {"type": "Text", "key": "title.newGame", "font": "sans"},
        {"type": "TextLocalizer", "Key": "BtnPlayStart"}]})json");
    auto* text = o->get<eng::Text>();
    EXPECT_EQ(text->shownText(), "はじめから");
    EXPECT_EQ(text->shownLanguage(), "ja");
    layer().ChangeLanguage(AvailableLanguage::Korean);
    EXPECT_EQ(text->shownText(), "새 게임");
    EXPECT_EQ(text->shownLanguage(), "ko");

    // Other actions may be registered as well, among them the do-nothing one, so the test compares
    // the difference and not a fixed count.
    std::size_t registered = layer().updateActionCount();
    engine->scene().destroy(o);
    // The destroyed object is gone only after a frame has run.
    engine->frame(1.f / 60.f);
    EXPECT_EQ(layer().updateActionCount(), registered - 1);
    layer().ChangeLanguage(AvailableLanguage::German);  // must not reach the destroyed text
}

TEST_F(LayerTest, AKeyWithoutARowLogsAndLeavesTheTextAsItWas) {
    start("English");
    // A table without the Music row.
    LocalizationData bare;
    bare.load("Bare", nlohmann::json::parse(R"({"ExcelDataList": [["Sound", "Sound"]]})"));
    bare.InitIfNeeded(*engine);
    // Taken after the table is set up, so the two errors expected below are those of the two
    // lookups, in the order they are made.
    std::size_t mark = log.lastSerial();
    EXPECT_EQ(bare.GetAllText(AL::LocalizedTextKey::Music), nullptr);

    // This lookup goes through the shared layer and not through `bare`, which is why the second
    // error names LocalizationData as its table.
    eng::Object* o = build(R"json({"name": "T", "size": [400, 100], "components": [
        {"type": "Text", "text": "as it was"}, {"type": "TextLocalizer", "Key": "NoSuchKey"}]})json");
    EXPECT_EQ(o->get<eng::Text>()->shownText(), "as it was");
    auto lines = errors(mark);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "No data found.(Key : Music, DataName : Bare)");
    EXPECT_EQ(lines[1], "No data found.(Key : NoSuchKey, DataName : LocalizationData)");
}

TEST_F(LayerTest, AMissingOrDuplicatedAssetIsLoggedAndLoadedAgainOnTheNextUse) {
    // An empty folder, so the first Entity call finds no asset at all.
    TempDir assets;
    start("English", assets.str());
    std::size_t mark = log.lastSerial();
    EXPECT_EQ(LocalizationData::Entity(*engine), nullptr);
    EXPECT_EQ(errors(mark), (std::vector<std::string>{"game::AutoLocalization::LocalizationData is null!"}));

    const char* asset =
        R"({"type": "game::AutoLocalization::LocalizationData", "ExcelDataList": [["Menu", "Menu"]]})";
    std::ofstream(assets.path() / "A.asset.json") << asset;
    std::ofstream(assets.path() / "B.asset.json") << asset;
    // Assets are told apart by their type field, not by their file name. This one must be ignored,
    // and it must not count as a duplicate later either.
    std::ofstream(assets.path() / "Other.asset.json") << R"({"type": "SomethingElse"})";
    // Each failed call logs again, so the mark is moved to leave out the first error.
    mark = log.lastSerial();
    EXPECT_EQ(LocalizationData::Entity(*engine), nullptr);
    EXPECT_EQ(
        errors(mark),
        (std::vector<std::string>{"game::AutoLocalization::LocalizationData is duplicate\xEF\xBC\x81"}));

    // With one asset left the same running engine finds it: a failed load isn't remembered. The
    // data name is the file name without ".asset.json".
    std::filesystem::remove(assets.path() / "B.asset.json");
    LocalizationData* d = LocalizationData::Entity(*engine);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->dataName(), "A");
    EXPECT_EQ(d->GetLocalizedText(AL::LocalizedTextKey::Menu), "Menu");
}

TEST_F(LayerTest, APictureShowsItsLanguageElseEnglishElseNothing) {
    start("Japanese");
    eng::Object* both = build(R"json({"name": "Logo", "components": [{"type": "Image"},
        {"type": "ImageLocalizer", "_spriteDataList": ["English=title/logo_en", "Japanese=title/logo_ja"]}]})json");
    // The picture "x" is a value no language list contains, so the check can tell a replaced
    // picture from one left as it was.
    eng::Object* englishOnly =
        build(R"json({"name": "Logo2", "components": [{"type": "Image", "picture": "x"},
        {"type": "ImageLocalizer", "_spriteDataList": ["English=title/logo_en"]}]})json");
    eng::Object* none = build(R"json({"name": "Logo3", "components": [{"type": "Image", "picture": "x"},
        {"type": "ImageLocalizer", "_spriteDataList": ["French=title/logo_en"]}]})json");
    EXPECT_EQ(both->get<eng::Image>()->picture(), "title/logo_ja");
    EXPECT_EQ(englishOnly->get<eng::Image>()->picture(), "title/logo_en");
    EXPECT_EQ(none->get<eng::Image>()->picture(), "");
    // Neither list has an Italian entry, so the logo that was Japanese has to go to English and
    // must not keep its last picture.
    layer().ChangeLanguage(AvailableLanguage::Italian);
    EXPECT_EQ(both->get<eng::Image>()->picture(), "title/logo_en");

    auto* localizer = both->get<AL::ImageLocalizer>();
    localizer->SetSprite(AvailableLanguage::Italian, "title/logo_a");
    // A second sprite for the same language replaces the first, so GetSprite gives logo_b.
    localizer->SetSprite(AvailableLanguage::Italian, "title/logo_b");
    EXPECT_EQ(localizer->GetSprite(AvailableLanguage::Italian), "title/logo_b");
    // The image is checked only after this call, which is what brings a changed sprite onto the
    // screen here.
    localizer->UpdateUI();
    EXPECT_EQ(both->get<eng::Image>()->picture(), "title/logo_b");
}

// The shipped table: every key has a row with a text in each of the eleven languages, and the
// layer's font for the language draws every character of it.
TEST(LocalizationDataAsset, EveryKeyHasElevenTextsTheirFontsCanDraw) {
    // Reads the table from the source tree and loads it without an engine, so the test needs
    // neither a scene nor the shared instance.
    std::ifstream file(std::string(GHOSTROOM_SOURCE_DIR) + "/assets/LocalizationData.asset.json");
    auto asset = nlohmann::json::parse(file);
    LocalizationData d;
    d.load("LocalizationData", asset);
    eng::Log log;
    log.setEcho(false);
    eng::FontLibrary fonts(GHOSTROOM_ASSET_DIR, log);
    for (const char* name : AL::kLocalizedTextKeyNames) {
        SCOPED_TRACE(name);
        // The names come from the list of keys itself, so the result can be dereferenced without a
        // check.
        const std::vector<std::string>* row = d.GetAllText(*AL::KeyFromName(name));
        ASSERT_NE(row, nullptr);
        // The key column and eleven languages. The check has to stop the test, since the columns
        // are read by index below.
        ASSERT_EQ(row->size(), 12u);
        // The value of each language is also its column, so counting starts at 1 to pass over the
        // key.
        for (int n = 1; n <= AL::kAvailableLanguageCount; ++n) {
            auto language = static_cast<AvailableLanguage>(n);
            const std::string& text = row->at(static_cast<std::size_t>(n));
            EXPECT_FALSE(text.empty()) << AL::LanguageName(language);
            eng::TextStyle style;
            auto font = d.GetFont(language);
            ASSERT_TRUE(font.has_value()) << AL::LanguageName(language);
            style.family = *font;
            style.language = AL::LanguageCode(language);
            EXPECT_TRUE(eng::prepareText(fonts, text, style, 32).missingGlyphs.empty())
                << AL::LanguageName(language) << ": " << text;
        }
    }
    // Every key was found above, so an equal count means the table has no row beyond those,
    // whether duplicated or left over from a removed key.
    EXPECT_EQ(d.excelDataList().size(), AL::kLocalizedTextKeyNames.size());
}

}  // namespace

// Carrying a game to another device: a code out of one saved game and into another gives the
// same game; the boards refuse bad codes and change nothing, ask before a game in progress is
// replaced, copy and paste through the clipboard; and the browser is asked once to keep the
// saved game, its answer saved.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Graphics.h"
#include "engine/scene/TextField.h"
#include "game/core/Const.h"
#include "game/core/PuzzleTable.h"
#include "game/core/TransferCode.h"
#include "game/debug/Checkpoints.h"
#include "game/ui/EnterCodeBoard.h"
#include "game/ui/TransferCodeBoard.h"
#include "support/CarriedGamePrint.h"
#include "support/GameFixture.h"

namespace {

namespace Const = game::Const;
namespace Code = game::TransferCode;
using game::CarriedGame;
using testing_support::GameEngine;
using Strings = std::vector<std::string>;

/// A saved game at checkpoint `n`, as the skip board leaves it.
void playToCheckpoint(GameEngine& g, int n) {
    // The round-trip test plays one checkpoint after another on the same engine, so what the
    // previous one saved has to go first.
    g.saves().erase();
    game::applyCheckpointSteps(n, game::puzzleTable(*g.engine), g.state(), &g.saves());
    g.state().saveGameOn = Const::SaveGame::kSavedGame;
    g.saves().saveCheckpointProgress();
}

/// The game a fresh start of the program loads from the store in `dataDir`.
CarriedGame loadedFrom(const std::string& dataDir) {
    // A second engine on the same directory sees only what has been committed there, so changes
    // that exist only in the first engine's memory show up as a difference.
    testing_support::EngineOptions options;
    options.dataDir = dataDir;
    GameEngine restarted(options);
    restarted.saves().load(110, 1, "English", [](int) {});
    return CarriedGame::of(restarted.state());
}

TEST(TransferCodeRoundTrip, EveryCheckpointMovesToAnotherDeviceAsItWas) {
    GameEngine from;
    const int checkpoints = static_cast<int>(game::puzzleTable(*from.engine).puzzles().size());
    for (int n = 0; n <= checkpoints; ++n) {
        SCOPED_TRACE("checkpoint " + std::to_string(n));
        playToCheckpoint(from, n);
        const std::string code = Code::write(CarriedGame::of(from.state()));

        // The receiving device is new in each round, while the sending one is reused; a field that
        // replaceGame forgot would keep its fresh value here and differ.
        GameEngine to;
        const Code::Reading reading = Code::read(code);
        ASSERT_EQ(reading.verdict, Code::Verdict::Read) << code;
        to.saves().replaceGame(reading.game);
        // Memory and store are compared separately: the first shows the running game, the second
        // what a restart would load.
        EXPECT_EQ(CarriedGame::of(to.state()), CarriedGame::of(from.state()));
        EXPECT_EQ(loadedFrom(to.dir.str()), loadedFrom(from.dir.str())) << "the saved games differ: " << code;
        EXPECT_EQ(to.store().readCommitted().at(Const::StoreKey::SaveGameOn),
                  eng::StoredValue(Const::SaveGame::kSavedGame));
    }
}

TEST(TransferCodeRoundTrip, ALoadedGameKeepsTheSettingsAndStartsAtTheFirstWall) {
    GameEngine g;
    g.state().language = Const::Language::kGerman;
    g.saves().saveLanguage();
    g.state().soundOn = Const::Sound::kSoundOff;
    g.saves().saveSoundOn();
    // The wall number is written straight to the store and committed, so that there is a saved key
    // for replaceGame to remove.
    g.store().setInt(Const::StoreKey::PanelWallNo, 4);
    g.store().save();
    g.state().panelWallNo = 4;
    // Set in memory only. The lock digits are not among the things this test puts into the carried
    // game, so replaceGame has to reset them itself.
    g.state().bookshelfLockDigits = "12345";
    CarriedGame game = CarriedGame::fresh();
    game.eventInfo[Const::Event::kMugGhost] = Const::EventInfo::kOn;

    g.saves().replaceGame(game);

    // Only committed values are read, and nothing here saves after replaceGame, so it must commit
    // on its own.
    const eng::StoredValues stored = g.store().readCommitted();
    EXPECT_EQ(stored.at(Const::StoreKey::Language), eng::StoredValue(Const::Language::kGerman));
    EXPECT_EQ(stored.at(Const::StoreKey::SoundOn), eng::StoredValue(Const::Sound::kSoundOff));
    // The key has to be gone, not just set to another number; the state then shows wall 1.
    EXPECT_FALSE(stored.count(Const::StoreKey::PanelWallNo));
    EXPECT_EQ(g.state().panelWallNo, 1);
    EXPECT_EQ(g.state().bookshelfLockDigits, "00000") << "the puzzles start where a new game starts them";
    EXPECT_EQ(g.state().eventInfo[Const::Event::kMugGhost], Const::EventInfo::kOn);
}

/// The board for entering a code, on a game whose interface controller and sound player record.
class EnterCodeTest : public ::testing::Test {
protected:
    EnterCodeTest() {
        // The order matters: the saves are loaded and the two recorders stand in place before the
        // board is created, so the board meets a ready game and none of its messages to the
        // interface is missed. The frame at the end lets the board start.
        g.saves().load(110, 1, "English", [](int) {});
        ui = g.recorder("UIController");
        g.recorder("AudioMixerController");
        board = g->scene().instantiate("boards/EnterCodeBoard", g->scene().create("UILayer"));
        g.frames(1);
    }
    void tap(const std::string& handler) {
        // A failed ASSERT in a helper leaves only the helper, not the test that called it. The
        // frame lets the board act on the tap before the caller looks.
        ASSERT_TRUE(board->componentByType("EnterCodeBoard")->receive(handler, {})) << handler;
        g.frames(1);
    }
    /// Types as the keyboard does, into the field that takes text.
    void type(const std::string& text) {
        // The text entry is driven directly, so this check stands in for the rule that keys reach
        // the field only while it takes text.
        ASSERT_TRUE(g->textEntry().active()) << "the field takes no text";
        g->textEntry().type(text);
        g.frames(1);
    }
    std::string fieldText() { return board->find("Field")->get<eng::TextField>()->text(); }
    bool shown(const std::string& path) {
        eng::Object* o = board->find(path);
        // A path that is not found counts as not shown, so a false result does not prove that the
        // object exists.
        return o && o->activeInHierarchy();
    }
    /// The message objects shown below the field.
    Strings messagesShown() {
        Strings out;
        // Names of all active messages are collected, so comparing with a list of one also proves
        // that no second message is showing.
        for (eng::Object* m : board->find("Messages")->children())
            if (m->activeSelf()) out.push_back(m->name());
        return out;
    }
    /// Progress on the game in progress: the broom found.
    void startPlaying() {
        // State and store are both brought up to date, so the tests can compare either one before
        // and after. With this progress the board has something to ask about.
        g.state().itemInfo[Const::Item::kBroom] = Const::ItemInfo::kGetItem;
        g.state().itemSlots[0] = Const::Item::kBroom;
        g.saves().saveItemInfo();
        g.saves().saveItemSlot(0);
    }
    static CarriedGame someGame() {
        CarriedGame game = CarriedGame::fresh();
        game.eventInfo[Const::Event::kPictureBookGhost] = Const::EventInfo::kOn;
        // The scissors are marked as got and also lie in a slot, because a code for a game where
        // the two disagree would be refused.
        game.itemInfo[Const::Item::kScissors] = Const::ItemInfo::kGetItem;
        game.itemSlots[0] = Const::Item::kScissors;
        game.southCurtainOpen = Const::Curtain::kClose;
        return game;
    }
    void expectLoaded(const CarriedGame& game) {
        // Gives the board time to load the game, open the room and close itself before anything is
        // checked.
        g.frames(10);
        EXPECT_EQ(CarriedGame::of(g.state()), game);
        EXPECT_EQ(loadedFrom(g.dir.str()), game) << "not in the store";
        // The exact list fixes the order too: the play screen is taken down before it is shown
        // again. Any further message to the interface would fail.
        const Strings asked = ui->take();
        EXPECT_EQ(asked, (Strings{"UnDispGamePlay", "DispGamePlay"}))
            << "the room opens as a continue opens it";
        EXPECT_EQ(g->scene().findPath("/UILayer/EnterCodeBoard"), nullptr) << "the board stays";
    }

    // The engine owns the scene that board points into. Once the board may have closed, the tests
    // look it up by its path and do not use the pointer.
    GameEngine g;
    testing_support::MessageRecorder* ui;
    eng::Object* board;
};

TEST_F(EnterCodeTest, ACodeTypedOnANewGameLoadsWithoutAsking) {
    const CarriedGame game = someGame();
    const std::string code = Code::write(game);
    // The cut at 12 falls inside the third group (4 + 1 + 4 + 1 + 2), so the field has to join the
    // two pieces and still place the dashes correctly.
    type(code.substr(0, 12));
    type(code.substr(12));
    EXPECT_EQ(fieldText(), code);
    tap("OnLoadButton");
    EXPECT_FALSE(shown("Confirm"));
    expectLoaded(game);
}

TEST_F(EnterCodeTest, EnterOnTheKeyboardLoadsAsTheButtonDoes) {
    const CarriedGame game = someGame();
    type(Code::write(game));
    g->textEntry().submit();
    g.frames(1);
    expectLoaded(game);
}

TEST_F(EnterCodeTest, ACodeEnteredOverAGameInProgressAsksFirst) {
    startPlaying();
    // Taken after startPlaying has saved, so that later comparisons show only what the board did.
    const eng::StoredValues before = g.store().readCommitted();
    const CarriedGame playing = CarriedGame::of(g.state());
    const CarriedGame game = someGame();
    type(Code::write(game));

    tap("OnLoadButton");
    EXPECT_TRUE(shown("Confirm"));
    EXPECT_FALSE(g->textEntry().active()) << "typing goes on under the question";
    tap("OnKeepButton");
    // Ten frames are as long as expectLoaded waits for a real load, so a load started by mistake
    // would have shown by now.
    g.frames(10);
    EXPECT_FALSE(shown("Confirm"));
    EXPECT_TRUE(g->textEntry().active()) << "the field takes text again";
    EXPECT_EQ(g.store().readCommitted(), before);
    EXPECT_EQ(CarriedGame::of(g.state()), playing);
    EXPECT_TRUE(ui->take().empty());

    // The code is not typed again: keeping the game must leave it in the field, and the second try
    // must ask again.
    tap("OnLoadButton");
    ASSERT_TRUE(shown("Confirm"));
    tap("OnReplaceButton");
    expectLoaded(game);
}

TEST_F(EnterCodeTest, ABadCodeSaysWhatIsWrongAndChangesNothing) {
    startPlaying();
    const std::string good = Code::write(someGame());
    std::string mistyped = good;
    // Takes 'A' unless the symbol is already 'A', so the code is certain to change. Index 3 is the
    // last symbol of the first group, not a dash.
    mistyped[3] = mistyped[3] == 'A' ? 'B' : 'A';
    const std::string newer = [] {
        std::string body(1, Code::kAlphabet[Code::kVersion + 1]);
        // The filler symbol is arbitrary. The version is judged before the fields, and the correct
        // check symbol makes the 28 symbols pass as typed properly.
        body += std::string(26, Code::kAlphabet[5]);
        return body + Code::kAlphabet[static_cast<std::size_t>(Code::checkValue(body))];
    }();
    CarriedGame impossible = CarriedGame::fresh();
    impossible.itemSlots[4] = Const::Item::kMemo;  // in the bar, never found
    struct Case {
        const char* name;
        std::string typed;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"nothing typed", "", "Empty"},
        {"garbage", "my code is lost!", "NotACode"},
        {"a typing mistake", mistyped, "Mistyped"},
        {"a newer version", newer, "Newer"},
        {"damaged", Code::write(impossible), "Damaged"},
    };
    // One snapshot serves all the cases, because none of them may change anything.
    const eng::StoredValues before = g.store().readCommitted();
    const CarriedGame playing = CarriedGame::of(g.state());
    for (const Case& c : cases) {
        // Typing adds to what the field holds, so without clearing, each case would be tested with
        // the previous text in front of it.
        tap("OnClearButton");
        if (!c.typed.empty()) type(c.typed);
        tap("OnLoadButton");
        g.frames(10);
        EXPECT_EQ(messagesShown(), Strings{c.message}) << c.name;
        EXPECT_FALSE(shown("Confirm")) << c.name;
        EXPECT_EQ(g.store().readCommitted(), before) << c.name;
        EXPECT_EQ(CarriedGame::of(g.state()), playing) << c.name;
        EXPECT_TRUE(ui->take().empty()) << c.name;
        // An ASSERT, because the next round goes on using the board.
        ASSERT_NE(g->scene().findPath("/UILayer/EnterCodeBoard"), nullptr) << c.name;
    }
    // The message of the last case is still up at this point, so there is one to take away.
    type("3");
    EXPECT_TRUE(messagesShown().empty()) << "typing again takes the message away";
}

TEST_F(EnterCodeTest, PasteFillsTheFieldOrSaysThereIsNothing) {
    // The cast to a reference throws if the engine runs with another text entry; only the
    // recording one lets a test set the clipboard.
    auto& clipboard = dynamic_cast<eng::RecordingTextEntry&>(g->textEntry());
    const std::string code = Code::write(someGame());
    std::string pasted;
    for (char c : code) pasted += c == '-' ? ' ' : static_cast<char>(std::tolower(c));
    type("ZZZ");
    clipboard.setClipboard("  " + pasted + "\n");
    tap("OnPasteButton");
    // The clipboard answers through a callback, so one more frame than the one in tap is allowed
    // for the text to arrive.
    g.frames(1);
    EXPECT_EQ(fieldText(), code) << "the paste replaces what was typed";
    EXPECT_EQ(board->find("Field/Text")->get<eng::Text>()->text(), Code::inLines(code));

    // An empty optional means the clipboard has no text to give. The field must then keep the code
    // it already holds.
    clipboard.setClipboard(std::nullopt);
    tap("OnPasteButton");
    g.frames(1);
    EXPECT_EQ(messagesShown(), Strings{"NothingToPaste"});
    EXPECT_EQ(fieldText(), code);
}

TEST_F(EnterCodeTest, TheFieldTakesTextOnlyWhileTheBoardIsOpen) {
    EXPECT_TRUE(g->textEntry().active());
    EXPECT_TRUE(shown("Field/Placeholder"));
    EXPECT_FALSE(shown("Field/Text"));
    type("3abc d");
    g->textEntry().erase();
    g.frames(1);
    // "3abc d" shows as 3ABC-D. Erasing the D also removes the dash before it, since a dash stands
    // only between symbols.
    EXPECT_EQ(fieldText(), "3ABC");
    EXPECT_FALSE(shown("Field/Placeholder"));
    tap("OnCloseButton");
    g.frames(30);
    EXPECT_EQ(g->scene().findPath("/UILayer/EnterCodeBoard"), nullptr);
    EXPECT_FALSE(g->textEntry().active());
}

/// Copies fail on this device, as a browser may refuse them.
class RefusingClipboard final : public eng::TextEntry {
protected:
    void startTyping(const eng::Rect&, const std::string&) override {}
    void showText(const std::string&) override {}
    void stopTyping() override {}
    // The answer is given at once, within the call, so the board has to cope with a reply that
    // arrives before its own request returns.
    void writeClipboard(const std::string&, std::function<void(bool)> copied) override { copied(false); }
    void readClipboard(std::function<void(std::optional<std::string>)> pasted) override {
        pasted(std::nullopt);
    }
};

TEST(TransferCodeBoard, ShowsTheCodeOfTheGameInProgressAndCopiesIt) {
    for (bool refusing : {false, true}) {
        SCOPED_TRACE(refusing ? "a clipboard that refuses" : "a clipboard");
        testing_support::TempDir data;
        // The log and the settings are declared before the engine that uses them, so they are
        // destroyed after it.
        eng::Log log;
        log.setEcho(false);
        eng::Settings settings;
        auto backends = eng::makeHeadlessBackends(1080, 1920, GHOSTROOM_ASSET_DIR, data.str(), log, settings);
        // The text entry has to be exchanged here: the next statement moves the backends into the
        // engine.
        if (refusing) backends.textEntry = std::make_unique<RefusingClipboard>();
        eng::Engine engine({GHOSTROOM_ASSET_DIR, false, 1}, std::move(backends), log, settings);
        game::installGame(engine);
        game::GameState& state = game::gameState(engine);
        game::saveGame(engine).replaceGame(CarriedGame::fresh());
        // These two changes are made in memory and not saved, so the board shows the right code
        // only if it reads the running game and not the store.
        state.eventInfo[Const::Event::kGaugeLock] = Const::EventInfo::kOn;
        state.candleStatus[1] = Const::CandleFire::kOn;
        const std::string code = Code::write(CarriedGame::of(state));

        eng::Object* board =
            engine.scene().instantiate("boards/TransferCodeBoard", engine.scene().create("UILayer"));
        engine.frame(1.f / 60);
        EXPECT_EQ(board->find("Paper/Code")->get<eng::Text>()->text(), Code::inLines(code));
        EXPECT_FALSE(board->find("Copied")->activeSelf());
        EXPECT_FALSE(board->find("CopyFailed")->activeSelf());
        board->componentByType("TransferCodeBoard")->receive("OnCopyButton", {});
        engine.frame(1.f / 60);
        engine.frame(1.f / 60);
        // The copy is one line with its dashes, without the line break shown on the paper. The
        // attempt is recorded in both rounds, even when the clipboard then refuses it.
        EXPECT_EQ(engine.textEntry().takeCopied(), Strings{code});
        EXPECT_EQ(board->find("Copied")->activeSelf(), !refusing);
        EXPECT_EQ(board->find("CopyFailed")->activeSelf(), refusing);
        // In the refusing round the cast gives null, so the comparison is false, as expected
        // there; the null pointer is not followed.
        const auto& held = dynamic_cast<eng::RecordingTextEntry*>(&engine.textEntry());
        EXPECT_EQ(held && held->clipboard() == code, !refusing) << "what the clipboard holds";
    }
}

/// The game controller on a headless game whose storage keeping answers when told.
class StorageKeepingTest : public ::testing::Test {
protected:
    void start(const std::string& dataDir = "") {
        testing_support::EngineOptions options;
        options.dataDir = dataDir;
        g = std::make_unique<GameEngine>(options);
        g->recorder("AudioMixerController");
        controller = g->build(R"json({"name": "GameController", "tag": "GameController",
                                       "components": [{"type": "GameplayController"}]})json");
        g->frames(1);
    }
    eng::RecordingStoragePersistence& keeping() {
        return dynamic_cast<eng::RecordingStoragePersistence&>((*g)->storageKeeping());
    }
    void send(const char* message, int arg) {
        // Sends what the game sends on progress, then runs a frame so that a request or a save
        // caused by it has happened before the test looks.
        controller->sendMessage(message, eng::MessageArg(arg));
        g->frames(1);
    }
    std::optional<eng::StoredValue> storedAnswer() {
        const eng::StoredValues stored = g->store().readCommitted();
        auto it = stored.find(Const::StoreKey::StorageKept);
        // An empty result means that no answer was saved, which is different from a saved "no".
        return it == stored.end() ? std::nullopt : std::optional<eng::StoredValue>(it->second);
    }

    std::unique_ptr<GameEngine> g;
    eng::Object* controller = nullptr;
};

TEST_F(StorageKeepingTest, TheFirstProgressAsksOnceAndTheAnswerIsKeptForGood) {
    struct Case {
        const char* firstProgress;
        bool kept;
    };
    // Either kind of progress may come first, a found item or a saved event, and the two rounds
    // also cover both answers.
    for (const Case& c : {Case{"GetItem", true}, Case{"SaveEventInfo", false}}) {
        SCOPED_TRACE(std::string(c.firstProgress) + (c.kept ? ", kept" : ", not kept"));
        testing_support::TempDir data;
        start(data.str());
        g->frames(5);
        EXPECT_EQ(keeping().asks(), 0) << "asked before the player had anything to lose";
        send(c.firstProgress, 1);
        EXPECT_EQ(keeping().asks(), 1);
        EXPECT_FALSE(storedAnswer()) << "saved before the answer came";
        // The recording object holds the answer back until reply is called, so the first request
        // is still open during these two messages.
        send("GetItem", 2);
        send("SaveEventInfo", 3);
        EXPECT_EQ(keeping().asks(), 1) << "asked again while the first ask was out";

        // reply must return true here, which ties the answer to the request that is open.
        ASSERT_TRUE(keeping().reply(c.kept));
        g->frames(1);
        // A refusal is stored just as consent is; it is the presence of an answer, not its value,
        // that stops further asking.
        const int answer = c.kept ? Const::StorageKept::kYes : Const::StorageKept::kNo;
        EXPECT_EQ(storedAnswer(), eng::StoredValue(answer));
        send("GetItem", 4);
        EXPECT_EQ(keeping().asks(), 1) << "asked again after the answer";

        // The first run has to end before the second opens the same directory. The assignment in
        // start alone would build the new engine while the old one still lived.
        g.reset();
        start(data.str());
        send("SaveEventInfo", 5);
        send("GetItem", 6);
        // The count belongs to the new engine's own object, so zero covers the whole second run;
        // only the stored answer can have held the request back.
        EXPECT_EQ(keeping().asks(), 0) << "asked again in the next run";
        EXPECT_EQ(storedAnswer(), eng::StoredValue(answer));
        // The engine is a member and would outlive the temporary directory, which goes at the end
        // of this round, so it is released first.
        g.reset();
    }
}

TEST(StorageKeeping, NothingIsAskedWhereTheSaveIsAFileOnDisk) {
    testing_support::TempDir data;
    eng::Log log;
    log.setEcho(false);
    eng::Settings settings;
    auto backends = eng::makeHeadlessBackends(1080, 1920, GHOSTROOM_ASSET_DIR, data.str(), log, settings);
    // Takes the place of the recording object before the backends are moved into the engine.
    backends.storageKeeping = std::make_unique<eng::DiskStoragePersistence>();
    eng::Engine engine({GHOSTROOM_ASSET_DIR, false, 1}, std::move(backends), log, settings);
    game::installGame(engine);
    eng::Object* controller = engine.templates().build(
        nlohmann::json::parse(R"json({"name": "GameController", "tag": "GameController",
                                      "components": [{"type": "GameplayController"}]})json"),
        nullptr, "test");
    engine.frame(1.f / 60);
    controller->sendMessage("GetItem", eng::MessageArg(1));
    engine.frame(1.f / 60);
    // The message above is one that makes the recording version ask, so zero shows that the disk
    // version was not asked at all.
    EXPECT_EQ(engine.storageKeeping().asks(), 0);
    // Nothing may be stored either: neither answer was given.
    EXPECT_FALSE(engine.store().readCommitted().count(Const::StoreKey::StorageKept));
}

}  // namespace

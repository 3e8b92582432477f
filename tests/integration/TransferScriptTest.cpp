// Carrying a game between two native games by taps: the code one shows and copies is typed into
// the other, which then plays and continues the same game; and the harness's commands for typing,
// the clipboard and the storage keeping.
#include <gtest/gtest.h>

#include "ScriptRunner.h"

namespace {

using nlohmann::json;
using testing_support::runScript;
using testing_support::TempDir;

// Ends in a newline while kUi ends in a slash, so script lines can be glued on after the one and
// node names after the other.
const std::string kMenu = "tap-node /Canvas/Game/MenuObj/MenuButton\n";
const std::string kUi = "/Canvas/UILayer/";

// Builds the script lines that go from the game's menu to the transfer board and tap one of its
// buttons. The closing wait lets the next board come up before the caller's following line acts on
// it.
std::string openTransfer(const std::string& button) {
    return kMenu + "tap-node " + kUi + "MenuBoard/TransferButton\n" + "tap-node " + kUi + "TransferBoard/" +
           button + "\nwait 0.3\n";
}

/// What a code carries of a `state` report; an item chosen or shown large counts as found.
json carried(json state) {
    // The report came in by value, so the caller's copy keeps its numbers. Items 0, 2, 4 become 0,
    // 1, 1, and other values stay as they are.
    for (auto& item : state["itemInfo"])
        if (item == 2 || item == 4) item = 1;
    // The screen number is left out, so two games standing at different walls can still compare
    // equal.
    return {{"events", state["eventInfo"]},  {"hints", state["hintInfo"]},
            {"items", state["itemInfo"]},    {"bar", state["itemTBL"]},
            {"eggs", state["tamagoStatus"]}, {"candles", state["candleStatus"]}};
}

// Finds the nth answer, counted from 0, that has the key. The count drops only on a match, because
// && stops at an answer without the key: with nth 1 the first match lowers it to 0 and the second
// is returned. The pointer looks into r.answers, so the result must outlive it.
const json* answerWith(const testing_support::ScriptResult& r, const char* key, int nth = 0) {
    for (const json& a : r.answers)
        if (a.contains(key) && nth-- == 0) return &a;
    return nullptr;
}

TEST(TransferScript, ACodeShownInOneGameContinuesInAnother) {
    TempDir from;
    // The state is asked for before the transfer board opens, so it describes the game that the
    // code is then made from.
    const auto a = runScript(
        "send UIController DispGamePlay\n" + kMenu + "tap-node " + kUi +
            "MenuBoard/GrpDebugButton/TestSkipButton\n"
            "tap-node " +
            kUi + "TestSkipBoard/SkipButton13\nwait 0.2\nsend UIController DispGamePlay\nwait 0.2\nstate\n" +
            openTransfer("GetCodeButton") + "tap-node " + kUi +
            "TransferCodeBoard/CopyButton\nframe 2\nclipboard\n",
        from.str(), "--debug");
    ASSERT_EQ(a.exitCode, 0) << a.raw;
    const json* played = answerWith(a, "state");
    const json* copied = answerWith(a, "clipboard");
    ASSERT_TRUE(played && copied) << a.raw;
    // Exactly one copy must have happened, which also makes the index 0 below valid.
    ASSERT_EQ((*copied)["clipboard"]["copied"].size(), 1u) << a.raw;
    const std::string code = (*copied)["clipboard"]["copied"][0];
    EXPECT_EQ((*copied)["clipboard"]["text"], code);

    // A second folder shares no saved data with the first, so the code is all that passes between
    // the two games.
    TempDir to;
    const auto b = runScript("tap-node /Canvas/TitleUIObj/TitleButtonObj/StartButton\nwait 3\n" +
                                 openTransfer("EnterCodeButton") + "type " + code +
                                 "\n"
                                 "tap-node " +
                                 kUi +
                                 "EnterCodeBoard/LoadButton\n"
                                 "wait 1\nstate\nnode /Canvas/Game/ItemObj/Slot1/Item\n",
                             to.str());
    ASSERT_EQ(b.exitCode, 0) << b.raw;
    const json* loaded = answerWith(b, "state");
    ASSERT_TRUE(loaded) << b.raw;
    EXPECT_EQ(carried((*loaded)["state"]), carried((*played)["state"]));
    // Checked apart because carried() drops the screen number.
    EXPECT_EQ((*loaded)["state"]["nowScreenNo"], 100) << "the room opens at the first wall";
    const json* slot = answerWith(b, "node");
    ASSERT_TRUE(slot);
    EXPECT_EQ((*slot)["node"]["picture"], "items/crystal_blue") << "the item bar shows the code's items";

    // The next start continues the game of the code: it was saved.
    const auto c =
        runScript("tap-node /Canvas/TitleUIObj/TitleButtonObj/LoadButton\nwait 3\nstate\n", to.str());
    ASSERT_EQ(c.exitCode, 0) << c.raw;
    EXPECT_EQ(carried((*answerWith(c, "state"))["state"]), carried((*played)["state"]));
}

TEST(TransferScript, TheHarnessTypesOnlyIntoAFieldAndAnswersTheStorageAsk) {
    TempDir dir;
    // Each script line gives one answer, counted from 0, and the numbers beside the lines are the
    // indexes used below. Adding or removing a line shifts all that follow. Answers 0 and 5 are
    // errors on purpose, so the run needs --keep-going to get past them.
    const auto r = runScript(
        "type 3ABC\n"                   // 0: no field takes text
        "clipboard-set \"3ABC DEF\"\n"  // 1
        "clipboard\n"                   // 2
        "send UIController DispGamePlay\n"
        "storage-kept\n"                   // 4: nothing asked yet
        "storage-kept yes\n"               // 5: nothing to answer
        "send GameController GetItem 1\n"  // 6
        "storage-kept\n"                   // 7: one ask out
        "storage-kept yes\n"               // 8
        "store\n"                          // 9
        "send UIController DispEnterCodeBoard\nwait 0.2\n"
        "type 3abcd\n"  // 12
        "erase 2\n"
        "clipboard\n"  // 14
        "node /Canvas/UILayer/EnterCodeBoard/Field/Text\n",
        dir.str(), "--keep-going");
    ASSERT_EQ(r.answers.size(), 16u) << r.raw;
    EXPECT_EQ(r.answers[0], (json{{"error", "no field takes text"}}));
    EXPECT_EQ(r.answers[2]["clipboard"]["text"], "3ABC DEF");
    EXPECT_EQ(r.answers[2]["clipboard"]["typing"], false);
    EXPECT_EQ(r.answers[4]["storageKept"], (json{{"askable", true}, {"asks", 0}, {"asking", false}}));
    EXPECT_TRUE(r.answers[5].contains("error")) << r.answers[5];
    // Getting the item is what raised the count from 0 in answer 4.
    EXPECT_EQ(r.answers[7]["storageKept"]["asks"], 1);
    EXPECT_EQ(r.answers[7]["storageKept"]["asking"], true);
    EXPECT_EQ(r.answers[8], (json{{"ok", true}}));
    // The yes of answer 8 has reached the saved store.
    EXPECT_EQ(r.answers[9]["store"]["StorageKept"], 1);
    EXPECT_EQ(r.answers[12], (json{{"ok", true}}));
    EXPECT_EQ(r.answers[14]["clipboard"]["typing"], true);
    // The field turns letters into capitals: 3abcd becomes 3ABCD, and erasing 2 leaves 3AB.
    EXPECT_EQ(r.answers[15]["node"]["text"], "3AB");
}

}  // namespace

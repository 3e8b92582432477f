// The puzzle table: the shipped table agrees with the templates it names, and a damaged table
// is refused with a message that names the puzzle and the field.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "game/core/Const.h"
#include "game/core/PuzzleTable.h"

namespace {

namespace fs = std::filesystem;
const fs::path kAssets = GHOSTROOM_ASSET_DIR;

// A file that can't be opened gives an empty string, not an error, so a wrong path shows up later,
// when the text is parsed.
std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Parses the table in the asset folder. A refusal is reported here with the parser's message, and
// the caller then goes on with an empty table. EXPECT is used because gtest's ASSERT macros can't
// stand in a function that returns a value.
game::PuzzleTable shippedTable() {
    std::string error;
    auto table = game::PuzzleTable::parse(readFile(kAssets / "puzzles.json"), error);
    EXPECT_TRUE(table) << error;
    return table ? *table : game::PuzzleTable{};
}

// Takes a path below "templates" without its extension: "screens/130" is looked for as
// templates/screens/130.json.
bool templateExists(const std::string& relative) {
    return fs::exists(kAssets / "templates" / (relative + ".json"));
}

TEST(PuzzleTable, ShippedTableNamesOnlyTemplatesThatExist) {
    game::PuzzleTable table = shippedTable();
    // The loops below would pass over an empty table without checking anything, so the test stops
    // here if the table failed to load.
    ASSERT_FALSE(table.puzzles().empty());
    for (const game::Puzzle& p : table.puzzles()) {
        SCOPED_TRACE(p.name);
        EXPECT_TRUE(templateExists("screens/" + std::to_string(p.screen)));
        // A solvedScreen of 0 means that the puzzle has no solved view, so there is no template to
        // look for.
        if (p.solvedScreen != 0) {
            EXPECT_TRUE(templateExists("screens/" + std::to_string(p.solvedScreen)));
        }
    }
    for (const game::HintStep& step : table.hintSteps())
        EXPECT_TRUE(templateExists("hints/Hint" + std::to_string(step.hint))) << "hint " << step.hint;
}

TEST(PuzzleTable, AnswerBoardAnswersExactlyTheHintsTheTableSaysHaveAnswers) {
    nlohmann::json board = nlohmann::json::parse(readFile(kAssets / "templates/boards/AnswerBoard.json"));
    std::vector<int> answered;
    // If several components carried the list, the last one would win. If none does, the list stays
    // empty and the comparison fails as soon as the table has an answered hint.
    for (const auto& component : board["components"])
        if (component.contains("m_AnswerNo")) answered = component["m_AnswerNo"].get<std::vector<int>>();
    std::vector<int> fromTable = shippedTable().answeredHints();
    // Sorting both lists takes the order out of the comparison but keeps repeats, so a hint listed
    // twice on one side only is still a difference.
    std::sort(answered.begin(), answered.end());
    std::sort(fromTable.begin(), fromTable.end());
    EXPECT_EQ(answered, fromTable);
    for (int hint : fromTable) EXPECT_TRUE(templateExists("answers/Answer" + std::to_string(hint))) << hint;
}

TEST(PuzzleTable, ClueHintsComeBeforeTheirPuzzleInTheHintOrder) {
    game::PuzzleTable table = shippedTable();
    // The pointer is compared by identity further down, so it has to come from this same table
    // object, which stays alive for the whole test.
    const game::Puzzle* gauges = table.named("Gauges");
    ASSERT_NE(gauges, nullptr);
    const auto& steps = table.hintSteps();
    // The two searches tell the steps apart by their check as well as by their index, since a hint
    // flag and an event may share a number.
    auto clue = std::find_if(steps.begin(), steps.end(), [&](const game::HintStep& s) {
        return s.check == game::HintStep::Check::HintOpen && s.index == gauges->clueHint;
    });
    auto solve = std::find_if(steps.begin(), steps.end(), [&](const game::HintStep& s) {
        return s.check == game::HintStep::Check::EventOpen && s.index == gauges->event;
    });
    // Both steps must be found before the next comparison, as moving an iterator past end() is
    // undefined.
    ASSERT_NE(clue, steps.end());
    ASSERT_NE(solve, steps.end());
    // The clue has to come directly before its puzzle, not just somewhere earlier: a clue at place
    // 4 needs the solving step at place 5.
    EXPECT_EQ(clue + 1, solve);
    EXPECT_EQ(clue->hint, gauges->clueHintPage);
    // The lookup goes by the screen as it is before solving. 270 finds the gauges, while 271, the
    // view that replaces it once they are solved, finds nothing.
    EXPECT_EQ(table.withSolvedView(270), gauges);
    EXPECT_EQ(table.withSolvedView(271), nullptr);
}

// The table names items for the data; their numbers are the saved game's and must not drift.
TEST(PuzzleTable, ItemNamesStandForTheSavedGamesItemNumbers) {
    namespace Item = game::Const::Item;
    const std::vector<std::pair<const char*, int>> items = {
        {"lastKey", Item::kLastKey},
        {"broom", Item::kBroom},
        {"memoHalf1", Item::kMemoFirstHalf},
        {"memoHalf2", Item::kMemoSecondHalf},
        {"memo", Item::kMemo},
        {"handkerchief", Item::kHandkerchief},
        {"scissors", Item::kScissors},
        {"match", Item::kMatch},
        {"key", Item::kKeyholeKey},
        {"hammer", Item::kHammer},
        {"hat", Item::kHat},
        {"whiteCrystal", Item::kCrystalWhite},
        {"redCrystal", Item::kCrystalRed},
        {"yellowCrystal", Item::kCrystalYellow},
        {"blueCrystal", Item::kCrystalBlue},
    };
    // The count ties this list to the constants: when kCount grows, the test fails until the new
    // item has its row here, so a new number can't go unchecked.
    ASSERT_EQ(static_cast<int>(items.size()), Item::kCount);
    game::PuzzleTable table = shippedTable();
    for (const auto& [name, number] : items) EXPECT_EQ(table.itemNumber(name), number) << name;
}

// One damaged puzzle row. The message is a fragment to be found in the error, not its full text,
// so the wording around it may change freely.
struct FaultCase {
    const char* name;
    const char* puzzle;  // one row of "puzzles"
    const char* message;
};

TEST(PuzzleTable, DamagedRowsAreRefusedNamingPuzzleAndField) {
    // A row strays from the accepted form in one respect, so that no other fault can be reported
    // in its place. Screen 470 shows why the hundreds digit is not enough: it starts with 4, yet
    // 460 to 499 belong to wall 5. Event 30 is the first number past the end of 0..29.
    const std::vector<FaultCase> cases = {
        {"no name", R"({"wall": 1, "screen": 130, "event": 3, "hint": 3, "checkpoint": []})",
         "\"name\" is missing"},
        {"screen on another wall",
         R"({"name": "A", "wall": 2, "screen": 130, "event": 3, "hint": 3, "checkpoint": []})",
         "puzzle \"A\": screen 130 is not on wall 2"},
        {"wall 5 screen on wall 4",
         R"({"name": "A", "wall": 4, "screen": 470, "event": 3, "hint": 3, "checkpoint": []})",
         "screen 470 is not on wall 4"},
        {"event out of range",
         R"({"name": "A", "wall": 1, "screen": 130, "event": 30, "hint": 3, "checkpoint": []})",
         "\"event\" is 30, outside 0..29"},
        {"event as text",
         R"({"name": "A", "wall": 1, "screen": 130, "event": "3", "hint": 3, "checkpoint": []})",
         "\"event\" is not a whole number"},
        {"neither event nor item", R"({"name": "A", "wall": 1, "screen": 130, "hint": 3, "checkpoint": []})",
         "exactly one of"},
        {"unknown item",
         R"({"name": "A", "wall": 1, "screen": 130, "foundItem": "ladder", "hint": 3, "checkpoint": []})",
         "\"ladder\" is no item"},
        {"clue page without clue flag",
         R"({"name": "A", "wall": 1, "screen": 130, "event": 3, "clueHintPage": 27, "hint": 3, "checkpoint": []})",
         "\"clueHintPage\" without \"clueHint\""},
        {"unknown checkpoint step",
         R"({"name": "A", "wall": 1, "screen": 130, "event": 3, "hint": 3, "checkpoint": [{"fly": 1}]})",
         "unknown checkpoint step \"fly\""},
        {"checkpoint gives an unknown item",
         R"({"name": "A", "wall": 1, "screen": 130, "event": 3, "hint": 3, "checkpoint": [{"give": "ladder"}]})",
         "\"ladder\" is no item"},
        {"no hint", R"({"name": "A", "wall": 1, "screen": 130, "event": 3, "checkpoint": []})",
         "\"hint\" is missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The item list holds just the broom, which makes the list itself valid and "ladder" an
        // unknown name in the rows that use it.
        std::string text = std::string(R"({"items": ["broom"], "puzzles": [)") + c.puzzle + "]}";
        // A fresh string for each case keeps the message of the case before from satisfying the
        // search.
        std::string error;
        EXPECT_FALSE(game::PuzzleTable::parse(text, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(PuzzleTable, TwoPuzzlesOfOneNameOrOneSolvedScreenAreRefused) {
    const char* row =
        R"({"name": "A", "wall": 1, "screen": 130, "solvedScreen": 131, "event": 3, "hint": 3, "checkpoint": []})";
    // Differs from the first row in name, event and hint but keeps screen 130 and solved view 131,
    // so the clash over the solved view is what remains to be refused.
    const char* other =
        R"({"name": "B", "wall": 1, "screen": 130, "solvedScreen": 131, "event": 4, "hint": 4, "checkpoint": []})";
    std::string error;
    EXPECT_FALSE(game::PuzzleTable::parse(
        std::string(R"({"items": [], "puzzles": [)") + row + "," + row + "]}", error));
    // The repeated row clashes in its solved view too, so this also fixes which of the two faults
    // is reported.
    EXPECT_NE(error.find("named twice"), std::string::npos) << error;
    EXPECT_FALSE(game::PuzzleTable::parse(
        std::string(R"({"items": [], "puzzles": [)") + row + "," + other + "]}", error));
    EXPECT_NE(error.find("already has a solved view"), std::string::npos) << error;
    // Both texts are valid JSON of the wrong shape: an array at the top, then an object without
    // "puzzles". They must be refused, whatever the message.
    EXPECT_FALSE(game::PuzzleTable::parse("[1, 2]", error));
    EXPECT_FALSE(game::PuzzleTable::parse("{\"items\": []}", error));
}

}  // namespace

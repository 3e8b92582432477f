/*
 * Reads the puzzle list from JSON, checks it and answers lookups on it. parse() takes the item
 * names first, since puzzles refer to items by name and store their position in that list. It then
 * reads the puzzles row by row and last derives the hint steps from them. The first fault stops
 * the reading with a message that names the puzzle, so a table is either complete or not returned
 * at all; load() logs the fault and gives an empty table instead.
 */
#include "game/core/PuzzleTable.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

namespace game {

namespace {

using nlohmann::json;

/// Walls 1 to 3 hold the screens of their hundred; walls 4 and 5 share the 400s.
int wallOfScreen(int screen) {
    // Screen 445 falls through to 445 / 100 = 4, while 465 is caught here and gives 5.
    if (screen >= 460 && screen < 500) return 5;
    return screen / 100;
}

// Bundles a row with the place named in its messages. Both the row and the error text are
// references, so they must outlive the reader, and several readers can report into one text.
struct Reader {
    const json& row;
    std::string where;
    std::string& error;

    bool fail(const std::string& what) {
        // The first message wins, so a later, more general failure cannot hide the cause. The
        // false result lets callers report and leave in one statement.
        if (error.empty()) error = where + ": " + what;
        return false;
    }

    /// An integer field within [low, high]; absent fields keep `out` unless `required`.
    bool number(const char* key, int& out, int low, int high, bool required = false) {
        auto it = row.find(key);
        if (it == row.end()) return required ? fail(std::string("\"") + key + "\" is missing") : true;
        if (!it->is_number_integer()) return fail(std::string("\"") + key + "\" is not a whole number");
        // Read wider than int so that the range check comes before the narrowing: 3000000000 is
        // reported as outside the range, not cut to some other number.
        auto value = it->get<long long>();
        if (value < low || value > high)
            return fail(std::string("\"") + key + "\" is " + std::to_string(value) + ", outside " +
                        std::to_string(low) + ".." + std::to_string(high));
        out = static_cast<int>(value);
        return true;
    }
};

// Turns a name into its place in the item list; with the items "key", "egg", the name "egg"
// becomes 1.
bool readItem(const PuzzleTable& table, Reader& r, const json& value, const char* key, int& out) {
    if (!value.is_string()) return r.fail(std::string("\"") + key + "\" is not an item name");
    out = table.itemNumber(value.get<std::string>());
    if (out < 0) return r.fail("\"" + value.get<std::string>() + "\" is no item");
    return true;
}

bool readCheckpoint(const PuzzleTable& table, Reader& r, Puzzle& puzzle) {
    auto it = r.row.find("checkpoint");
    if (it == r.row.end() || !it->is_array()) return r.fail("\"checkpoint\" is missing or not a list");
    for (const json& op : *it) {
        // Exactly one entry is required, so the begin() below is valid and its key alone decides
        // the kind of step.
        if (!op.is_object() || op.size() != 1) return r.fail("a checkpoint step is not one {kind: value}");
        auto only = op.begin();
        const std::string& kind = only.key();
        const json& value = only.value();
        CheckpointOp step{CheckpointOp::Event};
        // Reads the step itself as a row, so number() can find the value under the kind's own key,
        // and shares the puzzle's error text.
        Reader one{op, r.where + " checkpoint", r.error};
        if (kind == "event") {
            if (!one.number("event", step.number, 0, PuzzleTable::kEvents - 1)) return false;
        } else if (kind == "hint") {
            step.kind = CheckpointOp::Hint;
            // Hints start at 1 here, unlike events, because 0 in clueHint means that there is
            // none.
            if (!one.number("hint", step.number, 1, PuzzleTable::kHints - 1)) return false;
        } else if (kind == "give" || kind == "useUp") {
            step.kind = kind == "give" ? CheckpointOp::Give : CheckpointOp::UseUp;
            if (!readItem(table, one, value, kind.c_str(), step.number)) return false;
        } else if (kind == "allEggsBroken" || kind == "allCandlesLit") {
            // These two kinds carry no number, and their value in the file is not looked at.
            step.kind = kind == "allEggsBroken" ? CheckpointOp::AllEggsBroken : CheckpointOp::AllCandlesLit;
        } else {
            return r.fail("unknown checkpoint step \"" + kind + "\"");
        }
        puzzle.checkpoint.push_back(step);
    }
    return true;
}

bool readPuzzle(const PuzzleTable& table, const json& row, std::size_t index, std::string& error,
                Puzzle& puzzle) {
    Reader r{row, "puzzle " + std::to_string(index + 1), error};
    if (!row.is_object()) return r.fail("not an object");
    auto name = row.find("name");
    if (name == row.end() || !name->is_string() || name->get<std::string>().empty())
        return r.fail("\"name\" is missing");
    puzzle.name = name->get<std::string>();
    // From here on messages name the puzzle instead of its place in the list.
    r.where = "puzzle \"" + puzzle.name + "\"";
    if (!r.number("wall", puzzle.wall, 1, 5, true) || !r.number("screen", puzzle.screen, 100, 499, true) ||
        !r.number("solvedScreen", puzzle.solvedScreen, 100, 499) ||
        !r.number("event", puzzle.event, 0, PuzzleTable::kEvents - 1) ||
        !r.number("clueHint", puzzle.clueHint, 1, PuzzleTable::kHints - 1) ||
        !r.number("clueHintPage", puzzle.clueHintPage, 0, 99) || !r.number("hint", puzzle.hint, 0, 99, true))
        return false;
    // A solvedScreen of 0 means there is no solved view, so it is not checked against the wall.
    for (int screen : {puzzle.screen, puzzle.solvedScreen})
        if (screen != 0 && wallOfScreen(screen) != puzzle.wall)
            return r.fail("screen " + std::to_string(screen) + " is not on wall " +
                          std::to_string(puzzle.wall));
    if (auto item = row.find("foundItem"); item != row.end())
        if (!readItem(table, r, *item, "foundItem", puzzle.foundItem)) return false;
    // The two tests are equal when both fields are absent or both are given. With event 7 and no
    // foundItem they are false and true, and the row passes.
    if ((puzzle.event < 0) == (puzzle.foundItem < 0))
        return r.fail("needs exactly one of \"event\" and \"foundItem\"");
    if (puzzle.clueHintPage != 0 && puzzle.clueHint == 0)
        return r.fail("\"clueHintPage\" without \"clueHint\"");
    if (auto answer = row.find("answer"); answer != row.end()) {
        if (!answer->is_boolean()) return r.fail("\"answer\" is not true or false");
        puzzle.answer = answer->get<bool>();
    }
    return readCheckpoint(table, r, puzzle);
}

// Keeps the puzzle order and puts a clue's step before the step for its puzzle. Event 7 with hint
// 13, clueHint 3 and clueHintPage 12 gives HintOpen 3 with page 12, then EventOpen 7 with 13.
std::vector<HintStep> hintStepsOf(const std::vector<Puzzle>& puzzles) {
    std::vector<HintStep> steps;
    for (const Puzzle& p : puzzles) {
        if (p.clueHintPage != 0) steps.push_back({HintStep::Check::HintOpen, p.clueHint, p.clueHintPage});
        if (p.event >= 0)
            steps.push_back({HintStep::Check::EventOpen, p.event, p.hint});
        else
            steps.push_back({HintStep::Check::ItemMissing, p.foundItem, p.hint});
    }
    return steps;
}

}  // namespace

std::optional<PuzzleTable> PuzzleTable::parse(std::string_view text, std::string& error) {
    error.clear();
    // The false turns exceptions off, so broken text comes back as a discarded value.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "the puzzle table is not a JSON object";
        return std::nullopt;
    }
    PuzzleTable table;
    auto items = doc.find("items");
    auto rows = doc.find("puzzles");
    if (items == doc.end() || !items->is_array() || rows == doc.end() || !rows->is_array()) {
        error = "the puzzle table needs the lists \"items\" and \"puzzles\"";
        return std::nullopt;
    }
    for (const json& item : *items) {
        if (!item.is_string()) {
            error = "an item name is not text";
            return std::nullopt;
        }
        table.items_.push_back(item.get<std::string>());
    }
    std::set<std::string> names;
    std::set<int> solvedScreens;
    for (std::size_t i = 0; i < rows->size(); ++i) {
        Puzzle puzzle;
        if (!readPuzzle(table, (*rows)[i], i, error, puzzle)) return std::nullopt;
        if (!names.insert(puzzle.name).second) {
            error = "puzzle \"" + puzzle.name + "\" is named twice";
            return std::nullopt;
        }
        // The set holds the plain screens, not the solved ones, because withSolvedView() searches
        // by plain screen and must find one answer. Puzzles may share a screen as long as only one
        // of them has a solved view.
        if (puzzle.solvedScreen != 0 && !solvedScreens.insert(puzzle.screen).second) {
            error = "puzzle \"" + puzzle.name + "\": screen " + std::to_string(puzzle.screen) +
                    " already has a solved view";
            return std::nullopt;
        }
        table.puzzles_.push_back(std::move(puzzle));
    }
    table.hintSteps_ = hintStepsOf(table.puzzles_);
    return table;
}

PuzzleTable PuzzleTable::load(const eng::Assets& assets, eng::Log& log) {
    std::string text, error;
    if (!assets.readText("puzzles.json", text)) {
        log.error("the puzzle table puzzles.json cannot be read");
        // With an empty table the lookups still work: they give null, -1 or an empty list.
        return {};
    }
    auto table = parse(text, error);
    if (!table) {
        log.error("the puzzle table puzzles.json is damaged: " + error);
        return {};
    }
    return *table;
}

const PuzzleTable& puzzleTable(eng::Engine& engine) {
    return engine.services().get<PuzzleTable>();
}

const PuzzleTable& puzzleTable(const eng::Component& component) {
    return puzzleTable(component.engine());
}

// The pointer leads into the table's own list, so it is valid only while that table exists.
const Puzzle* PuzzleTable::withSolvedView(int screen) const {
    for (const Puzzle& p : puzzles_)
        if (p.screen == screen && p.solvedScreen != 0) return &p;
    return nullptr;
}

const Puzzle* PuzzleTable::named(std::string_view name) const {
    for (const Puzzle& p : puzzles_)
        if (p.name == name) return &p;
    return nullptr;
}

std::vector<int> PuzzleTable::answeredHints() const {
    std::vector<int> hints;
    for (const Puzzle& p : puzzles_)
        if (p.answer) hints.push_back(p.hint);
    return hints;
}

// The result counts from 0, which leaves -1 free to mean an unknown name; readItem() relies on
// that.
int PuzzleTable::itemNumber(std::string_view name) const {
    auto it = std::find(items_.begin(), items_.end(), name);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

}  // namespace game

/*
 * Resolves the names set on a spot into a table row, item and event numbers and message routes
 * once, in awake(), so that a use only has to read the game state and send. row_ also marks
 * success: it is null when a name could not be resolved, and start(), used() and use() then do
 * nothing. A use writes no event or item itself; it passes them on as messages, and used() reads
 * the event back from the shared game state.
 */
#include "game/puzzles/UseItemSpot.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/core/PuzzleTable.h"
#include "game/puzzles/PuzzleFeedback.h"

namespace game {

namespace {

bool eventOn(const GameState& state, int e) {
    return state.eventInfo.at(static_cast<std::size_t>(e)) == Const::EventInfo::kOn;
}

/// The one tag `message` is sent to, "" when it has none or several.
std::string_view onlyTagOf(std::string_view message) {
    std::string_view found;
    for (const msg::Route& route : msg::kRoutes) {
        if (route.message != message) continue;
        // A second route for the message, or a route without a tag, ends the search with "", which
        // configure() reports as an error.
        if (!found.empty() || route.tag.empty()) return {};
        found = route.tag;
    }
    return found;
}

/// The constant of Messages.h named `name`, so that sends name no literal.
std::string_view declared(std::string_view name) {
    // The view returned is the table's, not one into `name`, so a stored Send does not depend on
    // the strings of onUse_.
    for (const msg::Route& route : msg::kRoutes)
        if (route.message == name) return route.message;
    return {};
}

}  // namespace

bool UseItemSpot::configure() {
    eng::Log& log = engine().log();
    const std::string where = "UseItemSpot on " + object().name() + ": ";
    const PuzzleTable& table = puzzleTable(*this);
    row_ = table.named(puzzle_);
    if (!row_ || row_->event < 0) {
        log.error(where + "no puzzle \"" + puzzle_ + "\" with an event in the puzzle table");
        return false;
    }
    itemNo_ = table.itemNumber(item_);
    if (itemNo_ < 0) {
        log.error(where + "\"" + item_ + "\" is no item");
        return false;
    }
    for (const std::string& name : useUpWith_) {
        const Puzzle* other = table.named(name);
        if (!other || other->event < 0) {
            log.error(where + "no puzzle \"" + name + "\" with an event to use the item up with");
            return false;
        }
        useUpEvents_.push_back(other->event);
    }
    for (const std::string& name : onUse_) {
        std::string_view tag = onlyTagOf(name);
        if (tag.empty()) {
            log.error(where + "\"" + name + "\" is no message with one receiving tag");
            return false;
        }
        sends_.push_back({tag, declared(name)});
    }
    return true;
}

void UseItemSpot::awake() {
    // A failure can come after row_ was found, for instance at an unknown item, so it is cleared
    // here to switch the spot off.
    if (!configure()) row_ = nullptr;
}

void UseItemSpot::start() {
    if (row_) show(used());
}

bool UseItemSpot::used() const {
    return row_ && eventOn(gameState(*this), row_->event);
}

bool UseItemSpot::use() {
    if (!row_ || used()) return false;
    const GameState& state = gameState(*this);
    // Tested before the clue: a player lacking both gets the NeedsItem notice.
    if (state.itemInfo.at(static_cast<std::size_t>(itemNo_)) != Const::ItemInfo::kSelectItem) {
        PuzzleFeedback::notYet(*this, Notice::NeedsItem);
        return false;
    }
    // A clueHint of 0 means the puzzle needs no clue.
    if (row_->clueHint != 0 &&
        state.hintInfo.at(static_cast<std::size_t>(row_->clueHint)) == Const::HintInfo::kOff) {
        PuzzleFeedback::notYet(*this, Notice::NotYet);
        return false;
    }
    show(true);
    for (const Send& s : sends_) send(s);
    return true;
}

void UseItemSpot::send(const Send& s) const {
    if (s.message == msg::SaveEventInfo)
        scene().sendToTag(s.tag, s.message, eng::MessageArg(row_->event));
    else if (s.message == msg::DeleteItem) {
        // The events are read when this message's turn comes, not when the use began; while one is
        // off, the message is left out and the item stays.
        if (itemUsedUp()) scene().sendToTag(s.tag, s.message, eng::MessageArg(itemNo_));
    } else
        scene().sendToTag(s.tag, s.message);
}

bool UseItemSpot::itemUsedUp() const {
    // With no events listed the loop finds nothing open, so the item is used up.
    for (int e : useUpEvents_)
        if (!eventOn(gameState(*this), e)) return false;
    return true;
}

void UseItemSpot::show(bool shown) {
    for (eng::ObjectRef& ref : shown_)
        if (eng::Object* o = ref.get()) o->setActive(shown);
}

}  // namespace game

#include "game/puzzles/SequenceLock.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/core/PuzzleTable.h"

namespace game {

namespace {

bool hasButtonHandler(std::string_view symbol) {
    return std::any_of(kSymbolButtons.begin(), kSymbolButtons.end(),
                       [symbol](const SymbolButton& b) { return symbol == b.symbol; });
}

}  // namespace

void SequenceLock::start() {
    opened_ = false;
    if (!configure()) {
        puzzle_ = nullptr;
        return;
    }
    for (std::size_t k = 0; k < symbols_.size(); ++k) setUnlit(k, true);
    presses_.assign(code_.size(), 0);
    entered_ = 0;
    showPips(0);
}

// Reads the puzzle's row and turns the solution into symbol numbers; a fault is logged and
// leaves the lock without a puzzle, so its buttons do nothing.
bool SequenceLock::configure() {
    const std::string where = "SequenceLock on " + object().path() + ": ";
    puzzle_ = puzzleTable(*this).named(puzzleName_);
    if (!puzzle_) {
        engine().log().error(where + "no puzzle \"" + puzzleName_ + "\" in the puzzle table");
        return false;
    }
    if (savesEvent_ && puzzle_->event < 0) {
        engine().log().error(where + "puzzle \"" + puzzleName_ + "\" has no event to save");
        return false;
    }
    for (const std::string& symbol : symbols_)
        if (!hasButtonHandler(symbol)) {
            engine().log().error(where + "no button handler for the symbol \"" + symbol + "\"");
            return false;
        }
    code_.clear();
    for (const std::string& symbol : solution_) {
        int number = symbolNumber(symbol);
        if (number == 0) {
            engine().log().error(where + "the solution's \"" + symbol + "\" is none of m_Symbols");
            return false;
        }
        code_.push_back(number);
    }
    if (code_.empty()) {
        engine().log().error(where + "the solution is empty");
        return false;
    }
    return true;
}

int SequenceLock::symbolNumber(std::string_view symbol) const {
    auto it = std::find(symbols_.begin(), symbols_.end(), symbol);
    return it == symbols_.end() ? 0 : static_cast<int>(it - symbols_.begin()) + 1;
}

// A lock that saves its event is done once the event is on; one whose opened view saves it
// is done once opened on this screen.
bool SequenceLock::done() const {
    if (!savesEvent_) return opened_;
    return gameState(*this).eventInfo.at(static_cast<std::size_t>(puzzle_->event)) == Const::EventInfo::kOn;
}

bool SequenceLock::solutionCounts() const {
    if (puzzle_->clueHint != 0 &&
        gameState(*this).hintInfo.at(static_cast<std::size_t>(puzzle_->clueHint)) == Const::HintInfo::kOff)
        return false;
    return !ready_ || ready_();
}

void SequenceLock::press(std::string_view symbol) {
    if (!puzzle_ || done()) return;
    const int number = symbolNumber(symbol);
    if (number == 0) {
        engine().log().error("SequenceLock on " + object().path() + ": a button enters \"" +
                             std::string(symbol) + "\", none of m_Symbols");
        return;
    }
    light(static_cast<std::size_t>(number - 1));
    presses_.erase(presses_.begin());
    presses_.push_back(number);
    answer();
}

// Every press answers: the tap, a pip more, and at a full entry the lock opens, says "not
// yet" (the right sequence before the room is ready for it) or buzzes.
void SequenceLock::answer() {
    scene().sendToTag("AudioMixerController", msg::PlayButtonTapSound);
    const bool right = presses_ == code_;
    if (ready_ && !ready_()) return PuzzleFeedback::notYet(*this, Notice::NotYet);
    showPips(++entered_);
    if (right && solutionCounts()) return open();
    if (!right && entered_ < code_.size()) return;
    // A full row stays lit while the lock answers, then the next entry starts afresh.
    entered_ = 0;
    after(PuzzleFeedback::kShakeTime, [this] { showPips(entered_); });
    if (right) return PuzzleFeedback::notYet(*this, Notice::NotYet);
    eng::Object* shaken = shaken_.get();
    feedback_.wrongTry(*this, shaken ? shaken : lockImage_.get());
}

void SequenceLock::showPips(std::size_t lit) {
    for (std::size_t k = 0; k < entryPips_.size(); ++k)
        if (eng::Object* pip = entryPips_[k].get()) pip->setActive(k < lit);
}

void SequenceLock::light(std::size_t button) {
    setUnlit(button, false);
    after(kLightTime, [this, button] { setUnlit(button, true); });
}

void SequenceLock::setUnlit(std::size_t button, bool shown) {
    if (button < buttonOffImage_.size())
        if (eng::Object* o = buttonOffImage_[button].get()) o->setActive(shown);
}

void SequenceLock::open() {
    if (eng::Object* lock = lockImage_.get()) lock->sendMessage(msg::UnlockKey);
    if (savesEvent_) scene().sendToTag("GameController", msg::SaveEventInfo, eng::MessageArg(puzzle_->event));
    opened_ = true;
    feedback_.solved(*this, lockImage_.get());
    if (onOpened_) onOpened_();
}

}  // namespace game

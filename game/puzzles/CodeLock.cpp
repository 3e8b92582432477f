/*
 * Runs a lock of digit wheels from template fields and a row of the puzzle table. Waking validates
 * that setup and finds the wheels' stored string in the game state; starting fills the wheels and
 * draws them. Button handlers lead to a turn, which moves one wheel, redraws it and compares the
 * whole code with the solution. Destruction writes the wheels back as digits. A null pointer to
 * the stored string marks a lock that failed validation, and starting, turning and destruction
 * then do nothing.
 */
#include "game/puzzles/CodeLock.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/core/PuzzleTable.h"
#include "game/core/SaveGame.h"

namespace game {

namespace {

/// The picture `pattern` names for `value`: "{n}" stands for the value.
std::string pictureFor(const std::string& pattern, int value) {
    // Only the first "{n}" is replaced: "screens/470_face{n}" with 3 gives "screens/470_face3". A
    // pattern without it is returned unchanged.
    std::string picture = pattern;
    if (auto at = picture.find("{n}"); at != std::string::npos) picture.replace(at, 3, std::to_string(value));
    return picture;
}

// Gives null for an index past the list, so a template may leave a display list out or make it
// shorter than the wheels.
eng::Object* entry(const std::vector<eng::ObjectRef>& refs, std::size_t k) {
    return k < refs.size() ? refs[k].get() : nullptr;
}

}  // namespace

void CodeLock::handlers(eng::HandlerTable<CodeLock>& t) {
    // Handlers belong to the type, not to one lock, so all kMaxWheels are registered; turn()
    // rejects a wheel this lock lacks.
    for (std::size_t k = 0; k < kMaxWheels; ++k) {
        t.onCall("OnButton" + std::to_string(k + 1),
                 [k](CodeLock& self, const eng::MessageArg&) { self.turn(k); });
        t.onCall("OnButton" + std::to_string(k + 1) + "Back",
                 [k](CodeLock& self, const eng::MessageArg&) { self.turn(k, -1); });
    }
}

void CodeLock::reflect(eng::Reflector& r) {
    r.field("m_Puzzle", puzzleName_);
    r.field("m_Solution", solution_);
    r.field("m_Base", base_);
    r.field("m_SolvedShowsSolution", solvedShowsSolution_);
    r.field("m_LockImageObj", lockImage_);
    r.field("m_ButtonText", valueText_);
    r.field("m_WheelImage", wheelImage_);
    r.field("m_WheelPicture", wheelPicture_);
    r.field("m_WheelMarks", wheelMarks_);
    r.field("m_ShownAtZero", shownAtZero_);
    r.field("m_ButtonNo", wheels_);
}

// Expects `problem` to come in empty, since an empty text at the end means success. The null check
// on the row must stay ahead of the event check, which reads through it.
bool CodeLock::configured(std::string& problem) {
    puzzle_ = puzzleTable(*this).named(puzzleName_);
    if (!puzzle_) {
        problem = "no puzzle \"" + puzzleName_ + "\" in the puzzle table";
    } else if (puzzle_->event < 0) {
        problem = "the puzzle \"" + puzzleName_ + "\" has no event to record it solved";
    } else if (!gameState(*this).wheelsOf(puzzleName_)) {
        problem = "the game state keeps no wheels for \"" + puzzleName_ + "\"";
    } else if (solution_.empty() || solution_.size() > kMaxWheels) {
        problem = "m_Solution needs 1 to " + std::to_string(kMaxWheels) + " wheels";
    } else if (base_ < 2 || base_ > 10) {
        problem = "m_Base must be 2 to 10: the game state keeps one digit per wheel";
    } else {
        for (int value : solution_)
            if (value < 0 || value >= base_) problem = "m_Solution has a value outside m_Base";
    }
    return problem.empty();
}

void CodeLock::awake() {
    std::string problem;
    if (!configured(problem)) {
        puzzle_ = nullptr;
        engine().log().error("CodeLock on " + object().name() + ": " + problem + "; the lock does nothing");
        return;
    }
    storedWheels_ = gameState(*this).wheelsOf(puzzleName_);
    wheels_.resize(solution_.size(), 0);
}

void CodeLock::start() {
    if (!storedWheels_) return;
    openedHere_ = false;
    // Turns are refused once solved, so the solution shown here is also what onDestroy() stores.
    if (solvedShowsSolution_ && solved())
        wheels_ = solution_;
    else
        readWheels();
    for (std::size_t k = 0; k < wheels_.size(); ++k) show(k);
}

void CodeLock::onDestroy() {
    if (!storedWheels_) return;
    wheels_.resize(solution_.size(), 0);
    *storedWheels_ = toDigitString(wheels_.data(), wheels_.size());
}

void CodeLock::readWheels() {
    wheels_.assign(solution_.size(), 0);
    fromDigitString(*storedWheels_, wheels_.data(), wheels_.size(), 0);
    // A stored digit can lie outside a smaller base: 7 in base 5 becomes 2.
    for (int& value : wheels_) value %= base_;
}

// Reads the saved event rather than openedHere_, so a lock opened on an earlier visit counts too.
bool CodeLock::solved() const {
    return puzzle_ &&
           gameState(*this).eventInfo.at(static_cast<std::size_t>(puzzle_->event)) == Const::EventInfo::kOn;
}

void CodeLock::turn(std::size_t wheel, int steps) {
    if (!storedWheels_ || solved()) return;
    if (wheel >= wheels_.size()) {
        engine().log().error("CodeLock on " + object().name() + " has no wheel " + std::to_string(wheel + 1));
        return;
    }
    if (turnListener_) turnListener_(wheel);
    // The second modulo keeps a backward step in range: in base 10, 0 - 1 leaves -1, then 9.
    wheels_[wheel] = ((wheels_[wheel] + steps) % base_ + base_) % base_;
    show(wheel);
    checkCode();
}

void CodeLock::show(std::size_t wheel) {
    int value = wheels_[wheel];
    if (eng::Object* o = entry(valueText_, wheel))
        if (auto* text = o->get<eng::Text>()) text->setText(std::to_string(value));
    if (eng::Object* o = wheelPicture_.empty() ? nullptr : entry(wheelImage_, wheel))
        if (auto* image = o->get<eng::Image>()) image->setPicture(pictureFor(wheelPicture_, value));
    if (eng::Object* o = entry(shownAtZero_, wheel)) o->setActive(value == 0);
    showMarks(wheel);
}

void CodeLock::showMarks(std::size_t wheel) {
    // Marks lie wheel after wheel: 12 marks for 3 wheels make 4 each, so wheel 1 at value 2 shows
    // marks 4 and 5 and hides 6 and 7. The division relies on configured() refusing an empty
    // solution.
    std::size_t perWheel = wheelMarks_.size() / wheels_.size();
    for (std::size_t i = 0; i < perWheel; ++i)
        if (eng::Object* mark = wheelMarks_[wheel * perWheel + i].get())
            mark->setActive(static_cast<int>(i) < wheels_[wheel]);
}

void CodeLock::checkCode() {
    scene().sendToTag("AudioMixerController", msg::PlayButtonTapSound);
    if (wheels_ != solution_) return;
    // With a clue flag still off, the right code gets the "not yet" answer and no event is saved;
    // the wheels stay as turned.
    int clue = puzzle_->clueHint;
    if (clue > 0 && gameState(*this).hintInfo.at(static_cast<std::size_t>(clue)) == Const::HintInfo::kOff)
        return PuzzleFeedback::notYet(*this, Notice::NotYet);
    if (eng::Object* lock = lockImage_.get()) lock->sendMessage(msg::UnlockKey);
    feedback_.solved(*this, lockImage_.get());
    scene().sendToTag("GameController", msg::SaveEventInfo, eng::MessageArg(puzzle_->event));
    openedHere_ = true;
}

}  // namespace game

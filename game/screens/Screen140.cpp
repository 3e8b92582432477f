/*
 * Steps a ten-position dial left or right and matches each step, written as direction plus number,
 * against the five-part combination. turn does the work: it moves the dial, decides whether the
 * step is recorded, passed over or wipes the record, then redraws and tests the lock. codeIndex_
 * points at the combination part awaited and entryIndex_ at the slot that decides whether a missed
 * step wipes; clearCode resets both but leaves the dial where it stands.
 */
#include "game/screens/Screen140.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/puzzles/PuzzleFeedback.h"

namespace game {

void Screen140::start() {
    dialNumber_ = 0;
    showDial();
    // The check images are looked up before clearCode, which dims them. Names count from 1: index
    // 0 is CheckImage1.
    for (std::size_t i = 0; i < checkImage_.size(); ++i)
        checkImage_[i] = object().find("GuideObj/CheckImage" + std::to_string(i + 1));
    clearCode();
}

void Screen140::showDial() {
    auto k = static_cast<std::size_t>(dialNumber_);
    if (k >= dialImageSprite_.size()) return;
    if (eng::Object* dial = dialImage_.get())
        if (auto* image = dial->get<eng::Image>()) image->setPicture(dialImageSprite_[k]);
}

void Screen140::mark(std::size_t i, bool on) {
    eng::Object* o = checkImage_[i];
    if (!o) return;
    if (auto* image = o->get<eng::Image>()) image->setColor(on ? guideColorOn_ : guideColorOff_);
    float s = on ? 1.0f : 0.6f;
    o->setLocalScale({s, s, s});
}

void Screen140::clearCode() {
    presses_.fill("0");
    codeIndex_ = 0;
    entryIndex_ = 0;
    // Lets the next turn go either way without counting as a change of direction.
    beforeChar_ = "CLEAR";
    for (std::size_t i = 0; i < checkImage_.size(); ++i) mark(i, false);
}

void Screen140::setGuide() {
    for (std::size_t i = 0; i < presses_.size(); ++i) mark(i, presses_[i] != "0");
}

// Stays on the last entry: turning on after the lock is solved has nothing left to record.
void Screen140::advanceSetIndex() {
    if (entryIndex_ < 4) ++entryIndex_;
}

bool Screen140::checkHint() const {
    GameState& state = gameState(*this);
    return state.itemInfo.at(Const::Item::kMemoFirstHalf) != Const::ItemInfo::kNoItem &&
           state.itemInfo.at(Const::Item::kMemoSecondHalf) != Const::ItemInfo::kNoItem;
}

bool Screen140::matchesCombination() const {
    return presses_ == combination_;
}

void Screen140::checkCode() {
    if (!checkHint() || !matchesCombination()) return;
    if (eng::Object* lock = lockImage_.get()) lock->sendMessage(msg::UnlockKey);
    scene().sendToTag("GameController", msg::SaveEventInfo, eng::MessageArg(Const::Event::kMemoDialLock));
    scene().sendToTag("GameController", msg::DeleteItem, eng::MessageArg(Const::Item::kMemoFirstHalf));
    scene().sendToTag("GameController", msg::DeleteItem, eng::MessageArg(Const::Item::kMemoSecondHalf));
    scene().sendToTag("GameController", msg::DeleteItem, eng::MessageArg(Const::Item::kMemo));
}

void Screen140::turn(const std::string& dir) {
    if (gameState(*this).eventInfo.at(Const::Event::kMemoDialLock) == Const::EventInfo::kOn) return;
    // Without the joined note the dial does not show its turns: say so instead of a bare click.
    if (!checkHint())
        PuzzleFeedback::notYet(*this, Notice::NotYet);
    else
        scene().sendToTag("AudioMixerController", msg::PlayButtonTapSound);
    if (beforeChar_ == "CLEAR") beforeChar_ = dir;
    // Adding 9 steps down without going negative: from 0, L gives 9 % 10 = 9.
    dialNumber_ = dir == "R" ? (dialNumber_ + 1) % 10 : (dialNumber_ + 9) % 10;
    const std::string entry = dir + std::to_string(dialNumber_);

    if (checkHint()) {
        if (beforeChar_ != dir) {
            // Turning back right after L6 before L2 is recorded starts over.
            if (presses_[1] == "L6" && presses_[2] == "0") {
                clearCode();
                showDial();
                return;
            }
            // A change of direction moves on only if the current slot is filled: after R3, the
            // first L takes entryIndex_ from 0 to 1.
            if (presses_.at(static_cast<std::size_t>(entryIndex_)) != "0") advanceSetIndex();
        }
        auto expected = static_cast<std::size_t>(codeIndex_);
        if (entry == combination_[expected]) {
            presses_[expected] = entry;
            if (codeIndex_ < 4) ++codeIndex_;
            // L2 follows L6 in the same direction, so no reversal would move the index; without
            // this step, L5 would find L6's slot filled and clear the code.
            if (entry == "L6") advanceSetIndex();
        } else if (presses_.at(static_cast<std::size_t>(entryIndex_)) != "0") {
            // Passing a recorded part wipes the code: R4 straight after R3 clears it, while R1 and
            // R2 before it are ignored.
            clearCode();
        }
        showDial();
        checkCode();
    }

    beforeChar_ = dir;
    setGuide();
    std::string line = "ango =";
    for (const auto& e : presses_) line += " " + e;
    engine().log().info(line);
}

}  // namespace game

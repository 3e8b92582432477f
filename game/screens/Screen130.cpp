/*
 * Loads the five wheels from the game state's digit string on start, steps one wheel per tap and
 * writes the string back on destroy. A tap runs through turn, show and checkNumber, and buttonNo_
 * holds the digits throughout.
 */
#include "game/screens/Screen130.h"

#include "engine/scene/Graphics.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"

namespace game {

namespace {
constexpr std::array<int, 5> kAnswer{3, 0, 6, 2, 5};

bool solved(const GameState& state) {
    return state.eventInfo.at(Const::Event::kBookshelfLock) == Const::EventInfo::kOn;
}
}  // namespace

void Screen130::show(int wheel) {
    auto k = static_cast<std::size_t>(wheel);
    if (k >= buttonText_.size()) return;
    if (eng::Object* label = buttonText_[k].get())
        if (auto* text = label->get<eng::Text>()) text->setText(std::to_string(buttonNo_[k]));
}

void Screen130::start() {
    GameState& state = gameState(*this);
    for (std::size_t k = 0; k < buttonNo_.size(); ++k) {
        // A short string or a non-digit gives 0, so "30" loads as 3, 0, 0, 0, 0.
        char c = k < state.bookshelfLockDigits.size() ? state.bookshelfLockDigits[k] : '0';
        buttonNo_[k] = (c >= '0' && c <= '9') ? c - '0' : 0;
        show(static_cast<int>(k));
    }
}

void Screen130::onDestroy() {
    std::string digits;
    for (int d : buttonNo_) digits += static_cast<char>('0' + d);
    gameState(*this).bookshelfLockDigits = digits;
}

void Screen130::turn(int wheel) {
    if (solved(gameState(*this))) return;
    auto k = static_cast<std::size_t>(wheel);
    // The remainder wraps 9 to 0. The index is unchecked here, so wheel must be 0 to 4.
    buttonNo_[k] = (buttonNo_[k] + 1) % 10;
    show(wheel);
    checkNumber();
}

// All five digits must match by position, so turn stores the new digit before calling this.
void Screen130::checkNumber() {
    scene().sendToTag("AudioMixerController", msg::PlayButtonTapSound);
    if (buttonNo_ != kAnswer) return;
    if (eng::Object* lock = lockImage_.get()) lock->sendMessage(msg::UnlockKey);
    scene().sendToTag("GameController", msg::SaveEventInfo, eng::MessageArg(Const::Event::kBookshelfLock));
}

}  // namespace game

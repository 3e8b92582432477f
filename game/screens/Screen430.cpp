/*
 * Keeps four wheel digits in buttonNo_ while the screen lives, loading them from the game state in
 * start and writing them back in onDestroy. Each tap goes through turn, which advances one wheel,
 * redraws it and then tests the whole code.
 */
#include "game/screens/Screen430.h"

#include <string>

#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/core/SaveGame.h"

namespace game {

void Screen430::start() {
    buttonNo_.assign(kWheels, 0);
    fromDigitString(gameState(*this).eggWheelLockDigits, buttonNo_.data(), kWheels, 0);
    for (int i = 0; i < kWheels; ++i) showWheel(i);
}

// The resize guarantees kWheels entries before toDigitString reads that many from the raw pointer.
void Screen430::onDestroy() {
    buttonNo_.resize(kWheels, 0);
    gameState(*this).eggWheelLockDigits = toDigitString(buttonNo_.data(), kWheels);
}

void Screen430::showWheel(int wheel) {
    auto k = static_cast<std::size_t>(wheel);
    int digit = buttonNo_[k];
    if (k < buttonText_.size())
        if (eng::Object* o = buttonText_[k].get())
            if (auto* text = o->get<eng::Text>()) text->setText(std::to_string(digit));
    if (k < eggHint_.size())
        if (eng::Object* o = eggHint_[k].get()) o->setActive(digit == 0);
}

void Screen430::turn(int wheel) {
    // Once the lock event is on, the wheels stay frozen at their last digits.
    if (gameState(*this).eventInfo.at(static_cast<std::size_t>(Const::Event::kEggWheelLock)) ==
        Const::EventInfo::kOn)
        return;
    auto k = static_cast<std::size_t>(wheel);
    // The remainder wraps 9 back to 0, where showWheel brings the egg hint back.
    buttonNo_[k] = (buttonNo_[k] + 1) % 10;
    showWheel(wheel);
    checkNumber();
}

void Screen430::checkNumber() {
    scene().sendToTag("AudioMixerController", msg::PlayButtonTapSound);
    // Until the hint is on, even 3, 5, 1, 4 does nothing; since only a turn runs this check,
    // wheels already standing there must be turned again.
    if (gameState(*this).hintInfo.at(static_cast<std::size_t>(Const::Hint::kEggWheelLock)) ==
        Const::HintInfo::kOff)
        return;
    for (int i = 0; i < kWheels; ++i)
        if (buttonNo_[static_cast<std::size_t>(i)] != kSolution[static_cast<std::size_t>(i)]) return;
    if (eng::Object* lock = lockImage_.get()) lock->sendMessage(msg::UnlockKey);
    scene().sendToTag("GameController", msg::SaveEventInfo, eng::MessageArg(Const::Event::kEggWheelLock));
}

}  // namespace game

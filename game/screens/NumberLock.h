// The wheels of a number lock: each tap turns one wheel on by one digit, and the code is
// checked after every turn. Screens 240 and 250 are number locks with their own code, event
// and clue.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "engine/scene/Object.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/core/SaveGame.h"

namespace game {

template <class T, std::size_t N>
class NumberLock : public eng::Behaviour<T> {
public:
    static void handlers(eng::HandlerTable<T>& t) {
        for (std::size_t k = 0; k < N; ++k)
            t.onCall("OnButton" + std::to_string(k + 1),
                     [k](T& self, const eng::MessageArg&) { self.turn(k); });
    }
    void reflect(eng::Reflector& r) override {
        r.field("m_LockImageObj", lockImage_);
        r.field("m_ButtonText", buttonText_);
        r.field("m_ButtonNo", buttonNo_);
    }

    eng::ObjectRef lockImage_;
    std::vector<eng::ObjectRef> buttonText_;
    std::vector<int> buttonNo_ = std::vector<int>(N, 0);

    /// Turns wheel k on by one digit, unless the lock is open.
    void turn(std::size_t k) {
        if (gameState(*this).eventInfo.at(static_cast<std::size_t>(T::kEvent)) == Const::EventInfo::kOn)
            return;
        buttonNo_.at(k) = (buttonNo_.at(k) + 1) % 10;
        showDigit(k);
        checkNumber();
    }

    void checkNumber() {
        this->scene().sendToTag("AudioMixerController", msg::PlayButtonTapSound);
        if (T::kClueHint >= 0 &&
            gameState(*this).hintInfo.at(static_cast<std::size_t>(T::kClueHint)) == Const::HintInfo::kOff)
            return;
        for (std::size_t k = 0; k < N; ++k)
            if (buttonNo_[k] != T::kSolution[k]) return;
        if (eng::Object* lock = lockImage_.get()) lock->sendMessage(msg::UnlockKey);
        this->scene().sendToTag("GameController", msg::SaveEventInfo, eng::MessageArg(T::kEvent));
    }

protected:
    void start() override {
        const std::string& pass = T::pass(gameState(*this));
        buttonNo_.assign(N, 0);
        fromDigitString(pass, buttonNo_.data(), N, 0);
        for (std::size_t k = 0; k < N; ++k) showDigit(k);
    }
    void onDestroy() override {
        buttonNo_.resize(N, 0);
        T::pass(gameState(*this)) = toDigitString(buttonNo_.data(), N);
    }

private:
    void showDigit(std::size_t k) {
        if (k >= buttonText_.size()) return;
        if (eng::Object* o = buttonText_[k].get())
            if (auto* text = o->get<eng::Text>()) text->setText(std::to_string(buttonNo_[k]));
    }
};

}  // namespace game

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
        r.field("m_LockImageObj", m_LockImageObj);
        r.field("m_ButtonText", m_ButtonText);
        r.field("m_ButtonNo", m_ButtonNo);
    }

    eng::ObjectRef m_LockImageObj;
    std::vector<eng::ObjectRef> m_ButtonText;
    std::vector<int> m_ButtonNo = std::vector<int>(N, 0);

    /// Turns wheel k on by one digit, unless the lock is open.
    void turn(std::size_t k) {
        if (gameState(*this).eventInfo.at(static_cast<std::size_t>(T::kEvent)) == Const::EventInfo::ON)
            return;
        m_ButtonNo.at(k) = (m_ButtonNo.at(k) + 1) % 10;
        showDigit(k);
        CheckNo();
    }

    void CheckNo() {
        this->scene().sendToTag("AudioMixerController", msg::PlayButtonTapSound);
        if (T::kClueHint >= 0 &&
            gameState(*this).hintInfo.at(static_cast<std::size_t>(T::kClueHint)) == Const::HintInfo::OFF)
            return;
        for (std::size_t k = 0; k < N; ++k)
            if (m_ButtonNo[k] != T::kSolution[k]) return;
        if (eng::Object* lock = m_LockImageObj.get()) lock->sendMessage(msg::UnlockKey);
        this->scene().sendToTag("GameController", msg::SaveEventInfo, eng::MessageArg(T::kEvent));
    }

protected:
    void start() override {
        const std::string& pass = T::pass(gameState(*this));
        m_ButtonNo.assign(N, 0);
        fromDigitString(pass, m_ButtonNo.data(), N, 0);
        for (std::size_t k = 0; k < N; ++k) showDigit(k);
    }
    void onDestroy() override {
        m_ButtonNo.resize(N, 0);
        T::pass(gameState(*this)) = toDigitString(m_ButtonNo.data(), N);
    }

private:
    void showDigit(std::size_t k) {
        if (k >= m_ButtonText.size()) return;
        if (eng::Object* o = m_ButtonText[k].get())
            if (auto* text = o->get<eng::Text>()) text->setText(std::to_string(m_ButtonNo[k]));
    }
};

}  // namespace game

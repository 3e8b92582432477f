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
    m_ButtonNo.assign(kWheels, 0);
    fromDigitString(gameState(*this).shikake20Pass, m_ButtonNo.data(), kWheels, 0);
    for (int i = 0; i < kWheels; ++i) showWheel(i);
}

void Screen430::onDestroy() {
    m_ButtonNo.resize(kWheels, 0);
    gameState(*this).shikake20Pass = toDigitString(m_ButtonNo.data(), kWheels);
}

void Screen430::showWheel(int wheel) {
    auto k = static_cast<std::size_t>(wheel);
    int digit = m_ButtonNo[k];
    if (k < m_ButtonText.size())
        if (eng::Object* o = m_ButtonText[k].get())
            if (auto* text = o->get<eng::Text>()) text->setText(std::to_string(digit));
    if (k < m_TamagoHint.size())
        if (eng::Object* o = m_TamagoHint[k].get()) o->setActive(digit == 0);
}

void Screen430::turn(int wheel) {
    if (gameState(*this).eventInfo.at(static_cast<std::size_t>(Const::Event::SHIKAKE20)) ==
        Const::EventInfo::ON)
        return;
    auto k = static_cast<std::size_t>(wheel);
    m_ButtonNo[k] = (m_ButtonNo[k] + 1) % 10;
    showWheel(wheel);
    CheckNo();
}

void Screen430::CheckNo() {
    scene().sendToTag("AudioMixerController", msg::PlayButtonTapSound);
    if (gameState(*this).hintInfo.at(static_cast<std::size_t>(Const::Hint::SHIKAKE20)) ==
        Const::HintInfo::OFF)
        return;
    for (int i = 0; i < kWheels; ++i)
        if (m_ButtonNo[static_cast<std::size_t>(i)] != kSeikai[static_cast<std::size_t>(i)]) return;
    if (eng::Object* lock = m_LockImageObj.get()) lock->sendMessage(msg::UnlockKey);
    scene().sendToTag("GameController", msg::SaveEventInfo, eng::MessageArg(Const::Event::SHIKAKE20));
}

}  // namespace game

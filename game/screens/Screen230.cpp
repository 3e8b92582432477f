#include "game/screens/Screen230.h"

#include <algorithm>
#include <array>

#include "engine/scene/Engine.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"

namespace game {

void Screen230::start() {
    for (int b = RED_BUTTON; b <= YELLOW_BUTTON; ++b) setUnlit(b, true);
    std::fill(m_AngoTBL.begin(), m_AngoTBL.end(), 0);
    m_OnUnlock = false;
}

void Screen230::setUnlit(int button, bool shown) {
    auto k = static_cast<std::size_t>(button);
    if (k < m_ButtonOffImageObj.size())
        if (eng::Object* o = m_ButtonOffImageObj[k].get()) o->setActive(shown);
}

void Screen230::press(int button, int colour) {
    if (m_OnUnlock) return;
    setUnlit(button, false);
    after(kLightTime, [this, button] { setUnlit(button, true); });
    m_AngoTBL.erase(m_AngoTBL.begin());
    m_AngoTBL.push_back(colour);
    scene().sendToTag("AudioMixerController", msg::PlayButtonTapSound);
    if (gameState(*this).hintInfo.at(static_cast<std::size_t>(Const::Hint::SHIKAKE10)) ==
        Const::HintInfo::OFF)
        return;
    if (!CheckAngo()) return;
    if (eng::Object* lock = m_LockImageObj.get()) lock->sendMessage(msg::UnlockKey);
    m_OnUnlock = true;
}

bool Screen230::CheckAngo() const {
    static constexpr std::array<int, 6> kSeikai = {CONST_GREEN,  CONST_RED,    CONST_RED,
                                                   CONST_YELLOW, CONST_YELLOW, CONST_GREEN};
    return std::equal(kSeikai.begin(), kSeikai.end(), m_AngoTBL.begin(), m_AngoTBL.end());
}

void Screen230::OnBackButton() {
    scene().sendToTag("AudioMixerController", msg::PlaySystemButtonTapSound);
    scene().sendToTag("PanelWall2", msg::OnScreenButton, eng::MessageArg(m_OnUnlock ? 231 : 220));
}

}  // namespace game

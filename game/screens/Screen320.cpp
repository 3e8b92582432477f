#include "game/screens/Screen320.h"

#include <algorithm>
#include <array>

#include "engine/scene/Engine.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"

namespace game {

void Screen320::start() {
    if (eng::Object* b = m_Button321Obj.get()) b->setActive(false);
    setRaised(LEFT_BUTTON, true);
    setRaised(RIGHT_BUTTON, true);
    std::fill(m_AngoTBL.begin(), m_AngoTBL.end(), 0);

    eng::ObjectRef* images[] = {&m_Image320cObj, &m_Image320dObj, &m_Image320eObj,
                                &m_Image320fObj, &m_Image320gObj, &m_Image320hObj};
    m_OnShikake = true;
    for (std::size_t k = 0; k < Const::Event::GHOSTS.size(); ++k) {
        bool found = gameState(*this).eventInfo.at(static_cast<std::size_t>(Const::Event::GHOSTS[k])) ==
                     Const::EventInfo::ON;
        eng::Object* o = images[k]->get();
        if (o) o->setActive(found);
        m_OnShikake = m_OnShikake && o && o->activeSelf();
    }
    if (eng::Object* lock = m_LockImageObj.get()) lock->setActive(m_OnShikake);
}

void Screen320::setRaised(int button, bool shown) {
    auto k = static_cast<std::size_t>(button);
    if (k < m_ButtonOffImageObj.size())
        if (eng::Object* o = m_ButtonOffImageObj[k].get()) o->setActive(shown);
}

void Screen320::press(int button, int value) {
    if (gameState(*this).eventInfo.at(Const::Event::SHIKAKE18) == Const::EventInfo::ON) return;
    setRaised(button, false);
    after(kLightTime, [this, button] { setRaised(button, true); });
    m_AngoTBL.erase(m_AngoTBL.begin());
    m_AngoTBL.push_back(value);
    scene().sendToTag("AudioMixerController", msg::PlayButtonTapSound);
    if (!m_OnShikake || !CheckAngo()) return;
    if (eng::Object* lock = m_LockImageObj.get()) lock->sendMessage(msg::UnlockKey);
    scene().sendToTag("GameController", msg::SaveEventInfo, eng::MessageArg(Const::Event::SHIKAKE18));
    if (eng::Object* b = m_Button321Obj.get()) b->setActive(true);
}

bool Screen320::CheckAngo() const {
    static constexpr std::array<int, 6> kSeikai = {CONST_RIGHT, CONST_LEFT,  CONST_LEFT,
                                                   CONST_LEFT,  CONST_RIGHT, CONST_LEFT};
    return std::equal(kSeikai.begin(), kSeikai.end(), m_AngoTBL.begin(), m_AngoTBL.end());
}

}  // namespace game

#include "game/screens/Screen270.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/core/SaveGame.h"

namespace game {

namespace {
void setShown(eng::ObjectRef& ref, bool shown) {
    if (eng::Object* o = ref.get()) o->setActive(shown);
}
}  // namespace

void Screen270::reflect(eng::Reflector& r) {
    r.field("m_LockImageObj", m_LockImageObj);
    r.field("m_ButtonOffImageObj", m_ButtonOffImageObj);
    r.field("m_Memori1Obj", m_Memori1Obj);
    r.field("m_Memori2Obj", m_Memori2Obj);
    r.field("m_Memori3Obj", m_Memori3Obj);
    r.field("m_Memori4Obj", m_Memori4Obj);
    r.field("m_ButtonCount", m_ButtonCount);
}

std::vector<eng::ObjectRef>& Screen270::marks(int k) {
    switch (k) {
        case MEMORI1_BUTTON:
            return m_Memori1Obj;
        case MEMORI2_BUTTON:
            return m_Memori2Obj;
        case MEMORI3_BUTTON:
            return m_Memori3Obj;
        default:
            return m_Memori4Obj;
    }
}

void Screen270::start() {
    for (auto& off : m_ButtonOffImageObj) setShown(off, true);
    m_ButtonCount.assign(4, 0);
    fromDigitString(gameState(*this).shikake8Pass, m_ButtonCount.data(), 4, 0);
    for (int k = 0; k < 4; ++k) {
        m_ButtonCount[static_cast<std::size_t>(k)] %= kLevels;
        drawGauge(k);
    }
}

void Screen270::onDestroy() {
    m_ButtonCount.resize(4, 0);
    gameState(*this).shikake8Pass = toDigitString(m_ButtonCount.data(), 4);
}

void Screen270::drawGauge(int k) {
    auto& list = marks(k);
    int level = m_ButtonCount[static_cast<std::size_t>(k)];
    for (std::size_t i = 0; i < list.size(); ++i) setShown(list[i], static_cast<int>(i) < level);
}

void Screen270::raise(int k) {
    if (gameState(*this).eventInfo.at(Const::Event::SHIKAKE8) == Const::EventInfo::ON) return;
    auto index = static_cast<std::size_t>(k);
    if (index < m_ButtonOffImageObj.size()) {
        // The button lights for a moment: its unlit picture goes away and comes back.
        setShown(m_ButtonOffImageObj[index], false);
        after(0.05f, [this, index] { setShown(m_ButtonOffImageObj[index], true); });
    }
    m_ButtonCount[index] = (m_ButtonCount[index] + 1) % kLevels;
    drawGauge(k);
    CheckAngo();
}

void Screen270::CheckAngo() {
    scene().sendToTag("AudioMixerController", msg::PlayButtonTapSound);
    if (gameState(*this).hintInfo.at(Const::Hint::SHIKAKE8) == Const::HintInfo::OFF) return;
    for (std::size_t k = 0; k < 4; ++k)
        if (m_ButtonCount[k] != kSolution[k]) return;
    if (eng::Object* lock = m_LockImageObj.get()) lock->sendMessage(msg::UnlockKey);
    scene().sendToTag("GameController", msg::SaveEventInfo, eng::MessageArg(Const::Event::SHIKAKE8));
}

}  // namespace game

#include "game/screens/Screen140.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"

namespace game {

void Screen140::start() {
    m_DialNumber = 0;
    showDial();
    for (std::size_t i = 0; i < m_CheckImageObj.size(); ++i)
        m_CheckImageObj[i] = object().find("GuideObj/CheckImage" + std::to_string(i + 1));
    ClearAngo();
}

void Screen140::showDial() {
    auto k = static_cast<std::size_t>(m_DialNumber);
    if (k >= m_DialImageSprite.size()) return;
    if (eng::Object* dial = m_DialImage.get())
        if (auto* image = dial->get<eng::Image>()) image->setPicture(m_DialImageSprite[k]);
}

void Screen140::mark(std::size_t i, bool on) {
    eng::Object* o = m_CheckImageObj[i];
    if (!o) return;
    if (auto* image = o->get<eng::Image>()) image->setColor(on ? m_GuideColorOn : m_GuideColorOff);
    float s = on ? 1.0f : 0.6f;
    o->setLocalScale({s, s, s});
}

void Screen140::ClearAngo() {
    m_AngoTBL.fill("0");
    m_AngoIndex = 0;
    m_SetAngoIndex = 0;
    m_BeforeChar = "CLEAR";
    for (std::size_t i = 0; i < m_CheckImageObj.size(); ++i) mark(i, false);
}

void Screen140::SetGuide() {
    for (std::size_t i = 0; i < m_AngoTBL.size(); ++i) mark(i, m_AngoTBL[i] != "0");
}

// Stays on the last entry: turning on after the lock is solved has nothing left to record.
void Screen140::advanceSetIndex() {
    if (m_SetAngoIndex < 4) ++m_SetAngoIndex;
}

bool Screen140::CheckHint() const {
    GameState& state = gameState(*this);
    return state.itemInfo.at(Const::Item::MEMO1) != Const::ItemInfo::NO_ITEM &&
           state.itemInfo.at(Const::Item::MEMO2) != Const::ItemInfo::NO_ITEM;
}

bool Screen140::CheckKaito() const {
    return m_AngoTBL == m_Kaito;
}

void Screen140::CheckAngo() {
    if (!CheckHint() || !CheckKaito()) return;
    if (eng::Object* lock = m_LockImageObj.get()) lock->sendMessage(msg::UnlockKey);
    scene().sendToTag("GameController", msg::SaveEventInfo, eng::MessageArg(Const::Event::SHIKAKE7));
    scene().sendToTag("GameController", msg::DeleteItem, eng::MessageArg(Const::Item::MEMO1));
    scene().sendToTag("GameController", msg::DeleteItem, eng::MessageArg(Const::Item::MEMO2));
    scene().sendToTag("GameController", msg::DeleteItem, eng::MessageArg(Const::Item::MEMO));
}

void Screen140::turn(const std::string& dir) {
    if (gameState(*this).eventInfo.at(Const::Event::SHIKAKE7) == Const::EventInfo::ON) return;
    scene().sendToTag("AudioMixerController", msg::PlayButtonTapSound);
    if (m_BeforeChar == "CLEAR") m_BeforeChar = dir;
    m_DialNumber = dir == "R" ? (m_DialNumber + 1) % 10 : (m_DialNumber + 9) % 10;
    const std::string entry = dir + std::to_string(m_DialNumber);

    if (CheckHint()) {
        if (m_BeforeChar != dir) {
            // Turning back right after L6 before L2 is recorded starts over.
            if (m_AngoTBL[1] == "L6" && m_AngoTBL[2] == "0") {
                ClearAngo();
                showDial();
                return;
            }
            if (m_AngoTBL.at(static_cast<std::size_t>(m_SetAngoIndex)) != "0") advanceSetIndex();
        }
        auto expected = static_cast<std::size_t>(m_AngoIndex);
        if (entry == m_Kaito[expected]) {
            m_AngoTBL[expected] = entry;
            if (m_AngoIndex < 4) ++m_AngoIndex;
            if (entry == "L6") advanceSetIndex();
        } else if (m_AngoTBL.at(static_cast<std::size_t>(m_SetAngoIndex)) != "0") {
            ClearAngo();
        }
        showDial();
        CheckAngo();
    }

    m_BeforeChar = dir;
    SetGuide();
    std::string line = "ango =";
    for (const auto& e : m_AngoTBL) line += " " + e;
    engine().log().info(line);
}

}  // namespace game

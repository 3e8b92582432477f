#include "game/screens/Screen470.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "engine/scene/Object.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/core/SaveGame.h"

namespace game {

namespace {
bool solved(const GameState& state) {
    return state.eventInfo.at(Const::Event::SHIKAKE14) == Const::EventInfo::ON;
}
}  // namespace

void Screen470::reflect(eng::Reflector& r) {
    r.field("m_LockImageObj", m_LockImageObj);
    r.field("m_PumpkinImage", m_PumpkinImage);
    r.field("m_Pumpkin1Sprite", m_Pumpkin1Sprite);
    r.field("m_Pumpkin2Sprite", m_Pumpkin2Sprite);
    r.field("m_Pumpkin3Sprite", m_Pumpkin3Sprite);
    r.field("m_Pumpkin4Sprite", m_Pumpkin4Sprite);
    r.field("m_Pumpkin5Sprite", m_Pumpkin5Sprite);
    r.field("m_PumpkinNo", m_PumpkinNo);
}

const std::vector<std::string>& Screen470::sprites(int k) const {
    switch (k) {
        case 0:
            return m_Pumpkin1Sprite;
        case 1:
            return m_Pumpkin2Sprite;
        case 2:
            return m_Pumpkin3Sprite;
        case 3:
            return m_Pumpkin4Sprite;
        default:
            return m_Pumpkin5Sprite;
    }
}

void Screen470::start() {
    GameState& state = gameState(*this);
    m_OnUnlock = false;
    m_PumpkinNo.assign(kPumpkins, 0);
    if (eng::Object* lock = m_LockImageObj.get()) lock->setActive(true);
    if (solved(state)) {
        std::copy(kSeikai.begin(), kSeikai.end(), m_PumpkinNo.begin());
        if (eng::Object* lock = m_LockImageObj.get()) lock->setActive(false);
    } else {
        fromDigitString(state.shikake14Pass, m_PumpkinNo.data(), kPumpkins, 0);
        for (int& face : m_PumpkinNo) face %= kFaces;
    }
    for (int k = 0; k < kPumpkins; ++k) showFace(k);
}

void Screen470::onDestroy() {
    m_PumpkinNo.resize(kPumpkins, 0);
    gameState(*this).shikake14Pass = toDigitString(m_PumpkinNo.data(), kPumpkins);
}

void Screen470::showFace(int k) {
    auto index = static_cast<std::size_t>(k);
    if (index >= m_PumpkinImage.size()) return;
    const auto& faces = sprites(k);
    auto face = static_cast<std::size_t>(m_PumpkinNo[index]);
    if (face >= faces.size()) return;
    if (eng::Object* o = m_PumpkinImage[index].get())
        if (auto* image = o->get<eng::Image>()) image->setPicture(faces[face]);
}

void Screen470::turn(int k) {
    if (solved(gameState(*this))) return;
    auto index = static_cast<std::size_t>(k);
    m_PumpkinNo[index] = (m_PumpkinNo[index] + 1) % kFaces;
    showFace(k);
    scene().sendToTag("AudioMixerController", msg::PlayButtonTapSound);
    if (!CheckAngo()) return;
    if (eng::Object* lock = m_LockImageObj.get()) lock->sendMessage(msg::UnlockKey);
    scene().sendToTag("GameController", msg::SaveEventInfo, eng::MessageArg(Const::Event::SHIKAKE14));
    m_OnUnlock = true;
}

bool Screen470::CheckAngo() const {
    return std::equal(kSeikai.begin(), kSeikai.end(), m_PumpkinNo.begin(), m_PumpkinNo.end());
}

void Screen470::OnBackButton() {
    scene().sendToTag("AudioMixerController", msg::PlaySystemButtonTapSound);
    scene().sendToTag("PanelWall5", msg::OnScreenButton, eng::MessageArg(m_OnUnlock ? 471 : 460));
}

}  // namespace game

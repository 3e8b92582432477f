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
    return state.eventInfo.at(Const::Event::kPumpkinTowerLock) == Const::EventInfo::kOn;
}
}  // namespace

void Screen470::reflect(eng::Reflector& r) {
    r.field("m_LockImageObj", lockImage_);
    r.field("m_PumpkinImage", pumpkinImage_);
    r.field("m_Pumpkin1Sprite", pumpkin1Sprite_);
    r.field("m_Pumpkin2Sprite", pumpkin2Sprite_);
    r.field("m_Pumpkin3Sprite", pumpkin3Sprite_);
    r.field("m_Pumpkin4Sprite", pumpkin4Sprite_);
    r.field("m_Pumpkin5Sprite", pumpkin5Sprite_);
    r.field("m_PumpkinNo", pumpkinNo_);
}

const std::vector<std::string>& Screen470::sprites(int k) const {
    switch (k) {
        case 0:
            return pumpkin1Sprite_;
        case 1:
            return pumpkin2Sprite_;
        case 2:
            return pumpkin3Sprite_;
        case 3:
            return pumpkin4Sprite_;
        default:
            return pumpkin5Sprite_;
    }
}

void Screen470::start() {
    GameState& state = gameState(*this);
    unlocked_ = false;
    pumpkinNo_.assign(kPumpkins, 0);
    if (eng::Object* lock = lockImage_.get()) lock->setActive(true);
    if (solved(state)) {
        std::copy(kSolution.begin(), kSolution.end(), pumpkinNo_.begin());
        if (eng::Object* lock = lockImage_.get()) lock->setActive(false);
    } else {
        fromDigitString(state.pumpkinTowerFaces, pumpkinNo_.data(), kPumpkins, 0);
        for (int& face : pumpkinNo_) face %= kFaces;
    }
    for (int k = 0; k < kPumpkins; ++k) showFace(k);
}

void Screen470::onDestroy() {
    pumpkinNo_.resize(kPumpkins, 0);
    gameState(*this).pumpkinTowerFaces = toDigitString(pumpkinNo_.data(), kPumpkins);
}

void Screen470::showFace(int k) {
    auto index = static_cast<std::size_t>(k);
    if (index >= pumpkinImage_.size()) return;
    const auto& faces = sprites(k);
    auto face = static_cast<std::size_t>(pumpkinNo_[index]);
    if (face >= faces.size()) return;
    if (eng::Object* o = pumpkinImage_[index].get())
        if (auto* image = o->get<eng::Image>()) image->setPicture(faces[face]);
}

void Screen470::turn(int k) {
    if (solved(gameState(*this))) return;
    auto index = static_cast<std::size_t>(k);
    pumpkinNo_[index] = (pumpkinNo_[index] + 1) % kFaces;
    showFace(k);
    scene().sendToTag("AudioMixerController", msg::PlayButtonTapSound);
    if (!checkCode()) return;
    if (eng::Object* lock = lockImage_.get()) lock->sendMessage(msg::UnlockKey);
    scene().sendToTag("GameController", msg::SaveEventInfo, eng::MessageArg(Const::Event::kPumpkinTowerLock));
    unlocked_ = true;
}

bool Screen470::checkCode() const {
    return std::equal(kSolution.begin(), kSolution.end(), pumpkinNo_.begin(), pumpkinNo_.end());
}

void Screen470::onBackButton() {
    scene().sendToTag("AudioMixerController", msg::PlaySystemButtonTapSound);
    scene().sendToTag("PanelWall5", msg::OnScreenButton, eng::MessageArg(unlocked_ ? 471 : 460));
}

}  // namespace game

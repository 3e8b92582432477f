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
    r.field("m_LockImageObj", lockImage_);
    r.field("m_ButtonOffImageObj", buttonOffImage_);
    r.field("m_Memori1Obj", mark1_);
    r.field("m_Memori2Obj", mark2_);
    r.field("m_Memori3Obj", mark3_);
    r.field("m_Memori4Obj", mark4_);
    r.field("m_ButtonCount", buttonCount_);
}

std::vector<eng::ObjectRef>& Screen270::marks(int k) {
    switch (k) {
        case kGauge1Button:
            return mark1_;
        case kGauge2Button:
            return mark2_;
        case kGauge3Button:
            return mark3_;
        default:
            return mark4_;
    }
}

void Screen270::start() {
    for (auto& off : buttonOffImage_) setShown(off, true);
    buttonCount_.assign(4, 0);
    fromDigitString(gameState(*this).gaugeLockLevels, buttonCount_.data(), 4, 0);
    for (int k = 0; k < 4; ++k) {
        buttonCount_[static_cast<std::size_t>(k)] %= kLevels;
        drawGauge(k);
    }
}

void Screen270::onDestroy() {
    buttonCount_.resize(4, 0);
    gameState(*this).gaugeLockLevels = toDigitString(buttonCount_.data(), 4);
}

void Screen270::drawGauge(int k) {
    auto& list = marks(k);
    int level = buttonCount_[static_cast<std::size_t>(k)];
    for (std::size_t i = 0; i < list.size(); ++i) setShown(list[i], static_cast<int>(i) < level);
}

void Screen270::raise(int k) {
    if (gameState(*this).eventInfo.at(Const::Event::kGaugeLock) == Const::EventInfo::kOn) return;
    auto index = static_cast<std::size_t>(k);
    if (index < buttonOffImage_.size()) {
        // The button lights for a moment: its unlit picture goes away and comes back.
        setShown(buttonOffImage_[index], false);
        after(0.05f, [this, index] { setShown(buttonOffImage_[index], true); });
    }
    buttonCount_[index] = (buttonCount_[index] + 1) % kLevels;
    drawGauge(k);
    checkCode();
}

void Screen270::checkCode() {
    scene().sendToTag("AudioMixerController", msg::PlayButtonTapSound);
    if (gameState(*this).hintInfo.at(Const::Hint::kGaugeLock) == Const::HintInfo::kOff) return;
    for (std::size_t k = 0; k < 4; ++k)
        if (buttonCount_[k] != kSolution[k]) return;
    if (eng::Object* lock = lockImage_.get()) lock->sendMessage(msg::UnlockKey);
    scene().sendToTag("GameController", msg::SaveEventInfo, eng::MessageArg(Const::Event::kGaugeLock));
}

}  // namespace game

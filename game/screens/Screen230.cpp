#include "game/screens/Screen230.h"

#include <algorithm>
#include <array>

#include "engine/scene/Engine.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"

namespace game {

void Screen230::start() {
    for (int b = kRedButton; b <= kYellowButton; ++b) setUnlit(b, true);
    std::fill(presses_.begin(), presses_.end(), 0);
    unlocked_ = false;
}

void Screen230::setUnlit(int button, bool shown) {
    auto k = static_cast<std::size_t>(button);
    if (k < buttonOffImage_.size())
        if (eng::Object* o = buttonOffImage_[k].get()) o->setActive(shown);
}

void Screen230::press(int button, int colour) {
    if (unlocked_) return;
    setUnlit(button, false);
    after(kLightTime, [this, button] { setUnlit(button, true); });
    presses_.erase(presses_.begin());
    presses_.push_back(colour);
    scene().sendToTag("AudioMixerController", msg::PlayButtonTapSound);
    if (gameState(*this).hintInfo.at(static_cast<std::size_t>(Const::Hint::kColourPlateGhost)) ==
        Const::HintInfo::kOff)
        return;
    if (!checkCode()) return;
    if (eng::Object* lock = lockImage_.get()) lock->sendMessage(msg::UnlockKey);
    unlocked_ = true;
}

bool Screen230::checkCode() const {
    static constexpr std::array<int, 6> kSolution = {kGreenPress,  kRedPress,    kRedPress,
                                                     kYellowPress, kYellowPress, kGreenPress};
    return std::equal(kSolution.begin(), kSolution.end(), presses_.begin(), presses_.end());
}

void Screen230::onBackButton() {
    scene().sendToTag("AudioMixerController", msg::PlaySystemButtonTapSound);
    scene().sendToTag("PanelWall2", msg::OnScreenButton, eng::MessageArg(unlocked_ ? 231 : 220));
}

}  // namespace game

#include "game/screens/Screen320.h"

#include <algorithm>
#include <array>

#include "engine/scene/Engine.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"

namespace game {

void Screen320::start() {
    if (eng::Object* b = button321_.get()) b->setActive(false);
    setRaised(kLeftButton, true);
    setRaised(kRightButton, true);
    std::fill(presses_.begin(), presses_.end(), 0);

    eng::ObjectRef* images[] = {&image320c_, &image320d_, &image320e_, &image320f_, &image320g_, &image320h_};
    allGhostsShown_ = true;
    for (std::size_t k = 0; k < Const::Event::kGhosts.size(); ++k) {
        bool found = gameState(*this).eventInfo.at(static_cast<std::size_t>(Const::Event::kGhosts[k])) ==
                     Const::EventInfo::kOn;
        eng::Object* o = images[k]->get();
        if (o) o->setActive(found);
        allGhostsShown_ = allGhostsShown_ && o && o->activeSelf();
    }
    if (eng::Object* lock = lockImage_.get()) lock->setActive(allGhostsShown_);
}

void Screen320::setRaised(int button, bool shown) {
    auto k = static_cast<std::size_t>(button);
    if (k < buttonOffImage_.size())
        if (eng::Object* o = buttonOffImage_[k].get()) o->setActive(shown);
}

void Screen320::press(int button, int value) {
    if (gameState(*this).eventInfo.at(Const::Event::kGhostPictureLock) == Const::EventInfo::kOn) return;
    setRaised(button, false);
    after(kLightTime, [this, button] { setRaised(button, true); });
    presses_.erase(presses_.begin());
    presses_.push_back(value);
    scene().sendToTag("AudioMixerController", msg::PlayButtonTapSound);
    if (!allGhostsShown_ || !checkCode()) return;
    if (eng::Object* lock = lockImage_.get()) lock->sendMessage(msg::UnlockKey);
    scene().sendToTag("GameController", msg::SaveEventInfo, eng::MessageArg(Const::Event::kGhostPictureLock));
    if (eng::Object* b = button321_.get()) b->setActive(true);
}

bool Screen320::checkCode() const {
    static constexpr std::array<int, 6> kSolution = {kRightPress, kLeftPress,  kLeftPress,
                                                     kLeftPress,  kRightPress, kLeftPress};
    return std::equal(kSolution.begin(), kSolution.end(), presses_.begin(), presses_.end());
}

}  // namespace game

/*
 * Lets the player set five crystals into slots and swap them until they match kSolution.
 * crystalStatus in the shared GameState maps crystal to slot, and an unset crystal also holds a
 * slot, only drawn transparent. start looks up the images and must run before a tap; tap places a
 * selected crystal or swaps two through exchange, which redraws, and after either calls checkCode
 * to open the lock and save the event.
 */
#include "game/screens/Screen425.h"

#include "engine/scene/Engine.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"

namespace game {

namespace {

// The index is the crystal and the value its slot: crystal 0 belongs in slot 2, crystal 1 in slot
// 0.
constexpr std::array<int, Screen425::kCrystals> kSolution = {2, 0, 1, 3, 4};

}  // namespace

int Screen425::itemOf(int crystal) {
    switch (crystal) {
        case kCrystalBlue:
            return Const::Item::kCrystalBlue;
        case kCrystalYellow:
            return Const::Item::kCrystalYellow;
        case kCrystalWhite:
            return Const::Item::kCrystalWhite;
        case kCrystalRed:
            return Const::Item::kCrystalRed;
        default:
            // No item stands for this crystal, and isPlaced takes the negative number to mean it
            // is always in place.
            return -1;
    }
}

const std::vector<std::string>& Screen425::sprites(int crystal) const {
    switch (crystal) {
        case kCrystalPurple:
            return image425aSprite_;
        case kCrystalBlue:
            return image425bSprite_;
        case kCrystalYellow:
            return image425cSprite_;
        case kCrystalWhite:
            return image425dSprite_;
        default:
            return image425eSprite_;
    }
}

void Screen425::start() {
    for (int c = 0; c < kCrystals; ++c) {
        auto k = static_cast<std::size_t>(c);
        eng::Object* o = k < image425Objects_.size() ? image425Objects_[k].get() : nullptr;
        image425_[k] = o ? o->get<eng::Image>() : nullptr;
    }
    setSprites();
    for (int c = kCrystalBlue; c <= kCrystalRed; ++c)
        if (!isPlaced(c)) setAlpha(c, 0);
    hideMarker();
    hasFirstTap_ = false;
}

bool Screen425::isPlaced(int crystal) const {
    int item = itemOf(crystal);
    return item < 0 ||
           gameState(*this).itemInfo.at(static_cast<std::size_t>(item)) == Const::ItemInfo::kDeleteItem;
}

int Screen425::crystalIn(int slot) const {
    for (int c = 0; c < kCrystals; ++c)
        if (gameState(*this).crystalStatus[static_cast<std::size_t>(c)] == slot) return c;
    return 0;
}

void Screen425::exchange(int a, int b) {
    GameState& state = gameState(*this);
    std::swap(state.crystalStatus[static_cast<std::size_t>(a)],
              state.crystalStatus[static_cast<std::size_t>(b)]);
    setSprites();
}

void Screen425::setSprites() {
    for (int c = 0; c < kCrystals; ++c) {
        eng::Image* image = image425_[static_cast<std::size_t>(c)];
        const auto& names = sprites(c);
        auto slot = static_cast<std::size_t>(gameState(*this).crystalStatus[static_cast<std::size_t>(c)]);
        if (image && slot < names.size()) image->setPicture(names[slot]);
    }
}

void Screen425::setAlpha(int crystal, float alpha) {
    if (eng::Image* image = image425_[static_cast<std::size_t>(crystal)]) image->setColor({1, 1, 1, alpha});
}

void Screen425::hideMarker() {
    if (eng::Object* marker = marker_.get()) marker->setActive(false);
}

void Screen425::tap(int slot) {
    GameState& state = gameState(*this);
    using namespace Const;
    if (state.eventInfo.at(static_cast<std::size_t>(Event::kCrystalsPlaced)) == EventInfo::kOn) return;
    int here = crystalIn(slot);
    bool empty = !isPlaced(here);
    if (empty) {
        for (int c = kCrystalBlue; c <= kCrystalRed; ++c) {
            int item = itemOf(c);
            if (state.itemInfo.at(static_cast<std::size_t>(item)) != ItemInfo::kSelectItem) continue;
            // The crystal trades slots with the unset one here. If crystal 1 is selected, holds
            // slot 0 and is set into slot 3, the unset crystal there moves to slot 0; being
            // transparent, it isn't seen to move.
            if (here != c) exchange(here, c);
            scene().sendToTag("AudioMixerController", msg::PlayButtonTapSound);
            setAlpha(c, 1);
            // isPlaced looks for kDeleteItem, so the item goes before checkCode.
            scene().sendToTag("GameController", msg::DeleteItem, eng::MessageArg(item));
            hasFirstTap_ = false;
            hideMarker();
            checkCode();
            return;
        }
        // An empty slot can't be the first tap, but a crystal already picked may be moved into it.
        if (!hasFirstTap_) return;
    }
    scene().sendToTag("AudioMixerController", msg::PlayButtonTapSound);
    if (hasFirstTap_) {
        hasFirstTap_ = false;
        hideMarker();
        // Tapping the marked slot again only cancels the choice.
        if (slot == firstTapButtonNo_) return;
        exchange(here, crystalIn(firstTapButtonNo_));
        checkCode();
        return;
    }
    hasFirstTap_ = true;
    firstTapButtonNo_ = slot;
    if (eng::Object* marker = marker_.get()) {
        marker->setActive(true);
        marker->setLocalPosition(markerPos_[static_cast<std::size_t>(slot)]);
    }
}

void Screen425::checkCode() {
    // Needed besides the order test, since unset crystals hold slots too and could match kSolution
    // unseen.
    for (int c = kCrystalBlue; c <= kCrystalRed; ++c)
        if (!isPlaced(c)) return;
    if (gameState(*this).crystalStatus != kSolution) return;
    if (eng::Object* lock = lockImage_.get()) lock->sendMessage(msg::UnlockKey);
    scene().sendToTag("GameController", msg::SaveEventInfo, eng::MessageArg(Const::Event::kCrystalsPlaced));
}

}  // namespace game

/*
 * Lets the player rearrange five hats and checks their order. The shared GameState holds the
 * arrangement as hatStatus, where the index is the hat and the value is its place. start looks up
 * the images and draws them; a tap goes to tapPlace, which hangs the cap, lifts a hat or swaps
 * two, and after a hang or a swap calls checkCode. There the lock is opened and the event saved.
 * Taps need start to have run, since drawHats takes its images from image280_.
 */
#include "game/screens/Screen280.h"

#include <utility>

#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "engine/scene/Object.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/screens/HatPlaces.h"

namespace game {

void Screen280::reflect(eng::Reflector& r) {
    r.field("m_LockImageObj", lockImage_);
    r.field("m_Button270Obj", button270_);
    r.field("m_Button290Obj", button290_);
    r.field("m_Image280Obj", image280Objects_);
    r.field("m_Image280aSprite", image280aSprite_);
    r.field("m_Image280bSprite", image280bSprite_);
    r.field("m_Image280cSprite", image280cSprite_);
    r.field("m_Image280dSprite", image280dSprite_);
    r.field("m_Image280eSprite", image280eSprite_);
    r.field("m_OnFirstTap", hasFirstTap_);
    r.field("m_FirstTapButtonNo", firstTapButtonNo_);
    r.field("m_UpPos", upPos_);
}

// The cast turns -1, hatAt's answer for no hat, into a huge index, so the bounds test also covers
// it and the result is null.
eng::Object* Screen280::hatObject(int k) const {
    auto index = static_cast<std::size_t>(k);
    return index < image280Objects_.size() ? image280Objects_[index].get() : nullptr;
}

void Screen280::start() {
    image280_.assign(HatPlaces::kHats, nullptr);
    for (int k = 0; k < HatPlaces::kHats; ++k)
        if (eng::Object* o = hatObject(k)) image280_[static_cast<std::size_t>(k)] = o->get<eng::Image>();
    drawHats();
    // Until it is hung, the cap is drawn fully transparent but keeps its place in hatStatus, so
    // the other hats can be swapped around that place.
    if (image280_[kCap] && !HatPlaces::capHung(gameState(*this))) image280_[kCap]->setColor({1, 1, 1, 0});
    if (eng::Object* b = button270_.get()) b->setActive(true);
    if (eng::Object* b = button290_.get()) b->setActive(true);
}

int Screen280::hatAt(int place) const {
    for (int k = 0; k < HatPlaces::kHats; ++k)
        if (gameState(*this).hatStatus[static_cast<std::size_t>(k)] == place) return k;
    return -1;
}

void Screen280::drawHats() {
    const std::vector<std::string>* sprites[] = {&image280aSprite_, &image280bSprite_, &image280cSprite_,
                                                 &image280dSprite_, &image280eSprite_};
    for (int k = 0; k < HatPlaces::kHats; ++k) {
        eng::Image* image =
            image280_.size() > static_cast<std::size_t>(k) ? image280_[static_cast<std::size_t>(k)] : nullptr;
        if (!image) continue;
        const std::string& picture =
            HatPlaces::pictureAt(*sprites[k], gameState(*this).hatStatus[static_cast<std::size_t>(k)]);
        if (!picture.empty()) image->setPicture(picture);
    }
}

void Screen280::putDownAll() {
    for (int k = 0; k < HatPlaces::kHats; ++k)
        if (eng::Object* o = hatObject(k)) o->setLocalPosition({0, 0, 0});
}

void Screen280::tapPlace(int p) {
    GameState& state = gameState(*this);
    if (HatPlaces::solved(state)) return;
    const int capPlace = state.hatStatus[kCap];
    const int capState = state.itemInfo.at(Const::Item::kHat);
    // The cap goes up only when it is the selected item and the tapped place is its own. A hat
    // lifted before is put down without a swap.
    if (capState == Const::ItemInfo::kSelectItem && p == capPlace) {
        scene().sendToTag("AudioMixerController", msg::PlayButtonTapSound);
        if (image280_.size() > kCap && image280_[kCap]) image280_[kCap]->setColor({1, 1, 1, 1});
        scene().sendToTag("GameController", msg::DeleteItem, eng::MessageArg(Const::Item::kHat));
        hasFirstTap_ = false;
        putDownAll();
        checkCode();
        return;
    }
    // Nothing hangs at the cap's place yet: it can be a partner but cannot be lifted.
    if (p == capPlace && !HatPlaces::capHung(state) && !hasFirstTap_) return;
    scene().sendToTag("AudioMixerController", msg::PlayButtonTapSound);
    if (hasFirstTap_) {
        hasFirstTap_ = false;
        // Both lookups come before the swap, which trades places: with hat 1 at place 3 and hat 2
        // at place 0, taps on 3 and 0 leave hat 1 at 0 and hat 2 at 3. Tapping one place twice
        // swaps a hat with itself, which just puts it down.
        int a = hatAt(p);
        int b = hatAt(firstTapButtonNo_);
        if (a >= 0 && b >= 0)
            std::swap(state.hatStatus[static_cast<std::size_t>(a)],
                      state.hatStatus[static_cast<std::size_t>(b)]);
        drawHats();
        putDownAll();
        checkCode();
        return;
    }
    hasFirstTap_ = true;
    firstTapButtonNo_ = p;
    if (eng::Object* o = hatObject(hatAt(p))) o->setLocalPosition(upPos_);
}

void Screen280::checkCode() {
    GameState& state = gameState(*this);
    // A right order isn't enough: the hint must be on record, which Screen310 asks for when its
    // curtain is drawn shut, and the cap must be hung.
    if (state.hintInfo.at(Const::Hint::kHatsPlaced) == Const::HintInfo::kOff) return;
    if (!HatPlaces::capHung(state)) return;
    for (std::size_t k = 0; k < HatPlaces::kSolved.size(); ++k)
        if (state.hatStatus[k] != HatPlaces::kSolved[k]) return;
    if (eng::Object* lock = lockImage_.get()) lock->sendMessage(msg::UnlockKey);
    scene().sendToTag("GameController", msg::SaveEventInfo, eng::MessageArg(Const::Event::kHatsPlaced));
    if (eng::Object* b = button270_.get()) b->setActive(false);
    if (eng::Object* b = button290_.get()) b->setActive(false);
}

}  // namespace game

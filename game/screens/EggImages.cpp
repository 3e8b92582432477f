/*
 * Maps the stored egg and item states to a picture index, then sets that picture on the egg's
 * image. show() and showAll() follow the game state, while showPicture() takes any index from the
 * caller and leaves the state alone.
 */
#include "game/screens/EggImages.h"

#include "engine/scene/Graphics.h"
#include "engine/scene/Object.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"

namespace game {

void EggImages::reflect(eng::Reflector& r, const std::string& screen) {
    static const char letters[] = "abcd";
    for (int k = 0; k < kEggs; ++k) {
        // For screen "310" and k = 2 the fields are m_Image310c and m_Image310cSprite.
        std::string base = "m_Image" + screen + letters[k];
        r.field(base.c_str(), images[static_cast<std::size_t>(k)]);
        r.field((base + "Sprite").c_str(), sprites[static_cast<std::size_t>(k)]);
    }
    r.field(("m_Image" + screen + "eSprite").c_str(), crystalSprite);
}

int EggImages::pictureIndex(const GameState& state, int egg) {
    bool broken = state.eggStatus.at(static_cast<std::size_t>(egg)) == Const::EggBreak::kOn;
    if (!broken) return 0;
    // Broken egg c gives -1 while the yellow crystal is untaken, and 1 from then on.
    if (egg == kCrystalEgg &&
        state.itemInfo.at(static_cast<std::size_t>(Const::Item::kCrystalYellow)) == Const::ItemInfo::kNoItem)
        return kCrystal;
    return 1;
}

void EggImages::show(const GameState& state, int egg) {
    showPicture(egg, pictureIndex(state, egg));
}

void EggImages::showPicture(int egg, int index) {
    auto k = static_cast<std::size_t>(egg);
    eng::Object* o = images.at(k).get();
    eng::Image* image = o ? o->get<eng::Image>() : nullptr;
    if (!image) return;
    // kCrystal is negative, so it must be handled before the cast to an unsigned index. An index
    // beyond the egg's list leaves the present picture in place.
    if (index == kCrystal) {
        image->setPicture(crystalSprite);
    } else if (static_cast<std::size_t>(index) < sprites[k].size()) {
        image->setPicture(sprites[k][static_cast<std::size_t>(index)]);
    }
}

void EggImages::showAll(const GameState& state) {
    for (int k = 0; k < kEggs; ++k) show(state, k);
}

}  // namespace game

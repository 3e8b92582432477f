/*
 * Sets up the dresser view once, on start, from the shared game state: objects are switched on or
 * off, then drawEggs and drawHats choose the pictures. Nothing here writes to the state. Both
 * drawing methods go through showPicture, which leaves things as they are when the object, its
 * image component or the picture name is missing.
 */
#include "game/screens/Screen200.h"

#include "engine/scene/Graphics.h"
#include "engine/scene/Object.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/screens/HatPlaces.h"

namespace game {

namespace {
eng::Image* imageOf(eng::ObjectRef& ref) {
    eng::Object* o = ref.get();
    return o ? o->get<eng::Image>() : nullptr;
}
void showPicture(eng::ObjectRef& ref, const std::string& picture) {
    if (eng::Image* image = imageOf(ref); image && !picture.empty()) image->setPicture(picture);
}
}  // namespace

void Screen200::reflect(eng::Reflector& r) {
    r.field("m_Image200fObj", image200f_);
    r.field("m_Image200gObj", image200g_);
    r.field("m_Image200a", image200a_);
    r.field("m_Image200b", image200b_);
    r.field("m_Image200c", image200c_);
    r.field("m_Image200d", image200d_);
    r.field("m_Image200aSprite", image200aSprite_);
    r.field("m_Image200bSprite", image200bSprite_);
    r.field("m_Image200cSprite", image200cSprite_);
    r.field("m_Image200dSprite", image200dSprite_);
    r.field("m_Image200eSprite", image200eSprite_);
    r.field("m_ImageHat1", imageHat1_);
    r.field("m_ImageHat2", imageHat2_);
    r.field("m_ImageHat3", imageHat3_);
    r.field("m_ImageHat4", imageHat4_);
    r.field("m_Image200hSprite", image200hSprite_);
    r.field("m_Image200iSprite", image200iSprite_);
    r.field("m_Image200jSprite", image200jSprite_);
    r.field("m_Image200kSprite", image200kSprite_);
    r.field("m_Image200lSprite", image200lSprite_);
}

void Screen200::start() {
    GameState& state = gameState(*this);
    // The pumpkin shows once its ghost event is on, the broom while its item reads kNoItem.
    if (eng::Object* pumpkin = image200f_.get())
        pumpkin->setActive(state.eventInfo.at(Const::Event::kPumpkinGhost) == Const::EventInfo::kOn);
    if (eng::Object* broom = image200g_.get())
        broom->setActive(state.itemInfo.at(Const::Item::kBroom) == Const::ItemInfo::kNoItem);
    drawEggs();
    drawHats();
}

void Screen200::drawEggs() {
    const std::vector<std::string>* sprites[] = {&image200aSprite_, &image200bSprite_, &image200cSprite_,
                                                 &image200dSprite_};
    eng::ObjectRef* eggs[] = {&image200a_, &image200b_, &image200c_, &image200d_};
    // Index k pairs an egg with its own picture list, where entry 0 is the whole egg and 1 the
    // broken one.
    for (int k = 0; k < 4; ++k) {
        int state = gameState(*this).eggStatus.at(static_cast<std::size_t>(k));
        const bool broken = state == Const::EggBreak::kOn;
        // Egg c hides the yellow crystal: it shows in the broken shell until it is taken.
        if (k == 2 && broken &&
            gameState(*this).itemInfo.at(Const::Item::kCrystalYellow) == Const::ItemInfo::kNoItem)
            showPicture(*eggs[k], image200eSprite_);
        else
            showPicture(*eggs[k], HatPlaces::pictureAt(*sprites[k], broken ? 1 : 0));
    }
}

void Screen200::drawHats() {
    GameState& state = gameState(*this);
    eng::ObjectRef* hooks[] = {&imageHat1_, &imageHat2_, &imageHat3_, &imageHat4_};
    const std::vector<std::string>* hats[] = {&image200hSprite_, &image200iSprite_, &image200jSprite_,
                                              &image200kSprite_, &image200lSprite_};
    // The hooks are made opaque first; the last step may then hide one.
    for (auto* hook : hooks)
        if (eng::Image* image = imageOf(*hook)) image->setColor({1, 1, 1, 1});
    // places[k] is the hook of hat k, so a hat at 2 puts entry 2 of its list on the third hook.
    // Once solved, the fixed arrangement replaces the stored one.
    const auto& places = HatPlaces::solved(state) ? HatPlaces::kSolved : state.hatStatus;
    for (int k = 0; k < HatPlaces::kHats; ++k) {
        int p = places[static_cast<std::size_t>(k)];
        // A place outside 0 to 3 is not drawn, and if two hats share a hook the later one wins.
        if (p >= 0 && p < 4) showPicture(*hooks[p], HatPlaces::pictureAt(*hats[k], p));
    }
    // Hat 0 is the cap. Until it is hung its hook image is turned transparent, because the loop
    // above has already drawn it there.
    if (HatPlaces::solved(state) || HatPlaces::capHung(state)) return;
    int cap = state.hatStatus[0];
    if (cap >= 0 && cap < 4)
        if (eng::Image* image = imageOf(*hooks[cap])) image->setColor({1, 1, 1, 0});
}

}  // namespace game

/*
 * Draws the hat board once, on start, from the game state. Each hat has its own image and picture
 * list, and its place chooses the entry; the solved state also swaps the shut board for the open
 * one.
 */
#include "game/screens/Screen260.h"

#include "engine/scene/Graphics.h"
#include "engine/scene/Object.h"
#include "game/core/GameState.h"
#include "game/screens/HatPlaces.h"

namespace game {

void Screen260::reflect(eng::Reflector& r) {
    r.field("m_Image260a", image260a_);
    r.field("m_Image260b", image260b_);
    r.field("m_Image260c", image260c_);
    r.field("m_Image260d", image260d_);
    r.field("m_Image260e", image260e_);
    r.field("m_Image260aSprite", image260aSprite_);
    r.field("m_Image260bSprite", image260bSprite_);
    r.field("m_Image260cSprite", image260cSprite_);
    r.field("m_Image260dSprite", image260dSprite_);
    r.field("m_Image260eSprite", image260eSprite_);
    r.field("m_BoardShutObj", boardShut_);
    r.field("m_BoardOpenObj", boardOpen_);
}

void Screen260::start() {
    GameState& state = gameState(*this);
    eng::ObjectRef* hats[] = {&image260a_, &image260b_, &image260c_, &image260d_, &image260e_};
    const std::vector<std::string>* sprites[] = {&image260aSprite_, &image260bSprite_, &image260cSprite_,
                                                 &image260dSprite_, &image260eSprite_};
    const bool solved = HatPlaces::solved(state);
    // Once solved, the fixed arrangement is used whatever hatStatus holds.
    const auto& places = solved ? HatPlaces::kSolved : state.hatStatus;
    for (int k = 0; k < HatPlaces::kHats; ++k) {
        eng::Object* o = hats[k]->get();
        eng::Image* image = o ? o->get<eng::Image>() : nullptr;
        if (!image) continue;
        const std::string& picture = HatPlaces::pictureAt(*sprites[k], places[static_cast<std::size_t>(k)]);
        // An empty name leaves the image with its present picture.
        if (!picture.empty()) image->setPicture(picture);
        // Hat 0, the cap, is the one that can be absent: its image is made transparent until it is
        // hung or the puzzle is solved. The others stay opaque.
        const bool empty = k == 0 && !solved && !HatPlaces::capHung(state);
        image->setColor({1, 1, 1, empty ? 0.f : 1.f});
    }
    if (eng::Object* shut = boardShut_.get()) shut->setActive(!solved);
    if (eng::Object* open = boardOpen_.get()) open->setActive(solved);
}

}  // namespace game

#include "game/screens/Screen260.h"

#include "engine/scene/Graphics.h"
#include "engine/scene/Object.h"
#include "game/core/GameState.h"
#include "game/screens/HatPlaces.h"

namespace game {

void Screen260::reflect(eng::Reflector& r) {
    r.field("m_Image260a", m_Image260a);
    r.field("m_Image260b", m_Image260b);
    r.field("m_Image260c", m_Image260c);
    r.field("m_Image260d", m_Image260d);
    r.field("m_Image260e", m_Image260e);
    r.field("m_Image260aSprite", m_Image260aSprite);
    r.field("m_Image260bSprite", m_Image260bSprite);
    r.field("m_Image260cSprite", m_Image260cSprite);
    r.field("m_Image260dSprite", m_Image260dSprite);
    r.field("m_Image260eSprite", m_Image260eSprite);
}

void Screen260::start() {
    GameState& state = gameState(*this);
    eng::ObjectRef* hats[] = {&m_Image260a, &m_Image260b, &m_Image260c, &m_Image260d, &m_Image260e};
    const std::vector<std::string>* sprites[] = {&m_Image260aSprite, &m_Image260bSprite, &m_Image260cSprite,
                                                 &m_Image260dSprite, &m_Image260eSprite};
    const bool solved = HatPlaces::solved(state);
    const auto& places = solved ? HatPlaces::kSolved : state.hatStatus;
    for (int k = 0; k < HatPlaces::kHats; ++k) {
        eng::Object* o = hats[k]->get();
        eng::Image* image = o ? o->get<eng::Image>() : nullptr;
        if (!image) continue;
        const std::string& picture = HatPlaces::pictureAt(*sprites[k], places[static_cast<std::size_t>(k)]);
        if (!picture.empty()) image->setPicture(picture);
        const bool empty = k == 0 && !solved && !HatPlaces::capHung(state);
        image->setColor({1, 1, 1, empty ? 0.f : 1.f});
    }
}

}  // namespace game

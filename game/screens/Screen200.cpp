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
    r.field("m_Image200fObj", m_Image200fObj);
    r.field("m_Image200gObj", m_Image200gObj);
    r.field("m_Image200a", m_Image200a);
    r.field("m_Image200b", m_Image200b);
    r.field("m_Image200c", m_Image200c);
    r.field("m_Image200d", m_Image200d);
    r.field("m_Image200aSprite", m_Image200aSprite);
    r.field("m_Image200bSprite", m_Image200bSprite);
    r.field("m_Image200cSprite", m_Image200cSprite);
    r.field("m_Image200dSprite", m_Image200dSprite);
    r.field("m_Image200eSprite", m_Image200eSprite);
    r.field("m_ImageHat1", m_ImageHat1);
    r.field("m_ImageHat2", m_ImageHat2);
    r.field("m_ImageHat3", m_ImageHat3);
    r.field("m_ImageHat4", m_ImageHat4);
    r.field("m_Image200hSprite", m_Image200hSprite);
    r.field("m_Image200iSprite", m_Image200iSprite);
    r.field("m_Image200jSprite", m_Image200jSprite);
    r.field("m_Image200kSprite", m_Image200kSprite);
    r.field("m_Image200lSprite", m_Image200lSprite);
}

void Screen200::start() {
    GameState& state = gameState(*this);
    if (eng::Object* pumpkin = m_Image200fObj.get())
        pumpkin->setActive(state.eventInfo.at(Const::Event::SHIKAKE12) == Const::EventInfo::ON);
    if (eng::Object* broom = m_Image200gObj.get())
        broom->setActive(state.itemInfo.at(Const::Item::HOUKI) == Const::ItemInfo::NO_ITEM);
    drawEggs();
    drawHats();
}

void Screen200::drawEggs() {
    const std::vector<std::string>* sprites[] = {&m_Image200aSprite, &m_Image200bSprite, &m_Image200cSprite,
                                                 &m_Image200dSprite};
    eng::ObjectRef* eggs[] = {&m_Image200a, &m_Image200b, &m_Image200c, &m_Image200d};
    for (int k = 0; k < 4; ++k) {
        int state = gameState(*this).tamagoStatus.at(static_cast<std::size_t>(k));
        const bool broken = state == Const::TamagoStatusBreak::ON;
        // Egg c hides the yellow crystal: it shows in the broken shell until it is taken.
        if (k == 2 && broken &&
            gameState(*this).itemInfo.at(Const::Item::CRYSTAL_YELLOW) == Const::ItemInfo::NO_ITEM)
            showPicture(*eggs[k], m_Image200eSprite);
        else
            showPicture(*eggs[k], HatPlaces::pictureAt(*sprites[k], broken ? 1 : 0));
    }
}

void Screen200::drawHats() {
    GameState& state = gameState(*this);
    eng::ObjectRef* hooks[] = {&m_ImageHat1, &m_ImageHat2, &m_ImageHat3, &m_ImageHat4};
    const std::vector<std::string>* hats[] = {&m_Image200hSprite, &m_Image200iSprite, &m_Image200jSprite,
                                              &m_Image200kSprite, &m_Image200lSprite};
    for (auto* hook : hooks)
        if (eng::Image* image = imageOf(*hook)) image->setColor({1, 1, 1, 1});
    const auto& places = HatPlaces::solved(state) ? HatPlaces::kSolved : state.hatStatus;
    for (int k = 0; k < HatPlaces::kHats; ++k) {
        int p = places[static_cast<std::size_t>(k)];
        if (p >= 0 && p < 4) showPicture(*hooks[p], HatPlaces::pictureAt(*hats[k], p));
    }
    if (HatPlaces::solved(state) || HatPlaces::capHung(state)) return;
    int cap = state.hatStatus[0];
    if (cap >= 0 && cap < 4)
        if (eng::Image* image = imageOf(*hooks[cap])) image->setColor({1, 1, 1, 0});
}

}  // namespace game

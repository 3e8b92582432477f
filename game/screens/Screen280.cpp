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
    r.field("m_LockImageObj", m_LockImageObj);
    r.field("m_Button270Obj", m_Button270Obj);
    r.field("m_Button290Obj", m_Button290Obj);
    r.field("m_Image280Obj", m_Image280Obj);
    r.field("m_Image280aSprite", m_Image280aSprite);
    r.field("m_Image280bSprite", m_Image280bSprite);
    r.field("m_Image280cSprite", m_Image280cSprite);
    r.field("m_Image280dSprite", m_Image280dSprite);
    r.field("m_Image280eSprite", m_Image280eSprite);
    r.field("m_OnFirstTap", m_OnFirstTap);
    r.field("m_FirstTapButtonNo", m_FirstTapButtonNo);
    r.field("m_UpPos", m_UpPos);
}

eng::Object* Screen280::hatObject(int k) const {
    auto index = static_cast<std::size_t>(k);
    return index < m_Image280Obj.size() ? m_Image280Obj[index].get() : nullptr;
}

void Screen280::start() {
    m_Image280.assign(HatPlaces::kHats, nullptr);
    for (int k = 0; k < HatPlaces::kHats; ++k)
        if (eng::Object* o = hatObject(k)) m_Image280[static_cast<std::size_t>(k)] = o->get<eng::Image>();
    drawHats();
    if (m_Image280[HAT_TSUBA] && !HatPlaces::capHung(gameState(*this)))
        m_Image280[HAT_TSUBA]->setColor({1, 1, 1, 0});
    if (eng::Object* b = m_Button270Obj.get()) b->setActive(true);
    if (eng::Object* b = m_Button290Obj.get()) b->setActive(true);
}

int Screen280::hatAt(int place) const {
    for (int k = 0; k < HatPlaces::kHats; ++k)
        if (gameState(*this).hatStatus[static_cast<std::size_t>(k)] == place) return k;
    return -1;
}

void Screen280::drawHats() {
    const std::vector<std::string>* sprites[] = {&m_Image280aSprite, &m_Image280bSprite, &m_Image280cSprite,
                                                 &m_Image280dSprite, &m_Image280eSprite};
    for (int k = 0; k < HatPlaces::kHats; ++k) {
        eng::Image* image = m_Image280.size() > static_cast<std::size_t>(k)
                                ? m_Image280[static_cast<std::size_t>(k)]
                                : nullptr;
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
    const int capPlace = state.hatStatus[HAT_TSUBA];
    const int capState = state.itemInfo.at(Const::Item::HAT);
    if (capState == Const::ItemInfo::SELECT_ITEM && p == capPlace) {
        scene().sendToTag("AudioMixerController", msg::PlayButtonTapSound);
        if (m_Image280.size() > HAT_TSUBA && m_Image280[HAT_TSUBA])
            m_Image280[HAT_TSUBA]->setColor({1, 1, 1, 1});
        scene().sendToTag("GameController", msg::DeleteItem, eng::MessageArg(Const::Item::HAT));
        m_OnFirstTap = false;
        putDownAll();
        CheckAngo();
        return;
    }
    // Nothing hangs at the cap's place yet: it can be a partner but cannot be lifted.
    if (p == capPlace && !HatPlaces::capHung(state) && !m_OnFirstTap) return;
    scene().sendToTag("AudioMixerController", msg::PlayButtonTapSound);
    if (m_OnFirstTap) {
        m_OnFirstTap = false;
        int a = hatAt(p);
        int b = hatAt(m_FirstTapButtonNo);
        if (a >= 0 && b >= 0)
            std::swap(state.hatStatus[static_cast<std::size_t>(a)],
                      state.hatStatus[static_cast<std::size_t>(b)]);
        drawHats();
        putDownAll();
        CheckAngo();
        return;
    }
    m_OnFirstTap = true;
    m_FirstTapButtonNo = p;
    if (eng::Object* o = hatObject(hatAt(p))) o->setLocalPosition(m_UpPos);
}

void Screen280::CheckAngo() {
    GameState& state = gameState(*this);
    if (state.hintInfo.at(Const::Hint::SHIKAKE21) == Const::HintInfo::OFF) return;
    if (!HatPlaces::capHung(state)) return;
    for (std::size_t k = 0; k < HatPlaces::kSolved.size(); ++k)
        if (state.hatStatus[k] != HatPlaces::kSolved[k]) return;
    if (eng::Object* lock = m_LockImageObj.get()) lock->sendMessage(msg::UnlockKey);
    scene().sendToTag("GameController", msg::SaveEventInfo, eng::MessageArg(Const::Event::SHIKAKE21));
    if (eng::Object* b = m_Button270Obj.get()) b->setActive(false);
    if (eng::Object* b = m_Button290Obj.get()) b->setActive(false);
}

}  // namespace game

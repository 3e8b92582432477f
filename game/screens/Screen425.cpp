#include "game/screens/Screen425.h"

#include "engine/scene/Engine.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"

namespace game {

namespace {

constexpr std::array<int, Screen425::kCrystals> kSeikai = {2, 0, 1, 3, 4};

}  // namespace

int Screen425::itemOf(int crystal) {
    switch (crystal) {
        case CRYSTAL_BLUE:
            return Const::Item::CRYSTAL_BLUE;
        case CRYSTAL_YELLOW:
            return Const::Item::CRYSTAL_YELLOW;
        case CRYSTAL_WHITE:
            return Const::Item::CRYSTAL_WHITE;
        case CRYSTAL_RED:
            return Const::Item::CRYSTAL_RED;
        default:
            return -1;
    }
}

const std::vector<std::string>& Screen425::sprites(int crystal) const {
    switch (crystal) {
        case CRYSTAL_PURPLE:
            return m_Image425aSprite;
        case CRYSTAL_BLUE:
            return m_Image425bSprite;
        case CRYSTAL_YELLOW:
            return m_Image425cSprite;
        case CRYSTAL_WHITE:
            return m_Image425dSprite;
        default:
            return m_Image425eSprite;
    }
}

void Screen425::start() {
    for (int c = 0; c < kCrystals; ++c) {
        auto k = static_cast<std::size_t>(c);
        eng::Object* o = k < m_Image425Obj.size() ? m_Image425Obj[k].get() : nullptr;
        m_Image425[k] = o ? o->get<eng::Image>() : nullptr;
    }
    setSprites();
    for (int c = CRYSTAL_BLUE; c <= CRYSTAL_RED; ++c)
        if (!isPlaced(c)) setAlpha(c, 0);
    hideMarker();
    m_OnFirstTap = false;
}

bool Screen425::isPlaced(int crystal) const {
    int item = itemOf(crystal);
    return item < 0 ||
           gameState(*this).itemInfo.at(static_cast<std::size_t>(item)) == Const::ItemInfo::DELETE_ITEM;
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
        eng::Image* image = m_Image425[static_cast<std::size_t>(c)];
        const auto& names = sprites(c);
        auto slot = static_cast<std::size_t>(gameState(*this).crystalStatus[static_cast<std::size_t>(c)]);
        if (image && slot < names.size()) image->setPicture(names[slot]);
    }
}

void Screen425::setAlpha(int crystal, float alpha) {
    if (eng::Image* image = m_Image425[static_cast<std::size_t>(crystal)]) image->setColor({1, 1, 1, alpha});
}

void Screen425::hideMarker() {
    if (eng::Object* marker = m_MarkerObj.get()) marker->setActive(false);
}

void Screen425::tap(int slot) {
    GameState& state = gameState(*this);
    using namespace Const;
    if (state.eventInfo.at(static_cast<std::size_t>(Event::SHIKAKE22)) == EventInfo::ON) return;
    int here = crystalIn(slot);
    bool empty = !isPlaced(here);
    if (empty) {
        for (int c = CRYSTAL_BLUE; c <= CRYSTAL_RED; ++c) {
            int item = itemOf(c);
            if (state.itemInfo.at(static_cast<std::size_t>(item)) != ItemInfo::SELECT_ITEM) continue;
            if (here != c) exchange(here, c);
            scene().sendToTag("AudioMixerController", msg::PlayButtonTapSound);
            setAlpha(c, 1);
            scene().sendToTag("GameController", msg::DeleteItem, eng::MessageArg(item));
            m_OnFirstTap = false;
            hideMarker();
            CheckAngo();
            return;
        }
        if (!m_OnFirstTap) return;
    }
    scene().sendToTag("AudioMixerController", msg::PlayButtonTapSound);
    if (m_OnFirstTap) {
        m_OnFirstTap = false;
        hideMarker();
        if (slot == m_FirstTapButtonNo) return;
        exchange(here, crystalIn(m_FirstTapButtonNo));
        CheckAngo();
        return;
    }
    m_OnFirstTap = true;
    m_FirstTapButtonNo = slot;
    if (eng::Object* marker = m_MarkerObj.get()) {
        marker->setActive(true);
        marker->setLocalPosition(m_MarkerPos[static_cast<std::size_t>(slot)]);
    }
}

void Screen425::CheckAngo() {
    for (int c = CRYSTAL_BLUE; c <= CRYSTAL_RED; ++c)
        if (!isPlaced(c)) return;
    if (gameState(*this).crystalStatus != kSeikai) return;
    if (eng::Object* lock = m_LockImageObj.get()) lock->sendMessage(msg::UnlockKey);
    scene().sendToTag("GameController", msg::SaveEventInfo, eng::MessageArg(Const::Event::SHIKAKE22));
}

}  // namespace game

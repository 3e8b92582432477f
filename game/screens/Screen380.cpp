#include "game/screens/Screen380.h"

#include <array>

#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "engine/scene/NodeTweens.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"

namespace game {

void Screen380::start() {
    if (eng::Object* o = m_LeftDoorImageObj.get()) o->setActive(false);
    if (eng::Object* o = m_RightDoorImageObj.get()) o->setActive(false);
    m_SeikaiDoor = m_DoorTag == RightDoor ? RIGHT_DOOR : LEFT_DOOR;
    if (m_DoorNo == LAST_ROOM)
        if (eng::Object* o = m_FlashImageObj.get()) o->setActive(false);
}

void Screen380::door(eng::ObjectRef& openImage, int value) {
    if (m_OnButton) return;  // already on the way through
    eng::Object* open = openImage.get();
    if (open && !open->activeSelf()) {
        scene().sendToTag("AudioMixerController", msg::PlayOpenDoorSound);
        open->setActive(true);
        return;
    }
    m_OnButton = true;
    passThrough(value);
}

void Screen380::passThrough(int value) {
    if (value == m_SeikaiDoor && m_DoorNo >= 0 &&
        m_DoorNo < static_cast<int>(gameState(*this).shikake24Pass.size()))
        gameState(*this).shikake24Pass[static_cast<std::size_t>(m_DoorNo)] = value;
    if (m_DoorNo != LAST_ROOM) {
        scene().sendToTag("PanelWall3", msg::OnScreenButton, eng::MessageArg(m_MoveToScreenNo));
        return;
    }
    static constexpr std::array<int, 5> kSeikai = {RIGHT_DOOR, LEFT_DOOR, LEFT_DOOR, RIGHT_DOOR, RIGHT_DOOR};
    if (gameState(*this).shikake24Pass != kSeikai) {
        scene().sendToTag("PanelWall3", msg::OnScreenButton, eng::MessageArg(300));
        return;
    }
    scene().sendToTag("GameController", msg::SaveEventInfo, eng::MessageArg(Const::Event::SHIKAKE24));
    eng::Object* flash = m_FlashImageObj.get();
    eng::Image* image = flash ? flash->get<eng::Image>() : nullptr;
    if (!image) {
        scene().sendToTag("PanelWall3", msg::OnScreenButton, eng::MessageArg(391));
        return;
    }
    flash->setActive(true);
    image->setColor({1, 1, 1, 0});
    eng::fadeTo(*image, 1, kFlashTime).onComplete([this] {
        scene().sendToTag("PanelWall3", msg::OnScreenButton, eng::MessageArg(391));
    });
}

}  // namespace game

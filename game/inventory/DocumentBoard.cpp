#include "game/inventory/DocumentBoard.h"

#include "engine/scene/NodeTweens.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/core/ApplicationController.h"

namespace game {

using AC = ApplicationController;

namespace {
// The room view's centre on the canvas: the board's blocker covers it wherever the UI
// controller placed the board, so no tap reaches the room below.
constexpr float kRoomViewY = 110;

void sendToAll(eng::Scene& scene, const char* tag, const char* message) {
    for (eng::Object* o : scene.findAllWithTag(tag)) o->sendMessage(message);
}
}  // namespace

void DocumentBoard::reflectDocumentBoard(eng::Reflector& r) {
    r.field("m_CloseButtonObj", m_CloseButtonObj);
    r.field("m_CloseImageObj", m_CloseImageObj);
    r.field("m_OnButton", m_OnButton);
}

void DocumentBoard::start() {
    sendToAll(scene(), "MoveButton", "HideButton");
    scene().sendToTag("UIController", "UnDispMenuButton");
    scene().sendToTag("AudioMixerController", openingSound());
    if (eng::Object* blocker = object().find("Blocker"))
        blocker->setLocalPosition({0, kRoomViewY - object().localPosition().y, 0});
    startBoard();
    layout();
}

void DocumentBoard::layoutDocument(const char* content) {
    eng::Object* close = m_CloseButtonObj.get();
    eng::Object* bg = object().find("BG");
    eng::Object* document = object().find(content);
    if (AC::onAspect34) {
        if (close) close->setLocalPosition({0, -200, 0});
        if (bg) {
            bg->setLocalPosition({0, 110, 0});
            bg->setSize({1000, 860});
        }
        if (document) document->setLocalPosition({0, 125, 0});
    } else if (AC::onAspect919) {
        if (close) close->setLocalPosition({0, -370, 0});
        if (document) document->setLocalPosition({0, 0, 0});
    }
}

void DocumentBoard::OnCloseButton() {
    if (m_OnButton) return;
    scene().sendToTag("AudioMixerController", "PlaySystemButtonTapSound");
    m_OnButton = true;
    eng::Object* picture = m_CloseImageObj.get();
    if (!picture) {
        finishClose();
        return;
    }
    eng::punchScale(*picture, {0.5f, 0.5f, 0.5f}, 0.2f, 1, 0).onComplete([this] { finishClose(); });
}

void DocumentBoard::finishClose() {
    sendToAll(scene(), "MoveButton", "UnHideButton");
    scene().sendToTag("UIController", "DispMenuButton");
    scene().destroy(&object());
}

}  // namespace game

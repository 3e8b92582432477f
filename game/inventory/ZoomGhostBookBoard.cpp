/*
 * Runs the page with the hiding ghost. startBoard shows the hidden drawing and switches the freed
 * ghost off; a tap then reports the event, tells Screen300 and starts the tweens in freeGhost. The
 * event value in the game state, not a flag on the board, is what stops a repeat.
 */
#include "game/inventory/ZoomGhostBookBoard.h"

#include "engine/scene/Graphics.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"

namespace game {

void ZoomGhostBookBoard::handlers(eng::HandlerTable<ZoomGhostBookBoard>& t) {
    t.on("OnCloseButton", &ZoomGhostBookBoard::onCloseButton);
    t.on("OnObakeButton", &ZoomGhostBookBoard::onGhostButton);
}

void ZoomGhostBookBoard::reflect(eng::Reflector& r) {
    reflectDocumentBoard(r);
    r.field("m_HideObakeImageObj", hiddenGhostImage_);
    r.field("m_ObakeImageObj", ghostImage_);
}

void ZoomGhostBookBoard::startBoard() {
    if (eng::Object* hidden = hiddenGhostImage_.get()) hidden->setActive(true);
    if (eng::Object* freed = ghostImage_.get()) freed->setActive(false);
}

void ZoomGhostBookBoard::onGhostButton() {
    if (gameState(*this).eventInfo.at(Const::Event::kPictureBookGhost) == Const::EventInfo::kOn) return;
    // Sets the event at once, so a second tap finds it on.
    scene().sendToTag("GameController", msg::SaveEventInfo, eng::MessageArg(Const::Event::kPictureBookGhost));
    scene().sendToTag("Screen300", msg::SetObakeImage);
    freeGhost();
}

void ZoomGhostBookBoard::freeGhost() {
    eng::Object* hidden = hiddenGhostImage_.get();
    eng::Object* freed = ghostImage_.get();
    if (hidden)
        if (auto* drawing = hidden->get<eng::Image>()) {
            // Full alpha gives the fade a known starting point.
            drawing->setAlpha(1);
            eng::fadeTo(*drawing, 0, 0.5f);
        }
    if (!freed) return;
    freed->setLocalPosition({134.8f, 48.3f, 0});
    freed->setActive(true);
    if (auto* ghost = freed->get<eng::Image>()) {
        // Set in the same call as the activation, so the ghost starts its fade from nothing.
        ghost->setAlpha(0);
        eng::fadeTo(*ghost, 1, 5);
    }
    // Counted from the tap, the ghost fades in from 0 to 5 s, grows from 1 to 5 s, and moves to x
    // -800 from 6 to 6.5 s, with its voice at the start of that move.
    eng::scaleTo(*freed, {1.8f, 1.8f, 1.8f}, 4).setDelay(1);
    eng::moveX(*freed, -800, 0.5f).setDelay(6).onStart([this] {
        scene().sendToTag("AudioMixerController", msg::PlayObakeVoiceSound);
    });
}

}  // namespace game

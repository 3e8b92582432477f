/*
 * Opens a door on the first tap and walks through it on the second. Rooms before kLastRoom just
 * send the move to the next screen; the last one compares corridorDoors in the shared GameState
 * with the solution, and either sends the player back to screen 300 or saves the event and fades
 * to screen 391.
 */
#include "game/screens/Screen380.h"

#include <array>

#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "engine/scene/NodeTweens.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/puzzles/PuzzleFeedback.h"

namespace game {

void Screen380::start() {
    if (eng::Object* o = leftDoorImage_.get()) o->setActive(false);
    if (eng::Object* o = rightDoorImage_.get()) o->setActive(false);
    // doorTag_ counts the doors from 0 but the stored values count from 1: tag 1 gives kRightDoor,
    // 2, and other tags give kLeftDoor, 1.
    correctDoor_ = doorTag_ == RightDoor ? kRightDoor : kLeftDoor;
    if (doorNo_ == kLastRoom)
        if (eng::Object* o = flashImage_.get()) o->setActive(false);
}

void Screen380::door(eng::ObjectRef& openImage, int value) {
    if (tapBusy_) return;  // already on the way through
    eng::Object* open = openImage.get();
    if (open && !open->activeSelf()) {
        scene().sendToTag("AudioMixerController", msg::PlayOpenDoorSound);
        open->setActive(true);
        return;
    }
    // Set once the walk starts, so taps during the lost moment or the fade can't start a second
    // one.
    tapBusy_ = true;
    passThrough(value);
}

void Screen380::passThrough(int value) {
    if (value == correctDoor_ && doorNo_ >= 0 &&
        doorNo_ < static_cast<int>(gameState(*this).corridorDoors.size()))
        gameState(*this).corridorDoors[static_cast<std::size_t>(doorNo_)] = value;
    if (doorNo_ != kLastRoom) {
        scene().sendToTag("PanelWall3", msg::OnScreenButton, eng::MessageArg(moveToScreenNo_));
        return;
    }
    static constexpr std::array<int, 5> kSolution = {kRightDoor, kLeftDoor, kLeftDoor, kRightDoor,
                                                     kRightDoor};
    if (gameState(*this).corridorDoors != kSolution) {
        // A moment in the last room, then back at the door with a word of what happened.
        after(kLostMoment, [this] {
            PuzzleFeedback::notYet(*this, Notice::LostInCorridor);
            scene().sendToTag("PanelWall3", msg::OnScreenButton, eng::MessageArg(300));
        });
        return;
    }
    scene().sendToTag("GameController", msg::SaveEventInfo, eng::MessageArg(Const::Event::kCorridorSolved));
    eng::Object* flash = flashImage_.get();
    eng::Image* image = flash ? flash->get<eng::Image>() : nullptr;
    // Without an image there is no fade whose end could send the move, so it is sent directly.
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

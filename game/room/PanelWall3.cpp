/*
 * Routes the wall's screens, with the exit door and the corridor depending on their events, and
 * sends the sounds that go with opening them. After the build, followUp() sets the turn arrows
 * and, for 391, starts the outside view and the clear display.
 */
#include "game/room/PanelWall3.h"

#include "engine/scene/Engine.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/screens/Screen391.h"

namespace game {

bool PanelWall3::route(int& n) {
    using namespace Const::Event;
    switch (n) {
        case 300:
        case 310:
        case 330:
        case 370:
        case 381:
        case 382:
        case 383:
        case 384:
            return true;
        case 321:
            scene().sendToTag("AudioMixerController", msg::PlayOpenShikakeSound);
            return true;
        case 371:
            if (eventOn(kExitDoor)) {
                scene().sendToTag("AudioMixerController", msg::PlayOpenDoorSound);
                // route() runs once per request, so the changed number does not reach case 372;
                // the door sound is therefore sent here as well.
                n = 372;
            }
            return true;
        case 372:
            scene().sendToTag("AudioMixerController", msg::PlayOpenDoorSound);
            return true;
        case 380:
            if (!eventOn(kCorridorSolved)) {
                // Entering the unsolved corridor through 380 starts its door record afresh.
                gameState(*this).corridorDoors.fill(0);
            } else {
                n = 391;  // the way out was found: the view outside, then the clear view
            }
            return true;
        case 391:
            scene().sendToTag("UIController", msg::UnDispGamePlay);
            return true;
        default:
            return openSolvedView(n);
    }
}

void PanelWall3::followUp(int requested, int chosen) {
    // Hidden for 380 to 384 inclusive; 391 brings the arrows back.
    if (eng::Object* arrows = turnButtons_.get()) arrows->setActive(!(chosen >= 380 && chosen <= 384));
    if (chosen != 391) return;
    // Built while the room is hidden, so it never starts by itself.
    if (eng::Object* parent = canvasParent_.get())
        for (eng::Object* screen : parent->children())
            if (auto* outside = screen->get<Screen391>()) outside->showOutside();
    // A request for 391 sent this in route(); one for 380 that became 391 did not pass that case.
    if (requested == 380) scene().sendToTag("UIController", msg::UnDispGamePlay);
    scene().sendToTag("UIController", msg::DispGameClear);
}

}  // namespace game

/*
 * Adds the console link to its page when it starts.
 */
#include "game/debug/DebugPage.h"

#include "engine/scene/Engine.h"
#include "game/debug/DebugConsole.h"
#include "game/debug/DebugSheetController.h"

namespace game {

void DebugPage::start() {
    DebugSheetController::addLink(object(), DebugConsole::kName, [this] {
        // Looked up at the press, not at the start; without a sheet the press does nothing.
        eng::Object* sheet = scene().findWithTag("DebugSheet");
        if (auto* controller = sheet ? sheet->get<DebugSheetController>() : nullptr)
            controller->pushPage("debug/DebugConsole");
    });
}

}  // namespace game

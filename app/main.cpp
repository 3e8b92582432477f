// ghostroom: a single-room escape game for phones and tablets.
#include "engine/runtime/Runtime.h"
#include "game/GameComponents.h"
#include "game/GameHarness.h"

int main(int argc, char** argv) {
    eng::GameHooks hooks;
    hooks.title = "Ghost Room";
    hooks.version = GHOSTROOM_VERSION;
    hooks.scene = "main";
    hooks.install = game::installGame;
    hooks.extendHarness = game::extendHarness;
    return eng::runGame(argc, argv, hooks);
}

#include "game/debug/TestSkipBoard.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/core/PuzzleTable.h"
#include "game/core/SaveGame.h"
#include "game/debug/Checkpoints.h"
#include "game/room/PanelWall.h"
#include "game/ui/PressFeedback.h"

namespace game {

void TestSkipBoard::handlers(eng::HandlerTable<TestSkipBoard>& t) {
    t.on("OnCloseButton", &TestSkipBoard::onCloseButton);
    t.on("Skip", &TestSkipBoard::skipTo);
    for (int n = 1; n <= kButtons; ++n)
        t.onCall("OnSkipButton" + std::to_string(n),
                 [n](TestSkipBoard& self, const eng::MessageArg&) { self.skipTo(n); });
}

void TestSkipBoard::awake() {
    // Checkpoint n is labelled with the puzzle still to play after it; the last, with the end.
    const std::vector<Puzzle>& puzzles = puzzleTable(*this).puzzles();
    for (std::size_t i = 0; i < puzzles.size() && i < buttonName_.size(); ++i)
        buttonName_[i] =
            "checkpoints." + (i + 1 < puzzles.size() ? puzzles[i + 1].name : std::string("Cleared"));
}

void TestSkipBoard::start() {
    for (int i = 1; i <= kButtons; ++i) {
        eng::Object* button = object().find("SkipButton" + std::to_string(i));
        if (!button) continue;
        const std::string& label = buttonName_[static_cast<std::size_t>(i - 1)];
        button->setActive(!label.empty());
        if (eng::Object* text = button->find("Text"))
            if (auto* t = text->get<eng::Text>()) t->setKey(label);
    }
}

void TestSkipBoard::skipTo(int n) {
    if (skipPending_) return;
    skipPending_ = true;
    // Open screens write their dials into the state as they go, at the end of this frame: they
    // close now and the game is replaced once they are gone.
    for (int wall = 0; wall < 5; ++wall) scene().sendToTag(panelWallTagName(wall), msg::ClearScreen);
    after(kSkipAfterScreensClose, [this, n] { replaceGame(n); });
}

void TestSkipBoard::replaceGame(int n) {
    GameState& state = gameState(*this);
    SaveGame& saves = saveGame(*this);
    scene().sendToTag("ApplicationController", msg::DeleteDataProc);
    applyCheckpointSteps(n, puzzleTable(*this), state, &saves);
    state.saveGameOn = Const::SaveGame::kSavedGame;
    saves.saveCheckpointProgress();
    scene().sendToTag("UIController", msg::DispTitle);
    scene().destroy(&object());
}

void TestSkipBoard::onCloseButton() {
    if (tapBusy_) return;
    playSound(object(), msg::PlaySystemButtonTapSound);
    tapBusy_ = true;
    pressFeedback(closeImage_.get(), [this] { scene().destroy(&object()); });
}

}  // namespace game

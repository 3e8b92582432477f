#include "game/debug/TestSkipBoard.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/core/SaveGame.h"
#include "game/debug/Checkpoints.h"
#include "game/ui/PressFeedback.h"

namespace game {

void TestSkipBoard::handlers(eng::HandlerTable<TestSkipBoard>& t) {
    t.on("OnCloseButton", &TestSkipBoard::OnCloseButton);
    t.on("Skip", &TestSkipBoard::Skip);
    for (int n = 1; n <= kButtons; ++n)
        t.onCall("OnSkipButton" + std::to_string(n),
                 [n](TestSkipBoard& self, const eng::MessageArg&) { self.Skip(n); });
}

TestSkipBoard::TestSkipBoard() {
    for (std::size_t i = 0; i < checkpoints().size(); ++i) m_ButtonName[i] = checkpoints()[i].label;
}

void TestSkipBoard::start() {
    for (int i = 1; i <= kButtons; ++i) {
        eng::Object* button = object().find("SkipButton" + std::to_string(i));
        if (!button) continue;
        const std::string& label = m_ButtonName[static_cast<std::size_t>(i - 1)];
        button->setActive(!label.empty());
        if (eng::Object* text = button->find("Text"))
            if (auto* t = text->get<eng::Text>()) t->setText(label);
    }
}

void TestSkipBoard::Skip(int n) {
    GameState& state = gameState(*this);
    SaveGame& saves = saveGame(*this);
    scene().sendToTag("ApplicationController", msg::DeleteDataProc);
    applyCheckpointSteps(n, state, &saves);
    state.saveGameOn = Const::SaveGame::DATA_ARI;
    saves.saveCheckpointProgress();
    scene().sendToTag("UIController", msg::DispTitle);
    scene().destroy(&object());
}

void TestSkipBoard::OnCloseButton() {
    if (m_OnButton) return;
    playSound(object(), msg::PlaySystemButtonTapSound);
    m_OnButton = true;
    pressFeedback(m_CloseImageObj.get(), [this] { scene().destroy(&object()); });
}

}  // namespace game

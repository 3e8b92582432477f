// Asks before a new game erases the saved one.
#pragma once

#include "engine/scene/Component.h"

namespace game {

// Takes a single answer: either button plays its feedback and then destroys the board.
class NewGameKakuninBoard final : public eng::Behaviour<NewGameKakuninBoard> {
public:
    static constexpr const char* kTypeName = "NewGameKakuninBoard";
    static void handlers(eng::HandlerTable<NewGameKakuninBoard>& t) {
        t.on("OnCheckButton", &NewGameKakuninBoard::OnCheckButton);
        t.on("OnCloseButton", &NewGameKakuninBoard::OnCloseButton);
    }
    void reflect(eng::Reflector& r) override {
        r.field("m_CheckButtonObj", m_CheckButtonObj);
        r.field("m_CloseButtonObj", m_CloseButtonObj);
        r.field("m_OnButton", m_OnButton);
    }

    eng::ObjectRef m_CheckButtonObj;
    eng::ObjectRef m_CloseButtonObj;
    // Shared by both buttons and not cleared by either, so during the feedback a second press
    // cannot start the other action too.
    bool m_OnButton = false;

    void OnCheckButton();
    void OnCloseButton();

protected:
    // Releases the title's start lock as soon as the board exists.
    void awake() override;
};

}  // namespace game

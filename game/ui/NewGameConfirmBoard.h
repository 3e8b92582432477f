// Asks before a new game erases the saved one.
#pragma once

#include "engine/scene/Component.h"

namespace game {

// Both buttons share one tap lock, so the player gives a single answer and the board destroys
// itself afterwards.
class NewGameConfirmBoard final : public eng::Behaviour<NewGameConfirmBoard> {
public:
    // Differs from the class name; the DispNewGameKakuninBoard message uses this spelling too.
    static constexpr const char* kTypeName = "NewGameKakuninBoard";
    static void handlers(eng::HandlerTable<NewGameConfirmBoard>& t) {
        t.on("OnCheckButton", &NewGameConfirmBoard::onCheckButton);
        t.on("OnCloseButton", &NewGameConfirmBoard::onCloseButton);
    }
    void reflect(eng::Reflector& r) override {
        r.field("m_CheckButtonObj", checkButton_);
        r.field("m_CloseButtonObj", closeButton_);
        r.field("m_OnButton", tapBusy_);
    }

    eng::ObjectRef checkButton_;
    eng::ObjectRef closeButton_;
    // Never cleared by the handlers: once either button is accepted, both stay dead.
    bool tapBusy_ = false;

    void onCheckButton();
    void onCloseButton();

protected:
    void awake() override;
};

}  // namespace game

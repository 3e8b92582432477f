// The title's start group: the new-game or the continue button, and the switch between them,
// which says in words which button it brings up.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class TitleStartButtons final : public eng::Behaviour<TitleStartButtons> {
public:
    static constexpr const char* kTypeName = "TitleButtonObj";
    static void handlers(eng::HandlerTable<TitleStartButtons>& t) {
        t.on("OnMoveButton", &TitleStartButtons::onMoveButton);
    }
    void reflect(eng::Reflector& r) override {
        r.field("m_StartButtonObj", startButton_);
        r.field("m_LoadButtonObj", loadButton_);
        r.field("m_MoveButtonObj", moveButton_);
        r.field("m_MoveCaptionObj", moveCaption_);
    }

    eng::ObjectRef startButton_;
    eng::ObjectRef loadButton_;
    eng::ObjectRef moveButton_;
    /// The words under the switch: the name of the button it switches to.
    eng::ObjectRef moveCaption_;

    void onMoveButton();

protected:
    void onEnable() override;

private:
    void nameTheOtherButton();
};

}  // namespace game

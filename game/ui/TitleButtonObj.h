// The title's start group: the new-game or the continue button, and the switch between them.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class TitleButtonObj final : public eng::Behaviour<TitleButtonObj> {
public:
    static constexpr const char* kTypeName = "TitleButtonObj";
    static void handlers(eng::HandlerTable<TitleButtonObj>& t) {
        t.on("OnMoveButton", &TitleButtonObj::OnMoveButton);
    }
    void reflect(eng::Reflector& r) override {
        r.field("m_StartButtonObj", m_StartButtonObj);
        r.field("m_LoadButtonObj", m_LoadButtonObj);
        r.field("m_MoveButtonObj", m_MoveButtonObj);
    }

    eng::ObjectRef m_StartButtonObj;
    eng::ObjectRef m_LoadButtonObj;
    eng::ObjectRef m_MoveButtonObj;

    void OnMoveButton();

protected:
    void onEnable() override;
};

}  // namespace game

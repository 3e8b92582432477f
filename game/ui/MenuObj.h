// The top bar above the room: the menu, sound and hint buttons, arranged for tablets.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class MenuObj final : public eng::Behaviour<MenuObj> {
public:
    static constexpr const char* kTypeName = "MenuObj";
    void reflect(eng::Reflector& r) override {
        r.field("m_MenuButtonObj", m_MenuButtonObj);
        r.field("m_MusicButtonObj", m_MusicButtonObj);
        r.field("m_HintButtonObj", m_HintButtonObj);
    }

    eng::ObjectRef m_MenuButtonObj;
    eng::ObjectRef m_MusicButtonObj;
    eng::ObjectRef m_HintButtonObj;

protected:
    void onEnable() override;
};

}  // namespace game

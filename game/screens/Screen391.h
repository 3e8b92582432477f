// The view outside once the corridor is behind the player, fitted to tall and tablet screens.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class Screen391 final : public eng::Behaviour<Screen391> {
public:
    static constexpr const char* kTypeName = "Screen391";
    void reflect(eng::Reflector& r) override {
        r.field("m_ImageObj", m_ImageObj);
        r.field("m_TopImageObj", m_TopImageObj);
        r.field("m_BottomImageObj", m_BottomImageObj);
    }

    eng::ObjectRef m_ImageObj;
    eng::ObjectRef m_TopImageObj;
    eng::ObjectRef m_BottomImageObj;

protected:
    void start() override;
};

}  // namespace game

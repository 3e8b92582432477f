// The west curtain and pumpkin 2. Behind the open curtain four ghosts peer in through the
// window panes; cut with the scissors, the pumpkin's ghost rises and flies off.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace game {

class Screen480 final : public eng::Behaviour<Screen480> {
public:
    static constexpr const char* kTypeName = "Screen480";
    static void handlers(eng::HandlerTable<Screen480>& t) {
        t.on("OnCurtainButton", &Screen480::OnCurtainButton)
            .on("OnPumpkinButton", &Screen480::OnPumpkinButton);
    }
    void reflect(eng::Reflector& r) override {
        r.field("m_Image480aObj", m_Image480aObj);
        r.field("m_Image481Obj", m_Image481Obj);
        r.field("m_Image481aObj", m_Image481aObj);
        r.field("m_ObakeImageObj", m_ObakeImageObj);
    }

    void OnCurtainButton();
    void OnPumpkinButton();

    eng::ObjectRef m_Image480aObj;
    eng::ObjectRef m_Image481Obj;
    eng::ObjectRef m_Image481aObj;
    eng::ObjectRef m_ObakeImageObj;

protected:
    void start() override;

private:
    void updateRibbon();

    eng::SequenceHandle rise_;
};

}  // namespace game

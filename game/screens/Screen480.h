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
        t.on("OnCurtainButton", &Screen480::onCurtainButton)
            .on("OnPumpkinButton", &Screen480::onPumpkinButton);
    }
    void reflect(eng::Reflector& r) override {
        r.field("m_Image480aObj", image480a_);
        r.field("m_Image481Obj", image481_);
        r.field("m_Image481aObj", image481a_);
        r.field("m_ObakeImageObj", ghostImage_);
    }

    void onCurtainButton();
    void onPumpkinButton();

    eng::ObjectRef image480a_;
    eng::ObjectRef image481_;
    eng::ObjectRef image481a_;
    eng::ObjectRef ghostImage_;

protected:
    void start() override;

private:
    void updateRibbon();

    eng::SequenceHandle rise_;
};

}  // namespace game

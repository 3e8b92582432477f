// The mirror corner by the west curtain with pumpkin 2: the scissors cut its ribbon and the
// pumpkin's ghost rises out of it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace game {

class Screen420 final : public eng::Behaviour<Screen420> {
public:
    static constexpr const char* kTypeName = "Screen420";
    static void handlers(eng::HandlerTable<Screen420>& t) {
        t.on("OnPumpkinButton", &Screen420::onPumpkinButton);
    }
    void reflect(eng::Reflector& r) override {
        r.field("m_Image420aObj", image420a_);
        r.field("m_Image420bObj", image420b_);
        r.field("m_Image420cObj", image420c_);
        r.field("m_Image420dObj", image420d_);
        r.field("m_ObakeImageObj", ghostImage_);
    }

    void onPumpkinButton();

    eng::ObjectRef image420a_;  // the open west curtain
    eng::ObjectRef image420b_;  // the wiped mirror
    eng::ObjectRef image420c_;  // the cut ribbon, curtain closed
    eng::ObjectRef image420d_;  // the cut ribbon, curtain open
    eng::ObjectRef ghostImage_;

protected:
    void start() override;

private:
    void showCutRibbon();

    eng::SequenceHandle rise_;
};

}  // namespace game

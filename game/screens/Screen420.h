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
        t.on("OnPumpkinButton", &Screen420::OnPumpkinButton);
    }
    void reflect(eng::Reflector& r) override {
        r.field("m_Image420aObj", m_Image420aObj);
        r.field("m_Image420bObj", m_Image420bObj);
        r.field("m_Image420cObj", m_Image420cObj);
        r.field("m_Image420dObj", m_Image420dObj);
        r.field("m_ObakeImageObj", m_ObakeImageObj);
    }

    void OnPumpkinButton();

    eng::ObjectRef m_Image420aObj;  // the open west curtain
    eng::ObjectRef m_Image420bObj;  // the wiped mirror
    eng::ObjectRef m_Image420cObj;  // the cut ribbon, curtain closed
    eng::ObjectRef m_Image420dObj;  // the cut ribbon, curtain open
    eng::ObjectRef m_ObakeImageObj;

protected:
    void start() override;

private:
    void showCutRibbon();

    eng::SequenceHandle rise_;
};

}  // namespace game

// The exit wall's base view: the curtain over the window while it is drawn, memo 1 caught in
// the web until it is taken, and the found ghosts standing in the picture frame.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class Screen300 final : public eng::Behaviour<Screen300> {
public:
    static constexpr const char* kTypeName = "Screen300";
    static void handlers(eng::HandlerTable<Screen300>& t) {
        t.on("SetObakeImage", &Screen300::SetObakeImage);
    }
    void reflect(eng::Reflector& r) override {
        r.field("m_Image300aObj", m_Image300aObj);
        r.field("m_Image300bObj", m_Image300bObj);
        r.field("m_Image300cObj", m_Image300cObj);
        r.field("m_Image300dObj", m_Image300dObj);
        r.field("m_Image300eObj", m_Image300eObj);
        r.field("m_Image300fObj", m_Image300fObj);
        r.field("m_Image300gObj", m_Image300gObj);
        r.field("m_Image300hObj", m_Image300hObj);
    }

    void SetObakeImage();

    eng::ObjectRef m_Image300aObj;
    eng::ObjectRef m_Image300bObj;
    eng::ObjectRef m_Image300cObj;
    eng::ObjectRef m_Image300dObj;
    eng::ObjectRef m_Image300eObj;
    eng::ObjectRef m_Image300fObj;
    eng::ObjectRef m_Image300gObj;
    eng::ObjectRef m_Image300hObj;

protected:
    void start() override;
};

}  // namespace game

// The exit wall's base view: the curtain over the window while it is drawn, memo 1 caught in
// the web until it is taken, and the found ghosts standing in the picture frame.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class Screen300 final : public eng::Behaviour<Screen300> {
public:
    static constexpr const char* kTypeName = "Screen300";
    static void handlers(eng::HandlerTable<Screen300>& t) {
        t.on("SetObakeImage", &Screen300::updateGhostImages);
    }
    void reflect(eng::Reflector& r) override {
        r.field("m_Image300aObj", image300a_);
        r.field("m_Image300bObj", image300b_);
        r.field("m_Image300cObj", image300c_);
        r.field("m_Image300dObj", image300d_);
        r.field("m_Image300eObj", image300e_);
        r.field("m_Image300fObj", image300f_);
        r.field("m_Image300gObj", image300g_);
        r.field("m_Image300hObj", image300h_);
    }

    void updateGhostImages();

    eng::ObjectRef image300a_;
    eng::ObjectRef image300b_;
    eng::ObjectRef image300c_;
    eng::ObjectRef image300d_;
    eng::ObjectRef image300e_;
    eng::ObjectRef image300f_;
    eng::ObjectRef image300g_;
    eng::ObjectRef image300h_;

protected:
    void start() override;
};

}  // namespace game

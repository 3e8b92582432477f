// The ghost picture: a sequence lock (left and right buttons under it) that exists for the
// player only once all six ghosts stand in the picture; only then do the last six presses
// count. Opening it shows the button to the swung picture 321.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class Screen320 final : public eng::Behaviour<Screen320> {
public:
    static constexpr const char* kTypeName = "Screen320";
    void reflect(eng::Reflector& r) override {
        r.field("m_Button321Obj", button321_);
        r.field("m_Image320cObj", image320c_);
        r.field("m_Image320dObj", image320d_);
        r.field("m_Image320eObj", image320e_);
        r.field("m_Image320fObj", image320f_);
        r.field("m_Image320gObj", image320g_);
        r.field("m_Image320hObj", image320h_);
    }

    eng::ObjectRef button321_;
    eng::ObjectRef image320c_;
    eng::ObjectRef image320d_;
    eng::ObjectRef image320e_;
    eng::ObjectRef image320f_;
    eng::ObjectRef image320g_;
    eng::ObjectRef image320h_;
    bool allGhostsShown_ = false;

protected:
    void start() override;

private:
    void showGhosts();
};

}  // namespace game

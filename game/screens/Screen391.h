// The view outside once the corridor is behind the player, fitted to tall and tablet screens.
// The room is hidden while the clear view shows, so the view's pictures move into the clear
// view's holder, behind its message and buttons; the clear view lets them go when it closes.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class Screen391 final : public eng::Behaviour<Screen391> {
public:
    static constexpr const char* kTypeName = "Screen391";
    void reflect(eng::Reflector& r) override {
        r.field("m_ImageObj", image_);
        r.field("m_TopImageObj", topImage_);
        r.field("m_BottomImageObj", bottomImage_);
        r.field("m_ShownInObj", shownIn_);
    }

    eng::ObjectRef image_;
    eng::ObjectRef topImage_;
    eng::ObjectRef bottomImage_;
    eng::ObjectRef shownIn_;

    /// Lays the view out for the screen and moves it into the clear view (once).
    void showOutside();

protected:
    void start() override;
};

}  // namespace game

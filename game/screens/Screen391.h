// The view outside once the corridor is behind the player, fitted to tall and tablet screens.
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
    }

    eng::ObjectRef image_;
    eng::ObjectRef topImage_;
    eng::ObjectRef bottomImage_;

protected:
    void start() override;
};

}  // namespace game

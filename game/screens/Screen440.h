// The candle stand: the lit candles glow and their flames burn above them.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class Screen440 final : public eng::Behaviour<Screen440> {
public:
    static constexpr const char* kTypeName = "Screen440";
    void reflect(eng::Reflector& r) override {
        r.field("m_Image440aObj", image440a_);
        r.field("m_Image440bObj", image440b_);
        r.field("m_Image440cObj", image440c_);
    }

    eng::ObjectRef image440a_;  // left candle lit
    eng::ObjectRef image440b_;  // right candle lit
    eng::ObjectRef image440c_;  // centre candle lit

protected:
    void start() override;
};

}  // namespace game

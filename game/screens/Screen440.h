// The candle stand: the lit candles glow and their flames burn above them.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class Screen440 final : public eng::Behaviour<Screen440> {
public:
    static constexpr const char* kTypeName = "Screen440";
    void reflect(eng::Reflector& r) override {
        r.field("m_Image440aObj", m_Image440aObj);
        r.field("m_Image440bObj", m_Image440bObj);
        r.field("m_Image440cObj", m_Image440cObj);
    }

    eng::ObjectRef m_Image440aObj;  // left candle lit
    eng::ObjectRef m_Image440bObj;  // right candle lit
    eng::ObjectRef m_Image440cObj;  // centre candle lit

protected:
    void start() override;
};

}  // namespace game

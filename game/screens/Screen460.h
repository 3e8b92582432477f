// Wall 5 seen whole: the west curtain, pumpkin 2 with its ribbon and the pumpkin tower.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class Screen460 final : public eng::Behaviour<Screen460> {
public:
    static constexpr const char* kTypeName = "Screen460";
    static void handlers(eng::HandlerTable<Screen460>& t) { t.on("OpenPumpkin", &Screen460::openPumpkin); }
    void reflect(eng::Reflector& r) override {
        r.field("m_Image460aObj", image460a_);
        r.field("m_Image461Obj", image461_);
    }

    /// The ribbon was cut from the other side of the pumpkin (screen 420).
    void openPumpkin();

    eng::ObjectRef image460a_;
    eng::ObjectRef image461_;

protected:
    void start() override;
};

}  // namespace game

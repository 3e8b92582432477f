// Wall 5 seen whole: the west curtain, pumpkin 2 with its ribbon and the pumpkin tower.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class Screen460 final : public eng::Behaviour<Screen460> {
public:
    static constexpr const char* kTypeName = "Screen460";
    static void handlers(eng::HandlerTable<Screen460>& t) { t.on("OpenPumpkin", &Screen460::OpenPumpkin); }
    void reflect(eng::Reflector& r) override {
        r.field("m_Image460aObj", m_Image460aObj);
        r.field("m_Image461Obj", m_Image461Obj);
    }

    /// The ribbon was cut from the other side of the pumpkin (screen 420).
    void OpenPumpkin();

    eng::ObjectRef m_Image460aObj;
    eng::ObjectRef m_Image461Obj;

protected:
    void start() override;
};

}  // namespace game

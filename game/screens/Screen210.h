// The egg basket seen from the dresser (display only).
#pragma once

#include "engine/scene/Component.h"
#include "game/screens/EggImages.h"

namespace game {

class Screen210 final : public eng::Behaviour<Screen210> {
public:
    static constexpr const char* kTypeName = "Screen210";
    static void handlers(eng::HandlerTable<Screen210>&) {}
    void reflect(eng::Reflector& r) override { eggs_.reflect(r, "210"); }

    EggImages eggs_;

protected:
    void start() override;
};

}  // namespace game

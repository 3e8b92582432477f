// The four eggs up close; with the hammer selected a tap breaks an egg, and egg c gives the
// yellow crystal.
#pragma once

#include "engine/scene/Component.h"
#include "game/core/GameState.h"
#include "game/screens/EggImages.h"

namespace game {

class Screen211 final : public eng::Behaviour<Screen211> {
public:
    static constexpr const char* kTypeName = "Screen211";
    static void handlers(eng::HandlerTable<Screen211>& t) {
        t.on("OnButton1", &Screen211::onButton1)
            .on("OnButton2", &Screen211::onButton2)
            .on("OnButton3", &Screen211::onButton3)
            .on("OnButton4", &Screen211::onButton4);
    }
    void reflect(eng::Reflector& r) override { eggs_.reflect(r, "211"); }

    void onButton1() { onPlainEgg(0); }
    void onButton2() { onPlainEgg(1); }
    void onButton3();
    void onButton4() { onPlainEgg(3); }

    EggImages eggs_;

protected:
    void start() override { eggs_.showAll(gameState(*this)); }

private:
    void onPlainEgg(int egg);
    void breakEgg(int egg);
};

}  // namespace game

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
        t.on("OnButton1", &Screen211::OnButton1)
            .on("OnButton2", &Screen211::OnButton2)
            .on("OnButton3", &Screen211::OnButton3)
            .on("OnButton4", &Screen211::OnButton4);
    }
    void reflect(eng::Reflector& r) override { m_Eggs.reflect(r, "211"); }

    void OnButton1() { onPlainEgg(0); }
    void OnButton2() { onPlainEgg(1); }
    void OnButton3();
    void OnButton4() { onPlainEgg(3); }

    EggImages m_Eggs;

protected:
    void start() override { m_Eggs.showAll(gameState(*this)); }

private:
    void onPlainEgg(int egg);
    void breakEgg(int egg);
};

}  // namespace game

// The egg-number lock: four wheels, each marked with one egg's pattern, which shows while the
// wheel stands at 0. Its code is read from the broken eggs, so it opens only once all four
// eggs have been broken.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

class Screen430 final : public eng::Behaviour<Screen430> {
public:
    static constexpr const char* kTypeName = "Screen430";
    static constexpr int kWheels = 4;
    static constexpr std::array<int, kWheels> kSolution = {3, 5, 1, 4};

    static void handlers(eng::HandlerTable<Screen430>& t) {
        t.on("OnButton1", &Screen430::onButton1)
            .on("OnButton2", &Screen430::onButton2)
            .on("OnButton3", &Screen430::onButton3)
            .on("OnButton4", &Screen430::onButton4);
    }
    void reflect(eng::Reflector& r) override {
        r.field("m_LockImageObj", lockImage_);
        r.field("m_ButtonText", buttonText_);
        r.field("m_TamagoHint", eggHint_);
    }

    void onButton1() { turn(0); }
    void onButton2() { turn(1); }
    void onButton3() { turn(2); }
    void onButton4() { turn(3); }

    eng::ObjectRef lockImage_;
    std::vector<eng::ObjectRef> buttonText_ = std::vector<eng::ObjectRef>(kWheels);
    std::vector<eng::ObjectRef> eggHint_ = std::vector<eng::ObjectRef>(kWheels);
    std::vector<int> buttonNo_ = std::vector<int>(kWheels, 0);

protected:
    void start() override;
    void onDestroy() override;

private:
    void turn(int wheel);
    void showWheel(int wheel);
    void checkNumber();
};

}  // namespace game

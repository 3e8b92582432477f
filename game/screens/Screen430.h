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
    static constexpr std::array<int, kWheels> kSeikai = {3, 5, 1, 4};

    static void handlers(eng::HandlerTable<Screen430>& t) {
        t.on("OnButton1", &Screen430::OnButton1)
            .on("OnButton2", &Screen430::OnButton2)
            .on("OnButton3", &Screen430::OnButton3)
            .on("OnButton4", &Screen430::OnButton4);
    }
    void reflect(eng::Reflector& r) override {
        r.field("m_LockImageObj", m_LockImageObj);
        r.field("m_ButtonText", m_ButtonText);
        r.field("m_TamagoHint", m_TamagoHint);
    }

    void OnButton1() { turn(0); }
    void OnButton2() { turn(1); }
    void OnButton3() { turn(2); }
    void OnButton4() { turn(3); }

    eng::ObjectRef m_LockImageObj;
    std::vector<eng::ObjectRef> m_ButtonText = std::vector<eng::ObjectRef>(kWheels);
    std::vector<eng::ObjectRef> m_TamagoHint = std::vector<eng::ObjectRef>(kWheels);
    std::vector<int> m_ButtonNo = std::vector<int>(kWheels, 0);

protected:
    void start() override;
    void onDestroy() override;

private:
    void turn(int wheel);
    void showWheel(int wheel);
    void CheckNo();
};

}  // namespace game

// Screen 130: the five-wheel number lock of the bookshelf compartment.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

// Each button handler passes its own wheel index to turn(), so OnButton1 drives wheel 0 and
// OnButton5 wheel 4.
class Screen130 final : public eng::Behaviour<Screen130> {
public:
    static constexpr const char* kTypeName = "Screen130";
    static void handlers(eng::HandlerTable<Screen130>& t) {
        t.on("OnButton1", &Screen130::OnButton1)
            .on("OnButton2", &Screen130::OnButton2)
            .on("OnButton3", &Screen130::OnButton3)
            .on("OnButton4", &Screen130::OnButton4)
            .on("OnButton5", &Screen130::OnButton5);
    }
    void reflect(eng::Reflector& r) override {
        r.field("m_LockImageObj", m_LockImageObj);
        r.field("m_ButtonText", m_ButtonText);
    }

    void OnButton1() { turn(0); }
    void OnButton2() { turn(1); }
    void OnButton3() { turn(2); }
    void OnButton4() { turn(3); }
    void OnButton5() { turn(4); }

    eng::ObjectRef m_LockImageObj;
    // Labels in wheel order; a wheel without an entry still turns and counts, but shows nothing.
    std::vector<eng::ObjectRef> m_ButtonText;
    // Digits 0 to 9, not reflected because start() fills them from the stored string.
    std::array<int, 5> m_ButtonNo{};

protected:
    void start() override;
    void onDestroy() override;

private:
    // Needs a wheel from 0 to 4, since the digit array is indexed unchecked.
    void turn(int wheel);
    void show(int wheel);
    void CheckNo();
};

}  // namespace game

// Screen 130: the five-wheel number lock of the bookshelf compartment.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

// Each handler names a fixed wheel, button 1 being index 0, and turn does the rest: it steps the
// digit, redraws it and tests the whole code.
class Screen130 final : public eng::Behaviour<Screen130> {
public:
    static constexpr const char* kTypeName = "Screen130";
    static void handlers(eng::HandlerTable<Screen130>& t) {
        t.on("OnButton1", &Screen130::onButton1)
            .on("OnButton2", &Screen130::onButton2)
            .on("OnButton3", &Screen130::onButton3)
            .on("OnButton4", &Screen130::onButton4)
            .on("OnButton5", &Screen130::onButton5);
    }
    void reflect(eng::Reflector& r) override {
        r.field("m_LockImageObj", lockImage_);
        r.field("m_ButtonText", buttonText_);
    }

    void onButton1() { turn(0); }
    void onButton2() { turn(1); }
    void onButton3() { turn(2); }
    void onButton4() { turn(3); }
    void onButton5() { turn(4); }

    eng::ObjectRef lockImage_;
    // Labels by wheel index; with a list shorter than five, the remaining wheels still turn but
    // have no digit drawn.
    std::vector<eng::ObjectRef> buttonText_;
    // Current digits, 0 to 9, in wheel order.
    std::array<int, 5> buttonNo_{};

protected:
    void start() override;
    void onDestroy() override;

private:
    void turn(int wheel);
    void show(int wheel);
    void checkNumber();
};

}  // namespace game

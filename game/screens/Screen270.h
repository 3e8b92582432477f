// Four gauges, each raised by its button: the ghosts' eye heights seen behind the west
// curtain are the code.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

class Screen270 final : public eng::Behaviour<Screen270> {
public:
    static constexpr const char* kTypeName = "Screen270";
    static constexpr int kGauge1Button = 0;
    static constexpr int kGauge2Button = 1;
    static constexpr int kGauge3Button = 2;
    static constexpr int kGauge4Button = 3;
    static constexpr int kLevels = 5;  // 0 .. 4 marks
    static constexpr std::array<int, 4> kSolution = {4, 1, 3, 2};

    static void handlers(eng::HandlerTable<Screen270>& t) {
        t.on("OnButton1", &Screen270::onButton1).on("OnButton2", &Screen270::onButton2);
        t.on("OnButton3", &Screen270::onButton3).on("OnButton4", &Screen270::onButton4);
    }
    void reflect(eng::Reflector& r) override;

    void onButton1() { raise(kGauge1Button); }
    void onButton2() { raise(kGauge2Button); }
    void onButton3() { raise(kGauge3Button); }
    void onButton4() { raise(kGauge4Button); }
    void checkCode();

    eng::ObjectRef lockImage_;
    std::vector<eng::ObjectRef> buttonOffImage_;
    std::vector<eng::ObjectRef> mark1_;
    std::vector<eng::ObjectRef> mark2_;
    std::vector<eng::ObjectRef> mark3_;
    std::vector<eng::ObjectRef> mark4_;
    std::vector<int> buttonCount_ = std::vector<int>(4, 0);

protected:
    void start() override;
    void onDestroy() override;

private:
    void raise(int k);
    void drawGauge(int k);
    std::vector<eng::ObjectRef>& marks(int k);
};

}  // namespace game

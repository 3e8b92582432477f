// The colour plate: red, green and yellow buttons; once its clue is known, the last six
// presses green, red, red, yellow, yellow, green open it.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace game {

class Screen230 final : public eng::Behaviour<Screen230> {
public:
    static constexpr const char* kTypeName = "Screen230";
    static void handlers(eng::HandlerTable<Screen230>& t) {
        t.on("OnRedButton", &Screen230::onRedButton)
            .on("OnGreenButton", &Screen230::onGreenButton)
            .on("OnYellowButton", &Screen230::onYellowButton)
            .on("OnBackButton", &Screen230::onBackButton);
    }
    void reflect(eng::Reflector& r) override {
        r.field("m_LockImageObj", lockImage_);
        r.field("m_ButtonOffImageObj", buttonOffImage_);
    }

    static constexpr int kRedButton = 0;
    static constexpr int kGreenButton = 1;
    static constexpr int kYellowButton = 2;
    static constexpr int kRedPress = 1;
    static constexpr int kGreenPress = 2;
    static constexpr int kYellowPress = 3;
    static constexpr float kLightTime = 0.05f;

    void onRedButton() { press(kRedButton, kRedPress); }
    void onGreenButton() { press(kGreenButton, kGreenPress); }
    void onYellowButton() { press(kYellowButton, kYellowPress); }
    void onBackButton();

    eng::ObjectRef lockImage_;
    std::vector<eng::ObjectRef> buttonOffImage_;
    std::vector<int> presses_ = std::vector<int>(6, 0);
    bool unlocked_ = false;

protected:
    void start() override;

private:
    void press(int button, int colour);
    void setUnlit(int button, bool shown);
    bool checkCode() const;
};

}  // namespace game

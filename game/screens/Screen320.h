// The ghost picture: a left and a right button under it. Once all six ghosts stand in the
// picture, the last six presses right, left, left, left, right, left (the way the ghosts
// face) swing it open.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace game {

class Screen320 final : public eng::Behaviour<Screen320> {
public:
    static constexpr const char* kTypeName = "Screen320";
    static void handlers(eng::HandlerTable<Screen320>& t) {
        t.on("OnLeftButton", &Screen320::onLeftButton).on("OnRightButton", &Screen320::onRightButton);
    }
    void reflect(eng::Reflector& r) override {
        r.field("m_LockImageObj", lockImage_);
        r.field("m_Button321Obj", button321_);
        r.field("m_Image320cObj", image320c_);
        r.field("m_Image320dObj", image320d_);
        r.field("m_Image320eObj", image320e_);
        r.field("m_Image320fObj", image320f_);
        r.field("m_Image320gObj", image320g_);
        r.field("m_Image320hObj", image320h_);
        r.field("m_ButtonOffImageObj", buttonOffImage_);
    }

    static constexpr int kLeftButton = 0;
    static constexpr int kRightButton = 1;
    static constexpr int kLeftPress = 1;
    static constexpr int kRightPress = 2;
    static constexpr float kLightTime = 0.05f;

    void onLeftButton() { press(kLeftButton, kLeftPress); }
    void onRightButton() { press(kRightButton, kRightPress); }

    eng::ObjectRef lockImage_;
    eng::ObjectRef button321_;
    eng::ObjectRef image320c_;
    eng::ObjectRef image320d_;
    eng::ObjectRef image320e_;
    eng::ObjectRef image320f_;
    eng::ObjectRef image320g_;
    eng::ObjectRef image320h_;
    std::vector<eng::ObjectRef> buttonOffImage_;
    std::vector<int> presses_ = std::vector<int>(6, 0);
    bool allGhostsShown_ = false;

protected:
    void start() override;

private:
    void press(int button, int value);
    void setRaised(int button, bool shown);
    bool checkCode() const;
};

}  // namespace game

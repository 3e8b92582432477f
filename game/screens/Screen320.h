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
        t.on("OnLeftButton", &Screen320::OnLeftButton).on("OnRightButton", &Screen320::OnRightButton);
    }
    void reflect(eng::Reflector& r) override {
        r.field("m_LockImageObj", m_LockImageObj);
        r.field("m_Button321Obj", m_Button321Obj);
        r.field("m_Image320cObj", m_Image320cObj);
        r.field("m_Image320dObj", m_Image320dObj);
        r.field("m_Image320eObj", m_Image320eObj);
        r.field("m_Image320fObj", m_Image320fObj);
        r.field("m_Image320gObj", m_Image320gObj);
        r.field("m_Image320hObj", m_Image320hObj);
        r.field("m_ButtonOffImageObj", m_ButtonOffImageObj);
    }

    static constexpr int LEFT_BUTTON = 0;
    static constexpr int RIGHT_BUTTON = 1;
    static constexpr int CONST_LEFT = 1;
    static constexpr int CONST_RIGHT = 2;
    static constexpr float kLightTime = 0.05f;

    void OnLeftButton() { press(LEFT_BUTTON, CONST_LEFT); }
    void OnRightButton() { press(RIGHT_BUTTON, CONST_RIGHT); }

    eng::ObjectRef m_LockImageObj;
    eng::ObjectRef m_Button321Obj;
    eng::ObjectRef m_Image320cObj;
    eng::ObjectRef m_Image320dObj;
    eng::ObjectRef m_Image320eObj;
    eng::ObjectRef m_Image320fObj;
    eng::ObjectRef m_Image320gObj;
    eng::ObjectRef m_Image320hObj;
    std::vector<eng::ObjectRef> m_ButtonOffImageObj;
    std::vector<int> m_AngoTBL = std::vector<int>(6, 0);
    bool m_OnShikake = false;

protected:
    void start() override;

private:
    void press(int button, int value);
    void setRaised(int button, bool shown);
    bool CheckAngo() const;
};

}  // namespace game

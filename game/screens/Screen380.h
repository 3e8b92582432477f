// One room of the corridor behind the exit door: a left and a right door. The first tap opens
// a door, the second walks through it. Only the last room decides whether the walk was right.
#pragma once

#include "engine/scene/Component.h"

namespace game {

enum SeikaiDoorTag { LeftDoor = 0, RightDoor = 1 };

class Screen380 final : public eng::Behaviour<Screen380> {
public:
    static constexpr const char* kTypeName = "Screen380";
    static void handlers(eng::HandlerTable<Screen380>& t) {
        t.on("OnLeftButton", &Screen380::OnLeftButton).on("OnRightButton", &Screen380::OnRightButton);
    }
    void reflect(eng::Reflector& r) override {
        r.field("m_LeftDoorImageObj", m_LeftDoorImageObj);
        r.field("m_RightDoorImageObj", m_RightDoorImageObj);
        r.field("m_DoorNo", m_DoorNo);
        r.field("m_DoorTag", m_DoorTag);
        r.field("m_MoveToScreenNo", m_MoveToScreenNo);
        r.field("m_FlashImageObj", m_FlashImageObj);
    }

    static constexpr int LEFT_DOOR = 1;
    static constexpr int RIGHT_DOOR = 2;
    static constexpr int LAST_ROOM = 4;
    static constexpr float kFlashTime = 2.5f;

    void OnLeftButton() { door(m_LeftDoorImageObj, LEFT_DOOR); }
    void OnRightButton() { door(m_RightDoorImageObj, RIGHT_DOOR); }

    eng::ObjectRef m_LeftDoorImageObj;
    eng::ObjectRef m_RightDoorImageObj;
    int m_DoorNo = 0;
    int m_DoorTag = LeftDoor;  // a SeikaiDoorTag
    int m_MoveToScreenNo = 0;
    eng::ObjectRef m_FlashImageObj;
    int m_SeikaiDoor = LEFT_DOOR;
    bool m_OnButton = false;

protected:
    void start() override;

private:
    void door(eng::ObjectRef& openImage, int value);
    void passThrough(int value);
};

}  // namespace game

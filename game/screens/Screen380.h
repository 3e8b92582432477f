// One room of the corridor behind the exit door: a left and a right door. The first tap opens
// a door, the second walks through it. Only the last room decides whether the walk was right.
#pragma once

#include "engine/scene/Component.h"

namespace game {

enum CorrectDoorTag { LeftDoor = 0, RightDoor = 1 };

class Screen380 final : public eng::Behaviour<Screen380> {
public:
    static constexpr const char* kTypeName = "Screen380";
    static void handlers(eng::HandlerTable<Screen380>& t) {
        t.on("OnLeftButton", &Screen380::onLeftButton).on("OnRightButton", &Screen380::onRightButton);
    }
    void reflect(eng::Reflector& r) override {
        r.field("m_LeftDoorImageObj", leftDoorImage_);
        r.field("m_RightDoorImageObj", rightDoorImage_);
        r.field("m_DoorNo", doorNo_);
        r.field("m_DoorTag", doorTag_);
        r.field("m_MoveToScreenNo", moveToScreenNo_);
        r.field("m_FlashImageObj", flashImage_);
    }

    static constexpr int kLeftDoor = 1;
    static constexpr int kRightDoor = 2;
    static constexpr int kLastRoom = 4;
    static constexpr float kFlashTime = 2.5f;
    static constexpr float kLostMoment = 0.8f;

    void onLeftButton() { door(leftDoorImage_, kLeftDoor); }
    void onRightButton() { door(rightDoorImage_, kRightDoor); }

    eng::ObjectRef leftDoorImage_;
    eng::ObjectRef rightDoorImage_;
    int doorNo_ = 0;
    int doorTag_ = LeftDoor;  // a CorrectDoorTag
    int moveToScreenNo_ = 0;
    eng::ObjectRef flashImage_;
    int correctDoor_ = kLeftDoor;
    bool tapBusy_ = false;

protected:
    void start() override;

private:
    void door(eng::ObjectRef& openImage, int value);
    void passThrough(int value);
};

}  // namespace game

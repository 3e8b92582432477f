// Screen 140: the box's left/right dial lock. Turns are recorded only once both memo halves,
// which give the combination, have been found.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace game {

// turn handles both buttons, with "L" or "R" as the direction. The five-slot arrays share one
// index, so part i of combination_ is recorded in presses_[i] and lit on checkImage_[i].
class Screen140 final : public eng::Behaviour<Screen140> {
public:
    static constexpr const char* kTypeName = "Screen140";
    static void handlers(eng::HandlerTable<Screen140>& t) {
        t.on("OnLeftButton", &Screen140::onLeftButton).on("OnRightButton", &Screen140::onRightButton);
    }
    void reflect(eng::Reflector& r) override {
        r.field("m_LockImageObj", lockImage_);
        r.field("m_DialImage", dialImage_);
        r.field("m_DialImageSprite", dialImageSprite_);
        r.field("m_GuideColorOn", guideColorOn_);
        r.field("m_GuideColorOff", guideColorOff_);
    }

    void onLeftButton() { turn("L"); }
    void onRightButton() { turn("R"); }

    eng::ObjectRef lockImage_;
    eng::ObjectRef dialImage_;
    std::vector<std::string> dialImageSprite_;
    // Direction plus the number the dial reaches, in order; turn has special cases for L6, so
    // changing these entries means changing it too.
    std::array<std::string, 5> combination_{"R3", "L6", "L2", "R5", "L1"};
    int dialNumber_ = 0;
    // "0" marks an empty slot; recorded entries start with L or R.
    std::array<std::string, 5> presses_{"0", "0", "0", "0", "0"};
    // Next part to match; stays at 4 after the last.
    int codeIndex_ = 0;
    // Slot that, once filled, makes a non-matching turn clear the code.
    int entryIndex_ = 0;
    std::string beforeChar_ = "CLEAR";
    std::array<eng::Object*, 5> checkImage_{};
    eng::Color guideColorOn_ = eng::Color::from8(255, 210, 122);
    eng::Color guideColorOff_ = eng::Color::from8(90, 70, 96);

protected:
    void start() override;

private:
    void turn(const std::string& dir);
    void clearCode();
    void setGuide();
    void showDial();
    bool checkHint() const;
    bool matchesCombination() const;
    void checkCode();
    void mark(std::size_t i, bool on);
    void advanceSetIndex();
};

}  // namespace game

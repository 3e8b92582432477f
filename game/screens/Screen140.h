// Screen 140: the box's left/right dial lock. Turns are recorded only once both memo halves,
// which give the combination, have been found.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace game {

// Both buttons feed turn() with their letter, and the fields below hold the progress of one
// attempt, none of it kept beyond the view.
class Screen140 final : public eng::Behaviour<Screen140> {
public:
    static constexpr const char* kTypeName = "Screen140";
    static void handlers(eng::HandlerTable<Screen140>& t) {
        t.on("OnLeftButton", &Screen140::OnLeftButton).on("OnRightButton", &Screen140::OnRightButton);
    }
    void reflect(eng::Reflector& r) override {
        r.field("m_LockImageObj", m_LockImageObj);
        r.field("m_DialImage", m_DialImage);
        r.field("m_DialImageSprite", m_DialImageSprite);
        r.field("m_GuideColorOn", m_GuideColorOn);
        r.field("m_GuideColorOff", m_GuideColorOff);
    }

    void OnLeftButton() { turn("L"); }
    void OnRightButton() { turn("R"); }

    eng::ObjectRef m_LockImageObj;
    eng::ObjectRef m_DialImage;
    std::vector<std::string> m_DialImageSprite;
    // Direction and the digit to stop at, in order; the code in turn() also names L6 directly, so
    // changing this list means changing that too.
    std::array<std::string, 5> m_Kaito{"R3", "L6", "L2", "R5", "L1"};
    int m_DialNumber = 0;
    // "0" marks an empty slot and cannot clash with an entry, which starts with L or R.
    std::array<std::string, 5> m_AngoTBL{"0", "0", "0", "0", "0"};
    // Slot of the next stop expected; it stays at 4 after the last one.
    int m_AngoIndex = 0;
    // Slot of the stretch being turned, used to notice a stop that was overrun.
    int m_SetAngoIndex = 0;
    std::string m_BeforeChar = "CLEAR";
    // Not owned; null until start() looks them up.
    std::array<eng::Object*, 5> m_CheckImageObj{};
    eng::Color m_GuideColorOn = eng::Color::from8(255, 210, 122);
    eng::Color m_GuideColorOff = eng::Color::from8(90, 70, 96);

protected:
    void start() override;

private:
    void turn(const std::string& dir);
    void ClearAngo();
    void SetGuide();
    void showDial();
    bool CheckHint() const;
    bool CheckKaito() const;
    void CheckAngo();
    void mark(std::size_t i, bool on);
    void advanceSetIndex();
};

}  // namespace game

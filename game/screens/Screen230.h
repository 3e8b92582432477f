// The colour plate: red, green and yellow buttons; once its clue is known, the last six
// presses green, red, red, yellow, yellow, green open it.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace game {

// Each colour has two numbers: an index for its button image and a code for the record of presses.
// The handlers pair them, so red is button 0 and colour 1.
class Screen230 final : public eng::Behaviour<Screen230> {
public:
    static constexpr const char* kTypeName = "Screen230";
    static void handlers(eng::HandlerTable<Screen230>& t) {
        t.on("OnRedButton", &Screen230::OnRedButton)
            .on("OnGreenButton", &Screen230::OnGreenButton)
            .on("OnYellowButton", &Screen230::OnYellowButton)
            .on("OnBackButton", &Screen230::OnBackButton);
    }
    void reflect(eng::Reflector& r) override {
        r.field("m_LockImageObj", m_LockImageObj);
        r.field("m_ButtonOffImageObj", m_ButtonOffImageObj);
    }

    // Button numbers index m_ButtonOffImageObj, which must list its images in this order.
    static constexpr int RED_BUTTON = 0;
    static constexpr int GREEN_BUTTON = 1;
    static constexpr int YELLOW_BUTTON = 2;
    // Colours start at 1 so that the 0 filling a fresh record matches none of them.
    static constexpr int CONST_RED = 1;
    static constexpr int CONST_GREEN = 2;
    static constexpr int CONST_YELLOW = 3;
    static constexpr float kLightTime = 0.05f;

    void OnRedButton() { press(RED_BUTTON, CONST_RED); }
    void OnGreenButton() { press(GREEN_BUTTON, CONST_GREEN); }
    void OnYellowButton() { press(YELLOW_BUTTON, CONST_YELLOW); }
    void OnBackButton();

    eng::ObjectRef m_LockImageObj;
    std::vector<eng::ObjectRef> m_ButtonOffImageObj;
    // Oldest press first; it must not be empty, since press() erases the first entry.
    std::vector<int> m_AngoTBL = std::vector<int>(6, 0);
    // Cleared by start(), so it covers only the current visit.
    bool m_OnUnlock = false;

protected:
    void start() override;

private:
    void press(int button, int colour);
    void setUnlit(int button, bool shown);
    bool CheckAngo() const;
};

}  // namespace game

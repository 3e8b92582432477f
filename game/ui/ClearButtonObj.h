// The clear view's buttons: back to the title, and a review on the store.
#pragma once

#include "engine/scene/Component.h"

namespace game {

// Both buttons share m_OnButton, so while one press is being handled the other button is dead too.
// The review button clears the flag itself; the title button relies on onEnable.
class ClearButtonObj final : public eng::Behaviour<ClearButtonObj> {
public:
    static constexpr const char* kTypeName = "ClearButtonObj";
    static void handlers(eng::HandlerTable<ClearButtonObj>& t) {
        t.on("OnGoTitleButton", &ClearButtonObj::OnGoTitleButton)
            .on("OnReviewButton", &ClearButtonObj::OnReviewButton);
    }
    void reflect(eng::Reflector& r) override {
        r.field("m_TitleImageObj", m_TitleImageObj);
        r.field("m_ReviewImageObj", m_ReviewImageObj);
        r.field("m_OnButton", m_OnButton);
    }

    eng::ObjectRef m_TitleImageObj;
    eng::ObjectRef m_ReviewImageObj;
    bool m_OnButton = false;

    void OnGoTitleButton();
    void OnReviewButton();

protected:
    // Without this the title button would leave both buttons dead when the view is shown a second
    // time.
    void onEnable() override { m_OnButton = false; }
};

}  // namespace game

// The clear view's buttons: back to the title, and a review on the store.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class ClearButtons final : public eng::Behaviour<ClearButtons> {
public:
    static constexpr const char* kTypeName = "ClearButtonObj";
    static void handlers(eng::HandlerTable<ClearButtons>& t) {
        t.on("OnGoTitleButton", &ClearButtons::onGoTitleButton)
            .on("OnReviewButton", &ClearButtons::onReviewButton);
    }
    void reflect(eng::Reflector& r) override {
        r.field("m_TitleImageObj", titleImage_);
        r.field("m_ReviewImageObj", reviewImage_);
        r.field("m_OnButton", tapBusy_);
    }

    eng::ObjectRef titleImage_;
    eng::ObjectRef reviewImage_;
    bool tapBusy_ = false;

    void onGoTitleButton();
    void onReviewButton();

protected:
    void onEnable() override { tapBusy_ = false; }
};

}  // namespace game

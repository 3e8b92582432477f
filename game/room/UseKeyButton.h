// A lock that opens with a selected key (or tool): sets its event, uses up the key and
// opens the unlocked screen.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class UseKeyButton final : public eng::Behaviour<UseKeyButton> {
public:
    static constexpr const char* kTypeName = "UseKeyButton";
    static void handlers(eng::HandlerTable<UseKeyButton>& t) {
        t.on("OnUseKeyButton", &UseKeyButton::onUseKeyButton);
    }
    void reflect(eng::Reflector& r) override {
        r.field("m_ItemKeyNo", itemKeyNo_);
        r.field("m_UnlockEventNo", unlockEventNo_);
        r.field("m_TagName", tagName_);
        r.field("m_UnlockScreenNo", unlockScreenNo_);
    }
    void onUseKeyButton();

    int itemKeyNo_ = 0;
    int unlockEventNo_ = 0;
    int tagName_ = 0;  // PanelWallTag, walls 1 to 4
    int unlockScreenNo_ = 0;
};

}  // namespace game

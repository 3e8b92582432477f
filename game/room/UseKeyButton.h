// A lock that opens with a selected key (or tool): sets its event, uses up the key and
// opens the unlocked screen.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class UseKeyButton final : public eng::Behaviour<UseKeyButton> {
public:
    static constexpr const char* kTypeName = "UseKeyButton";
    static void handlers(eng::HandlerTable<UseKeyButton>& t) {
        t.on("OnUseKeyButton", &UseKeyButton::OnUseKeyButton);
    }
    void reflect(eng::Reflector& r) override {
        r.field("m_ItemKeyNo", m_ItemKeyNo);
        r.field("m_UnlockEventNo", m_UnlockEventNo);
        r.field("m_TagName", m_TagName);
        r.field("m_UnlockScreenNo", m_UnlockScreenNo);
    }
    void OnUseKeyButton();

    int m_ItemKeyNo = 0;
    int m_UnlockEventNo = 0;
    int m_TagName = 0;  // PanelWallTag, walls 1 to 4
    int m_UnlockScreenNo = 0;
};

}  // namespace game

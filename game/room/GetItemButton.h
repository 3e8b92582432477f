// An item drawn as a picture of its own: tapping takes it, optionally needing a selected
// tool (used up) and recording a hint flag.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class GetItemButton final : public eng::Behaviour<GetItemButton> {
public:
    static constexpr const char* kTypeName = "GetItemButton";
    static void handlers(eng::HandlerTable<GetItemButton>& t) {
        t.on("OnGetItemButton", &GetItemButton::OnGetItemButton);
    }
    void reflect(eng::Reflector& r) override {
        r.field("m_ItemNo", m_ItemNo);
        r.field("m_OnHint", m_OnHint);
        r.field("m_HintNo", m_HintNo);
        r.field("m_OnUseItem", m_OnUseItem);
        r.field("m_UseItemNo", m_UseItemNo);
    }
    void OnGetItemButton();

    int m_ItemNo = 0;
    bool m_OnHint = false;
    int m_HintNo = 0;
    bool m_OnUseItem = false;
    int m_UseItemNo = 0;

protected:
    void start() override;

private:
    eng::Object* itemPicture() const;
};

}  // namespace game

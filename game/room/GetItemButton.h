// An item drawn as a picture of its own: tapping takes it, optionally needing a selected
// tool (used up) and recording a hint flag.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class GetItemButton final : public eng::Behaviour<GetItemButton> {
public:
    static constexpr const char* kTypeName = "GetItemButton";
    static void handlers(eng::HandlerTable<GetItemButton>& t) {
        t.on("OnGetItemButton", &GetItemButton::onGetItemButton);
    }
    void reflect(eng::Reflector& r) override {
        r.field("m_ItemNo", itemNo_);
        r.field("m_OnHint", recordsHint_);
        r.field("m_HintNo", hintNo_);
        r.field("m_OnUseItem", needsItem_);
        r.field("m_UseItemNo", useItemNo_);
    }
    void onGetItemButton();

    int itemNo_ = 0;
    bool recordsHint_ = false;
    int hintNo_ = 0;
    bool needsItem_ = false;
    int useItemNo_ = 0;

protected:
    void start() override;

private:
    eng::Object* itemPicture() const;
};

}  // namespace game

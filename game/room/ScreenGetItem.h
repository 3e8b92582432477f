// An item drawn into the screen's picture: tapping it takes the item and shows the picture
// of its empty place.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

class ScreenGetItem final : public eng::Behaviour<ScreenGetItem> {
public:
    static constexpr const char* kTypeName = "ScreenGetItem";
    static void handlers(eng::HandlerTable<ScreenGetItem>& t) {
        t.on("OnGetItemButton", &ScreenGetItem::OnGetItemButton);
    }
    void reflect(eng::Reflector& r) override {
        r.field("m_ItemNo", m_ItemNo);
        r.field("m_ScreenImage", m_ScreenImage);
        r.field("m_BeforeImage", m_BeforeImage);
        r.field("m_AfterImage", m_AfterImage);
    }
    void OnGetItemButton();

    int m_ItemNo = 0;
    eng::ObjectRef m_ScreenImage;
    std::string m_BeforeImage;
    std::string m_AfterImage;

protected:
    void start() override;

private:
    void show(const std::string& picture);
};

}  // namespace game

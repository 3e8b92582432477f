// The item zoom board: one item shown large over the room, with a close button and a
// combine button that joins the two memo halves.
#pragma once

#include "engine/scene/Component.h"
#include "game/inventory/ZoomItemInfo.h"

namespace game {

class ZoomItemBoard final : public eng::Behaviour<ZoomItemBoard> {
public:
    static constexpr const char* kTypeName = "ZoomItemBoard";
    static void handlers(eng::HandlerTable<ZoomItemBoard>& t);
    void reflect(eng::Reflector& r) override;

    eng::ObjectRef m_CloseButtonObj;
    eng::ObjectRef m_CloseImageObj;
    eng::ObjectRef m_ItemImage;
    bool m_OnButton = false;

    void DispItem(const ZoomItemInfo& info);
    void OnCombineButton();
    void OnCloseButton();

protected:
    void start() override;

private:
    void finishClose();
};

}  // namespace game

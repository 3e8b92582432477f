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

    eng::ObjectRef closeButton_;
    eng::ObjectRef closeImage_;
    eng::ObjectRef itemImage_;
    bool tapBusy_ = false;

    void showItem(const ZoomItemInfo& info);
    void onCombineButton();
    void onCloseButton();

protected:
    void start() override;

private:
    void finishClose();
};

}  // namespace game

// Carrying a game to another device: the menu's "Transfer" board, which leads to getting the
// code of this game or entering the code of another.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class TransferBoard final : public eng::Behaviour<TransferBoard> {
public:
    static constexpr const char* kTypeName = "TransferBoard";
    static void handlers(eng::HandlerTable<TransferBoard>& t);
    void reflect(eng::Reflector& r) override { r.field("m_CloseImageObj", closeImage_); }

    eng::ObjectRef closeImage_;
    bool tapBusy_ = false;

    void onGetCodeButton();
    void onEnterCodeButton();
    void onCloseButton();
};

}  // namespace game

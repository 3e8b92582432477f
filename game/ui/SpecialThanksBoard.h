// The credits: who made the game, and the fonts and libraries it is built with.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class SpecialThanksBoard final : public eng::Behaviour<SpecialThanksBoard> {
public:
    static constexpr const char* kTypeName = "SpecialThanksBoard";
    static void handlers(eng::HandlerTable<SpecialThanksBoard>& t) {
        t.on("OnCloseButton", &SpecialThanksBoard::onCloseButton);
    }
    bool tapBusy_ = false;
    void onCloseButton();
};

}  // namespace game

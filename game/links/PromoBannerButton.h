// The banner of one of our other escape games: opens its store page.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class PromoBannerButton final : public eng::Behaviour<PromoBannerButton> {
public:
    static constexpr const char* kTypeName = "PromoBannerButton";
    static void handlers(eng::HandlerTable<PromoBannerButton>& t) {
        t.on("OnPromoBannerButton", &PromoBannerButton::onPromoBannerButton);
    }
    void reflect(eng::Reflector& r) override { r.field("m_onAltGame", altGame_); }

    /// Game B's page instead of game A's.
    bool altGame_ = false;

    void onPromoBannerButton();
};

}  // namespace game

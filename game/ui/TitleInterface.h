// The title interface root: lays out the lettering, the start group, the menu row and the
// banners by screen shape each time the title shows, and the menu row by the consent state.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class TitleInterface final : public eng::Behaviour<TitleInterface> {
public:
    static constexpr const char* kTypeName = "TitleUIObj";
    static void handlers(eng::HandlerTable<TitleInterface>& t) {
        t.on("SetTitleMunuButton", &TitleInterface::showTitleMenuButtons);
    }
    void reflect(eng::Reflector& r) override;

    eng::ObjectRef titleText_;
    eng::ObjectRef titleButton_;
    eng::ObjectRef titleMenuButton_;
    eng::ObjectRef promoBannerButton_;
    eng::ObjectRef halvoBannerButton_;

    void showTitleMenuButtons();

protected:
    void onEnable() override;
};

}  // namespace game

// The title interface root: lays out the lettering, the start group, the menu row and the
// banners by screen shape each time the title shows, and the menu row by the consent state.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class TitleUIObj final : public eng::Behaviour<TitleUIObj> {
public:
    static constexpr const char* kTypeName = "TitleUIObj";
    static void handlers(eng::HandlerTable<TitleUIObj>& t) {
        t.on("SetTitleMunuButton", &TitleUIObj::SetTitleMunuButton);
    }
    void reflect(eng::Reflector& r) override;

    eng::ObjectRef m_TitleTextObj;
    eng::ObjectRef m_TitleButtonObj;
    eng::ObjectRef m_TitleMenuButtonObj;
    eng::ObjectRef m_PromoBannerButtonObj;
    eng::ObjectRef m_HalvoBannerButtonObj;

    void SetTitleMunuButton();

protected:
    void onEnable() override;
};

}  // namespace game

// The clear view's layout for tall phones.
#pragma once

#include "engine/scene/Component.h"

namespace game {

// Holds references to the three objects that onEnable may move. Each is optional, as an empty one
// is skipped. Their x and z are set to 0, so only the height differs between them.
class ClearObj final : public eng::Behaviour<ClearObj> {
public:
    static constexpr const char* kTypeName = "ClearObj";
    void reflect(eng::Reflector& r) override {
        r.field("m_ClearButtonObj", m_ClearButtonObj);
        r.field("m_PromoBannerButtonObj", m_PromoBannerButtonObj);
        r.field("m_HalvoBannerButtonObj", m_HalvoBannerButtonObj);
    }

    eng::ObjectRef m_ClearButtonObj;
    eng::ObjectRef m_PromoBannerButtonObj;
    eng::ObjectRef m_HalvoBannerButtonObj;

protected:
    void onEnable() override;
};

}  // namespace game

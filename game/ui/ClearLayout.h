// The clear view's layout for tall phones.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class ClearLayout final : public eng::Behaviour<ClearLayout> {
public:
    static constexpr const char* kTypeName = "ClearObj";
    void reflect(eng::Reflector& r) override {
        r.field("m_ClearButtonObj", clearButton_);
        r.field("m_PromoBannerButtonObj", promoBannerButton_);
        r.field("m_HalvoBannerButtonObj", halvoBannerButton_);
    }

    eng::ObjectRef clearButton_;
    eng::ObjectRef promoBannerButton_;
    eng::ObjectRef halvoBannerButton_;

protected:
    void onEnable() override;
};

}  // namespace game

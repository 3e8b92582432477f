// The clear view's layout for tall phones, and the view outside that it shows.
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
        r.field("m_OutsideObj", outside_);
    }

    eng::ObjectRef clearButton_;
    eng::ObjectRef promoBannerButton_;
    eng::ObjectRef halvoBannerButton_;
    /// Holds the view outside while the clear view shows it.
    eng::ObjectRef outside_;

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace game

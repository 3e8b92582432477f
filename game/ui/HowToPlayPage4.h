// How-to-play page 4 (combine items): the pointer zooms one item, selects a second one and
// taps combine, and the zoom view shows the joined item.
#pragma once

#include "game/ui/HowToPlayPage.h"

namespace game {

class HowToPlayPage4 final : public eng::Behaviour<HowToPlayPage4, HowToPlayPage> {
public:
    static constexpr const char* kTypeName = "HowToPlayPage4";
    void reflect(eng::Reflector& r) override;

    eng::ObjectRef tapImage_;
    eng::ObjectRef selectImage1_;
    eng::ObjectRef selectImage2_;
    eng::ObjectRef scaleUp_;
    eng::ObjectRef scaleUpItemImage_;
    eng::ObjectRef scaleUpJoinItemImage_;

protected:
    int pageNumber() const override { return 4; }
    void awake() override;
    void onPageShown() override { restartDemo(); }
    void resetObjects() override;
};

}  // namespace game

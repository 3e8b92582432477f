// How-to-play page 3 (look at an item): the pointer selects an item, taps it again and the
// item's zoom view opens.
#pragma once

#include "game/ui/HowToPlayPage.h"

namespace game {

class HowToPlayPage3 final : public eng::Behaviour<HowToPlayPage3, HowToPlayPage> {
public:
    static constexpr const char* kTypeName = "HowToPlayPage3";
    void reflect(eng::Reflector& r) override;

    eng::ObjectRef tapImage_;
    eng::ObjectRef selectImage_;
    eng::ObjectRef scaleUp_;

protected:
    int pageNumber() const override { return 3; }
    void awake() override;
    void onPageShown() override { restartDemo(); }
    void resetObjects() override;
};

}  // namespace game

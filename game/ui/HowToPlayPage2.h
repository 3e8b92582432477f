// How-to-play page 2 (use an item): the pointer selects an item in the bar and taps the
// door with it, and the door opens.
#pragma once

#include "game/ui/HowToPlayPage.h"

namespace game {

class HowToPlayPage2 final : public eng::Behaviour<HowToPlayPage2, HowToPlayPage> {
public:
    static constexpr const char* kTypeName = "HowToPlayPage2";
    void reflect(eng::Reflector& r) override;

    eng::ObjectRef tapImage_;
    eng::ObjectRef selectImage_;
    eng::ObjectRef door_;
    eng::ObjectRef openDoor_;

protected:
    int pageNumber() const override { return 2; }
    void awake() override;
    void onPageShown() override { restartDemo(); }
    void resetObjects() override;
};

}  // namespace game

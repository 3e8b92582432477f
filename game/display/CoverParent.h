// A full-screen picture drawn for the standard shape: it keeps its proportions and grows until
// it covers its parent, so taller phones and wider tablets show no bands at its edges (the
// picture's margins, kept calm for that, are cut instead).
#pragma once

#include "engine/scene/Component.h"

namespace game {

class CoverParent final : public eng::Behaviour<CoverParent> {
public:
    static constexpr const char* kTypeName = "CoverParent";

protected:
    void onEnable() override { cover(); }
    void update(float) override { cover(); }

private:
    void cover();

    eng::Vec2 designSize_;  // the size drawn for, before growing
};

}  // namespace game

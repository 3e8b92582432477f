// A full-screen picture drawn for the standard shape: it keeps its proportions and grows until
// it covers its parent, so taller phones and wider tablets show no bands at its edges (the
// picture's margins, kept calm for that, are cut instead).
#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace game {

class CoverParent final : public eng::Behaviour<CoverParent> {
public:
    static constexpr const char* kTypeName = "CoverParent";

    /// At once when the parent's size has changed since the picture last grew.
    float nextWakeIn() const override;

protected:
    void onEnable() override { cover(); }
    void update(float) override { cover(); }

private:
    void cover();
    /// The size drawn for: the first size it had.
    eng::Vec2 sizeToGrowFrom() const;
    /// The size that covers the parent; none without a parent or a size to grow from.
    std::optional<eng::Vec2> coveringSize() const;

    eng::Vec2 designSize_;  // the size drawn for, before growing
};

}  // namespace game

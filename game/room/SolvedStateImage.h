// A part of a wall view drawn as the player left it: a lock, a box or a door shows its opened
// picture once its event is on. The base screen is built anew whenever the player comes back
// to it, so the picture is chosen when it starts.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

class SolvedStateImage final : public eng::Behaviour<SolvedStateImage> {
public:
    static constexpr const char* kTypeName = "SolvedStateImage";
    void reflect(eng::Reflector& r) override {
        r.field("m_Event", event_);
        r.field("m_Sprite", sprites_);
    }

    /// The event that opens the thing.
    int event_ = 0;
    /// The pictures while the event is off and once it is on; "" draws nothing, leaving the
    /// wall's own picture to show.
    std::vector<std::string> sprites_;

protected:
    void start() override;
};

}  // namespace game

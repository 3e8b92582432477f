// The mark on the title sign of a game that was played to its end: shown each time the title
// is, once the way out of the corridor has been found in the saved game.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

class ClearedMark final : public eng::Behaviour<ClearedMark> {
public:
    static constexpr const char* kTypeName = "ClearedMark";
    void reflect(eng::Reflector& r) override { r.field("m_Sprite", sprite_); }

    /// The mark's picture; the object draws nothing while the game is not cleared.
    std::string sprite_;

protected:
    void onEnable() override;
};

}  // namespace game

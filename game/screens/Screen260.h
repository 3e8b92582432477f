// The hat rack up close (display only): the five hats at their places and the board below
// them, shut until the hats are in place; the board's two side panels open their screens.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

class Screen260 final : public eng::Behaviour<Screen260> {
public:
    static constexpr const char* kTypeName = "Screen260";
    void reflect(eng::Reflector& r) override;

    eng::ObjectRef image260a_, image260b_, image260c_, image260d_, image260e_;
    std::vector<std::string> image260aSprite_, image260bSprite_, image260cSprite_, image260dSprite_,
        image260eSprite_;
    eng::ObjectRef boardShut_, boardOpen_;

protected:
    void start() override;
};

}  // namespace game

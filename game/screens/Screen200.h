// The base view of wall 2: the dresser with the egg basket, the broom, the cut pumpkin and
// the hat rack, all drawn from the game state.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

class Screen200 final : public eng::Behaviour<Screen200> {
public:
    static constexpr const char* kTypeName = "Screen200";
    void reflect(eng::Reflector& r) override;

    eng::ObjectRef image200f_;
    eng::ObjectRef image200g_;
    eng::ObjectRef image200a_, image200b_, image200c_, image200d_;
    std::vector<std::string> image200aSprite_, image200bSprite_, image200cSprite_, image200dSprite_;
    std::string image200eSprite_;
    eng::ObjectRef imageHat1_, imageHat2_, imageHat3_, imageHat4_;
    std::vector<std::string> image200hSprite_, image200iSprite_, image200jSprite_, image200kSprite_,
        image200lSprite_;

protected:
    void start() override;

private:
    void drawEggs();
    void drawHats();
};

}  // namespace game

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

    eng::ObjectRef m_Image200fObj;
    eng::ObjectRef m_Image200gObj;
    eng::ObjectRef m_Image200a, m_Image200b, m_Image200c, m_Image200d;
    std::vector<std::string> m_Image200aSprite, m_Image200bSprite, m_Image200cSprite, m_Image200dSprite;
    std::string m_Image200eSprite;
    eng::ObjectRef m_ImageHat1, m_ImageHat2, m_ImageHat3, m_ImageHat4;
    std::vector<std::string> m_Image200hSprite, m_Image200iSprite, m_Image200jSprite, m_Image200kSprite,
        m_Image200lSprite;

protected:
    void start() override;

private:
    void drawEggs();
    void drawHats();
};

}  // namespace game

// The hat rack up close (display only): the five hats at their places.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

class Screen260 final : public eng::Behaviour<Screen260> {
public:
    static constexpr const char* kTypeName = "Screen260";
    void reflect(eng::Reflector& r) override;

    eng::ObjectRef m_Image260a, m_Image260b, m_Image260c, m_Image260d, m_Image260e;
    std::vector<std::string> m_Image260aSprite, m_Image260bSprite, m_Image260cSprite, m_Image260dSprite,
        m_Image260eSprite;

protected:
    void start() override;
};

}  // namespace game

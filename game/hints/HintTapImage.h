// The pointer on hint pages that shows where to tap: it blinks between its two pictures.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

class HintTapImage final : public eng::Behaviour<HintTapImage> {
public:
    static constexpr const char* kTypeName = "HintTapImage";
    static constexpr float kBlinkSeconds = 0.7f;
    void reflect(eng::Reflector& r) override;

    eng::ObjectRef m_TapImage;
    std::string m_TapSprite;
    std::string m_TapOffSprite;

    bool OnTap() const { return m_OnTap; }

protected:
    void onEnable() override;
    void update(float dt) override;

private:
    void SetSprite(const std::string& picture);

    float m_Timer = 0;
    bool m_OnTap = false;
};

}  // namespace game

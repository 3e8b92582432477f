// How-to-play page 1 (look around): a tap pointer that blinks between its two pictures.
#pragma once

#include <string>

#include "game/ui/HowToPlayPage.h"

namespace game {

class HowToPlayPage1 final : public eng::Behaviour<HowToPlayPage1, HowToPlayPage> {
public:
    static constexpr const char* kTypeName = "HowToPlayPage1";
    void reflect(eng::Reflector& r) override;

    eng::ObjectRef m_TapImage;
    std::string m_TapSprite;
    std::string m_TapOffSprite;

protected:
    int PageNo() const override { return 1; }
    void PageProc() override;
    void update(float dt) override;

private:
    void SetTapPicture(const std::string& picture);

    float m_Timer = 0;
    bool m_OnTap = false;
};

}  // namespace game

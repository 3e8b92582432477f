// How-to-play page 1 (look around): a tap pointer that blinks between its two pictures.
#pragma once

#include <string>

#include "game/ui/HowToPlayPage.h"

namespace game {

class HowToPlayPage1 final : public eng::Behaviour<HowToPlayPage1, HowToPlayPage> {
public:
    static constexpr const char* kTypeName = "HowToPlayPage1";
    void reflect(eng::Reflector& r) override;

    eng::ObjectRef tapImage_;
    std::string tapSprite_;
    std::string tapOffSprite_;

    float nextWakeIn() const override;

protected:
    int pageNumber() const override { return 1; }
    void onPageShown() override;
    void update(float dt) override;

private:
    void setTapPicture(const std::string& picture);

    float timer_ = 0;
    bool tapShown_ = false;
};

}  // namespace game

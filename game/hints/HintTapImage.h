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

    eng::ObjectRef tapImage_;
    std::string tapSprite_;
    std::string tapOffSprite_;

    bool tapShown() const { return tapShown_; }
    float nextWakeIn() const override { return eng::wakeAfter(kBlinkSeconds, timer_); }

protected:
    void onEnable() override;
    void update(float dt) override;

private:
    void setSprite(const std::string& picture);

    float timer_ = 0;
    bool tapShown_ = false;
};

}  // namespace game

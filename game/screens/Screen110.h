// Screen 110: the shelf up close, with the cat blinking above it and the red book trembling
// on the shelf until its ghost is found.
#pragma once

#include "game/screens/BookTremble.h"
#include "game/screens/CatEyesBlink.h"

namespace game {

class Screen110 final : public CatEyesBlink<Screen110> {
public:
    static constexpr const char* kTypeName = "Screen110";
    void reflect(eng::Reflector& r) override;

    eng::ObjectRef book_;

    float nextWakeIn() const override;

protected:
    void start() override;
    void update(float dt) override;

private:
    // a smaller jump than in the hand: the book stays on its shelf
    BookTremble tremble_{{0, 8, 0}, 1.2f};
};

}  // namespace game

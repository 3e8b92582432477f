// The cat's eyes shared by the views of wall 1 that show the cat: open most of the time,
// a single blink twice, then a double blink, over and over.
#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace game {

template <class T>
class CatEyesBlink : public eng::Behaviour<T> {
public:
    void reflect(eng::Reflector& r) override { r.field("m_NekoNoMeObj", catEyes_); }

    eng::ObjectRef catEyes_;
    float timer_ = 0;
    std::array<float, 8> nextTime_{3.0f, 3.2f, 9.5f, 9.7f, 15.0f, 15.2f, 15.5f, 15.7f};
    int nextIndex_ = 0;

    /// The next opening or closing of the eyes.
    float nextWakeIn() const override {
        return eng::wakeAfter(nextTime_[static_cast<std::size_t>(nextIndex_)], timer_);
    }

protected:
    void start() override {
        if (eng::Object* eyes = catEyes_.get()) eyes->setActive(true);
        nextIndex_ = 0;
        timer_ = 0;
    }
    void update(float dt) override {
        timer_ += dt;
        if (timer_ <= nextTime_[static_cast<std::size_t>(nextIndex_)]) return;
        if (eng::Object* eyes = catEyes_.get()) eyes->setActive(!eyes->activeSelf());
        if (++nextIndex_ == static_cast<int>(nextTime_.size())) {
            nextIndex_ = 0;
            timer_ = 0;
        }
    }
};

}  // namespace game

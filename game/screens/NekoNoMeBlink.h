// The cat's eyes shared by the views of wall 1 that show the cat: open most of the time,
// a single blink twice, then a double blink, over and over.
#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace game {

template <class T>
class NekoNoMeBlink : public eng::Behaviour<T> {
public:
    void reflect(eng::Reflector& r) override { r.field("m_NekoNoMeObj", m_NekoNoMeObj); }

    eng::ObjectRef m_NekoNoMeObj;
    float m_Timer = 0;
    std::array<float, 8> m_NextTime{3.0f, 3.2f, 9.5f, 9.7f, 15.0f, 15.2f, 15.5f, 15.7f};
    int m_NextIndex = 0;

protected:
    void start() override {
        if (eng::Object* eyes = m_NekoNoMeObj.get()) eyes->setActive(true);
        m_NextIndex = 0;
        m_Timer = 0;
    }
    void update(float dt) override {
        m_Timer += dt;
        if (m_Timer <= m_NextTime[static_cast<std::size_t>(m_NextIndex)]) return;
        if (eng::Object* eyes = m_NekoNoMeObj.get()) eyes->setActive(!eyes->activeSelf());
        if (++m_NextIndex == static_cast<int>(m_NextTime.size())) {
            m_NextIndex = 0;
            m_Timer = 0;
        }
    }
};

}  // namespace game

// A lock's picture that switches from locked to unlocked.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

// Starts with the locked picture and swaps to the unlocked one on an "UnlockKey" message. The
// unlocked state is not kept here: start() puts up m_LockSprite regardless, so UnlockKey() has to
// come after it to stay visible.
class LockImageObj final : public eng::Behaviour<LockImageObj> {
public:
    static constexpr const char* kTypeName = "LockImageObj";
    static void handlers(eng::HandlerTable<LockImageObj>& t) { t.on("UnlockKey", &LockImageObj::UnlockKey); }
    void reflect(eng::Reflector& r) override {
        r.field("m_LockImage", m_LockImage);
        r.field("m_LockSprite", m_LockSprite);
        r.field("m_UnLockSprite", m_UnLockSprite);
    }
    void UnlockKey();

    eng::ObjectRef m_LockImage;
    std::string m_LockSprite;
    std::string m_UnLockSprite;

protected:
    void start() override;

private:
    void show(const std::string& picture);
};

}  // namespace game

// A lock's picture that switches from locked to unlocked.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

class LockImage final : public eng::Behaviour<LockImage> {
public:
    static constexpr const char* kTypeName = "LockImageObj";
    static void handlers(eng::HandlerTable<LockImage>& t) { t.on("UnlockKey", &LockImage::unlockKey); }
    void reflect(eng::Reflector& r) override {
        r.field("m_LockImage", lockImage_);
        r.field("m_LockSprite", lockSprite_);
        r.field("m_UnLockSprite", unlockSprite_);
    }
    void unlockKey();

    // The object carrying the Image. If it is unset or has no Image, the picture stays as it is,
    // but UnlockKey still sends its sound.
    eng::ObjectRef lockImage_;
    // The picture set at start; unlockSprite_ replaces it on UnlockKey.
    std::string lockSprite_;
    std::string unlockSprite_;

protected:
    void start() override;

private:
    void show(const std::string& picture);
};

}  // namespace game

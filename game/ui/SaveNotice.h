// A thin strip at the top edge that tells the player progress cannot be saved, shown only while
// saves fail (a full disk, a read-only data folder) and gone by itself once one succeeds. It
// takes no touches, so play goes on beneath it.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class SaveNotice final : public eng::Behaviour<SaveNotice> {
public:
    static constexpr const char* kTypeName = "SaveNotice";
    void reflect(eng::Reflector& r) override { r.field("m_StripObj", strip_); }

    eng::ObjectRef strip_;

    /// At once when the strip does not show what the saves do.
    float nextWakeIn() const override;

protected:
    void update(float dt) override;

private:
    bool stripWrong() const;
};

}  // namespace game

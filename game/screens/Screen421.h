// The mirror up close: the handkerchief wipes the fog off, showing the numbers written in it
// (a UseItemSpot on the same object), and the ghost inside knocks on the glass before it leaves.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace game {

class Screen421 final : public eng::Behaviour<Screen421> {
public:
    static constexpr const char* kTypeName = "Screen421";
    static void handlers(eng::HandlerTable<Screen421>& t) {
        t.on("OnKagamiButton", &Screen421::onMirrorButton);
    }
    void reflect(eng::Reflector& r) override { r.field("m_ObakeImageObj", ghostImage_); }

    void onMirrorButton();

    eng::ObjectRef ghostImage_;

protected:
    void start() override;

private:
    void knock(eng::Object& ghost);

    eng::SequenceHandle knock_;
};

}  // namespace game

// The window with the south curtain; drawn shut, its inside shows the embroidered hat rack.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class Screen310 final : public eng::Behaviour<Screen310> {
public:
    static constexpr const char* kTypeName = "Screen310";
    static void handlers(eng::HandlerTable<Screen310>& t) {
        t.on("OnCurtainButton", &Screen310::onCurtainButton);
    }
    void reflect(eng::Reflector& r) override { r.field("m_Image311Obj", image311_); }

    void onCurtainButton();

    eng::ObjectRef image311_;

protected:
    void start() override;
};

}  // namespace game

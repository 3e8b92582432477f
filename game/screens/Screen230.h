// The colour plate: a sequence lock (red, green and yellow buttons) beside this screen's own
// way back. The plate's event is saved by the opened view 231, so once the plate opened here
// the back button leads there.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class Screen230 final : public eng::Behaviour<Screen230> {
public:
    static constexpr const char* kTypeName = "Screen230";
    static void handlers(eng::HandlerTable<Screen230>& t) { t.on("OnBackButton", &Screen230::onBackButton); }

    static constexpr int kOpenedView = 231;
    static constexpr int kWayBack = 220;

    void onBackButton();
};

}  // namespace game

// The pumpkin tower: five stacked pumpkins, each turned through six faces by a tap. The faces
// drawn on the card in the box of wall 1 open it. The tower is a code lock (CodeLock on the
// same object); Screen470 hides the lock of a tower solved before, and its back button
// leads to the opened tower when this visit opened it.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class Screen470 final : public eng::Behaviour<Screen470> {
public:
    static constexpr const char* kTypeName = "Screen470";
    static constexpr int kWallScreen = 460;
    static constexpr int kOpenedScreen = 471;

    static void handlers(eng::HandlerTable<Screen470>& t) { t.on("OnBackButton", &Screen470::onBackButton); }

    void onBackButton();

protected:
    void start() override;
};

}  // namespace game

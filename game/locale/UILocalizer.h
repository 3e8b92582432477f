// Base of the components that keep a text or a picture in the own localization layer's
// language: registered with the layer while they exist, updated once when created.
#pragma once

#include "engine/scene/Component.h"
#include "game/locale/LocalizerInterface.h"

namespace game::AutoLocalization {

class LocalizationData;

class UILocalizer : public eng::Component, public LocalizerInterface {
public:
    void UpdateUI() override {}

protected:
    void awake() override;
    void onDestroy() override;
    /// The shared data, or nullptr when it failed to load (logged).
    LocalizationData* data();

private:
    int m_ActionId = 0;
};

}  // namespace game::AutoLocalization

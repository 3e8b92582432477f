// What the own localization layer asks of a localized interface component.
#pragma once

namespace game::AutoLocalization {

class LocalizerInterface {
public:
    virtual ~LocalizerInterface() = default;
    virtual void UpdateUI() = 0;
};

}  // namespace game::AutoLocalization

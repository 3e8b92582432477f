// Opens the privacy-policy page on our web server.
#pragma once

#include "engine/scene/Component.h"

namespace eng {
class Engine;
}

namespace game {

class PrivacyPolicyButton final : public eng::Behaviour<PrivacyPolicyButton> {
public:
    static constexpr const char* kTypeName = "PrivacyPolicyButton";
    static constexpr const char* kPagePath = "escape-games_privacy-policy";
    static void handlers(eng::HandlerTable<PrivacyPolicyButton>& t) {
        t.on("OnPrivacyPolicyButton", &PrivacyPolicyButton::onPrivacyPolicyButton);
    }
    void onPrivacyPolicyButton() { openPrivacyPolicy(engine()); }

    /// The page's address: the server setting "serverBaseUrl" followed by the page's path.
    static std::string privacyPolicyUrl(eng::Engine& engine);
    static void openPrivacyPolicy(eng::Engine& engine);
};

}  // namespace game

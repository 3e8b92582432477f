/*
 * Joins the server setting and the page path, adding a slash only when a non-empty base lacks one,
 * and logs the address, escaped, if the engine does not open it.
 */
#include "game/privacy/PrivacyPolicyButton.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

namespace game {

std::string PrivacyPolicyButton::privacyPolicyUrl(eng::Engine& engine) {
    std::string base = engine.settings().string("serverBaseUrl");
    if (!base.empty() && base.back() != '/') base += '/';
    return base + kPagePath;
}

void PrivacyPolicyButton::openPrivacyPolicy(eng::Engine& engine) {
    if (!engine.urls().open(privacyPolicyUrl(engine)))
        engine.log().error("privacy policy address is not a web address: " +
                           eng::escapeForLog(privacyPolicyUrl(engine)));
}

}  // namespace game

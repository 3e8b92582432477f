/*
 * Builds and opens web addresses taken from the engine's settings.
 */
#include "game/links/LinkAddresses.h"

#include "engine/scene/Engine.h"

namespace game {

std::string serverAddress(eng::Engine& engine, std::string_view path) {
    std::string base = engine.settings().string(LinkSetting::kServer);
    // Must come before back(), which is undefined on an empty string.
    if (!eng::UrlOpener::isWebAddress(base)) return {};
    // A base with or without its final slash gives the same result.
    if (base.back() != '/') base += '/';
    return base + std::string(path);
}

void openSettingAddress(eng::Engine& engine, const char* key) {
    const std::string url = engine.settings().string(key);
    if (!engine.urls().open(url)) engine.log().error(std::string("no web address in the setting ") + key);
}

}  // namespace game

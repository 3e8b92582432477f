// Every outbound address comes from the settings; only http(s) addresses are used.
#pragma once

#include <string>
#include <string_view>

namespace eng {
class Engine;
}

namespace game {

namespace LinkSetting {
inline constexpr const char* kServer = "serverBaseUrl";
inline constexpr const char* kDeveloperPage = "developerPageUrl";
inline constexpr const char* kSiblingGameA = "siblingGameAUrl";
inline constexpr const char* kSiblingGameB = "siblingGameBUrl";
inline constexpr const char* kMessagingAccount = "messagingAccountUrl";
}  // namespace LinkSetting

/// `path` on our web server ("serverBaseUrl" + path), or empty when the setting is not an
/// http(s) address.
std::string serverAddress(eng::Engine& engine, std::string_view path);

/// Opens the address held by the setting `key`; logs and opens nothing when it is missing or
/// not an http(s) address.
void openSettingAddress(eng::Engine& engine, const char* key);

}  // namespace game

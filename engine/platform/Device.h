// What the game may ask about the device: screen size, system language, reachability,
// platform, whether it is held in the hand and whether it runs inside the development environment.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace eng {

struct DeviceInfo {
    std::string systemLanguage = "English";  // English name: "Japanese", "ChineseSimplified"...
    bool reachable = true;                   // network reachability
    std::string platform = "Linux";
    bool devEnvironment = false;
    std::string region;     // ISO 3166 country code ("DE", "JP"); empty when the device has none
    bool handheld = false;  // a phone or tablet (touch first), not a desktop with a mouse
};

class Device {
public:
    Device(DeviceInfo info, std::function<Vec2()> screenSize)
        : info_(std::move(info)), screenSize_(std::move(screenSize)) {}

    Vec2 screenSize() const { return screenSize_ ? screenSize_() : Vec2{}; }
    int screenWidth() const { return static_cast<int>(screenSize().x); }
    int screenHeight() const { return static_cast<int>(screenSize().y); }
    const std::string& systemLanguage() const { return info_.systemLanguage; }
    bool reachable() const { return info_.reachable; }
    void setReachable(bool on) { info_.reachable = on; }
    const std::string& platform() const { return info_.platform; }
    bool devEnvironment() const { return info_.devEnvironment; }
    const std::string& region() const { return info_.region; }
    bool handheld() const { return info_.handheld; }

private:
    DeviceInfo info_;
    std::function<Vec2()> screenSize_;
};

/// The English language name for a locale code such as "ja", "zh-Hans", "zh_TW", "pt-BR";
/// "Unknown" for an empty or unrecognised code.
std::string languageNameForLocale(const std::string& locale);
/// Whether SDL's platform name is one of phones and tablets ("Android", "iOS").
bool isHandheldPlatform(const std::string& platform);
/// The system language from the OS (SDL's preferred locales), as an English name.
std::string detectSystemLanguage();
/// The country of the OS's first preferred locale, upper case ("DE"); empty when it has none.
std::string detectSystemRegion();

}  // namespace eng
